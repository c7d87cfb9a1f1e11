// SPDX-License-Identifier: GPL-3.0-or-later
// The strong computer player: its deals are true to what the player saw,
// its decisions never change when the hidden cards lie otherwise, a seeded
// game with it replays to the byte, and the hint stays the usual advice.
#include "core/automaat.h"
#include "players/computerspelers.h"
#include "players/sterkespeler.h"
#include "core/hiscore.h"
#include "sim/simulatie.h"
#include "sim/transcript.h"
#include "support/herdeling.h"
#include "verklikker.h"

#include <QTest>

#include <functional>
#include <vector>

using namespace wippel;
using wippel::test::Boerenbridge;
using wippel::test::DeelVerborgenOpnieuw;
using wippel::test::SpeelSpellen;
using wippel::test::Verklikker;

namespace {

// Unknown to seat p are the cards in the stock and those in the other three hands. Places below
// InStapel fall outside the range and so count as seen, as does p's own hand.
bool Onbekend(const Positie& s, int p, const Kaart& k)
{
    const int plaats = s.Plaats(k);
    return plaats >= InStapel && plaats <= AantalSpelers && plaats != p;
}

// Plays as the option asks and checks the choices against the usual ones.
class Vergelijker : public Stoel {
public:
    // All four arguments are kept as references, so they must outlive this object. The test
    // changes the options between decisions, and the class has to see those changes.
    Vergelijker(Computerspelers& spelers, ComputerSpeler& gewoon, const Opties& opties, int& anders)
        : spelers_(spelers), gewoon_(gewoon), opties_(opties), anders_(anders)
    {
    }
    Bod Bied(const Positie& s, const Regels& r, int p) override
    {
        // Both players judge the same position, but only the choice of spelers_ is returned, so
        // the game follows the strength the option asks for and gewoon_ merely serves as a
        // yardstick.
        const Bod bod = spelers_.Bied(s, r, p);
        Vergelijk(bod.bod, gewoon_.Bied(s, r, p).bod);
        return bod;
    }
    int KiesKaart(const Positie& s, const Regels& r, int p) override
    {
        const int slot = spelers_.KiesKaart(s, r, p);
        Vergelijk(slot, gewoon_.KiesKaart(s, r, p));
        return slot;
    }
    int Advies(const Positie& s, const Regels& r, bool kaart) override
    {
        const int advies = spelers_.Advies(s, r, kaart);
        // qFatal ends the whole run. QCOMPARE cannot be used here, because on failure it returns
        // without a value and this method must return an int.
        if (advies != gewoon_.Advies(s, r, kaart))
            qFatal("de hint is niet het gewone advies");
        return advies;
    }

private:
    void Vergelijk(int keuze, int gewoon)
    {
        const bool zelfde = keuze == gewoon;
        // At strength 0 a single different choice is an error. At other strengths a difference is
        // allowed and only counted, so the test can show afterwards that the strength had an
        // effect.
        if (opties_.Computersterkte == 0 && !zelfde)
            qFatal("gewone sterkte, toch een andere keuze");
        anders_ += !zelfde;
    }

    Computerspelers& spelers_;
    ComputerSpeler& gewoon_;
    // Read anew at each comparison; a copy would keep the strength of the moment of construction.
    const Opties& opties_;
    int& anders_;
};

} // namespace

// QTest can carry these types in the columns of a data table, and hand them back through QFETCH,
// only once they are known as metatypes.
Q_DECLARE_METATYPE(wippel::Opties)
Q_DECLARE_METATYPE(wippel::Niveaus)

class TstSterkeSpeler : public QObject {
    Q_OBJECT

private slots:
    void regelsets_data()
    {
        QTest::addColumn<Opties>("opties");
        QTest::newRow("wippel") << Opties{};
        QTest::newRow("boerenbridge, introeven verplicht") << Boerenbridge();
    }

    // QTest finds the rows of a test by its name with _data added, so each test that shares the
    // rule sets needs its own forwarding function.
    void trekkingenKloppenMetWatDeSpelerZag_data() { regelsets_data(); }
    void trekkingenKloppenMetWatDeSpelerZag()
    {
        QFETCH(Opties, opties);
        Trekking trekking;
        Loting loting(3);
        int getrokken = 0;
        int metGeenKleur = 0;
        Verklikker stoel;
        stoel.bijElkeBeslissing = [&](const Positie& s, const Regels&, int p) {
            // Prepared once for each decision, then drawn from five times. All five draws go into
            // the same monster, so a draw must also replace everything the one before it left
            // there.
            trekking.Bereid(s, p);
            Positie monster = s;
            for (int i = 0; i < 5; ++i) {
                trekking.Trek(loting, monster);
                ++getrokken;
                for (int h = 1; h <= AantalSpelers; ++h) {
                    int inHand = 0;
                    for (int slot = 1; slot <= MaxSlots; ++slot) {
                        const Kaart& k = monster.Spelers[h].Kaart[slot];
                        // A draw may change which card lies in a slot, but not which slots are
                        // filled: empty slots stay empty and every hand keeps its size.
                        QCOMPARE(k.IsKaart(), s.Spelers[h].Kaart[slot].IsKaart());
                        if (!k.IsKaart())
                            continue;
                        ++inHand;
                        // The hands and KaartPlaats record the same deal twice, and a draw has to
                        // keep the two in agreement.
                        QCOMPARE(monster.Plaats(k), int16_t(h));
                        // The player's own cards stay slot for slot. Another seat may only get
                        // cards p cannot see, and none of a suit that GeenKleur says this seat is
                        // out of.
                        if (h == p)
                            QVERIFY(k.ZelfdeKaart(s.Spelers[h].Kaart[slot]));
                        else
                            QVERIFY(Onbekend(s, p, k) && !s.Spelers[h].GeenKleur[k.Kleur]);
                        // Counts the cards in hands that have at least one suit marked in
                        // GeenKleur, to show below that such hands came up often.
                        metGeenKleur += s.Spelers[h].GeenKleur[1] || s.Spelers[h].GeenKleur[2] ||
                                        s.Spelers[h].GeenKleur[3] || s.Spelers[h].GeenKleur[4];
                    }
                    QCOMPARE(inHand, int(s.Spelers[h].KaartenInHand));
                }
                // Goes over all 52 cards, including those in no hand. A seen card keeps its exact
                // place; an unseen one may move, but only to a place that is also unseen. A card
                // laid earlier can thus never return to a hand or the stock.
                for (int kleur = 1; kleur <= 4; ++kleur)
                    for (int waarde = 2; waarde <= 14; ++waarde) {
                        const int echt = s.KaartPlaats[kleur][waarde];
                        const int getrokkenPlaats = monster.KaartPlaats[kleur][waarde];
                        const bool gezien = echt < InStapel || echt == p;
                        QCOMPARE(gezien, getrokkenPlaats < InStapel || getrokkenPlaats == p);
                        if (gezien)
                            QCOMPARE(getrokkenPlaats, echt);
                    }
            }
        };
        SpeelSpellen(stoel, 11, 2, opties);
        // Guards against a test that passes because it checked next to nothing: at five draws a
        // decision, 1000 draws stand for 200 decisions.
        QVERIFY(getrokken > 1000);
        QVERIFY(metGeenKleur > 100);
    }

    // The real deal fits every bid made, at every decision of a seeded game
    // (everybody bids by the usual judgement there), also after cards were
    // laid; the same deal with two bidders' hands exchanged often does not.
    void wareDelingPastBijDeBiedingen_data() { regelsets_data(); }
    void wareDelingPastBijDeBiedingen()
    {
        QFETCH(Opties, opties);
        BodBewijs bewijs;
        int metBiedingen = 0;
        int naGelegdeKaarten = 0;
        int minderNaRuil = 0;
        Verklikker stoel;
        stoel.bijElkeBeslissing = [&](const Positie& s, const Regels& r, int p) {
            bewijs.Bereid(s, r, p);
            // Without evidence there is nothing to weigh, so such a position is left out of the
            // counts as well.
            if (bewijs.Leeg())
                return;
            ++metBiedingen;
            // Counted apart, because the hands are then smaller than when the bids were made, and
            // the real deal must still weigh the full 1.
            naGelegdeKaarten += s.AantalKaarten < s.KaartenDezeRonde();
            QCOMPARE(bewijs.Gewicht(s), 1.0);

            const int a = Volgende(p);
            const int b = Volgende(a);
            // A negative Voorspelling means no bid yet, which gives nothing to contradict. The
            // hands must also be equally large, or the exchange would give both seats an
            // impossible number of cards.
            if (s.Spelers[a].Voorspelling >= 0 && s.Spelers[b].Voorspelling >= 0 &&
                s.Spelers[a].KaartenInHand == s.Spelers[b].KaartenInHand) {
                Positie geruild = s;
                std::swap(geruild.Spelers[a].Kaart, geruild.Spelers[b].Kaart);
                const double gewicht = bewijs.Gewicht(geruild);
                // A deal that does not fit the bids gets a lower weight but never zero, so it
                // stays possible.
                QVERIFY(gewicht > 0 && gewicht <= 1);
                minderNaRuil += gewicht < 1;
            }
        };
        SpeelSpellen(stoel, 13, 2, opties);
        QVERIFY(metBiedingen > 500);
        QVERIFY(naGelegdeKaarten > 300);
        QVERIFY(minderNaRuil > 100);
    }

    void beslissingHangtNietAfVanVerborgenKaarten_data() { regelsets_data(); }
    void beslissingHangtNietAfVanVerborgenKaarten()
    {
        QFETCH(Opties, opties);
        // At most and at least 8 deals, with no clock. With a time limit the number of deals could
        // vary with the speed of the machine, and two equal players might then choose differently.
        const Denktijd denktijd{8, 8, {}};
        // Both players start from the same seed and are asked equally often, in the same order.
        // Only the hidden cards differ between them, so a different choice can come from nothing
        // else.
        SterkeSpeler sterk(21, denktijd);
        SterkeSpeler nogmaals(21, denktijd);
        Loting loting(5);
        int beslissingen = 0;
        int anderDeel = 0;
        Verklikker stoel;
        stoel.bijElkeBeslissing = [&](const Positie& s, const Regels& r, int p) {
            Positie ander = s;
            // Positions in which nothing could be dealt otherwise are still compared, but not
            // counted here; the last check demands that more than half did change.
            anderDeel += DeelVerborgenOpnieuw(ander, p, loting) > 0;
            ++beslissingen;
            // As long as not every seat has bid, the decision is a bid; after that it is a card.
            if (s.AantalVoorspeld < AantalSpelers)
                QCOMPARE(nogmaals.Bied(ander, r, p).bod, sterk.Bied(s, r, p).bod);
            else
                QCOMPARE(nogmaals.KiesKaart(ander, r, p), sterk.KiesKaart(s, r, p));
        };
        SpeelSpellen(stoel, 17, 1, opties);
        QVERIFY(beslissingen > 300);
        QVERIFY(anderDeel > beslissingen / 2);
    }

    // Seeded games with searching seats replay to the byte, in a new
    // simulation as in the same process.
    void zelfdeZaadZelfdeSpel_data()
    {
        using N = Niveau;
        QTest::addColumn<Niveaus>("niveau");
        QTest::newRow("sterk") << Niveaus{N::Gewoon, N::Sterk, N::Gewoon, N::Sterk, N::Sterk};
        QTest::newRow("expert tussen sterk") << Niveaus{N::Gewoon, N::Expert, N::Sterk, N::Gewoon, N::Expert};
    }
    void zelfdeZaadZelfdeSpel()
    {
        QFETCH(Niveaus, niveau);
        // Each call builds its own simulation and writer from seed 9, so no state passes from one
        // transcript to the next. The lambda returns a string, hence qFatal instead of QVERIFY.
        auto transcript = [](const Niveaus& n) {
            Simulatie sim(9, Boerenbridge(), n, 8);
            TranscriptSchrijver schrijver(9);
            for (int i = 0; i < 2; ++i)
                if (!sim.SpeelSpel(&schrijver))
                    qFatal("spel stopte: %s", sim.Fout().c_str());
            return schrijver.Tekst();
        };
        const std::string eerste = transcript(niveau);
        QCOMPARE(transcript(niveau), eerste);
        // The control: a table with default levels must give another transcript, otherwise the
        // equality above would also hold if the levels were ignored.
        QVERIFY(transcript({}) != eerste);
    }

    void sterkteUitDeOptiesBijElkeBeslissing()
    {
        // Odd rounds strong, even rounds usual; the hint is always usual.
        Opties opties;
        // The level function is made from opties before the loop changes them, and the test relies
        // on those later changes reaching it. Keep opties declared before spelers, so that it
        // lives longer.
        Computerspelers spelers(4, Denktijd{8, 8, {}}, NiveauUitOpties(opties));
        ComputerSpeler gewoon;
        int anders = 0;
        Vergelijker stoel(spelers, gewoon, opties, anders);

        StilleWeergave view;
        HiScoreLijst score;
        GeenOpslag opslag;
        Willekeur rnd(Willekeur::VasteReeks(2));
        Spel spel(view, score, opslag, rnd, stoel);
        spel.InitVars();
        spel.NieuwSpel();
        while (!spel.SpelIsAfgelopen() && !spel.Gestopt()) {
            spel.opties.Computersterkte = static_cast<int16_t>(spel.RondeNr % 2);
            // The players look at the local opties, not at those of the game, so the new strength
            // has to be copied before the human's move sets the computer seats going.
            opties = spel.opties;
            const int advies = spel.BerekenAdvies();
            if (spel.toestand == Toestand::Voorspel)
                spel.VoorspeldMens(advies);
            else
                spel.KaartGekozenMens(advies);
        }
        QVERIFY(spel.SpelIsAfgelopen());
        // At strength 0 a difference would have ended the run in Vergelijk, so all those counted
        // here come from rounds with strength 1.
        QVERIFY(anders > 5);
    }

    // With the option on, the hint is what a seat of the strongest level
    // at the table would do in the human's place, knowing who sits where;
    // it often differs from the usual advice.
    void hintVolgtHetSterksteNiveau()
    {
        Opties opties;
        // One digit for each of the seats 2, 3 and 4: seat 3 gets level 2, its neighbours level 0.
        opties.Sterkten = "020";
        opties.HintOpSterkte = true;
        Computerspelers spelers(4, Denktijd{8, 8, {}}, NiveauUitOpties(opties));
        ExpertSpeler expert(4, Denktijd{8, 8, {}});
        // The same table indexed by seat number, with entry 0 unused: the human at 1, level 2 at
        // seat 3. The separate expert has to be told this, since it does not get the options.
        expert.ZieTafel({0, Stoel::Mens, 0, 2, 0});
        ComputerSpeler gewoon;

        StilleWeergave view;
        HiScoreLijst score;
        GeenOpslag opslag;
        Willekeur rnd(Willekeur::VasteReeks(8));
        Spel spel(view, score, opslag, rnd, spelers);
        spel.InitVars();
        spel.opties = opties;
        spel.NieuwSpel();
        int hints = 0;
        int anders = 0;
        while (!spel.SpelIsAfgelopen() && !spel.Gestopt()) {
            const bool kaart = spel.toestand == Toestand::KiesKaart;
            const Regels regels = Regels::Van(spel.opties);
            const int advies = spelers.Advies(spel, regels, kaart);
            // Seat 1 is the human's. The expert has the same seed and the same number of deals, so
            // its choice must be equal, not merely similar.
            QCOMPARE(advies, kaart ? expert.KiesKaart(spel, regels, 1) : expert.Bied(spel, regels, 1).bod);
            ++hints;
            anders += advies != gewoon.Advies(spel, regels, kaart);
            if (kaart)
                spel.KaartGekozenMens(advies);
            else
                spel.VoorspeldMens(advies);
        }
        QVERIFY(spel.SpelIsAfgelopen());
        // One game asks the human for 100 cards and 19 bids, so no decision went by without a hint
        // being compared.
        QCOMPARE(hints, 100 + 19);
        QVERIFY(anders > 5);
    }

    void sterkteGeldtPerBeslissing_data()
    {
        // Taken from the list of levels, so the row above the strongest stays right when a level
        // is added.
        const int sterkste = static_cast<int>(Computerniveaus().size()) - 1;
        QTest::addColumn<int>("sterkte");
        QTest::addColumn<int>("soort");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("sterkten"); // seats 2..4 one by one
        QTest::addColumn<bool>("hint");
        QTest::newRow("gewoon, computer") << 0 << 0 << 0 << "" << false;
        QTest::newRow("sterk, computer") << 1 << 0 << 1 << "" << false;
        QTest::newRow("expert, computer") << 2 << 0 << 2 << "" << false;
        QTest::newRow("sterk, mens") << 1 << 1 << 0 << "" << false;
        // Strengths outside the list are brought back to its nearest end: -3 becomes 0, and five
        // above the strongest becomes the strongest.
        QTest::newRow("onder de zwakste") << -3 << 0 << 0 << "" << false;
        QTest::newRow("boven de sterkste") << sterkste + 5 << 0 << sterkste << "" << false;
        // The test asks about seat 3, which is the middle digit: 2 in "021" and 0 in "201". In
        // both rows that digit wins over the general strength.
        QTest::newRow("per plaats gaat voor") << 0 << 0 << 2 << "021" << false;
        QTest::newRow("per plaats, gewoon") << 2 << 0 << 0 << "201" << false;
        // A string that is unreadable or too short is dropped as a whole and the general strength
        // 1 applies, even though "22" does have a digit for seat 3.
        QTest::newRow("per plaats onleesbaar") << 1 << 0 << 1 << "0x1" << false;
        QTest::newRow("per plaats te kort") << 1 << 0 << 1 << "22" << false;
        // A human seat normally gets level 0; with the hint option it gets the highest level of
        // the table, here 2.
        QTest::newRow("hint op sterkte, mens") << 0 << 1 << 2 << "021" << true;
        QTest::newRow("hint op sterkte, gewone tafel") << 0 << 1 << 0 << "" << true;
    }
    void sterkteGeldtPerBeslissing()
    {
        QFETCH(int, sterkte);
        QFETCH(int, soort);
        QFETCH(int, niveau);
        QFETCH(QString, sterkten);
        QFETCH(bool, hint);
        Opties opties;
        opties.Computersterkte = static_cast<int16_t>(sterkte);
        opties.Sterkten = sterkten.toStdString();
        opties.HintOpSterkte = hint;
        const Computerspelers spelers(4, Denktijd{8, 8, {}}, NiveauUitOpties(opties));
        // A bare position is enough, because besides the options only the kind of the seat asked
        // about is set: 0 for a computer, 1 for a human.
        Positie s;
        s.Spelers[3].Soort = soort;
        QCOMPARE(spelers.Niveau(s, 3), niveau);
    }

    // Every level there is plays whole games in every computer seat by the
    // rules, under both rule sets: a new level is tested the moment it is
    // listed.
    void elkNiveauSpeeltHeleSpellen_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<Opties>("opties");
        for (size_t n = 0; n < Computerniveaus().size(); ++n) {
            const std::string naam(Computerniveaus()[n].naam);
            // The name is put together at run time; newRow keeps its own copy of the text, so the
            // temporary string may go.
            QTest::newRow((naam + ", wippel").c_str()) << int(n) << Opties{};
            QTest::newRow((naam + ", boerenbridge").c_str()) << int(n) << Boerenbridge();
        }
    }
    void elkNiveauSpeeltHeleSpellen()
    {
        QFETCH(int, niveau);
        QFETCH(Opties, opties);
        // This level function ignores position and seat, so every computer seat plays at the level
        // under test whatever the options say.
        Computerspelers spelers(6, Denktijd{4, 4, {}}, [niveau](const Positie&, int) { return niveau; });
        SpeelSpellen(spelers, 6, 1, opties);
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TstSterkeSpeler)
#include "tst_sterkespeler.moc"
