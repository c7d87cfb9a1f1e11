// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring, ranks, the game type, the commands that change the rules, the
// statistics moments, the human's checks and the sounds of a trick.
#include "core/automaat.h"
#include "core/verslag.h"
#include "core/regels.h"
#include "support/situatie.h"
#include "support/tafel.h"

#include <QtTest>

using namespace wippel;
using namespace wippel::test;

namespace {

// The human plays the last card of the last round: `hand` against the
// three cards already on the table.
void LaatsteSlag(Tafel& t, std::vector<std::string> tafel, std::string kaart, int bod, bool introeven = false)
{
    Situatie z;
    z.ronde = 19;
    // Player 2 leads, so the three cards in `tafel` belong to players 2, 3 and 4 in that order,
    // and the human, player 1, closes the trick.
    z.opkomer = 2;
    z.speler = 1;
    z.tafel = std::move(tafel);
    z.hand = {std::move(kaart)};
    // Indexed by player number, with place 0 unused: the human bids `bod`, player 3 bids 1 and the
    // other two bid 0.
    z.bod = {0, bod, 0, 1, 0};
    z.introeven = introeven;
    ZetOp(t.spel, z);
    t.spel.EersteOpkomer = 2;
    t.spel.toestand = Toestand::KiesKaart;
    // Comes after ZetOp, because the rules are taken from the options of this position and the
    // marks depend on them.
    MarkeerSpeelbareKaarten(t.spel, Regels::Van(t.spel.opties), 1);
}

// Round 19 with the human to bid last after three bids of 0, one card each.
void MensBiedtLaatst(Tafel& t, bool rondmaken)
{
    Situatie z;
    z.ronde = 19;
    z.opkomer = 2;
    z.speler = 2;
    // This is the hand of z.speler, player 2. The other hands stand in z.handen by player number,
    // where place 2 is therefore left empty.
    z.hand = {"s13"};
    z.handen = {{}, {"s5"}, {}, {"s2"}, {"s3"}};
    // -1 means that the human has not bid yet.
    z.bod = {0, -1, 0, 0, 0};
    ZetOp(t.spel, z);
    t.spel.opties.Rondmaken = rondmaken;
    t.spel.EersteOpkomer = 2;
    t.spel.Voorspeller = 1;
    // These counters have to agree with z.bod: three bids with a sum of 0 leave 1 trick open. A
    // bid of 1 by the human then makes it round, and a bid of 0 does not.
    t.spel.AantalVoorspeld = 3;
    t.spel.SomVoorspeld = 0;
    t.spel.SlagenOver = 1;
    t.spel.Spelers[1].Verwachting = 0.2f;
    t.spel.toestand = Toestand::Voorspel;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus _data supplies its
// rows. Apart from spelType, the tests build a Tafel, put the game in a chosen position, call one
// or more of its commands and compare the game's fields with what the view, the storage or the
// score list recorded. The answers to questions are laid ready in the view before the command that
// asks them.
class TestRegels : public QObject {
    Q_OBJECT

private slots:
    void rondeScoren_data();
    void rondeScoren();
    void rangen_data();
    void rangen();
    void spelType_data();
    void spelType();
    void nieuwSpelAlsHetGoedGaat_data();
    void nieuwSpelAlsHetGoedGaat();
    void regelsetten();
    void puntentelling();
    void sessies_data();
    void sessies();
    void sessieduur();
    void rondmaken();
    void geenRondmakenVoorEerdereBieder();
    void kaartGeweigerd_data();
    void kaartGeweigerd();
    void geenKleurNaKaart_data();
    void geenKleurNaKaart();
    void geluidenVanDeSlag_data();
    void geluidenVanDeSlag();
    void onvoorkombareOndergang();
    void naamVoorDeHighscore_data();
    void naamVoorDeHighscore();
    void wisseltruc();
    void fataleFoutStoptHetSpel();
};

// A right bid earns 10 plus the points per trick: 3 tricks at 1 give 13, 2 tricks at 3 give 16.
// The players start from a total of 100, so the last column is 100 plus the points of the round.
void TestRegels::rondeScoren_data()
{
    QTest::addColumn<int>("punten");
    QTest::addColumn<int>("straf");
    QTest::addColumn<bool>("nul");
    QTest::addColumn<bool>("negatief");
    QTest::addColumn<int>("bod");
    QTest::addColumn<int>("slagen");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("doorgestreept");
    QTest::addColumn<int>("totaal");

    QTest::newRow("wippel 3 van 3") << 1 << 3 << true << false << 3 << 3 << 13 << false << 113;
    QTest::newRow("wippel 0 van 0") << 1 << 3 << true << false << 0 << 0 << 10 << false << 110;
    // With zero points for a wrong bid the score shows the bid itself, 2, crossed out, and the
    // total stays at 100.
    QTest::newRow("wippel fout") << 1 << 3 << true << false << 2 << 3 << 2 << true << 100;
    QTest::newRow("boerenbridge goed") << 3 << 3 << false << false << 2 << 2 << 16 << false << 116;
    QTest::newRow("boerenbridge twee verschil") << 3 << 3 << false << false << 2 << 4 << 4 << false << 104;
    // Four tricks off at 3 each gives 10 - 12 = -2. That is raised to 0 here and kept in the next
    // row, where negative scores are allowed.
    QTest::newRow("boerenbridge niet negatief") << 3 << 3 << false << false << 0 << 4 << 0 << false << 100;
    QTest::newRow("boerenbridge negatief") << 3 << 3 << false << true << 0 << 4 << -2 << false << 98;
    QTest::newRow("hybride 2 per slag") << 2 << 5 << false << false << 4 << 4 << 18 << false << 118;
}

void TestRegels::rondeScoren()
{
    QFETCH(int, punten);
    QFETCH(int, straf);
    QFETCH(bool, nul);
    QFETCH(bool, negatief);
    QFETCH(int, bod);
    QFETCH(int, slagen);
    QFETCH(int, score);
    QFETCH(bool, doorgestreept);
    QFETCH(int, totaal);

    Tafel t;
    Spel& s = t.spel;
    s.opties.PuntenPerSlag = int16_t(punten);
    s.opties.StrafpuntenPerSlag = int16_t(straf);
    s.opties.FoutVoorspeldNulPunten = nul;
    s.opties.NegatieveScores = negatief;
    // The round number is the index under which the score is stored, so the checks below read
    // Score[7] and Doorgestreept[7].
    s.RondeNr = 7;
    for (int p = 1; p <= 4; ++p) {
        s.Spelers[p].Totaal = 100;
        s.Spelers[p].Voorspelling = int16_t(bod);
        s.Spelers[p].Slagen = int16_t(slagen);
    }
    KaartUitkomst zet;
    for (int p = 1; p <= 4; ++p)
        zet.punten[p] = int16_t(RondePunten(Regels::Van(s.opties), bod, slagen));
    s.RondeScoren(zet);
    for (int p = 1; p <= 4; ++p) {
        QCOMPARE(s.Spelers[p].Score[7], score);
        QCOMPARE(s.Spelers[p].Doorgestreept[7], doorgestreept);
        QCOMPARE(s.Spelers[p].Totaal, totaal);
    }
    // Only the human's rounds count in the statistics.
    QCOMPARE(s.statistiek.GoedAant + s.statistiek.FoutAant, 1);
    // The balance is signed, tricks made minus tricks bid: 2 bid and 3 made adds 1.
    QCOMPARE(int(s.statistiek.FoutSaldo), bod == slagen ? 0 : slagen - bod);
}

// A rank is one more than the number of players with a higher total. Equal totals share the better
// rank and the next one is skipped: 60, 60, 60, 10 gives 1, 1, 1, 4.
void TestRegels::rangen_data()
{
    QTest::addColumn<QList<int>>("totalen");
    QTest::addColumn<QList<int>>("rangen");
    QTest::newRow("drie gedeeld eerste") << QList<int>{60, 60, 60, 10} << QList<int>{1, 1, 1, 4};
    QTest::newRow("drie gedeeld tweede") << QList<int>{30, 20, 20, 20} << QList<int>{1, 2, 2, 2};
    QTest::newRow("gedeeld midden") << QList<int>{40, 20, 50, 40} << QList<int>{2, 4, 1, 2};
    QTest::newRow("allemaal anders") << QList<int>{1, 2, 3, 4} << QList<int>{4, 3, 2, 1};
}

void TestRegels::rangen()
{
    QFETCH(QList<int>, totalen);
    QFETCH(QList<int>, rangen);
    Tafel t;
    for (int p = 1; p <= 4; ++p)
        t.spel.Spelers[p].Totaal = int16_t(totalen[p - 1]);
    t.spel.BepaalRangen();
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(t.spel.Spelers[p].Rang, rangen[p - 1]);
}

// Wippel and Boerenbridge get their name only when the options fit them; another mix is called
// Hybride, with r or nr for making it round and iv for compulsory trumping. The rows for
// Boerenbridge show that the penalty has no say in this, while the row with 2 points per trick
// shows that the points do.
void TestRegels::spelType_data()
{
    QTest::addColumn<int>("punten");
    QTest::addColumn<int>("straf");
    QTest::addColumn<bool>("nul");
    QTest::addColumn<bool>("rond");
    QTest::addColumn<bool>("troef");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("wippel") << 1 << 3 << true << true << false << "Wippel" << "Je speelt nu Wippel";
    QTest::newRow("wippel met 2 per slag") << 2 << 3 << true << true << false << "Hybride (r)"
                                           << "Rondmaken is toegestaan";
    QTest::newRow("boerenbridge") << 3 << 3 << false << false << false << "Boerenbridge"
                                  << "Je speelt nu Boerenbridge";
    QTest::newRow("boerenbridge met straf 5") << 3 << 5 << false << false << false << "Boerenbridge"
                                              << "Je speelt nu Boerenbridge";
    QTest::newRow("boerenbridge met introeven")
        << 3 << 3 << false << false << true << "Hybride (nr, iv)"
        << "Rondmaken is niet toegestaan en introeven is verplicht";
    QTest::newRow("wippel met introeven") << 1 << 3 << true << true << true << "Hybride (r, iv)"
                                          << "Rondmaken is toegestaan en introeven is verplicht";
}

void TestRegels::spelType()
{
    QFETCH(int, punten);
    QFETCH(int, straf);
    QFETCH(bool, nul);
    QFETCH(bool, rond);
    QFETCH(bool, troef);
    QFETCH(QString, tekst);
    QFETCH(QString, tooltip);
    Opties o;
    o.PuntenPerSlag = int16_t(punten);
    o.StrafpuntenPerSlag = int16_t(straf);
    o.FoutVoorspeldNulPunten = nul;
    o.Rondmaken = rond;
    o.IntroevenVerplicht = troef;
    const SpelType type = BepaalSpelType(o);
    QCOMPARE(QString::fromStdString(type.tekst), tekst);
    QCOMPARE(QString::fromStdString(type.tooltip), tooltip);
}

// The rows fit a limit of 9 points per round, from round 10 on: in round 12 that is 108, so 107
// asks nothing, and in round 10 it is 90. Round 9 is too early even with a total of 200.
void TestRegels::nieuwSpelAlsHetGoedGaat_data()
{
    QTest::addColumn<int>("ronde");
    QTest::addColumn<int>("totaal");
    QTest::addColumn<bool>("vraag");
    QTest::newRow("ronde 12, 107") << 12 << 107 << false;
    QTest::newRow("ronde 12, 108") << 12 << 108 << true;
    QTest::newRow("ronde 9, alles goed") << 9 << 200 << false;
    QTest::newRow("ronde 10, 90") << 10 << 90 << true;
}

void TestRegels::nieuwSpelAlsHetGoedGaat()
{
    QFETCH(int, ronde);
    QFETCH(int, totaal);
    QFETCH(bool, vraag);
    Tafel t;
    t.spel.RondeNr = int16_t(ronde);
    t.spel.Spelers[1].Totaal = int16_t(totaal);
    // This answer is used only in the rows where the question comes; in the others it stays
    // unused.
    t.view.jaNeeAntwoorden = {false};
    t.spel.MenuNieuwSpel();
    QCOMPARE(t.view.vragen.size(), size_t(vraag ? 1 : 0));
    if (vraag)
        QCOMPARE(t.view.vragen[0],
                 std::string("Het gaat erg goed. Weet je zeker dat je een nieuw spel wilt beginnen?"));
    // "Nee" keeps the game; without the question it starts at once.
    QCOMPARE(t.spel.statistiek.SpellenBegonnen, vraag ? 0 : 1);
}

// Runs the menu commands one after the other on the same game, so each step starts from the
// options that the step before left behind.
void TestRegels::regelsetten()
{
    Tafel t;
    // A refusal must leave both the options and the count of games started as they were.
    t.view.jaNeeAntwoorden = {false};
    QVERIFY(!t.spel.MenuNieuwSpelBoerenbridge());
    QCOMPARE(t.spel.statistiek.SpellenBegonnen, 0);
    QVERIFY(t.spel.opties.Rondmaken);

    t.view.jaNeeAntwoorden = {true};
    QVERIFY(t.spel.MenuNieuwSpelBoerenbridge());
    // A reference, not a copy, so the checks further down see what the later commands did to the
    // options.
    const Opties& o = t.spel.opties;
    QVERIFY(!o.FoutVoorspeldNulPunten && !o.Rondmaken && !o.IntroevenVerplicht && !o.NegatieveScores);
    QCOMPARE(o.PuntenPerSlag, 3);
    QCOMPARE(o.StrafpuntenPerSlag, 3);
    QCOMPARE(t.spel.statistiek.SpellenBegonnen, 1);
    QCOMPARE(t.view.paneel[0], std::string("Boerenbridge"));

    // Set to a value other than Boerenbridge's 3, so that a Wippel command that wrote the penalty
    // would be noticed.
    t.spel.opties.StrafpuntenPerSlag = 5;
    t.view.jaNeeAntwoorden = {true};
    QVERIFY(t.spel.MenuNieuwSpelWippel());
    QVERIFY(o.FoutVoorspeldNulPunten && o.Rondmaken && !o.IntroevenVerplicht);
    QCOMPARE(o.PuntenPerSlag, 1);
    QCOMPARE(o.StrafpuntenPerSlag, 5); // Wippel leaves the penalty alone
    QCOMPARE(t.view.paneel[0], std::string("Wippel"));

    // The answers are used in order: yes to compulsory trumping, no to the change in making it
    // round. The second command therefore returns false and Rondmaken stays on.
    t.view.jaNeeAntwoorden = {true, false};
    QVERIFY(t.spel.MenuVerplichtIntroeven());
    QVERIFY(o.IntroevenVerplicht);
    QVERIFY(!t.spel.MenuRondmakenToestaan());
    QVERIFY(o.Rondmaken);
    QCOMPARE(t.view.paneel[0], std::string("Hybride (r, iv)"));
    QCOMPARE(t.view.paneelTooltip[0], std::string("Rondmaken is toegestaan en introeven is verplicht"));
    // Boerenbridge, Wippel and compulsory trumping each started a game; the two refused commands
    // count for nothing.
    QCOMPARE(t.spel.statistiek.SpellenBegonnen, 3);
}

void TestRegels::puntentelling()
{
    Tafel t;
    t.view.jaNeeAntwoorden = {false};
    // The arguments are the points per trick, the penalty per trick, zero points for a wrong bid
    // and negative scores. The same call is made twice, so only the answer decides whether they
    // are taken over.
    QVERIFY(!t.spel.PuntentellingOK(2, 5, false, true));
    QCOMPARE(t.spel.opties.PuntenPerSlag, 1);

    t.view.jaNeeAntwoorden = {true};
    QVERIFY(t.spel.PuntentellingOK(2, 5, false, true));
    QCOMPARE(t.spel.opties.PuntenPerSlag, 2);
    QCOMPARE(t.spel.opties.StrafpuntenPerSlag, 5);
    QVERIFY(!t.spel.opties.FoutVoorspeldNulPunten);
    QVERIFY(t.spel.opties.NegatieveScores);
    QCOMPARE(t.spel.statistiek.SpellenBegonnen, 1);
    QCOMPARE(t.view.vragen.back(), std::string("Deze instellingen kunnen alleen gewijzigd worden als je een nieuw "
                                               "spel start. Wil je nu een nieuw spel starten?"));
}

// Starting the game adds a session in each row, from 5 to 6. A day is added whenever the last day
// played differs from today, so also when it lies later than today, after the clock was set back.
void TestRegels::sessies_data()
{
    QTest::addColumn<Datum>("laatst");
    QTest::addColumn<int>("sessies");
    QTest::addColumn<int>("dagen");
    QTest::newRow("zelfde dag") << Datum{15, 12, 2026} << 6 << 3;
    QTest::newRow("volgende dag") << Datum{14, 12, 2026} << 6 << 4;
    QTest::newRow("klok teruggezet") << Datum{16, 12, 2026} << 6 << 4;
}

void TestRegels::sessies()
{
    QFETCH(Datum, laatst);
    QFETCH(int, sessies);
    QFETCH(int, dagen);
    Tafel t;
    t.spel.statistiek.Sessies = 5;
    t.spel.statistiek.DagenGespeeld = 3;
    t.spel.statistiek.LaatstGespeeld = laatst;
    t.spel.InitVars(); // today is 15-12-2026
    QCOMPARE(t.spel.statistiek.Sessies, sessies);
    QCOMPARE(t.spel.statistiek.DagenGespeeld, dagen);
    QCOMPARE(t.spel.statistiek.LaatstGespeeld, (Datum{15, 12, 2026}));
}

// Durations are counted in clock minutes and the seconds are dropped. From 10:00:59 to 10:01:01
// counts as 1, although it lasts two seconds, and 58 seconds within one minute count as 0. From
// 23:59 to 0:30 the next day is 31 minutes, which brings the total from 1 to 32.
void TestRegels::sessieduur()
{
    Tafel t;
    const Datum d{15, 12, 2026};
    t.spel.TelSessieduur({d, 10, 0, 59}, {d, 10, 1, 1});
    QCOMPARE(t.spel.statistiek.Totaalduur, 1);
    t.spel.TelSessieduur({d, 10, 2, 1}, {d, 10, 2, 59});
    QCOMPARE(t.spel.statistiek.Totaalduur, 1);
    t.spel.TelSessieduur({d, 23, 59, 0}, {Datum{16, 12, 2026}, 0, 30, 0});
    QCOMPARE(t.spel.statistiek.Totaalduur, 32);
}

void TestRegels::rondmaken()
{
    // Without Rondmaken the bid that makes it round is refused; nothing counts.
    Tafel t;
    MensBiedtLaatst(t, false);
    t.spel.VoorspeldMens(1);
    QCOMPARE(t.view.opmerkingen, std::vector<std::string>{"niet rondmaken"});
    QVERIFY(t.spel.toestand == Toestand::Voorspel);
    // The refusal has to come before the bid reaches the statistics, or a second try would be
    // counted twice.
    QCOMPARE(t.spel.statistiek.TotaalVoorspeldMax, 0);
    // The same turn goes on after the refusal: a bid of 0 leaves the trick open, so it is accepted
    // and counts as not made round.
    t.spel.VoorspeldMens(0);
    QVERIFY(t.spel.toestand != Toestand::Voorspel);
    QCOMPARE(t.spel.statistiek.NietRondgemaakt, 1);
    QCOMPARE(t.spel.statistiek.Rondgemaakt, 0);

    // With it, the same bid stands and counts as made round.
    Tafel r;
    MensBiedtLaatst(r, true);
    r.spel.VoorspeldMens(1);
    // The view may hold other remarks or none at all, and front() on an empty vector is undefined,
    // so emptiness is tested first.
    QVERIFY(r.view.opmerkingen.empty() || r.view.opmerkingen.front() != "niet rondmaken");
    QCOMPARE(r.spel.statistiek.Rondgemaakt, 1);
    QCOMPARE(r.spel.statistiek.TotaalVoorspeld, 1);
}

// The ban on making it round binds the last bidder only. The bid of 1 equals the one trick of this
// round, just as in the refused case, but two players still have to bid after the human.
void TestRegels::geenRondmakenVoorEerdereBieder()
{
    Tafel t;
    MensBiedtLaatst(t, false);
    // Player 4 leads, so the human bids second and may bid anything.
    t.spel.Opkomer = t.spel.EersteOpkomer = t.spel.AanDeBeurt = 4;
    t.spel.AantalVoorspeld = 1;
    // Players 2 and 3 go back to not having bid, which fits the count of one bid above.
    t.spel.Spelers[2].Voorspelling = t.spel.Spelers[3].Voorspelling = -1;
    t.spel.VoorspeldMens(1);
    QCOMPARE(t.spel.Spelers[1].Voorspelling, 1);
    QVERIFY(t.view.opmerkingen.empty() || t.view.opmerkingen.front() != "niet rondmaken");
    // Both counters are about the last bidder, so a bid in second place moves neither.
    QCOMPARE(t.spel.statistiek.NietRondgemaakt + t.spel.statistiek.Rondgemaakt, 0);
}

void TestRegels::kaartGeweigerd_data()
{
    QTest::addColumn<bool>("introeven");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("opmerking");
    // Schoppen 5 led, harten trump; the human holds k3, s9 / k3, h4.
    QTest::newRow("kleur bekennen") << false << 1 << "Je moet kleur bekennen. Kies een schoppen."
                                    << "kleur bekennen";
    QTest::newRow("introeven") << true << 1 << "Je moet introeven. Kies een harten." << "verplicht introeven";
}

void TestRegels::kaartGeweigerd()
{
    QFETCH(bool, introeven);
    QFETCH(int, slot);
    QFETCH(QString, status);
    QFETCH(QString, opmerking);
    Tafel t;
    Situatie z;
    z.ronde = 18;
    z.opkomer = 2;
    z.speler = 1;
    z.tafel = {"s5", "s9", "s2"};
    // The second card is what makes the k3 in slot 1 illegal: with the s10 the human can follow
    // suit, and with the h4 he can trump.
    z.hand = {"k3", introeven ? "h4" : "s10"};
    z.introeven = introeven;
    ZetOp(t.spel, z);
    t.spel.toestand = Toestand::KiesKaart;
    MarkeerSpeelbareKaarten(t.spel, Regels::Van(t.spel.opties), 1);

    // A refused card has to leave the game as it was: the status line, one beep and one remark
    // tell the player why, the state still waits for a card and the card is still in its slot.
    t.spel.KaartGekozenMens(slot);
    QCOMPARE(QString::fromStdString(t.view.status), status);
    QCOMPARE(t.view.piepjes, 1);
    QCOMPARE(t.view.opmerkingen, std::vector<std::string>{opmerking.toStdString()});
    QVERIFY(t.spel.toestand == Toestand::KiesKaart);
    QVERIFY(t.spel.Spelers[1].Kaart[slot].IsKaart());

    // While the hostess waits for "Doorgaan" a card only gets a reminder.
    t.view.wachtOpDoorgaan = true;
    // Slot 2 holds the card that the rules do allow, so here it is only the waiting that keeps it
    // in the hand.
    t.spel.KaartGekozenMens(2);
    QCOMPARE(t.view.status, std::string("Lees eerst de instructies van Vlinda en klik dan op 'Doorgaan'."));
    QVERIFY(t.spel.Spelers[1].Kaart[2].IsKaart());
}

// Checks what a card of the human reveals about his hand. Not following schoppen shows that he has
// none. If trumping is compulsory, a card that is no trump shows that he has no harten either,
// hence "sh". With trump led the two conclusions are the same, and a player who follows suit
// reveals nothing.
void TestRegels::geenKleurNaKaart_data()
{
    QTest::addColumn<QStringList>("tafel");
    QTest::addColumn<QString>("kaart");
    QTest::addColumn<bool>("introeven");
    QTest::addColumn<QString>("geen");

    QTest::newRow("niet bekend, introeven vrij") << QStringList{"s5", "s9", "s2"} << "k3" << false << "s";
    QTest::newRow("niet bekend, introeven verplicht") << QStringList{"s5", "s9", "s2"} << "k3" << true << "sh";
    QTest::newRow("troef gevraagd") << QStringList{"h5", "h9", "h2"} << "k3" << true << "h";
    QTest::newRow("bekend") << QStringList{"s5", "s9", "s2"} << "s3" << true << "";
}

void TestRegels::geenKleurNaKaart()
{
    QFETCH(QStringList, tafel);
    QFETCH(QString, kaart);
    QFETCH(bool, introeven);
    QFETCH(QString, geen);

    // Listens to the game and copies the human's GeenKleur at the moment his card is played. That
    // card also ends the game, so the test relies on the copy and not on the player's state
    // afterwards.
    struct Kijker : Verslag {
        std::array<bool, 5> geen{};
        int winnaar = 0;
        void KaartGespeeld(const SpelStaat& s, int p, int) override
        {
            if (p == 1)
                geen = s.Spelers[1].GeenKleur;
        }
        void SlagGewonnen(const SpelStaat&, int w) override { winnaar = w; }
    } kijker;

    Tafel t;
    std::vector<std::string> opTafel;
    for (const auto& k : tafel)
        opTafel.push_back(k.toStdString());
    LaatsteSlag(t, opTafel, kaart.toStdString(), 0, introeven);
    // The game gets a pointer, so the listener must outlive it: kijker is declared before the
    // Tafel and is therefore destroyed after it. It has to be set before the card is played, or it
    // would miss both events.
    t.spel.ZetVerslag(&kijker);
    t.spel.KaartGekozenMens(1);

    QString gezien;
    for (int k = 1; k <= 4; ++k)
        if (kijker.geen[k])
            gezien += "krsh"[k - 1];
    QCOMPARE(gezien, geen);
    // Player 3 laid the 9 of the suit led in each row, and no card of the human beats it.
    QCOMPARE(kijker.winnaar, 3);
    QVERIFY(t.spel.SpelIsAfgelopen());
}

// With the s12 the human takes the trick that Truus had bid, so she fails and he has one too many:
// two sounds. With the s3 the trick stays with Truus, and the human's own bid of 0 or 1 decides
// between right and too few.
void TestRegels::geluidenVanDeSlag_data()
{
    QTest::addColumn<QString>("kaart");
    QTest::addColumn<int>("bod");
    QTest::addColumn<QStringList>("geluiden");
    // Henk (2) bid 0 and leads the schoppen 5; Truus (3) bid 1 and wins with
    // the schoppen 9 unless the human beats it.
    QTest::newRow("te veel") << "s12" << 0 << QStringList{"Medespeler nat", "Slag te veel"};
    QTest::newRow("goed voorspeld") << "s3" << 0 << QStringList{"Goed voorspeld"};
    QTest::newRow("te weinig") << "s3" << 1 << QStringList{"Slag te weinig"};
}

void TestRegels::geluidenVanDeSlag()
{
    QFETCH(QString, kaart);
    QFETCH(int, bod);
    QFETCH(QStringList, geluiden);
    Tafel t;
    LaatsteSlag(t, {"s5", "s9", "s2"}, kaart.toStdString(), 0);
    t.spel.Spelers[1].Voorspelling = int16_t(bod);
    t.spel.KaartGekozenMens(1);
    QStringList gehoord;
    for (const auto& g : t.view.geluiden)
        gehoord << QString::fromStdString(g);
    // Compares the whole list, so an extra sound or another order fails too.
    QCOMPARE(gehoord, geluiden);
}

void TestRegels::onvoorkombareOndergang()
{
    // The human bids his one trick, but Henk leads the schoppen heer and the
    // human holds only the schoppen 5.
    Tafel t;
    // Making it round is allowed here, because the bid of 1 would otherwise be refused.
    MensBiedtLaatst(t, true);
    t.spel.VoorspeldMens(1);
    // The bid was the last one, so the game has already let Henk lead and now waits for the
    // human's card.
    QVERIFY(t.spel.toestand == Toestand::KiesKaart);
    QCOMPARE(t.view.geluiden, std::vector<std::string>{"Onvoorkombare ondergang"});
    QVERIFY(t.spel.OndergangGemeld);
    t.spel.KaartGekozenMens(1);
    // Losing the trick is no news any more: "Slag te weinig" stays silent.
    QCOMPARE(t.view.geluiden, (std::vector<std::string>{"Onvoorkombare ondergang", "Medespeler nat"}));
}

void TestRegels::naamVoorDeHighscore_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<bool>("gevraagd");
    QTest::newRow("nog Speler") << "Speler" << true;
    QTest::newRow("eigen naam") << "Piet" << false;
}

void TestRegels::naamVoorDeHighscore()
{
    QFETCH(QString, naam);
    QFETCH(bool, gevraagd);
    Tafel t(9);
    // The points run down from -501, which keeps the list in order while the scores of all four
    // players still come out above it. That is why the human's place must be 1 to 4.
    for (int i = 1; i <= HiScoreGrootte; ++i)
        t.score.HiScore[i].Punten = int16_t(-500 - i); // everybody gets in
    t.spel.Spelers[1].Naam = naam.toStdString();
    // Only the row with the name "Speler" uses this answer; with a name of his own the player is
    // not asked.
    t.view.tekstAntwoorden = {std::string("Anna")};
    t.spel.NieuwSpel();
    QVERIFY(SpeelSpelUit(t.spel));

    QCOMPARE(t.view.vragen.size(), size_t(gevraagd ? 1 : 0));
    const int plaats = t.spel.Spelers[1].HiScorePlaats;
    QVERIFY(plaats >= 1 && plaats <= 4);
    const std::string verwacht = gevraagd ? "Anna" : naam.toStdString();
    QCOMPARE(t.spel.Spelers[1].Naam, verwacht);
    QCOMPARE(t.score.HiScore[plaats].Naam, verwacht);
    QVERIFY(t.score.IemandInHiScore());
    QCOMPARE(t.view.hiScoreGetoond, 1);
    // Everything is saved before the question, under the proposed name, and
    // the entry once more under the name given.
    const std::vector<std::string> namen = gevraagd ? std::vector<std::string>{"Speler", "Anna"}
                                                    : std::vector<std::string>{naam.toStdString()};
    QCOMPARE(t.opslag.eindNamen, namen);
    // The second save of the list belongs to the name given afterwards, so it happens only when
    // the question was asked.
    QCOMPARE(t.opslag.hiscore, gevraagd ? 2 : 1);
}

void TestRegels::wisseltruc()
{
    Tafel t(4);
    t.spel.NieuwSpel();
    while (t.spel.toestand != Toestand::KiesKaart) // to the first card of the human
        t.spel.VoorspeldMens(t.spel.BerekenAdvies());
    // The hand is copied before the trick, because the loop below compares it slot by slot with
    // the new one.
    const auto voor = t.spel.Spelers[1].Kaart;
    t.spel.DebugWisseltruc();

    int anders = 0;
    // Exactly one slot may differ. Its new card must belong to player 1, the old one must lie in
    // the stock, and the trump card must not have been the one taken.
    for (int k = 1; k <= MaxSlots; ++k) {
        const Kaart& nu = t.spel.Spelers[1].Kaart[k];
        if (!nu.ZelfdeKaart(voor[k])) {
            ++anders;
            QCOMPARE(t.spel.Plaats(nu), 1);
            QCOMPARE(t.spel.Plaats(voor[k]), InStapel);
            QVERIFY(!nu.ZelfdeKaart(t.spel.TroefKaart));
        }
    }
    QCOMPARE(anders, 1);
    QVERIFY(!t.score.MagInHiScore());
    // The advice belonged to the old hand, so after the swap it must be back at -1.
    QCOMPARE(t.spel.Advies, -1);

    // The game plays on to its end, and the human's total stays out of the list.
    for (int i = 1; i <= HiScoreGrootte; ++i)
        t.score.HiScore[i].Punten = int16_t(-500);
    QVERIFY(SpeelSpelUit(t.spel));
    QCOMPARE(t.spel.Spelers[1].HiScorePlaats, 0);
    QVERIFY(t.spel.Spelers[2].HiScorePlaats > 0);
}

void TestRegels::fataleFoutStoptHetSpel()
{
    // A computer player with nothing in his hand cannot choose a card.
    Tafel t;
    Situatie z;
    z.ronde = 18;
    z.opkomer = 1;
    z.speler = 1;
    z.hand = {"s5", "s6"};
    ZetOp(t.spel, z);
    // The count says two cards while no hand was given to player 2, so he fails when his turn
    // comes right after the human's card.
    t.spel.Spelers[2].KaartenInHand = 2;
    t.spel.toestand = Toestand::KiesKaart;
    MarkeerSpeelbareKaarten(t.spel, Regels::Van(t.spel.opties), 1);
    t.spel.KaartGekozenMens(1);
    QCOMPARE(t.view.fataleFouten.size(), size_t(1));
    QVERIFY(t.spel.Gestopt());
    // After a fatal error the game stays stopped: a new game is neither counted nor are any
    // settings saved.
    t.spel.NieuwSpel();
    QCOMPARE(t.spel.statistiek.SpellenBegonnen, 0);
    QCOMPARE(t.opslag.instellingen, 0);
}

// This main creates no application object, so the tests here cannot use widgets or an event loop.
QTEST_APPLESS_MAIN(TestRegels)
#include "test_regels.moc"
