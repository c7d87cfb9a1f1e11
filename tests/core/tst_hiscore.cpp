// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hiscore.h"

#include <QtTest>

using namespace wippel;

namespace {

const Datum Vandaag{15, 6, 2024};

struct Spel {
    HiScoreLijst lijst;
    SpelersRij spelers{};
    Opties opties;

    // totalen[0] belongs to seat 1, because the seats count from 1. Seat 1 is the human, with
    // Soort 1, and the others are computers, with Soort 0. The totals must fit in 16 bits, since
    // Totaal is stored as an int16_t.
    explicit Spel(std::array<int, 4> totalen)
    {
        lijst.StandaardLijst(Vandaag);
        const char* namen[] = {"", "Speler", "Henk", "Truus", "Kees"};
        for (int p = 1; p <= 4; ++p) {
            spelers[p].Naam = namen[p];
            spelers[p].Soort = p == 1 ? 1 : 0;
            spelers[p].Totaal = static_cast<int16_t>(totalen[p - 1]);
        }
    }

    // The places in seat order, seat 1 first; 0 means that the player is not on the list.
    QList<int> Plaatsen() const
    {
        return {spelers[1].HiScorePlaats, spelers[2].HiScorePlaats, spelers[3].HiScorePlaats,
                spelers[4].HiScorePlaats};
    }
};

} // namespace

// QtTest calls the private slots one by one and runs plaatsen once for each row that plaatsen_data
// adds. The tests make a Spel, let TestHiScore enter its totals in the default list, and check
// both ends of the link: HiScorePlaats at the player and SpelerNr in the entry.
class TstHiScore : public QObject {
    Q_OBJECT

private slots:
    void plaatsen_data()
    {
        QTest::addColumn<QList<int>>("totalen");
        QTest::addColumn<bool>("computers");
        QTest::addColumn<bool>("mens");
        QTest::addColumn<QList<int>>("plaatsen");
        QTest::newRow("150 on the default list: below the old 150")
            << QList<int>{150, 0, 0, 0} << true << true << QList<int>{2, 0, 0, 0};
        QTest::newRow("151: first") << QList<int>{151, 0, 0, 0} << true << true << QList<int>{1, 0, 0, 0};
        QTest::newRow("10 does not pass the last 10")
            << QList<int>{10, 10, 0, 0} << true << true << QList<int>{0, 0, 0, 0};
        QTest::newRow("same total: lower seat higher place")
            << QList<int>{145, 0, 145, 0} << true << true << QList<int>{2, 0, 3, 0};
        // The 145 first stands second, under the old 150; the 200 goes in on top and moves both
        // down one, so seat 1 ends third.
        QTest::newRow("later higher total pushes earlier down")
            << QList<int>{145, 200, 0, 0} << true << true << QList<int>{3, 1, 0, 0};
        QTest::newRow("ComputersInHighScore off")
            << QList<int>{145, 200, 300, 12} << false << true << QList<int>{2, 0, 0, 0};
        // The 200 of the barred human takes no place, so the 190 comes first and not second.
        QTest::newRow("MagInHiScore false: computers still enter")
            << QList<int>{200, 190, 0, 0} << true << false << QList<int>{0, 1, 0, 0};
        QTest::newRow("all four in one game")
            << QList<int>{152, 155, 153, 154} << true << true << QList<int>{4, 1, 3, 2};
    }

    void plaatsen()
    {
        QFETCH(QList<int>, totalen);
        QFETCH(bool, computers);
        QFETCH(bool, mens);
        QFETCH(QList<int>, plaatsen);
        Spel spel({totalen[0], totalen[1], totalen[2], totalen[3]});
        spel.opties.ComputersInHighScore = computers;
        spel.lijst.ZetMagInHiScore(mens);
        spel.lijst.TestHiScore(spel.spelers, spel.opties, Vandaag);

        QCOMPARE(spel.Plaatsen(), plaatsen);
        bool iemand = false;
        for (int p = 1; p <= 4; ++p) {
            const int plaats = plaatsen[p - 1];
            if (plaats == 0)
                continue;
            iemand = true;
            const HiScoreRegel& regel = spel.lijst.HiScore[plaats];
            QCOMPARE(regel.Punten, static_cast<int16_t>(totalen[p - 1]));
            QCOMPARE(regel.SpelerNr, static_cast<int16_t>(p));
            // Computer players are entered with a suffix after the name, the human with the bare
            // name.
            QCOMPARE(regel.Naam, p == 1 ? spel.spelers[1].Naam : spel.spelers[p].Naam + " (comp)");
        }
        QCOMPARE(spel.lijst.IemandInHiScore(), iemand);
        // Still 15 entries, best first.
        for (int i = 2; i <= HiScoreGrootte; ++i)
            QVERIFY(spel.lijst.HiScore[i - 1].Punten >= spel.lijst.HiScore[i].Punten);
    }

    // Four new entries move the old ones down four: the 150 from place 1 to 5 and the 50 from 11
    // to 15. The last four drop out.
    void laatsteValtEraf()
    {
        Spel spel({152, 155, 153, 154});
        spel.lijst.TestHiScore(spel.spelers, spel.opties, Vandaag);
        QCOMPARE(spel.lijst.HiScore[5].Punten, int16_t{150});
        QCOMPARE(spel.lijst.HiScore[15].Punten, int16_t{50});
    }

    // A player of this game whose entry is pushed off place 15 has no
    // place any more.
    void vanDeLijstGeduwd()
    {
        // The 15 beats the final 10 and takes place 15, then the 200 pushes it out. Seat 1 must go
        // back to 0, and the 20 from place 14 is now last.
        Spel spel({15, 200, 0, 0});
        spel.lijst.TestHiScore(spel.spelers, spel.opties, Vandaag);
        QCOMPARE(spel.Plaatsen(), (QList<int>{0, 1, 0, 0}));
        QCOMPARE(spel.lijst.HiScore[15].Punten, int16_t{20});
    }

    void regelVanDitSpel()
    {
        Spel spel({160, 0, 0, 0});
        spel.opties.Rondmaken = false;
        // The entry keeps month and two-digit year, not the day. NR marks the fresh entry and not
        // the old top score, now second.
        spel.lijst.TestHiScore(spel.spelers, spel.opties, Datum{9, 3, 2005});
        const HiScoreRegel& regel = spel.lijst.HiScore[1];
        QCOMPARE(regel.Datum, std::string("03-05"));
        QVERIFY(regel.NR);
        QVERIFY(!spel.lijst.HiScore[2].NR);
    }

    // The name given after the game renames the entry he just earned, also
    // when a later player pushed it down.
    void hernoemenNaDeInvoer()
    {
        Spel spel({145, 200, 0, 0});
        spel.lijst.TestHiScore(spel.spelers, spel.opties, Vandaag);
        spel.spelers[1].Naam = "Anna";
        spel.lijst.UpdateSpelerNaam(spel.spelers);
        QCOMPARE(spel.lijst.HiScore[3].Naam, std::string("Anna"));
        QCOMPARE(spel.lijst.HiScore[1].Naam, std::string("Henk (comp)"));

        // NieuwSpel cuts the link between seat and entry, so the next rename must leave Anna's
        // entry alone.
        spel.lijst.NieuwSpel(spel.spelers);
        spel.spelers[1].Naam = "Bob";
        spel.lijst.UpdateSpelerNaam(spel.spelers);
        QCOMPARE(spel.lijst.HiScore[3].Naam, std::string("Anna"));
    }

    // Both ends of the link must be cleared. A SpelerNr left behind would tie an old entry to a
    // seat in the next game.
    void nieuwSpelVergeetDeLinks()
    {
        Spel spel({145, 200, 0, 0});
        spel.lijst.TestHiScore(spel.spelers, spel.opties, Vandaag);
        spel.lijst.NieuwSpel(spel.spelers);
        QCOMPARE(spel.Plaatsen(), (QList<int>{0, 0, 0, 0}));
        QVERIFY(!spel.lijst.IemandInHiScore());
        for (int i = 1; i <= HiScoreGrootte; ++i)
            QCOMPARE(spel.lijst.HiScore[i].SpelerNr, int16_t{0});
    }
};

// The tests use no windows or event loop, so no application object is made. The moc include is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TstHiScore)
#include "tst_hiscore.moc"
