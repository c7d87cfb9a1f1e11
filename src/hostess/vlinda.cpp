// SPDX-License-Identifier: GPL-3.0-or-later
// Vlinda's remarks and verdict, her bubble, her face between remarks, and
// the wait for "Doorgaan".
#include "vlinda.h"

#include "core/kaart.h"
#include "core/willekeur.h"
#include "kaartwoorden.h"
#include "taal/tekst.h"

#include <ctime>

namespace wippel {

namespace {

// Chooses what Vlinda says at an event of the game and hands the sentence to the screen with a
// width and a speaking time. Zeg lets VulTeksten fill teksten_, picks one of them and shows it
// through ToonPraatwolkje; the end of a game comes in through AfgelopenCommentaar, which adds a
// sound. A help text with "Doorgaan" makes ToonPraatwolkje wait, until Doorgaan, BreekWachtAf or
// SpelhulpAanUit ends the wait. The screen may be absent, so scherm_ is tested before use.
// KiesGezicht stands apart and only shares the random numbers.
int UurVanDeKlok()
{
    const std::time_t nu = std::time(nullptr);
    std::tm tijd{};
    localtime_r(&nu, &tijd);
    return tijd.tm_hour;
}

// The hours 0 to 4 fall through to the night: 4 gives "Goedenacht.", 5 "Goedemorgen.". The result
// is still the Dutch key, which the caller translates.
const char* Groet(int uur)
{
    if (uur >= 5 && uur <= 11)
        return WIPPEL_NOOP("Vlinda", "Goedemorgen.");
    if (uur >= 12 && uur <= 17)
        return WIPPEL_NOOP("Vlinda", "Goedemiddag.");
    if (uur >= 18 && uur <= 23)
        return WIPPEL_NOOP("Vlinda", "Goedenavond.");
    return WIPPEL_NOOP("Vlinda", "Goedenacht.");
}

// One row of the verdict: the lowest total it holds for, itself included, and two sentences of
// which Zeg draws one. The rows must rise in `vanaf`, as VerdictTeksten keeps the last one that
// fits.
struct Oordeel {
    int vanaf;
    const char* eerste;
    const char* tweede;
};

// Each row holds the totals from its own lower bound up to the next row's.
constexpr Oordeel Oordelen[] = {
    {0, WIPPEL_NOOP("Vlinda", "Wat ben je slecht!"), WIPPEL_NOOP("Vlinda", "Je kunt het niet.")},
    {50, WIPPEL_NOOP("Vlinda", "Je moet nog flink oefenen."), WIPPEL_NOOP("Vlinda", "Slecht.")},
    {80, WIPPEL_NOOP("Vlinda", "Goed, voor een beginner."), WIPPEL_NOOP("Vlinda", "Beter je best doen.")},
    {90, WIPPEL_NOOP("Vlinda", "Een magere score."), WIPPEL_NOOP("Vlinda", "Matig gespeeld.")},
    {100, WIPPEL_NOOP("Vlinda", "Het kon erger."), WIPPEL_NOOP("Vlinda", "Het kan beter.")},
    {110, WIPPEL_NOOP("Vlinda", "Niet geweldig."), WIPPEL_NOOP("Vlinda", "Het kan beter.")},
    {120, WIPPEL_NOOP("Vlinda", "Redelijk goed gespeeld."), WIPPEL_NOOP("Vlinda", "Een aardige score.")},
    {130, WIPPEL_NOOP("Vlinda", "Goed gespeeld."), WIPPEL_NOOP("Vlinda", "Een goede score.")},
    {140, WIPPEL_NOOP("Vlinda", "Een mooie score."), WIPPEL_NOOP("Vlinda", "Een prima score.")},
    {150, WIPPEL_NOOP("Vlinda", "Je weet hoe dit spel gaat."), WIPPEL_NOOP("Vlinda", "Goed gespeeld.")},
    {160, WIPPEL_NOOP("Vlinda", "Heel goed gedaan."), WIPPEL_NOOP("Vlinda", "Zeer goed.")},
    {170, WIPPEL_NOOP("Vlinda", "Uitstekend gespeeld."), WIPPEL_NOOP("Vlinda", "Je bent hier goed in!")},
    {180, WIPPEL_NOOP("Vlinda", "Je bent een expert."), WIPPEL_NOOP("Vlinda", "Uitmuntend.")},
    {190, WIPPEL_NOOP("Vlinda", "Excellent gespeeld."), WIPPEL_NOOP("Vlinda", "Bijzonder goed.")},
    {200, WIPPEL_NOOP("Vlinda", "Reden voor feest!"), WIPPEL_NOOP("Vlinda", "Uitzonderlijk goed.")},
    {210, WIPPEL_NOOP("Vlinda", "Bel de krant!"), WIPPEL_NOOP("Vlinda", "Fabuleus!")},
    {220, WIPPEL_NOOP("Vlinda", "Een fabelachtige score."), WIPPEL_NOOP("Vlinda", "Niet te geloven!")},
};

} // namespace

clsVlinda::clsVlinda(const SpelStaat& spel, Willekeur& rnd) : spel_(spel), rnd_(rnd), uur_(&UurVanDeKlok) {}

// Texts are numbered from 1, so GekozenTekst is their index as it stands and the array needs
// MaxTeksten + 1 places. What comes after the last place is dropped without notice; the longest
// list, that of the clicks, has 23 sentences.
void clsVlinda::VlindaTekst(const std::string& tekst)
{
    if (aantalTeksten_ < MaxTeksten)
        teksten_[++aantalTeksten_] = tekst;
}

// The fixed totals in VerdictTeksten and AfgelopenOordeel are used only under these two options;
// with other scoring the same total would say something else.
bool clsVlinda::StandaardTelling() const
{
    return spel_.opties.FoutVoorspeldNulPunten && spel_.opties.PuntenPerSlag == 1;
}

// Points per round of the player, who is number 1: 25 points after 3 rounds give 8.33. Before the
// first round it is 0, which is why its users also ask for a minimum number of rounds.
double clsVlinda::Gemiddelde() const
{
    return spel_.RondeNr > 0 ? static_cast<double>(spel_.Spelers[1].Totaal) / spel_.RondeNr : 0.0;
}

// The choice is made, and GekozenTekst set, even when the remark isn't shown afterwards. An event
// without texts leaves the previous choice as it was.
void clsVlinda::Zeg(Gebeurtenis gebeurtenis)
{
    rnd_.Herzaai();
    aantalTeksten_ = 0;
    VulTeksten(gebeurtenis);
    if (aantalTeksten_ == 0)
        return; // not a key of ours: she keeps quiet

    // Clicks walk through the list in order and start again after the last sentence; other events
    // draw at random.
    if (gebeurtenis == Gebeurtenis::Klik) {
        if (++klikTeller_ > aantalTeksten_)
            klikTeller_ = 1;
        GekozenTekst = static_cast<int16_t>(klikTeller_);
    } else {
        // Counts on a draw from 0 up to but not including 1: with 8 texts, 0.5 gives number 5 and
        // 0.99 gives number 8.
        GekozenTekst = static_cast<int16_t>(aantalTeksten_ * rnd_.Rnd() + 1);
    }

    // While she explains the game she makes no remarks.
    if (spel_.opties.Spelhulp)
        return;
    // A click gets its answer even when remarks are switched off.
    if (gebeurtenis == Gebeurtenis::Klik || spel_.opties.Commentaar) {
        CommentaarTekst = teksten_[GekozenTekst];
        ToonPraatwolkje(false);
    }
}

// Goes straight to the screen, outside teksten_ and CommentaarTekst, so the last remark stays
// remembered.
void clsVlinda::BiedTerugblikAan(int ronde)
{
    if (!scherm_ || spel_.opties.Spelhulp || !spel_.opties.Commentaar)
        return;
    const std::string tekst = Vertaal("Vlinda", TerugblikAanbod);
    // The width is asked for as if this were help, since a button has to fit here too; the extra
    // time gives the player room to press it.
    scherm_->ToonAanbod(tekst, PraatwolkjeBreedte(tekst, true), Spreektijd(tekst) + AanbodExtraTijd, ronde);
}

// Fills the list for one event. Conditions add sentences to the basic ones instead of replacing
// them, so each of them lowers the chance of the others: too many tricks gives 8 sentences, with
// Voorspelling 1 another 5 and with poor play 3 more, each then 1 in 16. An event without a branch
// here adds nothing, and Zeg keeps quiet.
void clsVlinda::VulTeksten(Gebeurtenis g)
{
    const auto& s = spel_;
    // Poor play is an average of at most 3 after at least 3 rounds: 9 points after 3 rounds count,
    // 10 don't.
    const bool slechtSpel = s.RondeNr >= 3 && Gemiddelde() <= 3;

    if (g == Gebeurtenis::Klik) {
        for (const char* t : {WIPPEL_NOOP("Vlinda", "Hallo!"), WIPPEL_NOOP("Vlinda", "Hoe gaat het ermee?"),
                              WIPPEL_NOOP("Vlinda", "Hoe maak je het?")})
            VlindaTekst(Vertaal("Vlinda", t));
        // The clicks follow this order, so the greeting of the hour is always the fourth answer.
        VlindaTekst(Vertaal("Vlinda", Groet(uur_())));
        // These sentences partly answer one another and grow angrier towards the end; a change of
        // order breaks the conversation.
        for (const char* t :
             {WIPPEL_NOOP("Vlinda", "Wat kan ik voor je betekenen?"), WIPPEL_NOOP("Vlinda", "Ja zeg het maar."),
              WIPPEL_NOOP("Vlinda", "Wat is er nou?"), WIPPEL_NOOP("Vlinda", "Ga eens ergens anders op klikken."),
              WIPPEL_NOOP("Vlinda", "Hou eens op zeg."), WIPPEL_NOOP("Vlinda", "Ga nou maar kaarten."),
              WIPPEL_NOOP("Vlinda", "Heb je niks beters te doen?"),
              WIPPEL_NOOP("Vlinda", "Ik zit toch ook niet de hele tijd in jouw gezicht te klikken?"),
              WIPPEL_NOOP("Vlinda", "Je zit mijn tijd te verdoen."),
              WIPPEL_NOOP("Vlinda", "Ik zit hier ook niet voor mijn lol!"),
              WIPPEL_NOOP("Vlinda", "Denk je dat het leuk is om de hele tijd maar in een hoekje te zitten?"),
              WIPPEL_NOOP("Vlinda", "Nee dat is niet leuk."), WIPPEL_NOOP("Vlinda", "Daar is helemaal niks aan."),
              WIPPEL_NOOP("Vlinda", "Dus doe ons allebei een plezier en ga kaarten."), WIPPEL_NOOP("Vlinda", "Hup"),
              WIPPEL_NOOP("Vlinda", "Ik begin er genoeg van te krijgen."), WIPPEL_NOOP("Vlinda", "Hou op!"),
              WIPPEL_NOOP("Vlinda", "Ik word boos!"), WIPPEL_NOOP("Vlinda", "GRRRRRRRR!!!")})
            VlindaTekst(Vertaal("Vlinda", t));
    } else if (g == Gebeurtenis::NietRondmaken) {
        // The number first chooses between the two sentences and only then fills %1, so that each
        // form has its own translation.
        const char* zin = Getal(
            s.SlagenOver,
            WIPPEL_NOOP("Vlinda", "Je mag niet rondmaken. Dit betekent dat je nu niet %1 slag mag voorspellen."),
            WIPPEL_NOOP("Vlinda", "Je mag niet rondmaken. Dit betekent dat je nu niet %1 slagen mag voorspellen."));
        VlindaTekst(Vul(Vertaal("Vlinda", zin), {std::to_string(s.SlagenOver)}));
    } else if (g == Gebeurtenis::WeinigVoorspeld) {
        for (const char* t :
             {WIPPEL_NOOP("Vlinda", "Lijkt mij een beetje weinig."), WIPPEL_NOOP("Vlinda", "Ik zou meer voorspellen."),
              WIPPEL_NOOP("Vlinda", "Dat is te weinig."), WIPPEL_NOOP("Vlinda", "Dat kan niet goed gaan."),
              WIPPEL_NOOP("Vlinda", "Je krijgt er meer."), WIPPEL_NOOP("Vlinda", "Pessimist."),
              WIPPEL_NOOP("Vlinda", "Dat gaat fout."), WIPPEL_NOOP("Vlinda", "Je bent te voorzichtig.")})
            VlindaTekst(Vertaal("Vlinda", t));
    } else if (g == Gebeurtenis::VeelVoorspeld) {
        for (const char* t :
             {WIPPEL_NOOP("Vlinda", "Dat lukt niet."), WIPPEL_NOOP("Vlinda", "Dat lijkt mij een beetje veel."),
              WIPPEL_NOOP("Vlinda", "Dat is te veel."), WIPPEL_NOOP("Vlinda", "Dat wordt moeilijk."),
              WIPPEL_NOOP("Vlinda", "Dat lukt vast niet."), WIPPEL_NOOP("Vlinda", "Je bent een optimist."),
              WIPPEL_NOOP("Vlinda", "Ja ja."), WIPPEL_NOOP("Vlinda", "Dat moet ik nog zien."),
              WIPPEL_NOOP("Vlinda", "Het zal mij benieuwen."), WIPPEL_NOOP("Vlinda", "Dat is behoorlijk veel.")})
            VlindaTekst(Vertaal("Vlinda", t));
    } else if (g == Gebeurtenis::TeVeel) {
        for (const char* t : {WIPPEL_NOOP("Vlinda", "Je hebt er te veel!"), WIPPEL_NOOP("Vlinda", "Foute boel."),
                              WIPPEL_NOOP("Vlinda", "Pech."), WIPPEL_NOOP("Vlinda", "Dat zijn er te veel."),
                              WIPPEL_NOOP("Vlinda", "Wat doe je nu?"), WIPPEL_NOOP("Vlinda", "Niet goed."),
                              WIPPEL_NOOP("Vlinda", "Mis."), WIPPEL_NOOP("Vlinda", "Jammer.")})
            VlindaTekst(Vertaal("Vlinda", t));
        // With too many tricks, 1 means she was right and 2 that she was surprised; the branch for
        // too few tricks has them the other way round.
        if (Voorspelling == 1)
            for (const char* t : {WIPPEL_NOOP("Vlinda", "Zie je wel."), WIPPEL_NOOP("Vlinda", "Ik heb altijd gelijk."),
                                  WIPPEL_NOOP("Vlinda", "Haha."), WIPPEL_NOOP("Vlinda", "Dat dacht ik al."),
                                  WIPPEL_NOOP("Vlinda", "Eigen schuld.")})
                VlindaTekst(Vertaal("Vlinda", t));
        if (Voorspelling == 2)
            for (const char* t : {WIPPEL_NOOP("Vlinda", "Vreemd."), WIPPEL_NOOP("Vlinda", "Dat is gek."),
                                  WIPPEL_NOOP("Vlinda", "Dat had ik niet gedacht.")})
                VlindaTekst(Vertaal("Vlinda", t));
        if (slechtSpel)
            for (const char* t :
                 {WIPPEL_NOOP("Vlinda", "Het gaat erg slecht."), WIPPEL_NOOP("Vlinda", "Jij bent hier niet goed in."),
                  WIPPEL_NOOP("Vlinda", "Het gaat niet best.")})
                VlindaTekst(Vertaal("Vlinda", t));
    } else if (g == Gebeurtenis::TeWeinig) {
        for (const char* t : {WIPPEL_NOOP("Vlinda", "Dat is niet leuk."), WIPPEL_NOOP("Vlinda", "Jammer."),
                              WIPPEL_NOOP("Vlinda", "Mis."), WIPPEL_NOOP("Vlinda", "Pech.")})
            VlindaTekst(Vertaal("Vlinda", t));
        if (slechtSpel)
            for (const char* t :
                 {WIPPEL_NOOP("Vlinda", "Het gaat erg slecht."), WIPPEL_NOOP("Vlinda", "Jij bent hier niet goed in."),
                  WIPPEL_NOOP("Vlinda", "Het gaat niet best.")})
                VlindaTekst(Vertaal("Vlinda", t));
        // The mirror of the branch for too many tricks: here 1 is the surprise and 2 proves her
        // right.
        if (Voorspelling == 1)
            for (const char* t : {WIPPEL_NOOP("Vlinda", "Vreemd."), WIPPEL_NOOP("Vlinda", "Dat is gek."),
                                  WIPPEL_NOOP("Vlinda", "Dat had ik niet gedacht.")})
                VlindaTekst(Vertaal("Vlinda", t));
        if (Voorspelling == 2)
            for (const char* t : {WIPPEL_NOOP("Vlinda", "Zie je wel."), WIPPEL_NOOP("Vlinda", "Ik heb altijd gelijk."),
                                  WIPPEL_NOOP("Vlinda", "Dat dacht ik al."), WIPPEL_NOOP("Vlinda", "Haha."),
                                  WIPPEL_NOOP("Vlinda", "Eigen schuld.")})
                VlindaTekst(Vertaal("Vlinda", t));
    } else if (g == Gebeurtenis::Goed) {
        for (const char* t : {WIPPEL_NOOP("Vlinda", "Alweer goed."), WIPPEL_NOOP("Vlinda", "Zo hoort het."),
                              WIPPEL_NOOP("Vlinda", "Zo moet dat."), WIPPEL_NOOP("Vlinda", "Ga zo door."),
                              WIPPEL_NOOP("Vlinda", "Oké."), WIPPEL_NOOP("Vlinda", "Goed.")})
            VlindaTekst(Vertaal("Vlinda", t));
        // Praise for the whole game needs 7 rounds: 60 points by then average 8.57 and count, 59
        // average 8.43 and don't.
        if (s.RondeNr >= 7 && Gemiddelde() >= 8.5)
            for (const char* t : {WIPPEL_NOOP("Vlinda", "Het gaat erg goed."),
                                  WIPPEL_NOOP("Vlinda", "Jij bent hier goed in."), WIPPEL_NOOP("Vlinda", "Fabuleus.")})
                VlindaTekst(Vertaal("Vlinda", t));
        // Either opinion, 1 or 2, was wrong when the prediction came true, so both lead to the
        // same sentences.
        if (Voorspelling >= 1)
            for (const char* t : {WIPPEL_NOOP("Vlinda", "Je had geluk."), WIPPEL_NOOP("Vlinda", "Wat een toeval."),
                                  WIPPEL_NOOP("Vlinda", "Dat had ik niet verwacht.")})
                VlindaTekst(Vertaal("Vlinda", t));
    } else if (g == Gebeurtenis::KleurBekennen) {
        // The word for one card, not for the suit: the sentence asks for a single card.
        VlindaTekst(Vul(WIPPEL_TR("Vlinda", "Je moet kleur bekennen. Kies een %1."), {EenKleur(s.GevraagdeKleur())}));
        for (const char* t : {WIPPEL_NOOP("Vlinda", "Hela hola."), WIPPEL_NOOP("Vlinda", "Daar trap ik niet in."),
                              WIPPEL_NOOP("Vlinda", "Opletten jij."), WIPPEL_NOOP("Vlinda", "Mafketel."),
                              WIPPEL_NOOP("Vlinda", "Leuk geprobeerd."), WIPPEL_NOOP("Vlinda", "Niet valsspelen.")})
            VlindaTekst(Vertaal("Vlinda", t));
    } else if (g == Gebeurtenis::VerplichtIntroeven) {
        VlindaTekst(Vul(WIPPEL_TR("Vlinda", "Je moet introeven. Kies een %1."), {EenKleur(s.Troef)}));
    } else if (g == Gebeurtenis::HulpUit) {
        VlindaTekst(WIPPEL_TR("Vlinda",
                              "Ik zal je niet meer helpen. Hulp kun je altijd weer inschakelen door op de knop "
                              "Help te klikken."));
    } else if (g == Gebeurtenis::Highscore) {
        VlindaTekst(Vul(WIPPEL_TR("Vlinda", "Gefeliciteerd, je hebt de %1e plaats in de highscore behaald!"),
                        {std::to_string(s.Spelers[1].HiScorePlaats)}));
    } else if (g == Gebeurtenis::Afgelopen || g == Gebeurtenis::Gewonnen || g == Gebeurtenis::OokGewonnen) {
        // The three endings share their sentences; they differ only as events and in the sound
        // chosen beforehand.
        VerdictTeksten();
    }
}

// Under other scoring the table has no meaning, and she only remarks that the game is over.
void clsVlinda::VerdictTeksten()
{
    if (!StandaardTelling()) {
        for (const char* t :
             {WIPPEL_NOOP("Vlinda", "Dat was het dan alweer."), WIPPEL_NOOP("Vlinda", "Het spel is uit."),
              WIPPEL_NOOP("Vlinda", "Het spel is afgelopen."), WIPPEL_NOOP("Vlinda", "Zo, dat was leuk.")})
            VlindaTekst(Vertaal("Vlinda", t));
        return;
    }
    // The total is converted to a game of 19 rounds, so short games use the same table: 100 points
    // in 10 rounds become 190 and give "Excellent gespeeld.". Without rounds it is 0.
    const double n = spel_.AantalRondes > 0 ? spel_.Spelers[1].Totaal * 19.0 / spel_.AantalRondes : 0.0;
    // Starting from the first row gives a total below zero a verdict as well.
    const Oordeel* gekozen = &Oordelen[0];
    for (const Oordeel& o : Oordelen)
        if (n >= o.vanaf)
            gekozen = &o;
    VlindaTekst(Vertaal("Vlinda", gekozen->eerste));
    VlindaTekst(Vertaal("Vlinda", gekozen->tweede));
}

// The first match decides, so the order is the ranking: a place in the highscore goes before
// winning, a shared first place is recognised before a sole one, and only then does the total
// count.
clsVlinda::Afloop clsVlinda::AfgelopenOordeel() const
{
    const Speler& mens = spel_.Spelers[1];
    if (mens.HiScorePlaats > 0)
        return {Gebeurtenis::Highscore, "Zeer goed gespeeld"};
    if (mens.Rang == 1) {
        // Players are numbered from 1 and the human is number 1, so the search for a shared first
        // place starts at 2.
        for (int p = 2; p <= AantalSpelers; ++p)
            if (spel_.Spelers[p].Rang == 1)
                return {Gebeurtenis::OokGewonnen, "Goed gespeeld"};
        return {Gebeurtenis::Gewonnen, "Zeer goed gespeeld"};
    }
    if (StandaardTelling()) {
        if (mens.Totaal >= 190)
            return {Gebeurtenis::Afgelopen, "Zeer goed gespeeld"};
        if (mens.Totaal >= 180)
            return {Gebeurtenis::Afgelopen, "Goed gespeeld"};
    }
    // An empty name means no sound; AfgelopenCommentaar tests for it.
    return {Gebeurtenis::Afgelopen, ""};
}

// The sound doesn't depend on the options for help and remarks, which Zeg checks only for the
// sentence.
void clsVlinda::AfgelopenCommentaar()
{
    const Afloop afloop = AfgelopenOordeel();
    if (!afloop.geluid.empty() && scherm_)
        scherm_->SpeelGeluid(afloop.geluid);
    Zeg(afloop.gebeurtenis);
}

// Counts characters instead of bytes in UTF-8, by skipping the continuation bytes, whose top bits
// are 10. "Oké." has 5 bytes and counts as 4; with size() accented texts would get too much width
// and time.
int clsVlinda::Lengte(const std::string& tekst)
{
    int n = 0;
    for (const unsigned char c : tekst)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Short texts get a width by their length, 10 characters for instance 1100; those over 40
// characters get a fixed width and wrap onto more lines. Help never goes below the minimum.
int clsVlinda::PraatwolkjeBreedte(const std::string& tekst, bool isHulp)
{
    const int lengte = Lengte(tekst);
    int breedte = lengte > 40 ? 2400 : 600 + 50 * lengte;
    if (isHulp && breedte < MinHulpBreedte)
        breedte = MinHulpBreedte;
    return breedte;
}

// Every character adds 80 to the basic duration, so 10 characters add 800.
int clsVlinda::Spreektijd(const std::string& tekst)
{
    return Spreekduur + 80 * Lengte(tekst);
}

void clsVlinda::ToonPraatwolkje(bool isHulp)
{
    if (!scherm_)
        return;
    const std::string& tekst = isHulp ? HulpTekst : CommentaarTekst;
    // Help passes no speaking time, only remarks do. HulpToonDoorgaanknop may still be set from an
    // earlier instruction, so for a remark it is masked by isHulp.
    scherm_->ToonPraatwolkje(tekst, PraatwolkjeBreedte(tekst, isHulp), isHulp, HulpToonDoorgaanknop && isHulp,
                             isHulp ? 0 : Spreektijd(tekst));
    if (!isHulp)
        return;
    if (toonPijltje_)
        scherm_->KnipperPijltje();
    if (!HulpToonDoorgaanknop || !spel_.opties.Spelhulp)
        return;

    // Set before the wait begins, because Doorgaan and BreekWachtAf can be called while
    // WachtOpDoorgaan is still running.
    wachtOpDoorgaan_ = true;
    // Every wait takes its own number: if wait 6 begins inside wait 5, then 5 finds the counter at
    // 6 on its return and leaves the flag to the other.
    const uint64_t wacht = ++wachtNummer_;
    scherm_->KnipperPijltje();
    scherm_->WachtOpDoorgaan();
    // A wait that began inside this one (a new game, help off and on again)
    // owns the flag now; this one must leave it alone.
    if (wachtNummer_ == wacht)
        wachtOpDoorgaan_ = false;
}

void clsVlinda::WegPraatwolkje()
{
    if (scherm_)
        scherm_->WegPraatwolkje();
}

void clsVlinda::VerbergPraatwolkje(bool ookPijltje)
{
    if (scherm_)
        scherm_->VerbergPraatwolkje();
    if (ookPijltje)
        ZetToonPijltje(false);
}

// Remembered without a screen as well; ToonPraatwolkje uses it to let the arrow blink with the
// next help text.
void clsVlinda::ZetToonPijltje(bool aan)
{
    toonPijltje_ = aan;
    if (scherm_)
        scherm_->ZetPijltje(aan);
}

// Also takes the bubble away when nothing was waiting, unlike BreekWachtAf, which then does
// nothing.
void clsVlinda::Doorgaan()
{
    wachtOpDoorgaan_ = false;
    if (scherm_)
        scherm_->EindigWachten();
    WegPraatwolkje();
}

void clsVlinda::BreekWachtAf()
{
    if (!wachtOpDoorgaan_)
        return;
    // The flag goes down before the wait is ended, so a second call during the closing returns at
    // once.
    wachtOpDoorgaan_ = false;
    if (scherm_)
        scherm_->EindigWachten();
    WegPraatwolkje();
}

// Expects the option to have been changed already: it reads the new state. hulpSlagen goes back to
// 1 both ways.
void clsVlinda::SpelhulpAanUit(int16_t& hulpSlagen)
{
    hulpSlagen = 1;
    // On again, the last instruction is repeated if there is one, and this call can then wait for
    // "Doorgaan".
    if (spel_.opties.Spelhulp) {
        if (!HulpTekst.empty())
            ToonPraatwolkje(true);
        return;
    }
    wachtOpDoorgaan_ = false;
    if (scherm_) {
        scherm_->EindigWachten();
        scherm_->VerbergPraatwolkje();
        scherm_->ZetPijltje(false);
    }
    // Can be shown only because Spelhulp is off by now; Zeg would otherwise keep it back. Remarks
    // must be on as well.
    Zeg(Gebeurtenis::HulpUit);
}

// Divides the chance into hundredths, from 1 up to 100 for a draw below 1: 1 gives face 303, 2 to
// 25 give 302, 26 to 88 give 300 and 89 to 100 give 301. A `kans` of 0.5 makes 51, so face 300,
// and a `duur` of 0.5 then makes its time 1750. For the first two faces `duur` has no effect.
Gezicht clsVlinda::GezichtVoor(double kans, double duur)
{
    const int a = static_cast<int>(100 * kans + 1);
    if (a == 1)
        return {303, 2000};
    if (a <= 25)
        return {302, 150}; // a blink
    return {a <= 88 ? 300 : 301, 1000 + static_cast<int>(1500 * duur)};
}

Gezicht clsVlinda::KiesGezicht()
{
    const double kans = rnd_.Rnd();
    // Only a resting face draws a second number, for how long she rests.
    const bool rust = static_cast<int>(100 * kans + 1) > 25;
    const double duur = rust ? rnd_.Rnd() : 0.0;
    return GezichtVoor(kans, duur);
}

} // namespace wippel
