// SPDX-License-Identifier: GPL-3.0-or-later
// Vlinda's remarks: the candidates of every key under their conditions,
// when a remark is shown, the click remarks in order, the end-of-game
// verdict and its sound, the reseeding, the bubble's width and time, and
// her face between remarks.
#include "core/kaart.h"
#include "core/willekeur.h"
#include "hostess/nepscherm.h"
#include "hostess/vlinda.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace wippel;
using namespace wippel::test;

namespace {

using Opzet = std::function<void(SpelStaat&, clsVlinda&)>;

// These lists are compared element by element, so their order is part of the test: it is the order
// in which she collects her candidates, and GekozenTekst is a position in that order. A remark
// added in the middle shifts the choice made for a given seed.
const QStringList TeVeelAltijd = {"Je hebt er te veel!", "Foute boel.", "Pech.", "Dat zijn er te veel.",
                                  "Wat doe je nu?", "Niet goed.", "Mis.", "Jammer."};
const QStringList TeWeinigAltijd = {"Dat is niet leuk.", "Jammer.", "Mis.", "Pech."};
const QStringList Gelijk = {"Zie je wel.", "Ik heb altijd gelijk.", "Haha.", "Dat dacht ik al.", "Eigen schuld."};
// The same five remarks as Gelijk, but with "Haha." and "Dat dacht ik al." the other way round.
// The two lists can't be merged while the order is compared.
const QStringList GelijkTeWeinig = {"Zie je wel.", "Ik heb altijd gelijk.", "Dat dacht ik al.", "Haha.",
                                    "Eigen schuld."};
// For when the outcome contradicts what she said about the bid: too many tricks after calling it
// too high, or too few after calling it too low.
const QStringList Vreemd = {"Vreemd.", "Dat is gek.", "Dat had ik niet gedacht."};
const QStringList Slecht = {"Het gaat erg slecht.", "Jij bent hier niet goed in.", "Het gaat niet best."};
const QStringList GoedAltijd = {"Alweer goed.", "Zo hoort het.", "Zo moet dat.", "Ga zo door.", "Oké.", "Goed."};
const QStringList GoedBezig = {"Het gaat erg goed.", "Jij bent hier goed in.", "Fabuleus."};
const QStringList Geluk = {"Je had geluk.", "Wat een toeval.", "Dat had ik niet verwacht."};

// Sets the round, the human's total and her earlier verdict on his bid: 0 when she said nothing, 1
// when she called it too low, 2 when she called it too high. The verdict lives in the hostess and
// not in the game state, so the set-up needs both.
Opzet Stand(int ronde, int totaal, int voorspelling = 0)
{
    return [=](SpelStaat& s, clsVlinda& v) {
        s.RondeNr = static_cast<int16_t>(ronde);
        s.Spelers[1].Totaal = static_cast<int16_t>(totaal);
        v.Voorspelling = voorspelling;
    };
}

// Decodes UTF-8, so that an accented letter such as the one in "Oké." is a single character when
// compared.
QString Q(const std::string& tekst)
{
    return QString::fromStdString(tekst);
}

} // namespace

Q_DECLARE_METATYPE(Opzet)

class TstOpmerkingen : public QObject {
    Q_OBJECT

    SpelStaat s;
    std::unique_ptr<Willekeur> rnd;
    std::unique_ptr<clsVlinda> v;
    NepScherm scherm;

    // Reads back what the last remark collected. Her texts are numbered from 1, while the
    // resulting list counts from 0, hence the minus 1 where kandidaten() looks up the chosen one.
    QStringList Kandidaten() const
    {
        QStringList lijst;
        for (int i = 1; i <= v->AantalTeksten(); ++i)
            lijst << Q(v->Teksten(i));
        return lijst;
    }

private slots:
    void init()
    {
        s = SpelStaat{};
        s.opties.Spelhulp = false;
        s.RondeNr = 1;
        // The leader's card and the trump supply the suits that she names: "Kies een ruiten" for
        // following suit and "Kies een harten" for trumping in.
        s.Opkomer = 2;
        s.OpTafel[2] = {5, Ruiten};
        s.Troef = Harten;
        // terugblikAanbod() builds a second generator with this same seed 7 and compares the two,
        // so the numbers have to be changed together.
        rnd = std::make_unique<Willekeur>(Willekeur::VasteReeks(7));
        v = std::make_unique<clsVlinda>(s, *rnd);
        scherm = NepScherm{};
        v->ZetScherm(&scherm);
        // A fixed hour, as one of the click remarks greets by the time of day; klikVolgorde()
        // counts on "Goedemorgen.".
        v->ZetUur([] { return 10; });
    }

    // Each row gives an event's name, a set-up and the full list of candidates in order. The rows
    // come in near pairs around a condition, so that a shifted limit or a dropped condition makes
    // one of them fail.
    void kandidaten_data()
    {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<Opzet>("opzet");
        QTest::addColumn<QStringList>("verwacht");

        QTest::newRow("weinig voorspeld") << "weinig voorspeld" << Stand(1, 0)
            << QStringList{"Lijkt mij een beetje weinig.", "Ik zou meer voorspellen.", "Dat is te weinig.",
                           "Dat kan niet goed gaan.", "Je krijgt er meer.", "Pessimist.", "Dat gaat fout.",
                           "Je bent te voorzichtig."};
        QTest::newRow("veel voorspeld") << "veel voorspeld" << Stand(1, 0)
            << QStringList{"Dat lukt niet.", "Dat lijkt mij een beetje veel.", "Dat is te veel.", "Dat wordt moeilijk.",
                           "Dat lukt vast niet.", "Je bent een optimist.", "Ja ja.", "Dat moet ik nog zien.",
                           "Het zal mij benieuwen.", "Dat is behoorlijk veel."};

        QTest::newRow("te veel, niets gezegd") << "te veel" << Stand(5, 40) << TeVeelAltijd;
        QTest::newRow("te veel, bod te laag genoemd") << "te veel" << Stand(5, 40, 1) << TeVeelAltijd + Gelijk;
        QTest::newRow("te veel, bod te hoog genoemd") << "te veel" << Stand(5, 40, 2) << TeVeelAltijd + Vreemd;
        // Two limits are held here. In round 3 a total of 9 counts as bad play and the 10 of the
        // next row does not; in round 2 even a total of 0 is too early to say so.
        QTest::newRow("te veel, te laag en slecht spel") << "te veel" << Stand(3, 9, 1)
                                                         << TeVeelAltijd + Gelijk + Slecht;
        QTest::newRow("te veel, net geen slecht spel") << "te veel" << Stand(3, 10) << TeVeelAltijd;
        QTest::newRow("te veel, slecht maar te vroeg") << "te veel" << Stand(2, 0) << TeVeelAltijd;

        QTest::newRow("te weinig, niets gezegd") << "te weinig" << Stand(5, 40) << TeWeinigAltijd;
        // With too few tricks the remarks on bad play come before those on being right; with too
        // many tricks it is the other way round.
        QTest::newRow("te weinig, alles") << "te weinig" << Stand(4, 12, 2)
                                          << TeWeinigAltijd + Slecht + GelijkTeWeinig;
        QTest::newRow("te weinig, bod te laag genoemd") << "te weinig" << Stand(4, 30, 1) << TeWeinigAltijd + Vreemd;

        QTest::newRow("goed, gewoon") << "goed" << Stand(7, 59) << GoedAltijd;
        // Praise for the whole game needs both conditions: round 7 with 60 points gets it, while
        // 59 points in round 7 and 60 points in round 6 do not.
        QTest::newRow("goed, goed bezig") << "goed" << Stand(7, 60) << GoedAltijd + GoedBezig;
        QTest::newRow("goed, goed bezig maar te vroeg") << "goed" << Stand(6, 60) << GoedAltijd;
        // A bid made good after she doubted it adds the remarks on luck. Both verdicts do so: 2
        // here and 1 in the next row.
        QTest::newRow("goed, getwijfeld") << "goed" << Stand(8, 100, 2) << GoedAltijd + GoedBezig + Geluk;
        QTest::newRow("goed, te laag genoemd") << "goed" << Stand(1, 0, 1) << GoedAltijd + Geluk;

        QTest::newRow("kleur bekennen") << "kleur bekennen" << Stand(1, 0)
            << QStringList{"Je moet kleur bekennen. Kies een ruiten.", "Hela hola.", "Daar trap ik niet in.",
                           "Opletten jij.", "Mafketel.", "Leuk geprobeerd.", "Niet valsspelen."};
        QTest::newRow("verplicht introeven") << "verplicht introeven" << Stand(1, 0)
                                             << QStringList{"Je moet introeven. Kies een harten."};
        QTest::newRow("hulp uit") << "hulp uit" << Stand(1, 0)
            << QStringList{"Ik zal je niet meer helpen. Hulp kun je altijd weer inschakelen door op de knop Help te "
                           "klikken."};

        // Sets the number of tricks still open, which is the bid she forbids. Only 1 takes the
        // singular "slag"; 0 and 4 both take "slagen".
        auto rondmaken = [](int over) {
            return Opzet([over](SpelStaat& st, clsVlinda&) { st.SlagenOver = static_cast<int16_t>(over); });
        };
        QTest::newRow("niet rondmaken, 1") << "niet rondmaken" << rondmaken(1)
            << QStringList{"Je mag niet rondmaken. Dit betekent dat je nu niet 1 slag mag voorspellen."};
        QTest::newRow("niet rondmaken, 0") << "niet rondmaken" << rondmaken(0)
            << QStringList{"Je mag niet rondmaken. Dit betekent dat je nu niet 0 slagen mag voorspellen."};
        QTest::newRow("niet rondmaken, 4") << "niet rondmaken" << rondmaken(4)
            << QStringList{"Je mag niet rondmaken. Dit betekent dat je nu niet 4 slagen mag voorspellen."};

        QTest::newRow("highscore") << "highscore"
            << Opzet([](SpelStaat& st, clsVlinda&) { st.Spelers[1].HiScorePlaats = 12; })
            << QStringList{"Gefeliciteerd, je hebt de 12e plaats in de highscore behaald!"};
        // Unlike the help moments in the other test, this name is looked up as it stands, so the
        // capital makes it unknown.
        QTest::newRow("onbekend") << "Te veel" << Stand(1, 0) << QStringList{};
    }

    void kandidaten()
    {
        QFETCH(QString, sleutel);
        QFETCH(Opzet, opzet);
        QFETCH(QStringList, verwacht);
        opzet(s, *v);
        const auto gebeurtenis = GebeurtenisVoorNaam(sleutel.toStdString());
        if (!gebeurtenis) {
            // Not an event of hers: nothing can make her say it.
            QVERIFY(verwacht.isEmpty());
            return;
        }
        v->Zeg(*gebeurtenis);
        QCOMPARE(Kandidaten(), verwacht);
        if (verwacht.isEmpty()) {
            QVERIFY(scherm.getoond.empty());
        } else {
            // The choice must lie within the list, and the bubble must show the very candidate
            // that the number points to. Which one it is stays open, so the test does not depend
            // on the seed.
            QVERIFY(v->GekozenTekst >= 1 && v->GekozenTekst <= verwacht.size());
            QCOMPARE(Q(scherm.Laatste()), verwacht[v->GekozenTekst - 1]);
        }
    }

    // After a missed bid: one fixed offer, only when remarks are on and she
    // is not explaining; it draws nothing, so the game's stream stays.
    void terugblikAanbod_data()
    {
        QTest::addColumn<bool>("commentaar");
        QTest::addColumn<bool>("spelhulp");
        QTest::addColumn<bool>("getoond");
        QTest::newRow("commentaar aan") << true << false << true;
        QTest::newRow("commentaar uit") << false << false << false;
        QTest::newRow("tijdens de hulp") << true << true << false;
    }

    void terugblikAanbod()
    {
        QFETCH(bool, commentaar);
        QFETCH(bool, spelhulp);
        QFETCH(bool, getoond);
        s.opties.Commentaar = commentaar;
        s.opties.Spelhulp = spelhulp;
        v->CommentaarTekst = "Pech.";
        // A twin of the generator made in init(). It is left alone while the offer is made, as the
        // yardstick for the last check.
        Willekeur zelfde(Willekeur::VasteReeks(7));

        v->BiedTerugblikAan(4);

        QCOMPARE(scherm.getoond.size(), getoond ? size_t{1} : size_t{0});
        if (getoond) {
            const NepScherm::Wolkje& w = scherm.getoond.back();
            QCOMPARE(Q(w.tekst), QStringLiteral("Dat ging niet goed. Zal ik uitzoeken of je het had kunnen halen?"));
            QVERIFY(!w.isHulp);
            QVERIFY(w.breedte >= clsVlinda::MinHulpBreedte); // room for the button
            // The offer stays up longer than an ordinary remark of the same length, by a fixed
            // extra time on top of the usual sum.
            QCOMPARE(w.spreektijd, clsVlinda::Spreektijd(w.tekst) + clsVlinda::AanbodExtraTijd);
        }
        // "Herhaal commentaar" keeps the last real remark.
        QCOMPARE(Q(v->CommentaarTekst), QStringLiteral("Pech."));
        // Both generators give their next number. Had the offer drawn or reseeded, the two would
        // have parted.
        QCOMPARE(rnd->Rnd(), zelfde.Rnd());
    }

    // The totals lie mostly at the edges of the bands: 49 and 50 differ, 79 and 80 differ, 129 and
    // 130 differ. Equal lists for 0 and 49, for 50 and 79 and for 220 and 290 show that a band is
    // one whole and that the top one is open upwards.
    void oordeel_data()
    {
        QTest::addColumn<int>("totaal");
        QTest::addColumn<QStringList>("verwacht");
        QTest::newRow("0") << 0 << QStringList{"Wat ben je slecht!", "Je kunt het niet."};
        QTest::newRow("49") << 49 << QStringList{"Wat ben je slecht!", "Je kunt het niet."};
        QTest::newRow("50") << 50 << QStringList{"Je moet nog flink oefenen.", "Slecht."};
        QTest::newRow("79") << 79 << QStringList{"Je moet nog flink oefenen.", "Slecht."};
        QTest::newRow("80") << 80 << QStringList{"Goed, voor een beginner.", "Beter je best doen."};
        QTest::newRow("99") << 99 << QStringList{"Een magere score.", "Matig gespeeld."};
        QTest::newRow("105") << 105 << QStringList{"Het kon erger.", "Het kan beter."};
        QTest::newRow("110") << 110 << QStringList{"Niet geweldig.", "Het kan beter."};
        QTest::newRow("129") << 129 << QStringList{"Redelijk goed gespeeld.", "Een aardige score."};
        QTest::newRow("130") << 130 << QStringList{"Goed gespeeld.", "Een goede score."};
        QTest::newRow("149") << 149 << QStringList{"Een mooie score.", "Een prima score."};
        QTest::newRow("150") << 150 << QStringList{"Je weet hoe dit spel gaat.", "Goed gespeeld."};
        QTest::newRow("169") << 169 << QStringList{"Heel goed gedaan.", "Zeer goed."};
        QTest::newRow("170") << 170 << QStringList{"Uitstekend gespeeld.", "Je bent hier goed in!"};
        QTest::newRow("189") << 189 << QStringList{"Je bent een expert.", "Uitmuntend."};
        QTest::newRow("190") << 190 << QStringList{"Excellent gespeeld.", "Bijzonder goed."};
        QTest::newRow("200") << 200 << QStringList{"Reden voor feest!", "Uitzonderlijk goed."};
        QTest::newRow("219") << 219 << QStringList{"Bel de krant!", "Fabuleus!"};
        QTest::newRow("220") << 220 << QStringList{"Een fabelachtige score.", "Niet te geloven!"};
        QTest::newRow("290") << 290 << QStringList{"Een fabelachtige score.", "Niet te geloven!"};
    }

    void oordeel()
    {
        QFETCH(int, totaal);
        QFETCH(QStringList, verwacht);
        s.Spelers[1].Totaal = static_cast<int16_t>(totaal);
        // The three endings share one set of verdicts: the total decides, not whether the game was
        // won. The names are dereferenced unchecked, so each of them has to be an existing event.
        for (const char* sleutel : {"afgelopen", "gewonnen", "ookgewonnen"}) {
            v->Zeg(*GebeurtenisVoorNaam(sleutel));
            QCOMPARE(Kandidaten(), verwacht);
        }
    }

    // Any other scoring gets the plain farewells, whatever the total.
    void oordeelAndereTelling_data()
    {
        // Each row departs from the standard scoring in a single option, so either one by itself
        // must be enough to drop the verdicts.
        QTest::addColumn<bool>("foutNul");
        QTest::addColumn<int>("puntenPerSlag");
        QTest::newRow("fout geeft strafpunten") << false << 1;
        QTest::newRow("twee punten per slag") << true << 2;
    }

    void oordeelAndereTelling()
    {
        QFETCH(bool, foutNul);
        QFETCH(int, puntenPerSlag);
        s.opties.FoutVoorspeldNulPunten = foutNul;
        s.opties.PuntenPerSlag = static_cast<int16_t>(puntenPerSlag);
        // Under the standard scoring this total would give "Reden voor feest!", so plain farewells
        // here can only come from the changed option.
        s.Spelers[1].Totaal = 200;
        v->Zeg(Gebeurtenis::Gewonnen);
        QCOMPARE(Kandidaten(), (QStringList{"Dat was het dan alweer.", "Het spel is uit.", "Het spel is afgelopen.",
                                            "Zo, dat was leuk."}));
    }

    // The rows run down the order of precedence: a place in the highscore beats a win, then come
    // winning alone, sharing first place and losing. The third place in rangen is not the human's;
    // his rank is the first of the four.
    void afloop_data()
    {
        QTest::addColumn<int>("hiScorePlaats");
        QTest::addColumn<QList<int>>("rangen");
        QTest::addColumn<int>("totaal");
        QTest::addColumn<bool>("standaard");
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("geluid");

        QTest::newRow("highscore gaat voor winst") << 4 << QList<int>{1, 2, 3, 4} << 150 << true << "highscore"
                                                   << "Zeer goed gespeeld";
        QTest::newRow("alleen gewonnen") << 0 << QList<int>{1, 2, 3, 4} << 120 << true << "gewonnen"
                                         << "Zeer goed gespeeld";
        QTest::newRow("gedeeld eerste") << 0 << QList<int>{1, 3, 1, 4} << 120 << true << "ookgewonnen"
                                        << "Goed gespeeld";
        // For a loser the total alone picks the sound: from 190 "Zeer goed gespeeld", from 180 to
        // 189 "Goed gespeeld", and at 179 none.
        QTest::newRow("verloren met 190") << 0 << QList<int>{2, 1, 3, 4} << 190 << true << "afgelopen"
                                          << "Zeer goed gespeeld";
        QTest::newRow("verloren met 189") << 0 << QList<int>{2, 1, 3, 4} << 189 << true << "afgelopen"
                                          << "Goed gespeeld";
        QTest::newRow("verloren met 180") << 0 << QList<int>{2, 1, 3, 4} << 180 << true << "afgelopen"
                                          << "Goed gespeeld";
        QTest::newRow("verloren met 179") << 0 << QList<int>{2, 1, 3, 4} << 179 << true << "afgelopen" << "";
        // Under another scoring a total says nothing about the quality of play, so even 200 gives
        // no sound to a loser.
        QTest::newRow("verloren met 200, andere telling") << 0 << QList<int>{2, 1, 3, 4} << 200 << false
                                                          << "afgelopen" << "";
    }

    void afloop()
    {
        QFETCH(int, hiScorePlaats);
        QFETCH(QList<int>, rangen);
        QFETCH(int, totaal);
        QFETCH(bool, standaard);
        QFETCH(QString, sleutel);
        QFETCH(QString, geluid);
        s.Spelers[1].HiScorePlaats = static_cast<int16_t>(hiScorePlaats);
        // Players are numbered from 1 and the list from 0, so the first rank goes to the human.
        for (int p = 1; p <= 4; ++p)
            s.Spelers[p].Rang = static_cast<int16_t>(rangen[p - 1]);
        s.Spelers[1].Totaal = static_cast<int16_t>(totaal);
        // Two points a trick is enough to make the scoring non-standard, as in
        // oordeelAndereTelling().
        s.opties.PuntenPerSlag = standaard ? 1 : 2;

        // Only works out the outcome; it shows and plays nothing. The log compared below would
        // otherwise hold more than what AfgelopenCommentaar() does.
        const clsVlinda::Afloop afloop = v->AfgelopenOordeel();
        QCOMPARE(Q(std::string(Naam(afloop.gebeurtenis))), sleutel);
        QCOMPARE(Q(afloop.geluid), geluid);

        // The sound comes before the words, and only when there is one.
        v->AfgelopenCommentaar();
        const std::vector<std::string> verwacht = geluid.isEmpty() ? std::vector<std::string>{"wolkje"}
                                                                   : std::vector<std::string>{"geluid", "wolkje"};
        QCOMPARE(scherm.volgorde, verwacht);
        // One fixed sentence for the highscore, two verdicts under the standard scoring, and four
        // farewells under any other.
        QCOMPARE(Kandidaten().size(), sleutel == "highscore" ? 1 : standaard ? 2 : 4);
    }

    // Two switches with different reach: turning remarks off silences her comments on the game but
    // not her answers to clicks, while help being on silences both.
    void wanneerGetoond_data()
    {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<bool>("commentaar");
        QTest::addColumn<bool>("spelhulp");
        QTest::addColumn<bool>("getoond");

        QTest::newRow("opmerking") << "te veel" << true << false << true;
        QTest::newRow("opmerking, commentaar uit") << "te veel" << false << false << false;
        QTest::newRow("hulp uit, commentaar uit") << "hulp uit" << false << false << false;
        QTest::newRow("oordeel, commentaar uit") << "afgelopen" << false << false << false;
        QTest::newRow("klik, commentaar uit") << "klik" << false << false << true;
        QTest::newRow("opmerking tijdens hulp") << "goed" << true << true << false;
        QTest::newRow("klik tijdens hulp") << "klik" << true << true << false;
    }

    void wanneerGetoond()
    {
        QFETCH(QString, sleutel);
        QFETCH(bool, commentaar);
        QFETCH(bool, spelhulp);
        QFETCH(bool, getoond);
        v->CommentaarTekst = "Eerder gezegd.";
        s.opties.Commentaar = commentaar;
        s.opties.Spelhulp = spelhulp;
        v->Zeg(*GebeurtenisVoorNaam(sleutel.toStdString()));
        // A remark is chosen even when it is not shown, so the choice says nothing about
        // visibility.
        QVERIFY(v->GekozenTekst >= 1);
        QCOMPARE(scherm.getoond.size(), size_t{getoond ? 1u : 0u});
        if (getoond) {
            // The stored remark follows what was really shown. A suppressed one leaves the earlier
            // text in place, so repeating gives the player something he has seen.
            QCOMPARE(v->CommentaarTekst, v->Teksten(v->GekozenTekst));
            QCOMPARE(scherm.getoond[0].isHulp, false);
            QCOMPARE(scherm.getoond[0].toonDoorgaan, false);
        } else {
            QCOMPARE(v->CommentaarTekst, std::string("Eerder gezegd."));
        }
    }

    // Click remarks are not drawn by chance but follow a fixed order. The list runs through all 23
    // and then two more, so the last two entries prove that it starts again at "Hallo!".
    void klikVolgorde()
    {
        const QStringList verwacht = {
            "Hallo!", "Hoe gaat het ermee?", "Hoe maak je het?", "Goedemorgen.", "Wat kan ik voor je betekenen?",
            "Ja zeg het maar.", "Wat is er nou?", "Ga eens ergens anders op klikken.", "Hou eens op zeg.",
            "Ga nou maar kaarten.", "Heb je niks beters te doen?",
            "Ik zit toch ook niet de hele tijd in jouw gezicht te klikken?", "Je zit mijn tijd te verdoen.",
            "Ik zit hier ook niet voor mijn lol!",
            "Denk je dat het leuk is om de hele tijd maar in een hoekje te zitten?", "Nee dat is niet leuk.",
            "Daar is helemaal niks aan.", "Dus doe ons allebei een plezier en ga kaarten.", "Hup",
            "Ik begin er genoeg van te krijgen.", "Hou op!", "Ik word boos!", "GRRRRRRRR!!!", "Hallo!",
            "Hoe gaat het ermee?"};
        QStringList gezegd;
        for (int i = 0; i < verwacht.size(); ++i) {
            // Clicks while help is on move on without a word.
            s.opties.Spelhulp = i == 5;
            v->Zeg(Gebeurtenis::Klik);
            // The whole series is loaded at each click; only the chosen number moves on.
            QCOMPARE(v->AantalTeksten(), clsVlinda::AantalKlikTeksten);
            gezegd << Q(v->Teksten(v->GekozenTekst));
        }
        QCOMPARE(gezegd, verwacht);
        // One fewer than the number of clicks: 25 clicks give 24 bubbles.
        QCOMPARE(scherm.getoond.size(), static_cast<size_t>(verwacht.size() - 1));
    }

    // Both ends of each part of the day are tested: night from 0 to 4, morning from 5 to 11,
    // afternoon from 12 to 17 and evening from 18 to 23.
    void groetNaarHetUur_data()
    {
        QTest::addColumn<int>("uur");
        QTest::addColumn<QString>("groet");
        QTest::newRow("0") << 0 << "Goedenacht.";
        QTest::newRow("4") << 4 << "Goedenacht.";
        QTest::newRow("5") << 5 << "Goedemorgen.";
        QTest::newRow("11") << 11 << "Goedemorgen.";
        QTest::newRow("12") << 12 << "Goedemiddag.";
        QTest::newRow("17") << 17 << "Goedemiddag.";
        QTest::newRow("18") << 18 << "Goedenavond.";
        QTest::newRow("23") << 23 << "Goedenavond.";
    }

    void groetNaarHetUur()
    {
        QFETCH(int, uur);
        QFETCH(QString, groet);
        v->ZetUur([uur] { return uur; });
        v->Zeg(Gebeurtenis::Klik);
        // The greeting is the fourth click remark. It can be read after the first click, because
        // the whole series is loaded although "Hallo!" is the one being said.
        QCOMPARE(Q(v->Teksten(4)), groet);
    }

    // Every remark starts from a fresh seed: what was drawn before does not
    // change her choice.
    void herzaait()
    {
        int zaden = 0;
        // The generator asks this function for a seed, so counting its calls counts the seedings.
        // As it keeps returning 42, each seeding starts the same stream.
        Willekeur vast([&zaden] {
            ++zaden;
            return uint64_t{42};
        });
        clsVlinda vlinda(s, vast);
        vlinda.ZetScherm(&scherm);
        QCOMPARE(zaden, 1);
        vlinda.Zeg(Gebeurtenis::VeelVoorspeld);
        QCOMPARE(zaden, 2);
        const int eerste = vlinda.GekozenTekst;
        // Moves the stream on. Without a new seed the next choice would be made from a later point
        // and could differ.
        for (int i = 0; i < 17; ++i)
            vast.Rnd();
        vlinda.Zeg(Gebeurtenis::VeelVoorspeld);
        QCOMPARE(zaden, 3);
        QCOMPARE(static_cast<int>(vlinda.GekozenTekst), eerste);
        // A click seeds too, although its remark goes by order and not by chance.
        vlinda.Zeg(Gebeurtenis::Klik);
        QCOMPARE(zaden, 4);
    }

    // Up to 40 characters the width is 600 plus 50 for each: 1 gives 650 and 40 gives 2600. From
    // 41 on it is a fixed 2400, so a longer text gets a narrower bubble. Help has a minimum of
    // 1455: 17 characters would give 1450 and are raised, 18 give 1500.
    void breedteEnTijd_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("isHulp");
        QTest::addColumn<int>("breedte");

        QTest::newRow("een teken") << "!" << false << 650;
        QTest::newRow("40 tekens") << QString(40, 'a') << false << 2600;
        QTest::newRow("41 tekens") << QString(41, 'a') << false << 2400;
        // Four characters but five bytes in UTF-8. Counting bytes would give 850 in place of 800.
        QTest::newRow("letters met accent tellen als een") << "Oké." << false << 800;
        QTest::newRow("korte hulp") << "a" << true << 1455;
        QTest::newRow("hulp van 17") << QString(17, 'a') << true << 1455;
        QTest::newRow("hulp van 18") << QString(18, 'a') << true << 1500;
        QTest::newRow("lange hulp") << QString(90, 'a') << true << 2400;
    }

    void breedteEnTijd()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, isHulp);
        QFETCH(int, breedte);
        const std::string t = tekst.toStdString();
        QCOMPARE(clsVlinda::PraatwolkjeBreedte(t, isHulp), breedte);

        // She keeps help and remarks in separate texts, and ToonPraatwolkje() picks one by its
        // argument, so only the matching one is filled.
        if (isHulp)
            v->HulpTekst = t;
        else
            v->CommentaarTekst = t;
        v->ToonPraatwolkje(isHulp);
        QCOMPARE(scherm.getoond.size(), size_t{1});
        QCOMPARE(scherm.getoond[0].tekst, t);
        QCOMPARE(scherm.getoond[0].breedte, breedte);
        // A remark goes after 2.4 s and 80 ms a character; help stays.
        QCOMPARE(scherm.getoond[0].spreektijd, isHulp ? 0 : 2400 + 80 * static_cast<int>(tekst.size()));
    }

    // The first number picks the picture, with limits at 0.01, 0.25 and 0.88; rows just below and
    // on each limit fix the side it belongs to. The second sets the time, but only for 300 and
    // 301: 1000 plus 1500 times the number, cut to a whole. So 0.5 gives 1750, and 0.999 gives
    // 2498 from 2498.5.
    void gezicht_data()
    {
        QTest::addColumn<double>("kans");
        QTest::addColumn<double>("duur");
        QTest::addColumn<int>("plaatje");
        QTest::addColumn<int>("interval");

        QTest::newRow("andere pose") << 0.0 << 0.5 << 303 << 2000;
        QTest::newRow("andere pose, bovenkant") << 0.0099 << 0.5 << 303 << 2000;
        QTest::newRow("knipperen") << 0.01 << 0.5 << 302 << 150;
        QTest::newRow("knipperen, bovenkant") << 0.2499 << 0.5 << 302 << 150;
        QTest::newRow("kijkt links") << 0.25 << 0.0 << 300 << 1000;
        QTest::newRow("kijkt links, bovenkant") << 0.8799 << 0.999 << 300 << 2498;
        QTest::newRow("kijkt rechts") << 0.88 << 0.5 << 301 << 1750;
        QTest::newRow("kijkt rechts, bovenkant") << 0.9999 << 0.1 << 301 << 1150;
    }

    void gezicht()
    {
        QFETCH(double, kans);
        QFETCH(double, duur);
        QFETCH(int, plaatje);
        QFETCH(int, interval);
        // Both numbers are passed in, so the mapping is tested without a generator; the next test
        // covers the drawing.
        const Gezicht g = clsVlinda::GezichtVoor(kans, duur);
        QCOMPARE(g.plaatje, plaatje);
        QCOMPARE(g.interval, interval);
    }

    // Drawn from the game's generator, the faces keep to their pictures
    // and intervals.
    void gezichtUitGenerator()
    {
        QSet<int> plaatjes;
        // The rarest picture has a chance of 1 in 100, so about 20 are to be expected in 2000
        // draws. As the seed is fixed in init(), the outcome is the same at each run.
        for (int i = 0; i < 2000; ++i) {
            const Gezicht g = v->KiesGezicht();
            plaatjes.insert(g.plaatje);
            switch (g.plaatje) {
            case 303: QCOMPARE(g.interval, 2000); break;
            case 302: QCOMPARE(g.interval, 150); break;
            case 300:
            // The upper limit is exclusive, as the drawn number stays below 1.
            case 301: QVERIFY(g.interval >= 1000 && g.interval < 2500); break;
            default: QFAIL("onbekend gezicht");
            }
        }
        // Requires that all four pictures turned up; the switch above only rules out others.
        QCOMPARE(plaatjes, (QSet<int>{300, 301, 302, 303}));
    }
};

// Runs without an application object: the hour, the seed and the screen are all supplied by the
// tests, so no event loop or window is involved.
QTEST_APPLESS_MAIN(TstOpmerkingen)
#include "tst_opmerkingen.moc"
