// SPDX-License-Identifier: GPL-3.0-or-later
// Card moves in time: a move lasts as long on any screen, the card ends on
// its place, a trick goes as one stack, and a new game during a move leaves
// nothing behind.
#include "core/spel.h"
#include "table/beeldklok.h"
#include "table/beweging.h"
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
    void bewegingOpDeKlok();
    void slagAlsEenStapel();
    void nieuwSpelTijdensBeweging();
    void laatsteSlag();
    void laatsteSlagGeeftFocusTerug_data();
    void laatsteSlagGeeftFocusTerug();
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

void TestTafelBeweging::bewegingOpDeKlok()
{
    // The default move, on a screen of 60 and one of 144 frames a second.
    Opstelling o("Animatiesnelheid = 4\r\n");
    frmMain& v = o.venster();
    Beeld* tafel = v.Tafel().TafelBeeld(3);
    std::vector<std::pair<qint64, size_t>> metingen; // ms, positions
    for (const double hertz : {60.0, 144.0}) {
        BeeldKlok::ZetVerversing(hertz);
        const QPoint hand = v.Tafel().HandBeeld(3, 1)->pos();
        Spoor spoor;
        tafel->installEventFilter(&spoor);
        QElapsedTimer tijd;
        tijd.start();
        v.SpeelKaart(3, 1, Kaart{12, 2}, "", VerschuifStappen(4));
        metingen.emplace_back(tijd.elapsed(), spoor.plekken.size());
        tafel->removeEventFilter(&spoor);

        QVERIFY(!spoor.plekken.empty());
        QCOMPARE(spoor.plekken.front(), hand);
        // Straight on, from the fan to the table, never back.
        for (size_t i = 1; i < spoor.plekken.size(); ++i)
            QVERIFY2(spoor.plekken[i].y() >= spoor.plekken[i - 1].y(),
                     qPrintable(QStringLiteral("%1: %2 after %3").arg(i).arg(spoor.plekken[i].y()).arg(spoor.plekken[i - 1].y())));
        QVERIFY(tafel->isVisible());
        QCOMPARE(tafel->geometry(), Speeltafel::Pixels(v.Tafel().TafelIndeling().opTafel[2]));
    }
    BeeldKlok::ZetVerversing(0);
    // However fast the screen, the move takes its time on the clock: never
    // shorter, and (with slack for a busy machine) as long on both.
    for (const auto& [ms, plekken] : metingen)
        QVERIFY2(ms >= BewegingsDuur(4) * 1000 - 2, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    QVERIFY2(std::abs(metingen[1].first - metingen[0].first) <= 17 + 60,
             qPrintable(QStringLiteral("%1 ms at 60 Hz, %2 ms at 144 Hz").arg(metingen[0].first).arg(metingen[1].first)));
    // A faster screen shows more positions of the same way.
    QVERIFY(metingen[1].second > metingen[0].second);
}

void TestTafelBeweging::slagAlsEenStapel()
{
    // Round one: one trick, collected as soon as the four cards lie.
    Opstelling o("Animatiesnelheid = 4\r\n");
    Spel& s = o.spel();
    frmMain& v = o.venster();
    std::array<Spoor, 4> sporen;
    std::array<std::vector<qint64>, 4> tijden;
    QElapsedTimer tijd;
    tijd.start();
    struct Tijdspoor : QObject {
        std::vector<qint64>* tijden;
        QElapsedTimer* tijd;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Move)
                tijden->push_back(tijd->elapsed());
            return false;
        }
    };
    std::array<Tijdspoor, 4> klokken;
    for (int p = 1; p <= 4; ++p) {
        klokken[p - 1].tijden = &tijden[p - 1];
        klokken[p - 1].tijd = &tijd;
        v.Tafel().TafelBeeld(p)->installEventFilter(&sporen[p - 1]);
        v.Tafel().TafelBeeld(p)->installEventFilter(&klokken[p - 1]);
    }
    while (s.RondeNr == 1)
        wippel::test::SpeelMetAdvies(s);
    // All four end on one spot off the table, the winner's way, together.
    const QPoint einde = sporen[0].plekken.back();
    qint64 eerst = tijden[0].back();
    qint64 laatst = eerst;
    for (int p = 1; p <= 4; ++p) {
        QCOMPARE(sporen[p - 1].plekken.back(), einde);
        eerst = std::min(eerst, tijden[p - 1].back());
        laatst = std::max(laatst, tijden[p - 1].back());
        QVERIFY(v.Tafel().TafelBeeld(p)->isHidden());
    }
    QVERIFY(!v.Tafel().Speelveld()->rect().contains(einde));
    // One after the other, the last would leave three moves after the first.
    QVERIFY2(laatst - eerst < BewegingsDuur(4) * 1000, qPrintable(QString::number(laatst - eerst)));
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

void TestTafelBeweging::laatsteSlagGeeftFocusTerug_data()
{
    QTest::addColumn<QSize>("venster");
    QTest::newRow("start size") << QSize(648, 460);
    QTest::newRow("1920 x 1050") << QSize(1920, 1050);
}

void TestTafelBeweging::laatsteSlagGeeftFocusTerug()
{
    QFETCH(QSize, venster);
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    v.resize(venster);
    v.Tafel().FormResize();
    v.activateWindow();
    // Into round two's bidding, knowing who led round one's trick.
    int opkomer = 0;
    while (s.RondeNr < 2 || s.toestand != Toestand::Voorspel) {
        if (s.toestand == Toestand::KiesKaart)
            opkomer = s.Opkomer;
        wippel::test::SpeelMetAdvies(s);
    }
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    v.MenuItems().mnuLaatsteSlag->trigger();
    LaatsteSlagBeeld* slag = v.Tafel().LaatsteSlag();
    QVERIFY(slag->hasFocus());

    // Stacked as played: the leader's card lowest, each next one above it.
    const QObjectList volgorde = slag->children();
    for (int i = 1; i < 4; ++i) {
        const int onder = (opkomer - 1 + i - 1) % 4 + 1;
        const int boven = (opkomer - 1 + i) % 4 + 1;
        QVERIFY2(volgorde.indexOf(slag->Kaart(onder)) < volgorde.indexOf(slag->Kaart(boven)),
                 qPrintable(QStringLiteral("%1 over %2").arg(onder).arg(boven)));
    }
    // The caption covers no hand, name or marker, nor the trick itself.
    const QRect kop = slag->KopPlek();
    QVERIFY(slag->rect().contains(kop));
    for (QWidget* deel : v.Tafel().Speelveld()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (deel != slag && deel->isVisible() && (qobject_cast<Beeld*>(deel) || qobject_cast<SchaduwTekst*>(deel)))
            QVERIFY2(!deel->geometry().intersects(kop), qPrintable(deel->metaObject()->className()));
    for (int p = 1; p <= 4; ++p) {
        QVERIFY(!slag->Kaart(p)->geometry().intersects(kop));
        QVERIFY(!slag->Naam(p)->geometry().intersects(kop));
    }

    // Closed, the keyboard is back where it was: a bid button still takes
    // Return and Space.
    QTest::keyClick(slag, Qt::Key_Escape);
    QVERIFY(!slag->isVisible());
    QCOMPARE(QApplication::focusWidget(), focus);
}

QTEST_MAIN(TestTafelBeweging)
#include "test_tafel_beweging.moc"
