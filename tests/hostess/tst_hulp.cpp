// SPDX-License-Identifier: GPL-3.0-or-later
// The guided help: every instruction with its exact words, how each kind
// stops after so many tricks, switching the help on and off, the arrow, the
// wait for "Doorgaan" and how it ends, and a whole game played with help.
#include "core/kaart.h"
#include "core/willekeur.h"
#include "hostess/nepscherm.h"
#include "hostess/vlinda.h"
#include "players/handwaardering.h"
#include "support/situatie.h"
#include "support/tafel.h"

#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using namespace wippel;
using namespace wippel::test;

namespace {

using Opzet = std::function<void(SpelStaat&)>;

// The leading space lets it follow a finished sentence. teksten() also tests expected texts for
// this ending, so a row that closes with these words expects exactly one wait, and another row
// none.
const QString Doorgaan = " Klik op 'Doorgaan'.";

// The human to play, with this hand and these cards already on the table.
Opzet AanZet(std::vector<std::string> hand, int opkomer, std::vector<std::string> tafel, int ronde = 10)
{
    // Captured by value: the setup runs only when teksten() fetches its row, long after these
    // arguments are gone.
    return [=](SpelStaat& s) {
        Situatie z;
        z.ronde = ronde;
        z.opkomer = opkomer;
        z.hand = hand;
        z.tafel = tafel;
        ZetOp(s, z);
    };
}

// A complete trick: the four cards from the leader on, and its winner, who
// leads the next one.
Opzet Slag(int opkomer, std::vector<std::string> kaarten, int winnaar, int hulpSlagen = 1)
{
    // Hearts are trump in each trick built here. LaatsteSlagOpkomer keeps who led it, while
    // Opkomer and AanDeBeurt already point at the winner, as they stand once a trick is over.
    return [=](SpelStaat& s) {
        s.Troef = Harten;
        s.LaatsteSlagOpkomer = static_cast<int16_t>(opkomer);
        s.Opkomer = s.AanDeBeurt = static_cast<int16_t>(winnaar);
        // The cards go by order of play, not by seat: with opkomer 3 they land at seats 3, 4, 1
        // and 2, so the third card is the human's. There must be four of them; the count is not
        // checked.
        for (int i = 0, p = opkomer; i < 4; ++i, p = Volgende(p))
            s.OpTafel[p] = K(kaarten[i]);
        s.SlagWinnaar = static_cast<int16_t>(winnaar);
        s.HulpSlagen = static_cast<int16_t>(hulpSlagen);
    };
}

// A setup that fixes the count of tricks with help, on which the fading of the instructions
// depends. The count is set first, so `meer` has the last word.
Opzet Teller(int hulpSlagen, std::function<void(SpelStaat&)> meer = {})
{
    return [=](SpelStaat& s) {
        s.HulpSlagen = static_cast<int16_t>(hulpSlagen);
        if (meer)
            meer(s);
    };
}

// A table whose hostess is the real one, seen through a screen without a
// window; every wait is answered with "Doorgaan".
struct VlindaWeergave : OpnameWeergave {
    // Not owned and not checked for null. The game needs its view before it can be built, and the
    // hostess needs the game, so the test fills in these three pointers afterwards, before the
    // first call.
    clsVlinda* vlinda = nullptr;
    const SpelStaat* spel = nullptr;
    struct Hulp {
        std::string sleutel;
        int hulpSlagen;
        size_t getoond; // instructions shown by the screen after this call
    };
    // One entry for each request in order, also for those that showed nothing: such an entry
    // repeats the `getoond` of the one before it.
    std::vector<Hulp> hulpLog;
    NepScherm* scherm = nullptr;

    void Zeg(Gebeurtenis g) override { vlinda->Zeg(g); }
    void ZegHulp(HulpMoment m) override
    {
        // Read before she speaks, because the call may sit in a wait during which the count can
        // change; the log must hold the count the request came in with.
        const int teller = spel->HulpSlagen;
        vlinda->ZegHulp(m);
        // Logged after the call, so an instruction that was shown is counted in and its text
        // stands at index getoond - 1 of the screen's list.
        hulpLog.push_back({std::string(Naam(m)), teller, scherm->getoond.size()});
    }
    void AfgelopenCommentaar() override { vlinda->AfgelopenCommentaar(); }
    void VlindaVoorspelling(int oordeel) override { vlinda->Voorspelling = oordeel; }
    void VerbergPraatwolkje(bool ookPijltje) override { vlinda->VerbergPraatwolkje(ookPijltje); }
    bool WachtOpDoorgaan() const override { return vlinda->WachtOpDoorgaan(); }
};

} // namespace

// Lets QTest::addColumn and QFETCH carry a setup function in a data table. The macro must stand
// outside any namespace, and before the class that uses it.
Q_DECLARE_METATYPE(Opzet)

class TstHulp : public QObject {
    Q_OBJECT

    SpelStaat s;
    // Declared before the hostess that draws from it: members go in reverse order, so she is
    // destroyed first.
    std::unique_ptr<Willekeur> rnd;
    std::unique_ptr<clsVlinda> v;
    NepScherm scherm;

private slots:
    // QtTest runs this before each test and before each data row, so counts of waits and bubbles
    // start at zero every time.
    void init()
    {
        s = SpelStaat{};
        VulKaartenPerRonde(s);
        VulWaardeKans(s);
        for (int p = 1; p <= 4; ++p)
            s.Spelers[p].Naam = StandaardNamen[p];
        s.opties.Spelhulp = true;
        s.RondeNr = 1;
        s.HulpSlagen = 1;
        rnd = std::make_unique<Willekeur>(Willekeur::VasteReeks(3));
        v = std::make_unique<clsVlinda>(s, *rnd);
        scherm = NepScherm{};
        // Set after the fresh screen is assigned, which would wipe it. It answers a wait for which
        // a test queued no step; without it such a wait would return still open and be counted in
        // nietBeeindigd.
        scherm.standaardWacht = [this] { v->Doorgaan(); };
        v->ZetScherm(&scherm);
    }

    void teksten_data()
    {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<Opzet>("opzet");
        QTest::addColumn<QString>("tekst");

        // The count of 40 lies past the limit of each fading kind, yet the text is expected: the
        // welcome does not depend on the count.
        QTest::newRow("welkom") << "welkom" << Teller(40)
            << "Hallo, welkom bij Wippel. Ik ben Vlinda en ik ga je tijdens het spelen uitleggen wat je moet doen. "
               "Klik op 'Doorgaan'.";
        QTest::newRow("voorspellen, nog geen advies") << "voorspellen" << Teller(1)
            << "Je moet nu het aantal slagen voorspellen. Je leert later wat dat inhoudt. Klik op een cijferknop.";

        // The three bids cover the three forms of the sentence: 0 takes the plural and the grey
        // cross, 1 the singular and one circle, 3 the plural with circles.
        QTest::newRow("voorspeld 0") << "voorspeld" << Teller(2, [](SpelStaat& st) { st.Spelers[1].Voorspelling = 0; })
            << "Je hebt 0 slagen voorspeld. Dat kun je zien aan het grijze kruisje boven je kaarten. Zo kun je ook zien "
               "wat de andere spelers voorspellen. Klik op 'Doorgaan'.";
        QTest::newRow("voorspeld 1") << "voorspeld" << Teller(1, [](SpelStaat& st) { st.Spelers[1].Voorspelling = 1; })
            << "Je hebt 1 slag voorspeld. Dat kun je zien aan het rondje boven je kaarten. Zo kun je ook zien wat de "
               "andere spelers voorspellen. Klik op 'Doorgaan'.";
        QTest::newRow("voorspeld 3") << "voorspeld" << Teller(1, [](SpelStaat& st) { st.Spelers[1].Voorspelling = 3; })
            << "Je hebt 3 slagen voorspeld. Dat kun je zien aan de rondjes boven je kaarten. Zo kun je ook zien wat de "
               "andere spelers voorspellen. Klik op 'Doorgaan'.";
        // The limit of this kind: counts 1 and 2 still speak in the rows above, 3 is silent.
        QTest::newRow("voorspeld na twee slagen") << "voorspeld" << Teller(3) << "";

        // With a single card to play she names it; with more to choose from, as in the next row,
        // she says only 'een kaart'.
        QTest::newRow("uitkomen, eerste slag, een kaart") << "kies een kaart" << AanZet({"h12"}, 1, {}, 1)
            << "Je moet nu uitkomen (als eerste je kaart opleggen). Dat kun je zien aan je naam: die is nu geel. Klik "
               "met de muis op je kaart (de hartenvrouw).";
        QTest::newRow("uitkomen, eerste slag") << "kies een kaart" << AanZet({"h12", "k3", "s14"}, 1, {}, 3)
            << "Je moet nu uitkomen (als eerste je kaart opleggen). Dat kun je zien aan je naam: die is nu geel. Klik "
               "met de muis op een kaart.";
        // The hand has two places for round 2 but only r10 is left, so this is no longer the first
        // trick: the reason given changes, and the one remaining card is named.
        QTest::newRow("uitkomen, later, een kaart") << "kies een kaart" << AanZet({"-", "r10"}, 1, {}, 2)
            << "Jij moet nu je kaart opleggen, omdat je net een slag hebt gehaald. Klik met de muis op je kaart (de "
               "ruitentien).";
        QTest::newRow("uitkomen, later") << "kies een kaart" << AanZet({"h12", "-", "s14"}, 1, {}, 3)
            << "Jij moet nu een kaart opleggen, omdat je net een slag hebt gehaald. Klik met de muis op een kaart.";
        QTest::newRow("volgen, een kaart") << "kies een kaart" << AanZet({"k2"}, 3, {"s5", "s9"}, 1)
            << "De spelers die voor je aan de beurt waren, hebben hun kaart opgelegd. Nu moet jij ook een kaart "
               "opleggen: klik met de muis op je kaart (de klavertwee).";
        // The suit to follow comes from the first card played, s11 from seat 2, not from the
        // latest, r5. The hand holds s3, so she points at the spades.
        QTest::newRow("volgen, kan bekennen") << "kies een kaart" << AanZet({"k2", "s3", "h4"}, 2, {"s11", "s9", "r5"}, 3)
            << "De eerste kaart op tafel is de schoppenboer. Nu moet jij kleur bekennen (ook een schoppen opleggen). "
               "Klik met de muis op een schoppenkaart.";
        QTest::newRow("volgen, kan niet bekennen") << "kies een kaart" << AanZet({"k2", "h4"}, 4, {"r13"}, 2)
            << "De eerste kaart op tafel is de ruitenheer. Nu moet jij kleur bekennen (ook een ruiten opleggen). Je "
               "hebt geen ruiten; klik met de muis op een willekeurige kaart.";
        // The words of the row above at a count of 200: the instruction to play a card does not
        // fade.
        QTest::newRow("volgen, laat in het spel") << "kies een kaart" << Teller(200, AanZet({"k2", "h4"}, 4, {"r13"}, 2))
            << "De eerste kaart op tafel is de ruitenheer. Nu moet jij kleur bekennen (ook een ruiten opleggen). Je "
               "hebt geen ruiten; klik met de muis op een willekeurige kaart.";

        const QString uitleg = "Je krijgt nu deze vier kaarten, omdat ";
        QTest::newRow("eigen slag, zelf uitgekomen") << "slag naar hoogste" << Slag(1, {"s14", "s2", "s3", "s4"}, 1)
            << "Je legde als eerste een schoppenaas op. " + uitleg + "niemand een hogere schoppenkaart had." + Doorgaan;
        // Seats 2, 3, 4 and 1 play in turn, so h2 is the human's. The lowest trump beats the ace
        // of clubs led, and the reason given is the trump, not the height of the card.
        QTest::newRow("eigen slag, ingetroefd") << "slag naar hoogste" << Slag(2, {"k14", "k2", "k3", "h2"}, 1)
            << "Henk legde als eerste een klaveraas op. " + uitleg +
                   "je een hartenkaart hebt opgelegd, en harten is troef (zie de troefkaart links van mij)." + Doorgaan;
        // Hearts were led, so playing hearts is following suit and the reason is the highest heart
        // rather than trumping in. The count of 10 is also the last at which tricks are explained;
        // 'elfde slag' below is silent at 11.
        QTest::newRow("eigen slag, hoogste troef") << "slag naar hoogste" << Slag(3, {"h10", "h2", "h12", "k2"}, 1, 10)
            << "Truus legde als eerste een hartentien op. " + uitleg + "je de hoogste harten had." + Doorgaan;
        QTest::newRow("eigen slag, hoogste gevolgd") << "slag naar hoogste" << Slag(4, {"s10", "s12", "k2", "r3"}, 1)
            << "Kees legde als eerste een schoppentien op. " + uitleg + "je de hoogste schoppen had." + Doorgaan;
        // The leader wins with r9 although k14 lies on the table: a higher card of another suit
        // that is not trump does not count.
        QTest::newRow("slag van de opkomer") << "slag naar hoogste" << Slag(3, {"r9", "r2", "r3", "k14"}, 3)
            << "Truus legde als eerste een ruitennegen op. Truus krijgt nu deze vier kaarten, omdat niemand een "
               "hogere ruitenkaart had." + Doorgaan;
        QTest::newRow("slag van een ander, ingetroefd") << "slag naar hoogste" << Slag(1, {"k9", "h3", "k3", "k14"}, 2)
            << "Je legde als eerste een klavernegen op. Henk krijgt nu deze vier kaarten, omdat deze speler een "
               "hartenkaart heeft opgelegd, en harten is troef (zie de troefkaart links van mij)." + Doorgaan;
        QTest::newRow("slag van een ander, hoogste") << "slag naar hoogste" << Slag(1, {"k9", "k13", "k3", "k14"}, 4)
            << "Je legde als eerste een klavernegen op. Kees krijgt nu deze vier kaarten, omdat deze speler de "
               "hoogste klaver had." + Doorgaan;
        QTest::newRow("elfde slag") << "slag naar hoogste" << Slag(1, {"s14", "s2", "s3", "s4"}, 1, 11) << "";

        // `slagen` is the winner's own number of tricks and picks between 'een slag' and 'een slag
        // erbij'; `teller` decides whether she speaks at all.
        auto erbij = [](int winnaar, int slagen, int teller) {
            return Teller(teller, [=](SpelStaat& st) {
                st.SlagWinnaar = static_cast<int16_t>(winnaar);
                st.Spelers[winnaar].Slagen = static_cast<int16_t>(slagen);
            });
        };
        QTest::newRow("eerste slag erbij") << "slag erbij" << erbij(1, 1, 1) << "Je hebt nu een slag. Klik op 'Doorgaan'.";
        QTest::newRow("slag erbij, ander") << "slag erbij" << erbij(3, 2, 3)
                                           << "Truus heeft nu een slag erbij. Klik op 'Doorgaan'.";
        QTest::newRow("slag erbij, eigen tweede") << "slag erbij" << erbij(1, 2, 2)
                                                  << "Je hebt nu een slag erbij. Klik op 'Doorgaan'.";
        // Silent because the count is 4, though this is the player's first trick: the limit of
        // three goes by tricks played with help, not by tricks won.
        QTest::newRow("vierde slag erbij") << "slag erbij" << erbij(2, 1, 4) << "";

        auto score = [](int bod, int slagen, int teller) {
            return Teller(teller, [=](SpelStaat& st) {
                st.Spelers[1].Voorspelling = static_cast<int16_t>(bod);
                st.Spelers[1].Slagen = static_cast<int16_t>(slagen);
                st.opties.PuntenPerSlag = 2; // the words name the standard points all the same
            });
        };
        // A bid of 1 that is made gives 1 + 10 = 11. At a count of 2 the score block is pointed
        // out as well; at 4, in the next row, that sentence is gone.
        QTest::newRow("score gehaald, met scoreblok") << "score" << score(1, 1, 2)
            << "Je had 1 slag voorspeld en ook gekregen. Nu krijg je 11 ( = 1 + 10) punten erbij. De score wordt op het "
               "scoreblok boven mij bijgehouden. Klik op 'Doorgaan'.";
        QTest::newRow("score gehaald") << "score" << score(0, 0, 4)
            << "Je had 0 slagen voorspeld en ook gekregen. Nu krijg je 10 ( = 0 + 10) punten erbij. Klik op 'Doorgaan'.";
        // The last count at which the score is still explained; 6 is silent in the next row.
        QTest::newRow("score mis") << "score" << score(3, 1, 5)
            << "Je had 3 slagen voorspeld, maar dat is niet gelukt: je hebt er 1 gehaald. Geen punten erbij. Klik op "
               "'Doorgaan'.";
        QTest::newRow("score na vijf slagen") << "score" << score(1, 1, 6) << "";
        QTest::newRow("hoofdletters tellen niet") << "Slag Erbij" << erbij(1, 1, 1)
                                                  << "Je hebt nu een slag. Klik op 'Doorgaan'.";
        // The beginning of two real names, but no moment itself: only a whole name may match.
        QTest::newRow("onbekend") << "slag" << Teller(1) << "";
    }

    void teksten()
    {
        QFETCH(QString, sleutel);
        QFETCH(Opzet, opzet);
        QFETCH(QString, tekst);
        for (int p = 1; p <= 4; ++p)
            s.Spelers[p].Naam = StandaardNamen[p];
        opzet(s);
        // A marker. When a row expects nothing, finding it untouched proves that she did not even
        // store a new instruction, which an empty screen alone would not show.
        v->HulpTekst = "Vorige.";
        // A moment is named without regard to capitals; a name that is no
        // moment reaches her not at all.
        if (const auto moment = HulpMomentVoorNaam(sleutel.toLower().toStdString()))
            v->ZegHulp(*moment);
        if (tekst.isEmpty()) {
            QCOMPARE(v->HulpTekst, std::string("Vorige."));
            QVERIFY(scherm.getoond.empty());
            return;
        }
        QCOMPARE(QString::fromStdString(v->HulpTekst), tekst);
        QCOMPARE(QString::fromStdString(scherm.Laatste()), tekst);
        const bool wacht = tekst.endsWith(Doorgaan);
        QCOMPARE(v->HulpToonDoorgaanknop, wacht);
        QCOMPARE(scherm.getoond.back().isHulp, true);
        QCOMPARE(scherm.getoond.back().toonDoorgaan, wacht);
        // One answer from the default step must be enough: a second wait, or a wait for a text
        // that does not ask for it, fails here.
        QCOMPARE(scherm.wachten, wacht ? 1 : 0);
        QCOMPARE(scherm.nietBeeindigd, 0);
        QCOMPARE(v->WachtOpDoorgaan(), false);
    }

    // From the second trick with help on she advises the rounded
    // expectation of his hand.
    void advies()
    {
        // The setup is applied at once here instead of being kept for a data row.
        AanZet({"h14", "h13", "s14", "k2", "r3"}, 1, {}, 5)(s);
        s.HulpSlagen = 2;
        const float verwachting = VerwachtAantalSlagen(s, 1);
        // The game notes the expectation before she is asked to speak.
        s.Spelers[1].Verwachting = verwachting;
        v->ZegHulp(HulpMoment::Voorspellen);
        QCOMPARE(v->HulpTekst, "Je moet nu het aantal slagen voorspellen. Klik op een cijferknop. Mijn advies: kies " +
                                   std::to_string(RondAf(verwachting)) + ".");
        // Guards the choice of hand: two high trumps and an ace must give an advice of at least 2,
        // so the comparison above cannot pass on an expectation left at zero.
        QVERIFY(RondAf(verwachting) >= 2);
    }

    // Without help the instruction is kept, not shown; switching help on
    // shows it then, and waits again when it asks for "Doorgaan".
    void bewaardZonderHulp()
    {
        s.opties.Spelhulp = false;
        s.Spelers[1].Voorspelling = 2;
        v->ZegHulp(HulpMoment::Voorspeld);
        QVERIFY(scherm.getoond.empty());
        QCOMPARE(scherm.wachten, 0);
        // rfind with position 0 tests only the start of the text.
        QVERIFY(v->HulpTekst.rfind("Je hebt 2 slagen voorspeld.", 0) == 0);

        s.opties.Spelhulp = true;
        // At 7 this kind would no longer speak, so what appears next is the instruction kept from
        // before. It also makes the return to 1 visible: switching help on starts the lessons
        // afresh.
        s.HulpSlagen = 7;
        v->SpelhulpAanUit(s.HulpSlagen);
        QCOMPARE(s.HulpSlagen, 1);
        QCOMPARE(scherm.getoond.size(), size_t{1});
        QCOMPARE(scherm.Laatste(), v->HulpTekst);
        QCOMPARE(scherm.wachten, 1);
    }

    void pijltje()
    {
        v->ZegHulp(HulpMoment::Voorspellen);
        QVERIFY(v->ToonPijltje());
        // It only blinks once the instruction is up; it is not shown at once.
        QCOMPARE(scherm.pijltje, false);
        QCOMPARE(scherm.knipperen, 1);

        // The bid: bubble and arrow go.
        v->VerbergPraatwolkje(true);
        QCOMPARE(v->ToonPijltje(), false);
        QCOMPARE(scherm.zichtbaar, false);

        // Unlike the request for a bid above, this shows the arrow on the screen at once. Hiding
        // the bubble with false then leaves the arrow standing, where true took it away.
        v->ZetToonPijltje(true);
        QCOMPARE(scherm.pijltje, true);
        v->VerbergPraatwolkje(false);
        QCOMPARE(scherm.pijltje, true);
    }

    void hulpUitTijdensWacht_data()
    {
        QTest::addColumn<bool>("commentaar");
        QTest::newRow("commentaar aan") << true;
        QTest::newRow("commentaar uit") << false;
    }

    void hulpUitTijdensWacht()
    {
        QFETCH(bool, commentaar);
        s.opties.Commentaar = commentaar;
        s.Spelers[1].Voorspelling = 1;
        // The arrow is put up first, so that finding it gone afterwards means something.
        v->ZetToonPijltje(true);
        // Runs inside the ZegHulp call below, before it returns, as a click on the help button
        // during the wait would.
        scherm.tijdensWacht.push_back([this] {
            QCOMPARE(v->WachtOpDoorgaan(), true);
            s.opties.Spelhulp = false;
            v->SpelhulpAanUit(s.HulpSlagen);
        });
        // The highest count at which this instruction is still shown, and not 1, so the reset
        // checked below can be seen.
        s.HulpSlagen = 2;
        v->ZegHulp(HulpMoment::Voorspeld);

        // The step never called Doorgaan, so switching help off must itself have ended the wait;
        // in a window it would otherwise hang.
        QCOMPARE(scherm.nietBeeindigd, 0);
        QCOMPARE(v->WachtOpDoorgaan(), false);
        QCOMPARE(s.HulpSlagen, 1);
        QCOMPARE(scherm.pijltje, false);
        // With remarks on, her goodbye replaces the instruction and stays up. With remarks off,
        // the instruction remains the only bubble ever shown, and it is taken away.
        if (commentaar) {
            QCOMPARE(scherm.Laatste(), std::string("Ik zal je niet meer helpen. Hulp kun je altijd weer inschakelen "
                                                   "door op de knop Help te klikken."));
            QCOMPARE(scherm.zichtbaar, true);
        } else {
            QCOMPARE(scherm.getoond.size(), size_t{1});
            QCOMPARE(scherm.zichtbaar, false);
        }
    }

    void doorgaan()
    {
        // A step of its own instead of the default one, to look at the state in the middle of the
        // wait before ending it.
        scherm.tijdensWacht.push_back([this] {
            QCOMPARE(v->WachtOpDoorgaan(), true);
            QCOMPARE(scherm.zichtbaar, true);
            v->Doorgaan();
        });
        v->ZegHulp(HulpMoment::Welkom);
        QCOMPARE(scherm.wachten, 1);
        QCOMPARE(scherm.nietBeeindigd, 0);
        QCOMPARE(v->WachtOpDoorgaan(), false);
        QCOMPARE(scherm.zichtbaar, false);
        // Both ways of removing a bubble clear `zichtbaar`, so only the log tells that Doorgaan
        // closes it through WegPraatwolkje.
        QCOMPARE(scherm.volgorde.back(), std::string("weg"));
    }

    // A new game while an instruction waits: the old wait ends, the new
    // game's own wait inside it runs its course, and when the old one
    // finally returns it leaves the new game's state alone.
    void afgebrokenMetGenesteWacht()
    {
        s.Spelers[1].Voorspelling = 0;
        scherm.tijdensWacht.push_back([this] {
            // On this screen ending a wait sets `open` to 0, so the outer wait counts as ended
            // while its step is still running.
            v->BreekWachtAf();
            QCOMPARE(v->WachtOpDoorgaan(), false);
            QCOMPARE(scherm.zichtbaar, false);

            bool doorgegaan = false;
            // The screen took the running step off the queue before calling it, so this one is
            // first in line for the inner wait. Holding `doorgegaan` by reference is sound because
            // ZegHulp returns only after that wait.
            scherm.tijdensWacht.push_back([this, &doorgegaan] {
                QCOMPARE(v->WachtOpDoorgaan(), true);
                doorgegaan = true;
                v->Doorgaan();
            });
            v->ZegHulp(HulpMoment::Welkom);
            // Without this the checks inside the inner step could be skipped unnoticed, had the
            // welcome not waited.
            QVERIFY(doorgegaan);

            // The inner wait ended by its own button; then the new game asks
            // for a card, without waiting.
            AanZet({"h12", "k3"}, 1, {}, 2)(s);
            v->ZegHulp(HulpMoment::KiesEenKaart);
        });
        v->ZegHulp(HulpMoment::Voorspeld);

        // The outer and the inner wait; the request for a card adds none.
        QCOMPARE(scherm.wachten, 2);
        QCOMPARE(scherm.nietBeeindigd, 0);
        QCOMPARE(v->WachtOpDoorgaan(), false);
        // The outer ZegHulp returns last. Had it tidied up as after an ordinary wait, the new
        // game's request for a card would be gone from the screen.
        QCOMPARE(scherm.zichtbaar, true);
        QVERIFY(scherm.Laatste().rfind("Je moet nu uitkomen", 0) == 0);
    }

    void nieuwSpelZonderWacht()
    {
        // With no wait open there is nothing to break off, and a remark that is showing must stay.
        v->CommentaarTekst = "Haha.";
        v->ToonPraatwolkje(false);
        v->BreekWachtAf();
        QCOMPARE(scherm.zichtbaar, true);
    }

    // A whole game with help on from the start: what she explains, and how
    // it fades with the tricks played.
    void heelSpelMetHulp()
    {
        // The order of the members matters: the game is built on the five before it, and the
        // hostess on the game and the generator. She and the game share that generator, so the
        // seed 11 fixes the whole run.
        struct HulpTafel {
            VlindaWeergave view;
            HiScoreLijst score;
            TelOpslag opslag;
            Willekeur rnd{Willekeur::VasteReeks(11)};
            ComputerSpeler spelers;
            Spel spel{view, score, opslag, rnd, spelers};
            clsVlinda vlinda{spel, rnd};
            NepScherm scherm;
        };
        auto t = std::make_unique<HulpTafel>();
        t->view.opnemen = false;
        t->view.vlinda = &t->vlinda;
        t->view.spel = &t->spel;
        t->view.scherm = &t->scherm;
        t->vlinda.ZetScherm(&t->scherm);
        // Each wait is answered at once, after checking that the game is not asking the human for
        // a bid or a card meanwhile.
        t->scherm.standaardWacht = [&t] {
            QCOMPARE(t->spel.toestand, Toestand::Geen);
            t->vlinda.Doorgaan();
        };
        Spel& spel = t->spel;
        for (int p = 1; p <= 4; ++p)
            spel.Spelers[p].Naam = StandaardNamen[p];
        spel.ZetKlok([] { return Datum{15, 12, 2026}; });
        spel.InitVars();
        spel.opties.Spelhulp = true;

        t->vlinda.SpelhulpAanUit(spel.HulpSlagen);
        // Asked of her directly and not through the view, so the welcome is on the screen's list
        // but not in hulpLog; the tally below therefore starts at 1.
        t->vlinda.ZegHulp(HulpMoment::Welkom);
        spel.NieuwSpel();
        while (!spel.SpelIsAfgelopen() && !spel.Gestopt()) {
            // The human follows the game's own advice, a bid or a card depending on `toestand`, so
            // the loop needs no choices of its own.
            const int advies = spel.BerekenAdvies();
            if (spel.toestand == Toestand::Voorspel)
                spel.VoorspeldMens(advies);
            else
                spel.KaartGekozenMens(advies);
        }
        QVERIFY(!spel.Gestopt());

        std::map<std::string, int> getoond, gevraagd;
        size_t vorige = 1; // the welcome
        int advies = 0, scoreblok = 0;
        for (const auto& h : t->view.hulpLog) {
            ++gevraagd[h.sleutel];
            // The number of bubbles did not grow, so this request was made but nothing was shown.
            if (h.getoond == vorige)
                continue;
            vorige = h.getoond;
            ++getoond[h.sleutel];
            const std::string& tekst = t->scherm.getoond[h.getoond - 1].tekst;
            if (h.sleutel == "voorspellen") {
                const bool metAdvies = tekst.find("Mijn advies") != std::string::npos;
                QCOMPARE(metAdvies, h.hulpSlagen > 1);
                advies += metAdvies;
            }
            if (h.sleutel == "score")
                scoreblok += tekst.find("scoreblok") != std::string::npos;
        }
        // One bid in each of the 19 rounds. Only the first comes at a count of 1, which leaves 18
        // with advice.
        QCOMPARE(gevraagd["voorspellen"], 19);
        QCOMPARE(getoond["voorspellen"], 19);
        QCOMPARE(advies, 18);
        // The first rounds have 1, 2 and 3 cards, so their bids come at counts 1, 2 and 4; only
        // the first two are within the limit.
        QCOMPARE(getoond["voorspeld"], 2);
        // Rounds of 1 up to 10 cards and back down to 1 make 55 + 45 = 100 tricks, with one card
        // from the human in each.
        QCOMPARE(gevraagd["kies een kaart"], 100);
        QCOMPARE(getoond["kies een kaart"], 100);
        QCOMPARE(gevraagd["slag naar hoogste"], 100);
        QCOMPARE(getoond["slag naar hoogste"], 10);
        QCOMPARE(getoond["slag erbij"], 3);
        // The rounds end after 1, 3 and 6 tricks, when the count stands at 2, 4 and 7: two within
        // the limit of 5, and only the first early enough to mention the score block.
        QCOMPARE(getoond["score"], 2);
        QCOMPARE(scoreblok, 1);
        // In order: the welcome, the bids made, the tricks explained, the tricks added and the
        // scores. Asking for a bid or a card does not wait, since the player's own move answers
        // it.
        QCOMPARE(t->scherm.wachten, 1 + 2 + 10 + 3 + 2);
        QCOMPARE(t->scherm.nietBeeindigd, 0);
        // Started at 1 and raised once for each of the 100 tricks.
        QCOMPARE(spel.HulpSlagen, 101);
        // While she teaches, she makes no remarks.
        for (const auto& w : t->scherm.getoond)
            QVERIFY(w.isHulp);
    }
};

// No application object is made: the screen here has no window, and its waits run their steps
// directly instead of in an event loop.
QTEST_APPLESS_MAIN(TstHulp)
#include "tst_hulp.moc"
