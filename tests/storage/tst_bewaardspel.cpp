// SPDX-License-Identifier: GPL-3.0-or-later
// The unfinished game kept on disk: taken up at any bid or card, the rest
// of the game is the one played without the stop, decision for decision,
// with the same statistics, also when the game is killed at any moment; a
// file that is damaged or from a newer version is refused and set aside.
#include "testbestanden.h"

#include "core/automaat.h"
#include "core/hiscore.h"
#include "core/spel.h"
#include "core/verslag.h"
#include "players/computerspelers.h"
#include "storage/bestand.h"
#include "storage/bewaardspel.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <tuple>

using namespace wippel;
using namespace wippel::test;

namespace {

// Every decision of the game in the order made: who, and the bid or card.
struct Beslissingen : Verslag {
    // Each entry is seat, hand slot, value. A bid has -1 in place of a slot, so it can't be
    // mistaken for a played card with the same value.
    std::vector<std::tuple<int, int, int>> lijst;
    void Bod(const SpelStaat&, int speler, int bod) override { lijst.emplace_back(speler, -1, bod); }
    void KaartGespeeld(const SpelStaat& s, int speler, int slot) override
    {
        // The card is read from the table, so the game must have laid it there before it reports
        // the play.
        const Kaart& k = s.OpTafel[speler];
        // Colour and value packed into one number: Kleur 2 with Waarde 14 gives 2 * 16 + 14 = 46.
        // Two cards can't share a number as long as Waarde stays below 16.
        lijst.emplace_back(speler, slot, k.Kleur * 16 + k.Waarde);
    }
};

// One game at a table of fixed levels ("012": seats 2, 3 and 4), headless.
struct Tafel {
    // The level callback is kept by the computer players and outlives this constructor's
    // arguments, so it holds its own copy of niveaus. spelersZaad seeds the players and zaad the
    // game's random series; the two are independent.
    Tafel(const std::string& niveaus, uint64_t spelersZaad, uint64_t zaad)
        : rnd(Willekeur::VasteReeks(0)),
          spelers(spelersZaad, Denktijd{12, 12, {}},
                  [niveaus](const Positie& s, int speler) {
                      // Seat 3 with "012" reads index 1, so level 1. A player of Soort 1 is
                      // answered before the string is touched: for seat 1 the index would be -1,
                      // which wraps to a huge size_t.
                      return s.Spelers[speler].Soort == 1 ? 0 : niveaus[static_cast<size_t>(speler - 2)] - '0';
                  }),
          spel(hiscore, rnd, spelers), zaad_(spelersZaad)
    {
        rnd.ZetVasteReeks(zaad);
        spel.BewaarRondeBegin(false);
        spel.InitVars();
        // The game gets the address of a member, so a Tafel has to stay where it was built; in a
        // copy the game would still report to the first one's list.
        spel.ZetVerslag(&beslissingen);
    }
    // A snapshot of the table as it stands: the game's state, where the random series has got to,
    // and the seed the computer players were made with.
    BewaardSpel Bewaard() const
    {
        BewaardSpel b;
        b.staat = spel;
        b.willekeur = rnd.HuidigeStand();
        b.spelersZaad = zaad_;
        // A fixed moment instead of the clock, so that two snapshots of the same state give the
        // same lines and can be compared as text.
        b.bewaard = {Datum{31, 12, 2026}, 23, 50, 7};
        return b;
    }

    // Members are built in the order declared: hiscore, rnd and spelers have to stand before spel,
    // which is constructed from them.
    HiScoreLijst hiscore;
    Willekeur rnd;
    Computerspelers spelers;
    Spel spel;
    Beslissingen beslissingen;
    // Bewaard() writes this seed, so whoever replaces spelers must set it along with them.
    uint64_t zaad_;
};

// Bundles the counters so that two sets compare with a single ==. Only the fields named here take
// part; InstallDate, for one, does not.
auto Telling(const Statistiek& s)
{
    return std::tuple(s.Gemiddelde, s.PCGemiddelde, s.Freq, s.Sessies, s.SpellenBegonnen, s.SpellenVoltooid,
                      s.TotaalVoorspeld, s.TotaalVoorspeldMax, s.GoedAant, s.FoutAant, s.FoutSaldo, s.Rondgemaakt,
                      s.NietRondgemaakt, s.Totaalduur, s.DagenGespeeld);
}

// Plays a game and returns the lines of its 40th save moment. The result stays empty if the game
// has fewer, which the caller checks.
std::vector<std::string> EenBewaardSpel()
{
    Tafel tafel("012", 7, 11);
    std::vector<std::string> regels;
    int punten = 0;
    tafel.spel.ZetBewaarpunt([&] {
        if (++punten == 40)
            regels = BewaardSpelRegels(tafel.Bewaard());
    });
    tafel.spel.NieuwSpel();
    SpeelSpelUit(tafel.spel);
    return regels;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only fills the
// table of rows for its namesake, which then runs once per row.
class TestBewaardSpel : public QObject {
    Q_OBJECT

private slots:
    void rest_van_het_spel_als_zonder_stop_data();
    void rest_van_het_spel_als_zonder_stop();
    void beschadigd_of_nieuwer_data();
    void beschadigd_of_nieuwer();
    void bestand_opzij_nooit_over_een_ander();
    void kill_op_willekeurige_momenten();
    void statistiek_na_een_kill_data();
    void statistiek_na_een_kill();
};

void TestBewaardSpel::rest_van_het_spel_als_zonder_stop_data()
{
    QTest::addColumn<QString>("niveaus");
    QTest::addColumn<int>("zaad");
    QTest::addColumn<int>("elke"); // every how many-th moment is taken up
    QTest::newRow("gewoon, Wippel") << "000" << 1 << 1;
    QTest::newRow("gewoon, ander zaad") << "000" << 2 << 1;
    // Each moment taken up plays the rest of the game again, so a larger step means fewer replays:
    // with 11 these are moments 0, 11, 22 and so on.
    QTest::newRow("sterk en expert") << "012" << 3 << 11;
    QTest::newRow("experts") << "222" << 4 << 23;
}

// Plays one game through while recording a snapshot at every save moment, then resumes from the
// chosen snapshots at a new table and compares decisions, scores and statistics with the first
// game.
void TestBewaardSpel::rest_van_het_spel_als_zonder_stop()
{
    QFETCH(QString, niveaus);
    QFETCH(int, zaad);
    QFETCH(int, elke);

    // The game played through, kept at every moment as the file would hold it.
    Tafel heel(niveaus.toStdString(), 100 + zaad, zaad);
    // Runs parallel to gedaan: index i in both belongs to the same save moment.
    std::vector<std::vector<std::string>> bewaard;
    std::vector<size_t> gedaan; // decisions made before each moment
    heel.spel.ZetBewaarpunt([&] {
        bewaard.push_back(BewaardSpelRegels(heel.Bewaard()));
        gedaan.push_back(heel.beslissingen.lijst.size());
    });
    heel.spel.NieuwSpel();
    QVERIFY(SpeelSpelUit(heel.spel));
    // A floor on the number of moments, so that the loop below can't pass by having next to
    // nothing to check.
    QVERIFY(bewaard.size() > 400);

    for (size_t i = 0; i < bewaard.size(); i += static_cast<size_t>(elke)) {
        const GelezenBewaardSpel gelezen = BewaardSpelUitRegels(bewaard[i]);
        QCOMPARE(gelezen.uitkomst, BewaardSpelUitkomst::Gelezen);
        // A start of its own: other seeds until the file's are taken up.
        Tafel verder(niveaus.toStdString(), 1, 999);
        // Hervat is given only the state, so options, statistics, players and random stand are put
        // in place beforehand.
        verder.spel.opties = gelezen.spel.staat.opties;
        verder.spel.statistiek = gelezen.spel.staat.statistiek;
        Computerspelers spelers(gelezen.spel.spelersZaad, Denktijd{12, 12, {}},
                                [n = niveaus.toStdString()](const Positie& s, int speler) {
                                    return s.Spelers[speler].Soort == 1 ? 0 : n[static_cast<size_t>(speler - 2)] - '0';
                                });
        // Replaces the players inside the member that spel was built on, so the game itself
        // needn't be rebuilt.
        verder.spelers = std::move(spelers);
        verder.zaad_ = gelezen.spel.spelersZaad;
        verder.rnd.ZetStand(gelezen.spel.willekeur);
        // Taken up, it is kept again at once, as it was.
        std::vector<std::string> eerste;
        // Has to be set before Hervat to catch the first save after resuming; later saves find
        // eerste filled and leave it alone.
        verder.spel.ZetBewaarpunt([&] {
            if (eerste.empty())
                eerste = BewaardSpelRegels(verder.Bewaard());
        });
        verder.spel.Hervat(gelezen.spel.staat);
        QVERIFY(SpeelSpelUit(verder.spel));

        QCOMPARE(eerste, bewaard[i]);
        const auto& alle = heel.beslissingen.lijst;
        // The resumed table's list starts empty, so it is compared with the tail only: with
        // gedaan[i] at 12, the rest starts at lijst[12], the thirteenth decision.
        const std::vector<std::tuple<int, int, int>> rest(alle.begin() + static_cast<long>(gedaan[i]), alle.end());
        QVERIFY(verder.beslissingen.lijst == rest);
        for (int p = 1; p <= AantalSpelers; ++p) {
            QCOMPARE(verder.spel.Spelers[p].Totaal, heel.spel.Spelers[p].Totaal);
            QCOMPARE(verder.spel.Spelers[p].Score, heel.spel.Spelers[p].Score);
        }
        // One game begun and finished, every bid and round counted once.
        QVERIFY(Telling(verder.spel.statistiek) == Telling(heel.spel.statistiek));
    }
}

void TestBewaardSpel::beschadigd_of_nieuwer_data()
{
    using Wijziging = std::function<void(std::vector<std::string>&)>;
    QTest::addColumn<Wijziging>("wijziging");
    QTest::addColumn<BewaardSpelUitkomst>("uitkomst");
    // Finds the first line that starts with the key and a space, so "hand1" doesn't match a longer
    // key; without a match it gives the front line. The explicit return type keeps it a reference,
    // so that callers edit the line itself.
    const auto regel = [](std::vector<std::string>& r, const std::string& sleutel) -> std::string& {
        for (std::string& l : r)
            if (l.rfind(sleutel + ' ', 0) == 0)
                return l;
        return r.front();
    };
    QTest::newRow("zoals geschreven") << Wijziging([](auto&) {}) << BewaardSpelUitkomst::Gelezen;
    QTest::newRow("afgekapt") << Wijziging([](auto& r) { r.resize(r.size() / 2); }) << BewaardSpelUitkomst::Beschadigd;
    QTest::newRow("leeg") << Wijziging([](auto& r) { r.clear(); }) << BewaardSpelUitkomst::Beschadigd;
    // Adds a digit to the line and leaves the sum as it was.
    QTest::newRow("een cijfer anders") << Wijziging([regel](auto& r) { regel(r, "instapel") += "1"; })
                                       << BewaardSpelUitkomst::Beschadigd;
    QTest::newRow("ander bestand") << Wijziging([](auto& r) { r[0] = "[Statistiek]"; })
                                   << BewaardSpelUitkomst::Beschadigd;
    QTest::newRow("nieuwere versie") << Wijziging([](auto& r) {
        // These lines carry no sum, yet the answer must be Nieuwer: the version has to be judged
        // before the rest. r[0] is copied into the list before r is overwritten.
        r = {r[0], "versie 2", "iets nieuws 1 2 3"};
    }) << BewaardSpelUitkomst::Nieuwer;
    QTest::newRow("versie onleesbaar") << Wijziging([regel](auto& r) { regel(r, "versie") = "versie twee"; })
                                       << BewaardSpelUitkomst::Beschadigd;
    // Edited with the sum put right: what no game reaches is still refused.
    const auto metSom = [](Wijziging w) {
        // w is captured by value because the returned function is called long after metSom has
        // ended. The sum is set last, over the edited lines.
        return Wijziging([w](auto& r) {
            w(r);
            ZetControlesom(r);
        });
    };
    QTest::newRow("ronde 25") << metSom([regel](auto& r) {
        std::string& l = regel(r, "ronde");
        // The key and its space take six characters, so the search from 6 finds the space after
        // the first number: "ronde 3 1" becomes "ronde 25 1".
        l = "ronde 25" + l.substr(l.find(' ', 6));
    }) << BewaardSpelUitkomst::Beschadigd;
    QTest::newRow("speler 5 aan de beurt") << metSom([regel](auto& r) {
        std::string& l = regel(r, "ronde");
        std::istringstream in(l.substr(6));
        std::vector<std::string> w(std::istream_iterator<std::string>{in}, {});
        // The key was cut off before splitting, so w[0] is the round number and w[6] the seventh
        // number on the line. Seats run from 1 to 4.
        w[6] = "5";
        l = "ronde";
        for (const auto& x : w)
            l += ' ' + x;
    }) << BewaardSpelUitkomst::Beschadigd;
    QTest::newRow("kaart die niet bestaat") << metSom([regel](auto& r) { regel(r, "troef") = "troef 31"; })
                                            << BewaardSpelUitkomst::Beschadigd;
    QTest::newRow("hand zonder zijn kaart") << metSom([regel](auto& r) {
        std::string& l = regel(r, "hand1");
        // "hand1 " is six characters too, so only the first number is replaced: "hand1 46 20"
        // becomes "hand1 0 20".
        l = "hand1 0" + l.substr(l.find(' ', 6));
    }) << BewaardSpelUitkomst::Beschadigd;
    // Inserted before the last line, so that the last line keeps its place.
    QTest::newRow("sleutel dubbel") << metSom([](auto& r) { r.insert(r.end() - 1, r[2]); })
                                    << BewaardSpelUitkomst::Beschadigd;
}

void TestBewaardSpel::beschadigd_of_nieuwer()
{
    using Wijziging = std::function<void(std::vector<std::string>&)>;
    QFETCH(Wijziging, wijziging);
    QFETCH(BewaardSpelUitkomst, uitkomst);
    // Played once and shared by all rows; each row changes a copy of it.
    static const std::vector<std::string> goed = EenBewaardSpel();
    QVERIFY(!goed.empty());
    std::vector<std::string> regels = goed;
    wijziging(regels);

    QTemporaryDir map;
    const std::string pad = Std(map.filePath("spel.bewaard"));
    QVERIFY(SchrijfTekstBestand(pad, regels));
    QCOMPARE(LeesBewaardSpel(pad).uitkomst, uitkomst);
}

// Sets aside two files from the same path in turn. The contents are read back through the returned
// names, so a second move that overwrote the first would show.
void TestBewaardSpel::bestand_opzij_nooit_over_een_ander()
{
    QTemporaryDir map;
    const std::string pad = Std(map.filePath("spel.bewaard"));
    QCOMPARE(LeesBewaardSpel(pad).uitkomst, BewaardSpelUitkomst::Ontbreekt);
    QVERIFY(SchrijfTekstBestand(pad, {"eerste"}));
    const std::string eerste = ZetBewaardSpelOpzij(pad);
    QVERIFY(SchrijfTekstBestand(pad, {"tweede"}));
    const std::string tweede = ZetBewaardSpelOpzij(pad);
    QVERIFY(!eerste.empty() && !tweede.empty() && eerste != tweede);
    QVERIFY(!BestandBestaat(pad));
    QCOMPARE(LeesTekstBestand(eerste).regels, std::vector<std::string>{"eerste"});
    QCOMPARE(LeesTekstBestand(tweede).regels, std::vector<std::string>{"tweede"});
}

void TestBewaardSpel::kill_op_willekeurige_momenten()
{
    // The game played through in one go, and the same game killed again
    // and again, each start taking up what the last one kept.
    QTemporaryDir heel;
    QTemporaryDir gestoord;
    // execute gives a negative number when the program can't start or crashes, so 0 covers those
    // cases as well as its own exit codes.
    QCOMPARE(QProcess::execute(BEWAARSPELER, {heel.path(), "012"}), 0);
    const std::vector<std::string> verwacht = LeesTekstBestand(Std(heel.filePath("uitslag"))).regels;
    // One line for each of the four seats and one for the statistics.
    QCOMPARE(verwacht.size(), size_t{5});

    // The seed fixes the waiting times, but where in the game a kill lands still depends on the
    // machine's speed.
    std::mt19937 kans(2026);
    int kills = 0;
    bool uit = false;
    for (int start = 0; start < 1000 && !uit; ++start) {
        QProcess speler;
        speler.start(BEWAARSPELER, {gestoord.path(), "012"});
        QVERIFY(speler.waitForStarted());
        // Later starts live longer, so the game gets to its end anyway.
        const int ms = std::uniform_int_distribution<int>(1, 20 + start)(kans);
        // False means the time ran out with the program still playing, and then it is killed
        // below.
        if (speler.waitForFinished(ms)) {
            QCOMPARE(speler.exitStatus(), QProcess::NormalExit);
            // An exit code of 3 would mean that the program refused the game kept by the previous
            // start.
            QCOMPARE(speler.exitCode(), 0);
            uit = true;
            break;
        }
        speler.kill();
        // The process must be gone before its file is read, or it could still be writing.
        QVERIFY(speler.waitForFinished());
        ++kills;
        // Whenever it died, the kept game is whole, or none was kept yet.
        const BewaardSpelUitkomst u = LeesBewaardSpel(Std(gestoord.filePath("spel.bewaard"))).uitkomst;
        QVERIFY(u == BewaardSpelUitkomst::Gelezen || u == BewaardSpelUitkomst::Ontbreekt);
    }
    QVERIFY(uit);
    // With only a few kills the comparison below would say little about being interrupted.
    QVERIFY2(kills >= 10, qPrintable(QString::number(kills)));
    QCOMPARE(LeesTekstBestand(Std(gestoord.filePath("uitslag"))).regels, verwacht);
}

void TestBewaardSpel::statistiek_na_een_kill_data()
{
    QTest::addColumn<int>("sessiesGelezen");
    QTest::addColumn<bool>("andereInstallatie");
    QTest::addColumn<bool>("bewaarde");
    // Closed as usual: the settings were written after the last move.
    QTest::newRow("netjes gesloten") << 8 << false << false;
    // The settings read are one session behind the kept game's 8, from the same installation: the
    // kept statistics must win.
    QTest::newRow("gekilld") << 7 << false << true;
    // Also behind, at 0 against 8, but the install date differs, so the statistics read must stay.
    QTest::newRow("statistiek sindsdien gewist") << 0 << true << false;
}

// SpellenBegonnen serves as the marker: 5 in the kept statistics and 4 in those read, so the
// result shows which of the two was chosen.
void TestBewaardSpel::statistiek_na_een_kill()
{
    QFETCH(int, sessiesGelezen);
    QFETCH(bool, andereInstallatie);
    QFETCH(bool, bewaarde);
    Statistiek bewaard;
    bewaard.Sessies = 8;
    bewaard.SpellenBegonnen = 5;
    bewaard.InstallDate = {1, 2, 2020};
    Statistiek gelezen;
    gelezen.Sessies = sessiesGelezen;
    gelezen.SpellenBegonnen = 4;
    gelezen.InstallDate = andereInstallatie ? Datum{31, 12, 2026} : bewaard.InstallDate;
    QCOMPARE(StatistiekNaHervatten(gelezen, bewaard).SpellenBegonnen, bewaarde ? 5 : 4);
}

QTEST_GUILESS_MAIN(TestBewaardSpel)
#include "tst_bewaardspel.moc"
