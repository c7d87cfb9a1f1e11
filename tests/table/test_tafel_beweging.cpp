// SPDX-License-Identifier: GPL-3.0-or-later
// Card moves in time: every position stays a frame on screen, the card
// ends on its place, and a new game during a move leaves nothing behind.
#include "core/spel.h"
#include "table/beeldklok.h"
#include "resources/plaatjes.h"
#include "score/scoretekening.h"
#include "table/beeld.h"
#include "table/frmmain.h"
#include "table/laatsteslag.h"
#include "opstelling.h"

#include <QAction>
#include <QKeySequence>
#include <QElapsedTimer>
#include <QtTest>

#include <set>
#include <vector>

using namespace wippel;
using wippel::test::Opstelling;

namespace {

// Where a widget stood each time it moved.
struct Spoor : QObject {
    std::vector<QPoint> plekken;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            plekken.push_back(static_cast<QWidget*>(object)->pos());
        return false;
    }
};

} // namespace

class TestTafelBeweging : public QObject {
    Q_OBJECT

private slots:
    void beeldduur_data();
    void beeldduur();
    void bewegingDuurtBeelden_data();
    void bewegingDuurtBeelden();
    void nieuwSpelTijdensBeweging();
    void laatsteSlag();
};

void TestTafelBeweging::beeldduur_data()
{
    QTest::addColumn<double>("hertz");
    QTest::addColumn<int>("ms");
    QTest::newRow("60 Hz") << 60.0 << 17;
    QTest::newRow("144 Hz") << 144.0 << 7;
    QTest::newRow("unknown") << 0.0 << 17;
    QTest::newRow("1000 Hz") << 1000.0 << 4;
    QTest::newRow("5 Hz") << 5.0 << 50;
}

void TestTafelBeweging::beeldduur()
{
    QFETCH(double, hertz);
    QFETCH(int, ms);
    QCOMPARE(BeeldKlok::BeeldDuurVoor(hertz), ms);
}

void TestTafelBeweging::bewegingDuurtBeelden_data()
{
    QTest::addColumn<int>("snelheid");
    QTest::newRow("fastest") << 6;
    QTest::newRow("default") << 4;
}

void TestTafelBeweging::bewegingDuurtBeelden()
{
    QFETCH(int, snelheid);
    Opstelling o;
    frmMain& v = o.venster();
    const int n = VerschuifStappen(snelheid);
    const QPoint hand = v.Tafel().HandBeeld(3, 1)->pos();
    Beeld* tafel = v.Tafel().TafelBeeld(3);
    Spoor spoor;
    tafel->installEventFilter(&spoor);

    QElapsedTimer tijd;
    tijd.start();
    v.SpeelKaart(3, 1, Kaart{12, 2}, "", n);
    const qint64 verstreken = tijd.elapsed();

    // n + 1 positions, each a frame: a little slack for the timer's grain.
    const int beeld = BeeldKlok(&v).BeeldDuurMs();
    QVERIFY2(verstreken >= (n + 1) * beeld * 95 / 100,
             qPrintable(QStringLiteral("%1 ms for %2 frames").arg(verstreken).arg(n + 1)));
    QVERIFY(!spoor.plekken.empty());
    QCOMPARE(spoor.plekken.front(), hand);
    // Straight on, from the fan to the table, never back.
    for (size_t i = 1; i < spoor.plekken.size(); ++i)
        QVERIFY2(spoor.plekken[i].y() >= spoor.plekken[i - 1].y(), qPrintable(QStringLiteral("%1: %2 after %3").arg(i).arg(spoor.plekken[i].y()).arg(spoor.plekken[i - 1].y())));
    QVERIFY(tafel->isVisible());
    QCOMPARE(tafel->geometry(), Speeltafel::Pixels(v.Tafel().TafelIndeling().opTafel[2]));
}

void TestTafelBeweging::nieuwSpelTijdensBeweging()
{
    // The slowest move lasts seconds: the new game comes in its middle.
    Opstelling o("Animatiesnelheid = 0\r\n");
    Spel& s = o.spel();
    while (s.toestand != Toestand::KiesKaart)
        s.VoorspeldMens(s.BerekenAdvies());
    QAction* nieuw = o.venster().MenuItems().mnuNieuwSpel;
    QTimer::singleShot(300, nieuw, &QAction::trigger);
    QElapsedTimer tijd;
    tijd.start();
    s.KaartGekozenMens(s.BerekenAdvies());
    QVERIFY(tijd.elapsed() >= 300);

    QCOMPARE(s.statistiek.SpellenBegonnen, 2);
    QCOMPARE(s.RondeNr, 1);
    // Exactly the cards of the new game lie on the table, each on its place.
    int gespeeld = 0;
    for (int p = 1; p <= 4; ++p)
        gespeeld += 1 - s.Spelers[p].KaartenInHand;
    int opTafel = 0;
    for (int p = 1; p <= 4; ++p) {
        Beeld* kaart = o.venster().Tafel().TafelBeeld(p);
        if (kaart->isHidden())
            continue;
        ++opTafel;
        QCOMPARE(kaart->geometry(), Speeltafel::Pixels(o.venster().Tafel().TafelIndeling().opTafel[p - 1]));
    }
    QCOMPARE(opTafel, gespeeld);
}

void TestTafelBeweging::laatsteSlag()
{
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    QAction* actie = v.MenuItems().mnuLaatsteSlag;
    QCOMPARE(actie->shortcut(), QKeySequence(Qt::Key_L));
    QVERIFY(!actie->isEnabled());

    // Round one: one trick, the human's card in it.
    Kaart gespeeld;
    while (s.RondeNr == 1) {
        if (s.toestand == Toestand::Voorspel) {
            s.VoorspeldMens(s.BerekenAdvies());
        } else if (s.toestand == Toestand::KiesKaart) {
            gespeeld = s.Spelers[1].Kaart[s.BerekenAdvies()];
            s.KaartGekozenMens(s.BerekenAdvies());
        } else {
            QTest::qWait(20);
        }
    }
    QVERIFY(actie->isEnabled());
    actie->trigger();
    LaatsteSlagBeeld* slag = v.Tafel().LaatsteSlag();
    QVERIFY(slag->isVisible());
    QCOMPARE(slag->Kaart(1)->Plaatje(), KaartPlaatje(gespeeld));
    std::set<int> kaarten;
    for (int p = 1; p <= 4; ++p) {
        QVERIFY(slag->Kaart(p)->Plaatje() != 0);
        kaarten.insert(slag->Kaart(p)->Plaatje());
        QCOMPARE(slag->Naam(p)->Tekst(), QString::fromStdString(s.Spelers[p].Naam));
        QCOMPARE(slag->Kaart(p)->geometry(), Speeltafel::Pixels(v.Tafel().TafelIndeling().opTafel[p - 1]));
    }
    QCOMPARE(kaarten.size(), size_t(4));
    // One winner, named in the heading and in yellow.
    int gelen = 0;
    for (int p = 1; p <= 4; ++p) {
        if (slag->Naam(p)->Kleur() != QColor(Geel))
            continue;
        ++gelen;
        QCOMPARE(slag->Kop(), QStringLiteral("De laatste slag ging naar %1.").arg(slag->Naam(p)->Tekst()));
    }
    QCOMPARE(gelen, 1);
    QVERIFY(v.grab().save(QCoreApplication::applicationDirPath() + "/laatste-slag.png"));
    // Any key puts it away; the game is where it was.
    QTest::keyClick(slag, Qt::Key_Space);
    QVERIFY(!slag->isVisible());
    QCOMPARE(s.RondeNr, 2);

    // A new game has no last trick yet.
    s.MenuNieuwSpel();
    QVERIFY(!actie->isEnabled());
    actie->trigger();
    QVERIFY(!slag->isVisible());
}

QTEST_MAIN(TestTafelBeweging)
#include "test_tafel_beweging.moc"
