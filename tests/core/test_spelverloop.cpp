// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games from a seed, the deal, the pauses, and a new game started
// while the old one is paused.
#include "core/automaat.h"
#include "core/gespeeldspel.h"
#include "core/verslag.h"
#include "core/regels.h"
#include "support/tafel.h"

#include <QtTest>

using namespace wippel;
using namespace wippel::test;

namespace {

// Follows a game and checks every card and trick against the rules.
struct Controleur : Verslag {
    // The observer's own copy of the hands, by player and slot, both counted from 1. It is kept
    // apart from SpelStaat so that a played card can be compared with what its slot held before.
    std::array<std::array<Kaart, MaxSlots + 1>, 5> handen{};
    // The totals for cards, tricks and rounds run on as long as the observer lives, even into a
    // second game; the two DezeRonde counters start again at each round.
    int kaarten = 0;
    int slagen = 0;
    int slagenDezeRonde = 0;
    int kaartenDezeRonde = 0;
    int rondes = 0;
    // Errors are gathered here because a failing QVERIFY inside a callback would return from that
    // callback alone and let the game run on. The test looks at the list afterwards.
    QStringList fouten;

    // Must arrive before the round's first card. The human's hand is already sorted by then, so
    // the slot numbers in this copy match those reported later.
    void RondeBegint(const SpelStaat& s) override
    {
        ++rondes;
        slagenDezeRonde = 0;
        kaartenDezeRonde = 0;
        for (int p = 1; p <= 4; ++p)
            handen[p] = s.Spelers[p].Kaart;
    }
    // Compares the card with the copied hand, then recounts the whole position: the place of the
    // card, all four hands, and the masks against the table of places.
    void KaartGespeeld(const SpelStaat& s, int p, int slot) override
    {
        ++kaarten;
        ++kaartenDezeRonde;
        if (!handen[p][slot].ZelfdeKaart(s.OpTafel[p]))
            fouten << QString("speler %1 speelde een kaart die niet in vak %2 zat").arg(p).arg(slot);
        // Emptying the slot in the copy makes a second card from the same slot an error.
        handen[p][slot] = GeenKaart;
        // The fourth card completes the trick at once and is gone with the others.
        if (s.Plaats(s.OpTafel[p]) != (kaartenDezeRonde % 4 == 0 ? AlGespeeld : OpTafelNu))
            fouten << "kaart op tafel niet als zodanig bekend";
        for (int q = 1; q <= 4; ++q) {
            int inHand = 0;
            // All slots are walked, not just those of this round, so a card left over from a
            // longer round would be counted as well.
            for (int k = 1; k <= MaxSlots; ++k)
                if (s.Spelers[q].Kaart[k].IsKaart()) {
                    ++inHand;
                    if (s.Plaats(s.Spelers[q].Kaart[k]) != q)
                        fouten << "kaart in hand met verkeerde plaats";
                }
            if (inHand != s.Spelers[q].KaartenInHand)
                fouten << "KaartenInHand klopt niet";
        }
        // The masks of the stock and the hands say what KaartPlaats says.
        for (int kleur = 1; kleur <= 4; ++kleur)
            for (int waarde = 2; waarde <= 14; ++waarde)
                for (int plaats = 0; plaats <= 4; ++plaats) {
                    const bool inMasker = (s.KaartenBij[plaats] & KaartBit(kleur, waarde)) != 0;
                    // Works both ways: a bit left behind for a card that has moved is an error,
                    // and so is a missing bit for a card that is there.
                    if (inMasker != (s.KaartPlaats[kleur][waarde] == plaats))
                        fouten << QString("masker van plaats %1 klopt niet voor %2/%3").arg(plaats).arg(kleur).arg(waarde);
                }
    }
    // Works out the winner anew from the cards on the table and compares it with the one reported.
    void SlagGewonnen(const SpelStaat& s, int winnaar) override
    {
        ++slagen;
        ++slagenDezeRonde;
        const int opkomer = s.LaatsteSlagOpkomer;
        int hoogste = opkomer;
        // Goes round from the seat after the leader, with the best card so far as first argument;
        // a 2 means that the second card beats it. With leader 3 the seats compared are 4, 1 and
        // 2.
        for (int p = Volgende(opkomer); p != opkomer; p = Volgende(p))
            if (HoogsteKaart(s.OpTafel[hoogste], s.OpTafel[p], s.Troef) == 2)
                hoogste = p;
        if (hoogste != winnaar)
            fouten << "verkeerde winnaar van de slag";
        int opgekomen = 0;
        for (int k = 1; k <= 4; ++k)
            opgekomen += s.KeerOpgekomen[k];
        // The four counts together must rise by one per trick and start at zero each round,
        // because slagenDezeRonde does so too.
        if (opgekomen != slagenDezeRonde)
            fouten << "KeerOpgekomen telt niet de gespeelde slagen";
    }
};

// Answers the human's turns with the hint until round r asks for his bid.
void SpeelTotBieden(Spel& spel, int ronde)
{
    // Both conditions are needed: in the round asked for, the game may also be waiting for a card.
    // Expects a game that has started and has not yet passed that bid.
    while (!(spel.RondeNr == ronde && spel.toestand == Toestand::Voorspel)) {
        // One call serves both questions: the number is a bid while the game waits for a bid, and
        // otherwise the choice of card.
        const int advies = spel.BerekenAdvies();
        if (spel.toestand == Toestand::Voorspel)
            spel.VoorspeldMens(advies);
        else
            spel.KaartGekozenMens(advies);
    }
}

} // namespace

// Each test plays on a Tafel of its own, made from a seed. Its view and storage record what the
// game asks of them, and the tests read those records afterwards.
class TestSpelverloop : public QObject {
    Q_OBJECT

private slots:
    void heelSpel_data();
    void heelSpel();
    void zelfdeZaadZelfdeSpel();
    void delen();
    void pauzes_data();
    void pauzes();
    void verschuifStappen_data();
    void verschuifStappen();
    void nieuwSpelTijdensWacht();
    void sterkteVanHetSpel_data();
    void sterkteVanHetSpel();
    void opmerkingOverBod_data();
    void opmerkingOverBod();
};

void TestSpelverloop::heelSpel_data()
{
    QTest::addColumn<uint64_t>("zaad");
    QTest::addColumn<bool>("boerenbridge");
    QTest::addColumn<bool>("introeven");
    for (uint64_t zaad : {1, 2, 3})
        QTest::addRow("wippel %d", int(zaad)) << zaad << false << false;
    for (uint64_t zaad : {4, 5})
        QTest::addRow("boerenbridge %d", int(zaad)) << zaad << true << false;
    // The cast is needed: the type put into a row must be exactly that of the column, and a plain
    // 6 is an int.
    QTest::addRow("introeven verplicht") << uint64_t(6) << false << true;
}

void TestSpelverloop::heelSpel()
{
    QFETCH(uint64_t, zaad);
    QFETCH(bool, boerenbridge);
    QFETCH(bool, introeven);

    Tafel t(zaad);
    Controleur controleur;
    // The observer and the options are set before NieuwSpel, so that they hold from the first
    // round on.
    t.spel.ZetVerslag(&controleur);
    if (boerenbridge) {
        t.spel.opties.Rondmaken = false;
        t.spel.opties.FoutVoorspeldNulPunten = false;
        t.spel.opties.PuntenPerSlag = 3;
    }
    t.spel.opties.IntroevenVerplicht = introeven;
    t.spel.NieuwSpel();
    QVERIFY(SpeelSpelUit(t.spel));

    QVERIFY2(controleur.fouten.isEmpty(), qPrintable(controleur.fouten.join("; ")));
    QVERIFY(t.view.fataleFouten.empty());
    QCOMPARE(t.spel.RondeNr, 19);
    QCOMPARE(controleur.rondes, 19);
    // 100 tricks of four cards each.
    QCOMPARE(controleur.kaarten, 400);
    QCOMPARE(controleur.slagen, 100);

    const Statistiek& st = t.spel.statistiek;
    QCOMPARE(st.SpellenBegonnen, 1);
    QCOMPARE(st.SpellenVoltooid, 1);
    // Each of the 19 rounds counts the human's bid once, as right or as wrong.
    QCOMPARE(st.GoedAant + st.FoutAant, 19);
    QCOMPARE(st.TotaalVoorspeldMax, 100);
    // One finished game adds one to one of the four ranks; the next line checks that it is the
    // human's.
    QCOMPARE(st.Freq[1] + st.Freq[2] + st.Freq[3] + st.Freq[4], 1);
    QCOMPARE(st.Freq[t.spel.Spelers[1].Rang], 1);
    QCOMPARE(st.Gemiddelde, float(t.spel.Spelers[1].Totaal));
    QCOMPARE(t.view.ranglijsten, 1);
    QCOMPARE(t.opslag.instellingen, 1);

    for (int p = 1; p <= 4; ++p) {
        const Speler& sp = t.spel.Spelers[p];
        int som = 0;
        for (int r = 1; r <= 19; ++r) {
            // A score of -1 is accepted only in a round that was struck out. Struck rounds stay
            // out of the sum, which must still equal the total.
            QVERIFY(sp.Score[r] != -1 || sp.Doorgestreept[r]);
            if (!sp.Doorgestreept[r])
                som += sp.Score[r];
        }
        QCOMPARE(som, int(sp.Totaal));
    }

    // The offer to replay a round follows every missed bid but the last round's.
    std::vector<int> gemist;
    for (int r = 1; r < 19; ++r)
        if (t.spel.Spelers[1].Gehaald[r] != t.spel.Spelers[1].Bod[r])
            gemist.push_back(r);
    QCOMPARE(t.view.terugblikAanbod, gemist);
}

void TestSpelverloop::zelfdeZaadZelfdeSpel()
{
    auto speel = [](uint64_t zaad) {
        Tafel t(zaad);
        t.spel.NieuwSpel();
        SpeelSpelUit(t.spel);
        // The log is returned by value because the Tafel ends with this call.
        return t.view.log;
    };
    const auto a = speel(11);
    QCOMPARE(speel(11), a);
    QVERIFY(speel(12) != a);
}

void TestSpelverloop::delen()
{
    struct Deler : Verslag {
        // Whole positions are copied, since the reference passed in belongs to a game that plays
        // on.
        std::vector<SpelStaat> rondes;
        void RondeBegint(const SpelStaat& s) override { rondes.push_back(s); }
    } deler;
    Tafel t(5);
    t.spel.ZetVerslag(&deler);
    t.spel.NieuwSpel();
    SpeelSpelUit(t.spel);
    QCOMPARE(deler.rondes.size(), size_t(19));

    // Slot by slot, players 1, 2, 3, 4, from the end of the deck, then the trump.
    const SpelStaat& r1 = deler.rondes[0];
    // Player 1 gets card 52 of the deck and player 4 card 49. The trump is then 48, which leaves
    // 47 in the deck.
    for (int j = 1; j <= 4; ++j)
        QVERIFY(r1.Spelers[j].Kaart[1].ZelfdeKaart(r1.Stapel[53 - j]));
    QVERIFY(r1.TroefKaart.ZelfdeKaart(r1.Stapel[48]));
    QCOMPARE(r1.Plaats(r1.TroefKaart), IsTroefKaart);
    QCOMPARE(r1.AantalInStapel, 47);

    const SpelStaat& r10 = deler.rondes[9];
    // Ten cards for four players use up 52 down to 13, so the trump is number 12.
    QVERIFY(r10.TroefKaart.ZelfdeKaart(r10.Stapel[12]));
    for (int i = 1; i <= 10; ++i)
        for (int j = 2; j <= 4; ++j) // the computers keep the dealing order
            QVERIFY(r10.Spelers[j].Kaart[i].ZelfdeKaart(r10.Stapel[53 - (4 * (i - 1) + j)]));
    for (int i = 1; i < 10; ++i) // the human's hand is sorted
        QVERIFY(SorteerSleutel(r10.Spelers[1].Kaart[i], false) < SorteerSleutel(r10.Spelers[1].Kaart[i + 1], false));
    QCOMPARE(r10.Troef, r10.TroefKaart.Kleur);
}

void TestSpelverloop::pauzes_data()
{
    QTest::addColumn<int>("snelheid");
    QTest::addColumn<QList<float>>("perSlag");
    // A row lists the pauses of one trick in order. Six per trick make 600 in a game at this
    // speed; the rows for 2 and 6 have two per trick and make 200.
    QTest::newRow("0") << 0 << QList<float>{1.2f, 1.2f, 1.2f, 1.2f, 1.3f, 7 / 6.0f};
    QTest::newRow("1") << 1 << QList<float>{1.0f, 1.0f, 1.0f, 1.0f, 1.1f, 1.0f};
    QTest::newRow("2") << 2 << QList<float>{0.9f, 5 / 6.0f};
    QTest::newRow("6") << 6 << QList<float>{0.1f, 1 / 6.0f};
}

void TestSpelverloop::pauzes()
{
    QFETCH(int, snelheid);
    QFETCH(QList<float>, perSlag);
    Tafel t(3);
    t.spel.opties.Spelsnelheid = static_cast<int16_t>(snelheid);
    t.spel.NieuwSpel();
    QVERIFY(SpeelSpelUit(t.spel));
    // The number is checked first, because the loop walks only the pauses that were recorded. It
    // also shows that no round adds a pause of its own.
    QCOMPARE(t.view.pauzes.size(), size_t(100 * perSlag.size()));
    // The pattern repeats for every trick: with six pauses to a trick, pause 7 is compared with
    // entry 1 of the next trick.
    for (size_t i = 0; i < t.view.pauzes.size(); ++i)
        QCOMPARE(t.view.pauzes[i], perSlag[int(i % perSlag.size())]);
}

void TestSpelverloop::verschuifStappen_data()
{
    QTest::addColumn<int>("snelheid");
    QTest::addColumn<int>("stappen");
    QTest::newRow("0") << 0 << 219;
    QTest::newRow("4") << 4 << 27;
    QTest::newRow("6") << 6 << 3;
    // Beyond the slider: the nearest end, never millions of steps or an overflow.
    QTest::newRow("-1000") << -1000 << 219;
    QTest::newRow("lowest int") << std::numeric_limits<int>::min() << 219;
    QTest::newRow("32767") << 32767 << 3;
}

void TestSpelverloop::verschuifStappen()
{
    QFETCH(int, snelheid);
    QFETCH(int, stappen);
    QCOMPARE(VerschuifStappen(snelheid), stappen);
}

void TestSpelverloop::nieuwSpelTijdensWacht()
{
    Tafel t(8);
    t.spel.opties.Spelsnelheid = 0; // a pause after every card
    Controleur controleur;
    t.spel.ZetVerslag(&controleur);
    // Runs while the old game is inside its pause, so NieuwSpel is entered while an earlier call
    // is still on the stack. When the pause ends, that older call must not play on in the new
    // position.
    t.view.tijdensWacht = [&t] { t.spel.NieuwSpel(); };
    t.spel.NieuwSpel();
    QVERIFY(SpeelSpelUit(t.spel));

    // The old chain stopped at its pause: the new game ran alone from the
    // first round to its end.
    QVERIFY2(controleur.fouten.isEmpty(), qPrintable(controleur.fouten.join("; ")));
    // The game that was broken off counts as begun but not as completed.
    QCOMPARE(t.spel.statistiek.SpellenBegonnen, 2);
    QCOMPARE(t.spel.statistiek.SpellenVoltooid, 1);
    QCOMPARE(controleur.rondes, 20); // round 1 of the old game, then 19
    QCOMPARE(controleur.kaarten, 401); // one card of the old game
    QCOMPARE(t.view.ranglijsten, 1);
}

void TestSpelverloop::opmerkingOverBod_data()
{
    QTest::addColumn<int>("bod");
    QTest::addColumn<int>("oordeel");
    QTest::addColumn<QString>("opmerking");
    // The test sets the expectation to 3. A bid one trick away from it draws no remark; two below
    // gives verdict 1 and two above gives verdict 2.
    QTest::newRow("0") << 0 << 1 << "weinig voorspeld";
    QTest::newRow("1") << 1 << 1 << "weinig voorspeld";
    QTest::newRow("2") << 2 << 0 << "";
    QTest::newRow("4") << 4 << 0 << "";
    QTest::newRow("5") << 5 << 2 << "veel voorspeld";
}

void TestSpelverloop::opmerkingOverBod()
{
    QFETCH(int, bod);
    QFETCH(int, oordeel);
    QFETCH(QString, opmerking);
    Tafel t(2);
    t.spel.NieuwSpel();
    SpeelTotBieden(t.spel, 6);
    // Remarks from the five rounds before would otherwise stand at the front of the list read
    // below.
    t.view.Wis();
    // Set while the bid is being awaited, so that the bid is judged against exactly 3 and not
    // against a value that depends on the cards dealt.
    t.spel.Spelers[1].Verwachting = 3.0f;
    t.spel.VoorspeldMens(bod);
    QCOMPARE(t.view.vlindaOordeel, oordeel);
    // front() may not be called on an empty list, and no remark is a valid outcome here.
    const QString gezegd = t.view.opmerkingen.empty() ? "" : QString::fromStdString(t.view.opmerkingen.front());
    QCOMPARE(gezegd, opmerking);
    QCOMPARE(t.spel.Spelers[1].Voorspelling, bod);
}

QTEST_APPLESS_MAIN(TestSpelverloop)
void TestSpelverloop::sterkteVanHetSpel_data()
{
    QTest::addColumn<int>("vanafRonde"); // 0: never
    QTest::addColumn<int>("sterkte");     // for all three, from that round
    QTest::addColumn<QString>("sterkten"); // or per seat
    QTest::addColumn<int>("sterkste");
    QTest::newRow("nooit") << 0 << 0 << "" << 0;
    QTest::newRow("hele spel") << 1 << 1 << "" << 1;
    QTest::newRow("vanaf ronde 10") << 10 << 1 << "" << 1;
    QTest::newRow("alleen de laatste ronde") << 19 << 1 << "" << 1;
    QTest::newRow("expert, hele spel") << 1 << 2 << "" << 2;
    QTest::newRow("expert vanaf ronde 19") << 19 << 2 << "" << 2;
    // The text holds one digit for each of the three computer players, and the game takes the
    // highest: "020" gives 2 and "001" gives 1.
    QTest::newRow("een expert tussen gewone") << 1 << 0 << "020" << 2;
    QTest::newRow("sterk naast gewone") << 1 << 0 << "001" << 1;
    QTest::newRow("sterk en expert") << 1 << 0 << "120" << 2;
}

// A game counts as played against strong computer players when one of them
// decided at that level, even if the option was switched on late; the
// history and the highscore entries of the game say so, the next game
// starts afresh.
void TestSpelverloop::sterkteVanHetSpel()
{
    QFETCH(int, vanafRonde);
    QFETCH(int, sterkte);
    QFETCH(QString, sterkten);
    QFETCH(int, sterkste);
    Tafel t(3);
    t.spel.opties.ComputersInHighScore = true;
    // Each entry lies one point below the one before, so the list is in descending order from the
    // start.
    for (int i = 1; i <= HiScoreGrootte; ++i)
        t.score.HiScore[i].Punten = int16_t(-500 - i); // everybody gets in
    t.spel.NieuwSpel();
    if (vanafRonde > 0) {
        // The level changes while the human's bid in that round is awaited. The computers still
        // have cards to play then, so even round 19 has decisions at the new level.
        SpeelTotBieden(t.spel, vanafRonde);
        t.spel.opties.Computersterkte = static_cast<int16_t>(sterkte);
        t.spel.opties.Sterkten = sterkten.toStdString();
    }
    QVERIFY(SpeelSpelUit(t.spel));

    QCOMPARE(t.spel.SpelSterkte, int16_t(sterkste));
    QCOMPARE(NeemSpelOp(t.spel, "15-12-2026").sterkte, sterkste);
    int ingeschreven = 0;
    for (int i = 1; i <= HiScoreGrootte; ++i) {
        // The entries filled in above have no player number, so this picks out the ones this game
        // wrote.
        if (t.score.HiScore[i].SpelerNr > 0) {
            ++ingeschreven;
            // An expert game carries both marks: Sterk from level 1 up, Expert at level 2 alone.
            QCOMPARE(t.score.HiScore[i].Sterk, sterkste > 0);
            QCOMPARE(t.score.HiScore[i].Expert, sterkste == 2);
        }
    }
    QCOMPARE(ingeschreven, 4);

    // Both settings go back first, because the new game would otherwise have strong players of its
    // own and the 0 would prove nothing.
    t.spel.opties.Computersterkte = 0;
    t.spel.opties.Sterkten.clear();
    t.spel.NieuwSpel();
    QCOMPARE(t.spel.SpelSterkte, int16_t(0));
}

#include "test_spelverloop.moc"
