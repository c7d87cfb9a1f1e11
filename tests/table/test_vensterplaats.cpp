// SPDX-License-Identifier: GPL-3.0-or-later
// The window opens where the player left it: read back from the settings,
// kept on the screen, and the very first start as the game always opened.
#include "table/frmmain.h"
#include "table/vensterplaats.h"
#include "opstelling.h"

#include <QFile>
#include <QScreen>
#include <QtTest>

using namespace wippel;
using wippel::test::Opstelling;

// QFETCH and addColumn carry their values in a QVariant, so the optional rectangle has to be a
// known metatype before the uitkomst column can use it.
Q_DECLARE_METATYPE(std::optional<QRect>)

class TestVensterplaats : public QObject {
    Q_OBJECT

private slots:
    void lezen_data();
    void lezen();
    void opScherm_data();
    void opScherm();
    void metTitelbalk_data();
    void metTitelbalk();
    void overEenHerstart_data();
    void overEenHerstart();
    void andereMaatBlijft();
};

void TestVensterplaats::lezen_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("geldig");
    QTest::addColumn<QRect>("plek");
    QTest::addColumn<bool>("gemaximaliseerd");
    // The text holds x, y, width, height and a state, where 0 is normal and 1 is maximised: this
    // row gives a window of 720 by 520 at 30,40.
    QTest::newRow("normal") << "30,40,720,520,0" << true << QRect(30, 40, 720, 520) << false;
    // A negative x is valid, and so are spaces after the commas.
    QTest::newRow("maximised, left of the screen") << "-1900, 10, 1024, 768, 1" << true << QRect(-1900, 10, 1024, 768)
                                                   << true;
    QTest::newRow("empty") << "" << false << QRect() << false;
    QTest::newRow("four numbers") << "30,40,720,520" << false << QRect() << false;
    QTest::newRow("not a number") << "30,veertig,720,520,0" << false << QRect() << false;
    // Differs from the first row only in its width, 50 instead of 720, so the size alone makes it
    // invalid.
    QTest::newRow("too small") << "30,40,50,520,0" << false << QRect() << false;
    QTest::newRow("state 2") << "30,40,720,520,2" << false << QRect() << false;
}

void TestVensterplaats::lezen()
{
    QFETCH(QString, tekst);
    QFETCH(bool, geldig);
    const auto stand = LeesVensterplaats(tekst.toStdString());
    QCOMPARE(stand.has_value(), geldig);
    // For an invalid text the empty result is all there is to check; going on would dereference an
    // empty optional.
    if (!stand)
        return;
    QFETCH(QRect, plek);
    QFETCH(bool, gemaximaliseerd);
    QCOMPARE(stand->plek, plek);
    QCOMPARE(stand->gemaximaliseerd, gemaximaliseerd);
    // What is written reads back the same.
    QCOMPARE(LeesVensterplaats(SchrijfVensterplaats(*stand))->plek, plek);
}

void TestVensterplaats::opScherm_data()
{
    QTest::addColumn<QRect>("plek");
    QTest::addColumn<std::optional<QRect>>("uitkomst");
    const QRect scherm(0, 0, 1280, 1024);
    QTest::newRow("inside") << QRect(100, 100, 800, 600) << std::optional<QRect>(QRect(100, 100, 800, 600));
    // The right edge would lie at 1000 + 800 = 1800, which is 520 past the screen's 1280, so x
    // moves back to 480 and the size stays.
    QTest::newRow("off to the right") << QRect(1000, 100, 800, 600) << std::optional<QRect>(QRect(480, 100, 800, 600));
    QTest::newRow("above and left") << QRect(-50, -20, 800, 600) << std::optional<QRect>(QRect(0, 0, 800, 600));
    QTest::newRow("exactly the screen") << scherm << std::optional<QRect>(scherm);
    // One pixel more than the screen already gives no place at all: a window is moved to fit,
    // never shrunk.
    QTest::newRow("too wide") << QRect(0, 0, 1281, 600) << std::optional<QRect>();
    QTest::newRow("too high") << QRect(0, 0, 800, 1025) << std::optional<QRect>();
}

void TestVensterplaats::opScherm()
{
    QFETCH(QRect, plek);
    QFETCH(std::optional<QRect>, uitkomst);
    QCOMPARE(PlekOpScherm(plek, QRect(0, 0, 1280, 1024)), uitkomst);
}

// With room for a title bar of 20 pixels above the inside: a place at the
// top of the screen goes down by what the bar needs, as far as the screen
// allows.
void TestVensterplaats::metTitelbalk_data()
{
    QTest::addColumn<QRect>("plek");
    QTest::addColumn<std::optional<QRect>>("uitkomst");
    QTest::newRow("in the corner") << QRect(0, 0, 646, 435) << std::optional<QRect>(QRect(0, 50, 646, 435));
    QTest::newRow("below the bar's room") << QRect(10, 60, 646, 435) << std::optional<QRect>(QRect(10, 60, 646, 435));
    QTest::newRow("only part of the room") << QRect(0, 0, 800, 984) << std::optional<QRect>(QRect(0, 40, 800, 984));
    QTest::newRow("the whole height") << QRect(0, 0, 800, 994) << std::optional<QRect>(QRect(0, 30, 800, 994));
}

void TestVensterplaats::metTitelbalk()
{
    QFETCH(QRect, plek);
    QFETCH(std::optional<QRect>, uitkomst);
    // A screen of 1280 x 1024 with a panel of 30 pixels along the top.
    QCOMPARE(PlekOpScherm(plek, QRect(0, 30, 1280, 994), 20), uitkomst);
}

void TestVensterplaats::overEenHerstart_data()
{
    QTest::addColumn<QRect>("plek");
    QTest::addColumn<bool>("gemaximaliseerd");
    QTest::newRow("moved and resized") << QRect(30, 40, 720, 520) << false;
    QTest::newRow("maximised") << QRect(30, 40, 700, 500) << true;
    QTest::newRow("larger than this screen") << QRect(0, 0, 5000, 4000) << false;
}

void TestVensterplaats::overEenHerstart()
{
    QFETCH(QRect, plek);
    QFETCH(bool, gemaximaliseerd);
    // Declared outside the block, so the settings outlive the first game, which is destroyed
    // before the second one starts.
    QByteArray ini;
    {
        Opstelling eerste;
        // The very first start: the game's start size, nothing stored yet.
        QCOMPARE(eerste.venster().frameGeometry().size(), QSize(648, 460));
        // Set before maximising, so that plek becomes the normal geometry that is compared after
        // the restart.
        eerste.venster().setGeometry(plek);
        if (gemaximaliseerd)
            eerste.venster().showMaximized();
        // The file is read straight after this, so closing must already have written the place.
        eerste.venster().close();
        QFile bestand(eerste.map.filePath("wippel.ini"));
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        ini = bestand.readAll();
    }
    QVERIFY(ini.contains("Vensterplaats = "));

    Opstelling tweede({}, [&](const QString& map) {
        QFile bestand(map + "/wippel.ini");
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write(ini);
    });
    frmMain& v = tweede.venster();
    const QRect scherm = v.screen()->availableGeometry();
    // A stored window wider than the screen is dropped for the start size, as on a very first
    // start. The row of 5000 by 4000 ends here unless the screen is at least 5000 wide.
    if (plek.width() > scherm.width()) {
        QCOMPARE(v.frameGeometry().size(), QSize(648, 460));
        return;
    }
    QCOMPARE(v.isMaximized(), gemaximaliseerd);
    // For a maximised window this is the rectangle it returns to, so 30,40 with 700 by 500 must
    // survive as well as the maximised state.
    QCOMPARE(v.normalGeometry(), plek);
}

// The start size is made the whole window once the frame is known, but a
// size given in between (the window resized before the frame's size came
// in, as a busy machine lets happen) is kept.
void TestVensterplaats::andereMaatBlijft()
{
    Opstelling o;
    frmMain& v = o.venster();
    v.ToonOpStartmaat({648, 460});
    v.resize(1000, 700);
    QTest::qWait(50);
    QCOMPARE(v.size(), QSize(1000, 700));
}

QTEST_MAIN(TestVensterplaats)
#include "test_vensterplaats.moc"
