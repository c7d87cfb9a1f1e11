// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players choose cards and value hands millions of times in a
// run of the simulator: they must never ask the heap for memory. Every
// decision of seat 1 in whole games is counted, in both rule sets.
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "players/expertspeler.h"
#include "players/handwaardering.h"
#include "players/kaartkeuze.h"
#include "core/hiscore.h"
#include "sim/stilleweergave.h"

#include <QTest>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Replaces the global operators new and delete by versions on malloc and free that count requests
// while a flag is up. Tel raises that flag around a single call and returns how far the counter
// rose. The tests play whole games and wrap just the decision under test in Tel, while the moves
// that carry the game on are made outside it. The flag is kept per thread, so requests by other
// threads stay out of the count.
thread_local bool tellen = false;
// Only ever goes up; Tel works with differences. It is atomic because operator new can be called
// from several threads at once.
std::atomic<long> aanvragen{0};

void* Vraag(std::size_t n)
{
    if (tellen)
        ++aanvragen;
    // A request for 0 bytes becomes 1, since malloc(0) may return null while operator new has to
    // give a pointer that is not null.
    if (void* p = std::malloc(n ? n : 1))
        return p;
    // Callers of operator new do not test for null, so failure has to be an exception.
    throw std::bad_alloc();
}

// Counts the heap requests made while `stap` runs.
template <typename Stap>
long Tel(Stap stap)
{
    // Calls of Tel cannot be nested: the inner one would lower the flag and the rest of the outer
    // step would go uncounted.
    const long voor = aanvragen;
    tellen = true;
    stap();
    tellen = false;
    return aanvragen - voor;
}

} // namespace

// Containers and strings with the standard allocator come through here and are counted; code that
// calls malloc itself is not.
void* operator new(std::size_t n)
{
    return Vraag(n);
}
void* operator new[](std::size_t n)
{
    return Vraag(n);
}
// The memory comes from malloc, so every form of delete replaced here must hand it to free.
// Leaving one to the library would pair its delete with a foreign allocation.
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
// The sized form, which the compiler may choose when it knows the size; free does not need it.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

using namespace wippel;

class TstAllocaties : public QObject {
    Q_OBJECT

private slots:
    void hetTellenWerkt()
    {
        // A vector of 100 numbers takes its room in one request. Without this check, zeros in the
        // other tests could also mean that nothing is counted.
        QCOMPARE(Tel([] { std::vector<int> honderd(100); }), 1L);
    }

    void computerspelersVragenGeenGeheugen_data()
    {
        QTest::addColumn<bool>("boerenbridge");
        QTest::newRow("wippel") << false;
        QTest::newRow("boerenbridge, introeven") << true;
    }

    void computerspelersVragenGeenGeheugen()
    {
        QFETCH(bool, boerenbridge);
        StilleWeergave view;
        HiScoreLijst score;
        GeenOpslag opslag;
        Willekeur rnd(Willekeur::VasteReeks(boerenbridge ? 2 : 1));
        ComputerSpeler spelers;
        Spel spel(view, score, opslag, rnd, spelers);
        spel.InitVars();
        // Set before the first NieuwSpel, so all three games are played by these rules from the
        // first deal.
        if (boerenbridge) {
            spel.opties.Rondmaken = false;
            spel.opties.FoutVoorspeldNulPunten = false;
            spel.opties.PuntenPerSlag = 3;
            spel.opties.IntroevenVerplicht = true;
        }

        int kaarten = 0;
        int biedingen = 0;
        for (int i = 0; i < 3; ++i) {
            spel.NieuwSpel();
            while (!spel.SpelIsAfgelopen() && !spel.Gestopt()) {
                if (spel.toestand == Toestand::KiesKaart) {
                    // The chosen card is dropped. The game goes on with the advice further down,
                    // outside the count, so whatever that needs does not matter here.
                    const long n = Tel([&] { KaartKiezenComputer(spel, Regels::Van(spel.opties), 1); });
                    QVERIFY2(n == 0, qPrintable(QString("%1 bij kaart %2").arg(n).arg(kaarten)));
                    ++kaarten;
                    spel.KaartGekozenMens(spel.BerekenAdvies());
                } else if (spel.toestand == Toestand::Voorspel) {
                    const long n = Tel([&] {
                        // One count covers the valuation and bid for all four seats, although the
                        // game is waiting for seat 1 only.
                        for (int p = 1; p <= AantalSpelers; ++p)
                            BepaalVoorspelling(spel, Regels::Van(spel.opties), VerwachtAantalSlagen(spel, p));
                    });
                    QVERIFY2(n == 0, qPrintable(QString("%1 bij bod %2").arg(n).arg(biedingen)));
                    ++biedingen;
                    spel.VoorspeldMens(spel.BerekenAdvies());
                } else {
                    // Without this branch a state that is neither a bid nor a card would keep the
                    // loop going forever.
                    QFAIL("het spel wacht op niets");
                }
            }
            // The loop also ends when the game is stopped, which would leave decisions untested.
            QVERIFY(spel.SpelIsAfgelopen());
        }
        // In one game a seat plays 1 to 10 cards and back down to 1 over 19 rounds: 55 + 45 = 100
        // cards, and 19 bids.
        QCOMPARE(kaarten, 3 * 100);
        QCOMPARE(biedingen, 3 * 19);
    }

    // The searching players copy the game into room they hold already and
    // draw their deals into it: no decision asks for memory, whatever the
    // table shows (bids, cards laid, voids).
    void zoekendeSpelersVragenGeenGeheugen_data()
    {
        QTest::addColumn<bool>("expert");
        QTest::addColumn<bool>("boerenbridge");
        QTest::newRow("sterk, wippel") << false << false;
        QTest::newRow("expert, wippel") << true << false;
        QTest::newRow("expert, boerenbridge") << true << true;
    }

    void zoekendeSpelersVragenGeenGeheugen()
    {
        QFETCH(bool, expert);
        QFETCH(bool, boerenbridge);
        StilleWeergave view;
        HiScoreLijst score;
        GeenOpslag opslag;
        Willekeur rnd(Willekeur::VasteReeks(7));
        ComputerSpeler spelers;
        Spel spel(view, score, opslag, rnd, spelers);
        spel.InitVars();
        if (boerenbridge) {
            spel.opties.Rondmaken = false;
            spel.opties.FoutVoorspeldNulPunten = false;
            spel.opties.IntroevenVerplicht = true;
        }
        // Both searching players are built before any counting starts, so the room they take for
        // themselves in advance is not held against a decision.
        const Denktijd denktijd{12, 12, {}};
        SterkeSpeler sterk(3, denktijd);
        ExpertSpeler expertSpeler(3, denktijd);
        // Indexed by seat, with index 0 unused. Seats 2 and 4 keep the zero value of Tegenstander.
        Tafelbezetting wie{};
        wie[1] = Tegenstander::Mens;
        wie[3] = Tegenstander::Sterk;
        expertSpeler.ZetTafel(wie);
        // The cast gives both branches of the choice a common type; the two classes would not
        // convert to each other.
        Stoel& zoeker = expert ? static_cast<Stoel&>(expertSpeler) : sterk;

        int beslissingen = 0;
        spel.NieuwSpel();
        while (!spel.SpelIsAfgelopen() && !spel.Gestopt()) {
            // The searcher decides in seat 1's place and its answer is dropped; the advice below
            // makes the actual move, so both searchers meet positions from the same line of play.
            const long n = Tel([&] {
                if (spel.toestand == Toestand::KiesKaart)
                    zoeker.KiesKaart(spel, Regels::Van(spel.opties), 1);
                else
                    zoeker.Bied(spel, Regels::Van(spel.opties), 1);
            });
            QVERIFY2(n == 0, qPrintable(QString("%1 bij beslissing %2").arg(n).arg(beslissingen)));
            ++beslissingen;
            if (spel.toestand == Toestand::KiesKaart)
                spel.KaartGekozenMens(spel.BerekenAdvies());
            else
                spel.VoorspeldMens(spel.BerekenAdvies());
        }
        QVERIFY(spel.SpelIsAfgelopen());
        // 100 cards and 19 bids for the one seat, so 119 decisions.
        QCOMPARE(beslissingen, 100 + 19);
    }
};

QTEST_GUILESS_MAIN(TstAllocaties)
#include "tst_allocaties.moc"
