// SPDX-License-Identifier: GPL-3.0-or-later
// Vlinda's remarks and verdict, her bubble, her face between remarks, and
// the wait for "Doorgaan".
#include "vlinda.h"

#include "core/kaart.h"
#include "core/willekeur.h"

#include <ctime>

namespace wippel {

namespace {

// Local hour, 0 to 23. localtime_r writes into our own struct, so no static buffer is shared with
// other callers.
int UurVanDeKlok()
{
    const std::time_t nu = std::time(nullptr);
    std::tm tijd{};
    localtime_r(&nu, &tijd);
    return tijd.tm_hour;
}

// The hours 0 to 4 match no range and fall through to the night greeting: 11 gives "Goedemorgen.",
// 12 "Goedemiddag." and 3 "Goedenacht."
const char* Groet(int uur)
{
    if (uur >= 5 && uur <= 11)
        return "Goedemorgen.";
    if (uur >= 12 && uur <= 17)
        return "Goedemiddag.";
    if (uur >= 18 && uur <= 23)
        return "Goedenavond.";
    return "Goedenacht.";
}

// One verdict: the lowest total it applies to, on the scale of a 19-round game, and two
// alternative texts. Rows must stay in ascending order, because VerdictTeksten keeps the last one
// that matches.
struct Oordeel {
    int vanaf;
    const char* eerste;
    const char* tweede;
};

// Each row holds the totals from its own lower bound up to the next row's.
constexpr Oordeel Oordelen[] = {
    {0, "Wat ben je slecht!", "Je kunt het niet."},
    {50, "Je moet nog flink oefenen.", "Slecht."},
    {80, "Goed, voor een beginner.", "Beter je best doen."},
    {90, "Een magere score.", "Matig gespeeld."},
    {100, "Het kon erger.", "Het kan beter."},
    {110, "Niet geweldig.", "Het kan beter."},
    {120, "Redelijk goed gespeeld.", "Een aardige score."},
    {130, "Goed gespeeld.", "Een goede score."},
    {140, "Een mooie score.", "Een prima score."},
    {150, "Je weet hoe dit spel gaat.", "Goed gespeeld."},
    {160, "Heel goed gedaan.", "Zeer goed."},
    {170, "Uitstekend gespeeld.", "Je bent hier goed in!"},
    {180, "Je bent een expert.", "Uitmuntend."},
    {190, "Excellent gespeeld.", "Bijzonder goed."},
    {200, "Reden voor feest!", "Uitzonderlijk goed."},
    {210, "Bel de krant!", "Fabuleus!"},
    {220, "Een fabelachtige score.", "Niet te geloven!"},
};

} // namespace

// The game state and the generator are held by reference and must outlive her. The state is const
// here: she reads the game as it stands at each call.
clsVlinda::clsVlinda(const SpelStaat& spel, Willekeur& rnd) : spel_(spel), rnd_(rnd), uur_(&UurVanDeKlok) {}

// Candidates are numbered from 1, so slot 0 stays unused and the array has one element more than
// MaxTeksten. Texts beyond the thirtieth are dropped silently.
void clsVlinda::VlindaTekst(const std::string& tekst)
{
    if (aantalTeksten_ < MaxTeksten)
        teksten_[++aantalTeksten_] = tekst;
}

// The verdict table and the fixed totals in AfgelopenOordeel are applied only under these two
// scoring options; other scoring would give totals on another scale.
bool clsVlinda::StandaardTelling() const
{
    return spel_.opties.FoutVoorspeldNulPunten && spel_.opties.PuntenPerSlag == 1;
}

// Points per round of player 1, the human; 0 before the first round, which avoids a division by
// zero.
double clsVlinda::Gemiddelde() const
{
    return spel_.RondeNr > 0 ? static_cast<double>(spel_.Spelers[1].Totaal) / spel_.RondeNr : 0.0;
}

// Rebuilds the candidate list, picks one and shows it if the options allow. The pick comes before
// the option checks, so GekozenTekst and the click counter move on even when she stays silent.
void clsVlinda::Zeg(Gebeurtenis gebeurtenis)
{
    rnd_.Herzaai();
    aantalTeksten_ = 0;
    VulTeksten(gebeurtenis);
    if (aantalTeksten_ == 0)
        return; // not a key of ours: she keeps quiet

    // Clicks walk through the list in order, so she grows steadily more annoyed; after the 23rd
    // text the next click starts again at "Hallo!".
    if (gebeurtenis == Gebeurtenis::Klik) {
        if (++klikTeller_ > aantalTeksten_)
            klikTeller_ = 1;
        GekozenTekst = static_cast<int16_t>(klikTeller_);
    } else {
        // Rnd lies in [0, 1), so truncation gives 1 up to the count: with 8 texts, 0.5 gives 5 and
        // 0.99 gives 8.
        GekozenTekst = static_cast<int16_t>(aantalTeksten_ * rnd_.Rnd() + 1);
    }

    // While she explains the game she makes no remarks.
    if (spel_.opties.Spelhulp)
        return;
    // A click on her is answered even when remarks are switched off; other events need the option
    // Commentaar.
    if (gebeurtenis == Gebeurtenis::Klik || spel_.opties.Commentaar) {
        CommentaarTekst = teksten_[GekozenTekst];
        ToonPraatwolkje(false);
    }
}

void clsVlinda::BiedTerugblikAan(int ronde)
{
    if (!scherm_ || spel_.opties.Spelhulp || !spel_.opties.Commentaar)
        return;
    const std::string tekst = TerugblikAanbod;
    // The width is asked for as if this were help, which guarantees room for a button. The text
    // has 64 characters, so it gets 2400 twips and stays 7520 + 5000 = 12520 ms. CommentaarTekst
    // and GekozenTekst are left alone.
    scherm_->ToonAanbod(tekst, PraatwolkjeBreedte(tekst, true), Spreektijd(tekst) + AanbodExtraTijd, ronde);
}

// Fills the list for one event: general remarks first, then extras that fit how the game goes and
// what she said about the bid. An extra joins the same draw and does not replace the general ones.
// An event without a branch leaves the list empty, which Zeg takes as silence.
void clsVlinda::VulTeksten(Gebeurtenis g)
{
    const auto& s = spel_;
    // At least three rounds must be played before she calls a game bad: 9 points after round 3 is
    // an average of 3 and counts, 10 does not.
    const bool slechtSpel = s.RondeNr >= 3 && Gemiddelde() <= 3;

    if (g == Gebeurtenis::Klik) {
        for (const char* t : {"Hallo!", "Hoe gaat het ermee?", "Hoe maak je het?"})
            VlindaTekst(t);
        // The greeting has to stay fourth, as clicks follow the list order. The hour is asked anew
        // each time, so it fits the moment of the click.
        VlindaTekst(Groet(uur_()));
        for (const char* t : {"Wat kan ik voor je betekenen?", "Ja zeg het maar.", "Wat is er nou?",
                              "Ga eens ergens anders op klikken.", "Hou eens op zeg.", "Ga nou maar kaarten.",
                              "Heb je niks beters te doen?",
                              "Ik zit toch ook niet de hele tijd in jouw gezicht te klikken?",
                              "Je zit mijn tijd te verdoen.", "Ik zit hier ook niet voor mijn lol!",
                              "Denk je dat het leuk is om de hele tijd maar in een hoekje te zitten?",
                              "Nee dat is niet leuk.", "Daar is helemaal niks aan.",
                              "Dus doe ons allebei een plezier en ga kaarten.", "Hup",
                              "Ik begin er genoeg van te krijgen.", "Hou op!", "Ik word boos!", "GRRRRRRRR!!!"})
            VlindaTekst(t);
    } else if (g == Gebeurtenis::NietRondmaken) {
        VlindaTekst("Je mag niet rondmaken. Dit betekent dat je nu niet " + std::to_string(s.SlagenOver) + " slag" +
                    (s.SlagenOver == 1 ? "" : "en") + " mag voorspellen.");
    } else if (g == Gebeurtenis::WeinigVoorspeld) {
        for (const char* t : {"Lijkt mij een beetje weinig.", "Ik zou meer voorspellen.", "Dat is te weinig.",
                              "Dat kan niet goed gaan.", "Je krijgt er meer.", "Pessimist.", "Dat gaat fout.",
                              "Je bent te voorzichtig."})
            VlindaTekst(t);
    } else if (g == Gebeurtenis::VeelVoorspeld) {
        for (const char* t : {"Dat lukt niet.", "Dat lijkt mij een beetje veel.", "Dat is te veel.",
                              "Dat wordt moeilijk.", "Dat lukt vast niet.", "Je bent een optimist.", "Ja ja.",
                              "Dat moet ik nog zien.", "Het zal mij benieuwen.", "Dat is behoorlijk veel."})
            VlindaTekst(t);
    } else if (g == Gebeurtenis::TeVeel) {
        for (const char* t : {"Je hebt er te veel!", "Foute boel.", "Pech.", "Dat zijn er te veel.", "Wat doe je nu?",
                              "Niet goed.", "Mis.", "Jammer."})
            VlindaTekst(t);
        // She called the bid low and the player took too many tricks, so she was right and gloats;
        // after calling it high she is surprised. TeWeinig swaps the two.
        if (Voorspelling == 1)
            for (const char* t : {"Zie je wel.", "Ik heb altijd gelijk.", "Haha.", "Dat dacht ik al.", "Eigen schuld."})
                VlindaTekst(t);
        if (Voorspelling == 2)
            for (const char* t : {"Vreemd.", "Dat is gek.", "Dat had ik niet gedacht."})
                VlindaTekst(t);
        if (slechtSpel)
            for (const char* t : {"Het gaat erg slecht.", "Jij bent hier niet goed in.", "Het gaat niet best."})
                VlindaTekst(t);
    } else if (g == Gebeurtenis::TeWeinig) {
        for (const char* t : {"Dat is niet leuk.", "Jammer.", "Mis.", "Pech."})
            VlindaTekst(t);
        if (slechtSpel)
            for (const char* t : {"Het gaat erg slecht.", "Jij bent hier niet goed in.", "Het gaat niet best."})
                VlindaTekst(t);
        if (Voorspelling == 1)
            for (const char* t : {"Vreemd.", "Dat is gek.", "Dat had ik niet gedacht."})
                VlindaTekst(t);
        if (Voorspelling == 2)
            for (const char* t : {"Zie je wel.", "Ik heb altijd gelijk.", "Dat dacht ik al.", "Haha.", "Eigen schuld."})
                VlindaTekst(t);
    } else if (g == Gebeurtenis::Goed) {
        for (const char* t : {"Alweer goed.", "Zo hoort het.", "Zo moet dat.", "Ga zo door.", "Oké.", "Goed."})
            VlindaTekst(t);
        // Praise for the whole game waits for round 7: there 60 points average 8.57 and qualify,
        // 59 average 8.43 and do not.
        if (s.RondeNr >= 7 && Gemiddelde() >= 8.5)
            for (const char* t : {"Het gaat erg goed.", "Jij bent hier goed in.", "Fabuleus."})
                VlindaTekst(t);
        // Any earlier doubt, low or high, turned out wrong when the bid is made exactly, so both
        // values share these texts.
        if (Voorspelling >= 1)
            for (const char* t : {"Je had geluk.", "Wat een toeval.", "Dat had ik niet verwacht."})
                VlindaTekst(t);
    } else if (g == Gebeurtenis::KleurBekennen) {
        // The rule itself is one of seven candidates, so a given draw may produce a taunt without
        // naming the suit.
        VlindaTekst("Je moet kleur bekennen. Kies een " + std::string(KleurNamen[s.GevraagdeKleur()]) + ".");
        for (const char* t : {"Hela hola.", "Daar trap ik niet in.", "Opletten jij.", "Mafketel.", "Leuk geprobeerd.",
                              "Niet valsspelen."})
            VlindaTekst(t);
    } else if (g == Gebeurtenis::VerplichtIntroeven) {
        VlindaTekst("Je moet introeven. Kies een " + std::string(KleurNamen[s.Troef]) + ".");
    } else if (g == Gebeurtenis::HulpUit) {
        VlindaTekst("Ik zal je niet meer helpen. Hulp kun je altijd weer inschakelen door op de knop Help te klikken.");
    } else if (g == Gebeurtenis::Highscore) {
        VlindaTekst("Gefeliciteerd, je hebt de " + std::to_string(s.Spelers[1].HiScorePlaats) +
                    "e plaats in de highscore behaald!");
    } else if (g == Gebeurtenis::Afgelopen || g == Gebeurtenis::Gewonnen || g == Gebeurtenis::OokGewonnen) {
        VerdictTeksten();
    }
}

void clsVlinda::VerdictTeksten()
{
    if (!StandaardTelling()) {
        for (const char* t : {"Dat was het dan alweer.", "Het spel is uit.", "Het spel is afgelopen.",
                              "Zo, dat was leuk."})
            VlindaTekst(t);
        return;
    }
    // Scales the total to 19 rounds so that games of different length share one table: 80 points
    // in 10 rounds become 152, which selects the row from 150. A game of 0 rounds counts as 0.
    const double n = spel_.AantalRondes > 0 ? spel_.Spelers[1].Totaal * 19.0 / spel_.AantalRondes : 0.0;
    const Oordeel* gekozen = &Oordelen[0];
    // There is no early exit: the last row whose bound is reached wins. A negative total matches
    // none and keeps the first row.
    for (const Oordeel& o : Oordelen)
        if (n >= o.vanaf)
            gekozen = &o;
    VlindaTekst(gekozen->eerste);
    VlindaTekst(gekozen->tweede);
}

// The order of the tests is the priority: a highscore place goes before a win, and a win before a
// high total. Only the first that applies determines event and sound.
clsVlinda::Afloop clsVlinda::AfgelopenOordeel() const
{
    const Speler& mens = spel_.Spelers[1];
    if (mens.HiScorePlaats > 0)
        return {Gebeurtenis::Highscore, "Zeer goed gespeeld"};
    if (mens.Rang == 1) {
        // Rank 1 can be shared, so the other players are searched for a second winner before the
        // win is called hers or his alone.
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
    return {Gebeurtenis::Afgelopen, ""};
}

void clsVlinda::AfgelopenCommentaar()
{
    const Afloop afloop = AfgelopenOordeel();
    // The sound depends on neither Commentaar nor Spelhulp, so it can play while the remark that
    // follows is suppressed.
    if (!afloop.geluid.empty() && scherm_)
        scherm_->SpeelGeluid(afloop.geluid);
    Zeg(afloop.gebeurtenis);
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. In "Oké."
// the é takes two bytes and the second is skipped, so five bytes count as four.
int clsVlinda::Lengte(const std::string& tekst)
{
    int n = 0;
    for (const unsigned char c : tekst)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Ten characters give 600 + 500 = 1100 twips, raised to 1455 for help so the buttons fit. Beyond
// 40 characters the width is fixed at 2400 and the text has to wrap.
int clsVlinda::PraatwolkjeBreedte(const std::string& tekst, bool isHulp)
{
    const int lengte = Lengte(tekst);
    int breedte = lengte > 40 ? 2400 : 600 + 50 * lengte;
    if (isHulp && breedte < MinHulpBreedte)
        breedte = MinHulpBreedte;
    return breedte;
}

// Reading time grows with the text: ten characters stay up for 2400 + 800 = 3200 ms.
int clsVlinda::Spreektijd(const std::string& tekst)
{
    return Spreekduur + 80 * Lengte(tekst);
}

// Shows the current help or remark text. For help with "Doorgaan" this call does not return until
// the wait ends, so callers must expect the game state to have changed by then.
void clsVlinda::ToonPraatwolkje(bool isHulp)
{
    if (!scherm_)
        return;
    const std::string& tekst = isHulp ? HulpTekst : CommentaarTekst;
    // A time of 0 goes with help, which stays up until something removes it.
    scherm_->ToonPraatwolkje(tekst, PraatwolkjeBreedte(tekst, isHulp), isHulp, HulpToonDoorgaanknop && isHulp,
                             isHulp ? 0 : Spreektijd(tekst));
    if (!isHulp)
        return;
    if (toonPijltje_)
        scherm_->KnipperPijltje();
    if (!HulpToonDoorgaanknop || !spel_.opties.Spelhulp)
        return;

    // Flag and number must be set before the wait, because window events are handled inside it and
    // may call back into this object. If a second wait starts there, it takes number 2; the first,
    // holding 1, sees the difference on return and leaves the flag alone.
    wachtOpDoorgaan_ = true;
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

// This hides the bubble without ending an open wait; Doorgaan and BreekWachtAf do that.
void clsVlinda::VerbergPraatwolkje(bool ookPijltje)
{
    if (scherm_)
        scherm_->VerbergPraatwolkje();
    if (ookPijltje)
        ZetToonPijltje(false);
}

// The wish is remembered even without a screen, since ToonPraatwolkje reads it later to decide
// whether the arrow blinks.
void clsVlinda::ZetToonPijltje(bool aan)
{
    toonPijltje_ = aan;
    if (scherm_)
        scherm_->ZetPijltje(aan);
}

void clsVlinda::Doorgaan()
{
    // The flag is cleared before the wait is released, so code that resumes already sees the game
    // as free to go on.
    wachtOpDoorgaan_ = false;
    if (scherm_)
        scherm_->EindigWachten();
    WegPraatwolkje();
}

void clsVlinda::BreekWachtAf()
{
    // Without an open wait nothing happens, so a remark that happens to be showing stays up.
    if (!wachtOpDoorgaan_)
        return;
    wachtOpDoorgaan_ = false;
    if (scherm_)
        scherm_->EindigWachten();
    WegPraatwolkje();
}

void clsVlinda::SpelhulpAanUit(int16_t& hulpSlagen)
{
    // The counter restarts whether help was switched on or off.
    hulpSlagen = 1;
    if (spel_.opties.Spelhulp) {
        // Switching on brings back the last instruction, if there was one, and may wait for
        // "Doorgaan" inside this call.
        if (!HulpTekst.empty())
            ToonPraatwolkje(true);
        return;
    }
    wachtOpDoorgaan_ = false;
    if (scherm_) {
        scherm_->EindigWachten();
        scherm_->VerbergPraatwolkje();
        // The screen is told directly, so toonPijltje_ keeps its value and the arrow can blink
        // again with the next instruction once help returns.
        scherm_->ZetPijltje(false);
    }
    Zeg(Gebeurtenis::HulpUit);
}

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
