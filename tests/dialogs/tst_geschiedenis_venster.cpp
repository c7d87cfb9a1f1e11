// SPDX-License-Identifier: GPL-3.0-or-later
// The history window: the chart and the table show the kept games, newest
// first in the table; a game opens again as its sheet and chart; the
// statistics window leads there. Pictures of both windows at scale 1 and 2
// go to the build folder.
#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "dialogs/frmgeschiedenis.h"
#include "dialogs/frmstatistiek.h"
#include "score/frmverloop.h"
#include "core/hiscore.h"
#include "score/modaal.h"
#include "storage/geschiedenis.h"
#include "storage/ini.h"
#include "storage/ini_opslag.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace wippel;
using namespace wippel::test;

namespace {

// This fixed day goes to both the default score list and the game's clock, so a run doesn't depend
// on the real date. The dates of the kept games are built separately in VulGeschiedenis.
const Datum Vandaag{15, 3, 2024};

// Plays `aantal` games by the hint and keeps each with its own date.
std::vector<GespeeldSpel> VulGeschiedenis(Geschiedenis& geschiedenis, int aantal)
{
    OpnameWeergave view;
    view.opnemen = false;
    HiScoreLijst score;
    score.StandaardLijst(Vandaag);
    GeenOpslag opslag;
    // One fixed series of random numbers drives all the games, so each run deals and plays the
    // same ones.
    Willekeur rnd(Willekeur::VasteReeks(31));
    ComputerSpeler spelers;
    // The view, score list, storage, random source and players are declared before the game, so
    // they are destroyed after it.
    Spel spel(view, score, opslag, rnd, spelers);
    // Seats count from 1, and the default names use the same index. The tests read totaal[1] and
    // rang[1] for the first seat.
    for (int p = 1; p <= AantalSpelers; ++p)
        spel.Spelers[p].Naam = StandaardNamen[p];
    spel.ZetKlok([] { return Vandaag; });
    spel.InitVars();
    std::vector<GespeeldSpel> gespeeld;
    for (int i = 0; i < aantal; ++i) {
        // Games 3, 7, 11 and so on are played without Rondmaken. For 40 games that includes the
        // last one (39 % 4 = 3) but not the one before it (38 % 4 = 2), so the top two table rows
        // show different rules.
        spel.opties.Rondmaken = i % 4 != 3;
        spel.NieuwSpel();
        // Only the human's turns are answered here, each with the game's own advice: a prediction
        // during Voorspel, a card otherwise. The loop never calls the computer players, so the
        // game has to play their turns within these calls.
        while (!spel.SpelIsAfgelopen()) {
            if (spel.toestand == Toestand::Voorspel)
                spel.VoorspeldMens(spel.BerekenAdvies());
            else
                spel.KaartGekozenMens(spel.BerekenAdvies());
        }
        // Each game gets a later date than the one before, with 28 days to a month so that each
        // day exists. Game 27 gives 2024-01-28 20:27, game 28 gives 2024-02-01 20:28 and game 39
        // gives 2024-02-12 20:39. From game 336 on the month would pass 12.
        const QString datum = QStringLiteral("2024-%1-%2 20:%3:00")
                                  .arg(1 + i / 28, 2, 10, QLatin1Char('0'))
                                  .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                  .arg(i % 60, 2, 10, QLatin1Char('0'));
        gespeeld.push_back(NeemSpelOp(spel, datum.toStdString()));
        // A game that can't be kept empties the whole result, so the caller's check on the number
        // of games fails.
        if (!geschiedenis.Bewaar(gespeeld.back()))
            return {};
    }
    return gespeeld;
}

// Draws the widget into an image of its own size times the scale. With the device pixel ratio set
// to match, a 400 by 300 window fills 800 by 600 pixels at scale 2. The files are named like
// "geschiedenis-venster-2x.png" in the working directory. QVERIFY returns from this helper only,
// so after a failed save the calling test still runs on.
void Bewaar(QWidget& venster, const QString& naam)
{
    for (const qreal schaal : {1.0, 2.0}) {
        QImage beeld(venster.size() * schaal, QImage::Format_ARGB32);
        beeld.setDevicePixelRatio(schaal);
        venster.render(&beeld);
        QVERIFY(beeld.save(QDir::current().filePath(QStringLiteral("%1-%2x.png").arg(naam).arg(schaal))));
    }
}

} // namespace

// The tests that need a history or settings file make it in a temporary folder of their own, so no
// test sees what another has kept.
class TstGeschiedenisVenster : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test of the same name and runs that once for each row.
    void voortschrijdendGemiddelde_data()
    {
        QTest::addColumn<std::vector<int>>("waarden");
        QTest::addColumn<int>("venster");
        QTest::addColumn<std::vector<double>>("verwacht");
        QTest::newRow("leeg") << std::vector<int>{} << 3 << std::vector<double>{};
        // Until the window is full, the average runs over the values so far: 10 / 1 = 10, then (10
        // + 20) / 2 = 15.
        QTest::newRow("korter dan het venster") << std::vector<int>{10, 20} << 3 << std::vector<double>{10, 15};
        // From the fourth value on the oldest drops out: (20 + 30 + 40) / 3 = 30 and (30 + 40 +
        // 110) / 3 = 60. The expected averages are whole numbers, so rounding plays no part in the
        // comparison.
        QTest::newRow("schuift op") << std::vector<int>{10, 20, 30, 40, 110} << 3
                                    << std::vector<double>{10, 15, 20, 30, 60};
        QTest::newRow("negatief") << std::vector<int>{-6, 6} << 2 << std::vector<double>{-6, 0};
    }

    void voortschrijdendGemiddelde()
    {
        QFETCH(std::vector<int>, waarden);
        QFETCH(int, venster);
        QFETCH(std::vector<double>, verwacht);
        QCOMPARE(Voortschrijdend(waarden, venster), verwacht);
    }

    void hetVensterToontDeBewaardeSpellen()
    {
        // The folder is declared before the history that writes in it, so it is removed after the
        // history is gone.
        QTemporaryDir map;
        Geschiedenis geschiedenis(map.filePath(GeschiedenisNaam).toStdString());
        const std::vector<GespeeldSpel> gespeeld = VulGeschiedenis(geschiedenis, 40);
        // This check has to come first: VulGeschiedenis returns an empty list on failure, and
        // back() below needs at least one game.
        QCOMPARE(gespeeld.size(), size_t(40));

        frmGeschiedenis venster(geschiedenis);
        QCOMPARE(venster.windowTitle(), QStringLiteral("Geschiedenis"));
        // The chart runs from the oldest game to the newest, in the order of `gespeeld`, while the
        // table below runs the other way.
        const std::vector<int>& totalen = venster.Grafiek()->Punten().totalen;
        QCOMPARE(totalen.size(), size_t(40));
        for (size_t i = 0; i < gespeeld.size(); ++i)
            QCOMPARE(totalen[i], gespeeld[i].totaal[1]);

        QTableWidget* tabel = venster.Tabel();
        QCOMPARE(tabel->rowCount(), 40);
        // Row 0 is game 39, kept as "2024-02-12 20:39:00" and shown with the day first and without
        // seconds.
        QCOMPARE(tabel->item(0, 0)->text(), QStringLiteral("12-02-2024 20:39"));
        QCOMPARE(tabel->item(0, 2)->text(), QString::number(gespeeld.back().totaal[1]));
        QCOMPARE(tabel->item(0, 3)->text(), QString::number(gespeeld.back().rang[1]));
        // The rules column follows Rondmaken: game 39 was played without it, game 38 in the next
        // row with it.
        QCOMPARE(tabel->item(0, 1)->text(), QStringLiteral("Hybride (nr)"));
        QCOMPARE(tabel->item(1, 1)->text(), QStringLiteral("Wippel"));

        // The newest game comes back whole, rounds and all.
        const auto spel = venster.SpelVanRegel(0);
        QVERIFY(spel);
        // The played copy lacks the id under which the game was kept. Taking it over from the
        // loaded game lets one comparison cover all the other fields.
        GespeeldSpel verwacht = gespeeld.back();
        verwacht.id = spel->id;
        QCOMPARE(*spel, verwacht);

        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        Bewaar(venster, QStringLiteral("geschiedenis-venster"));

        // "Bekijken..." opens that game's sheet and chart.
        QString titel;
        size_t rondes = 0;
        // The answering object has to exist before the click, because the window it opens is
        // modal. Whatever opens is closed, so a wrong window doesn't hold up the test: `titel` and
        // `rondes` then keep their start values and the checks below fail.
        Beantwoorder beantwoorder([&](QWidget* modaal) {
            if (auto* verloop = qobject_cast<frmVerloop*>(modaal)) {
                titel = verloop->Grafiek()->Gegevens().titel;
                rondes = verloop->Grafiek()->Gegevens().standen.size();
                Bewaar(*verloop, QStringLiteral("geschiedenis-spel"));
            }
            modaal->close();
        });
        // No row is selected here first, so this also checks that the newest game is the one
        // chosen on opening.
        venster.cmdBekijken->click();
        QCOMPARE(titel, QStringLiteral("Verloop van het spel (12-02-2024 20:39)"));
        QCOMPARE(rondes, size_t(19));
    }

    void eenLegeGeschiedenis()
    {
        QTemporaryDir map;
        Geschiedenis geschiedenis(map.filePath(GeschiedenisNaam).toStdString());
        frmGeschiedenis venster(geschiedenis);
        QCOMPARE(venster.Tabel()->rowCount(), 0);
        // Without a row there is no game to open, so the button is off and the text explains why.
        QVERIFY(!venster.cmdBekijken->isEnabled());
        QCOMPARE(venster.Toelichting()->text(), QStringLiteral("Er zijn nog geen spellen bewaard."));
    }

    void deStatistiekLeidtNaarDeGeschiedenis()
    {
        QTemporaryDir map;
        IniBestand ini(map.filePath("wippel.ini").toStdString());
        Opties opties;
        Statistiek statistiek;
        SpelersRij spelers{};
        HiScoreLijst hiscore;
        IniOpslag opslag(ini, opties, statistiek, spelers, hiscore, map.filePath("hiscore.dat").toStdString(), {});
        Tijdstip start = Tijdstip::Nu();
        frmStatistiek venster(statistiek, opslag, start);
        // The window is never shown in this test, so isVisible would be false for any button.
        // isHidden tells whether the button itself was put away.
        QVERIFY(venster.cmdGeschiedenis->isHidden());

        int geopend = 0;
        // Handing over what to call is what brings the button out. The statistics window opens no
        // history itself; it only calls this function, once per click.
        venster.ZetGeschiedenis([&] { ++geopend; });
        QVERIFY(!venster.cmdGeschiedenis->isHidden());
        QCOMPARE(venster.cmdGeschiedenis->text(), QStringLiteral("Geschiedenis..."));
        venster.cmdGeschiedenis->click();
        QCOMPARE(geopend, 1);
        // It sits in the row of buttons without covering one.
        for (const QPushButton* knop : {venster.cmdInfo, venster.cmdConclusies})
            QVERIFY(!knop->geometry().intersects(venster.cmdGeschiedenis->geometry()));
    }
};

// Makes a main function that runs the tests with an application object. The moc file is included
// below it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstGeschiedenisVenster)
#include "tst_geschiedenis_venster.moc"
