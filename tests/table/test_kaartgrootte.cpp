// SPDX-License-Identifier: GPL-3.0-or-later
// Cards that grow with the window: the normal card in the smallest window,
// larger cards in larger ones, the deck's aspect kept, every covered card's
// corner in sight, and everything still inside the playing area; switched
// off, the table is the normal one again.
#include "core/spel.h"
#include "table/beeld.h"
#include "table/frmmain.h"
#include "table/tafelindeling.h"
#include "opstelling.h"

#include <QPushButton>
#include <QtTest>

using namespace wippel;
using wippel::test::Opstelling;

class TestKaartgrootte : public QObject {
    Q_OBJECT

private slots:
    void groeitMetHetVenster_data();
    void groeitMetHetVenster();
    void uitIsWeerGewoon();
};

void TestKaartgrootte::groeitMetHetVenster_data()
{
    QTest::addColumn<QSize>("venster");
    QTest::addColumn<int>("minsteBreedte");
    QTest::newRow("smallest") << QSize(648, 460) << 71;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 140;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 160;
}

void TestKaartgrootte::groeitMetHetVenster()
{
    QFETCH(QSize, venster);
    QFETCH(int, minsteBreedte);
    Opstelling o("AutomatischeKaarten = 1\r\n");
    frmMain& v = o.venster();
    QVERIFY(v.MenuItems().mnuAutomatischeKaarten->isChecked());
    QVERIFY(!v.MenuItems().mnuOptiesGroot->isEnabled());
    v.resize(venster);
    v.Tafel().FormResize();
    Spel& s = o.spel();
    // Round four: a fan of four cards.
    while (s.RondeNr < 4) {
        if (s.toestand == Toestand::Voorspel)
            s.VoorspeldMens(s.BerekenAdvies());
        else if (s.toestand == Toestand::KiesKaart)
            s.KaartGekozenMens(s.BerekenAdvies());
        else
            QTest::qWait(20);
    }

    const QSize kaart = v.Tafel().HandBeeld(1, 1)->size();
    QVERIFY2(kaart.width() >= minsteBreedte, qPrintable(QString::number(kaart.width())));
    if (venster.width() == 648)
        QCOMPARE(kaart, QSize(71, 96));
    QCOMPARE(kaart.height(), qRound(kaart.width() * 96.0 / 71));
    QCOMPARE(v.Tafel().TafelBeeld(1)->size(), kaart);

    // The step of the normal fan is 15 of 71 pixels: it keeps that share.
    const int stap = v.Tafel().HandBeeld(1, 2)->x() - v.Tafel().HandBeeld(1, 1)->x();
    QVERIFY2(stap * 71 >= 15 * kaart.width() - 71, qPrintable(QStringLiteral("step %1").arg(stap)));
    // In the start window the fan is the normal one; grown, the human's
    // faces step further: the widest corner index, a "10", stays whole.
    if (venster.width() == 648)
        QCOMPARE(stap, 15);
    else
        QVERIFY2(stap >= HoekIndexAandeel * kaart.width(), qPrintable(QStringLiteral("step %1").arg(stap)));

    const QRect speelveld = v.Tafel().Speelveld()->rect();
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 4; ++k)
            QVERIFY(speelveld.contains(v.Tafel().HandBeeld(p, k)->geometry()));
    if (venster.width() == 1920)
        QVERIFY(v.grab().save(QCoreApplication::applicationDirPath() + "/tafel-automatisch-1920.png"));
}

void TestKaartgrootte::uitIsWeerGewoon()
{
    // What the normal table has, in a large window.
    const auto maten = [](frmMain& v) {
        v.resize(1920, 1080);
        v.Tafel().FormResize();
        QList<QRect> rechthoeken = {v.Tafel().BiedPaneel()->geometry(), v.Tafel().BiedKnop(10)->geometry(), v.Tafel().Aanwijzer()->geometry()};
        QList<int> letters = {QFontInfo(v.Tafel().BiedKnop(10)->font()).pixelSize()};
        for (int p = 1; p <= 4; ++p) {
            rechthoeken << v.Tafel().NaamLabel(p)->geometry();
            letters << QFontInfo(v.Tafel().NaamLabel(p)->font()).pixelSize();
        }
        return std::pair(rechthoeken, letters);
    };
    Opstelling gewoon("AutomatischeKaarten = 0\r\n");
    const auto verwacht = maten(gewoon.venster());

    Opstelling o("AutomatischeKaarten = 1\r\n");
    frmMain& v = o.venster();
    const auto groot = maten(v);
    QVERIFY(groot.first[0].width() > verwacht.first[0].width());
    QVERIFY(groot.second[1] > verwacht.second[1]);
    v.MenuItems().mnuAutomatischeKaarten->trigger();
    QVERIFY(!o.spel().opties.AutomatischeKaarten);
    QCOMPARE(maten(v), verwacht);
}

QTEST_MAIN(TestKaartgrootte)
#include "test_kaartgrootte.moc"
