// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring a round, the rule sets and the commands that change the rules
// (each starts a new game), the game type, the hint and the hidden swap.
#include "spel.h"

#include "fouten.h"
#include "regels.h"
#include "core/hiscore.h"
#include "stoel.h"
#include "wisseltruc.h"
#include "weergave.h"


namespace wippel {

// Books a finished round in the players' records and carries out the commands that change a game.
// The points arrive ready-made in `zet`; here they only go into Score, Totaal and, for seat 1, the
// statistics. A command that changes the rules first asks for consent, then changes `opties`, and
// calls NieuwSpel last, so a refusal leaves both the options and the running game as they were.
// The hint and the hidden swap work inside the game and look at `toestand` to see what the human
// is being asked.
void Spel::RondeScoren(const KaartUitkomst& zet)
{
    const int r = RondeNr;
    GescoordeRondes = static_cast<int16_t>(r);
    RondeTroef[r] = TroefKaart;
    for (int p = 1; p <= AantalSpelers; ++p) {
        Speler& sp = Spelers[p];
        const int b = sp.Voorspelling;
        const int s = sp.Slagen;
        sp.Bod[r] = static_cast<int16_t>(b);
        sp.Gehaald[r] = static_cast<int16_t>(s);
        if (s == b) {
            sp.Score[r] = zet.punten[p];
            sp.Totaal = static_cast<int16_t>(sp.Totaal + sp.Score[r]);
            if (p == 1)
                VerhoogBegrensd(statistiek.GoedAant, 1);
            continue;
        }
        // Here Score holds the bid and not points: a bid of 4 with 2 tricks taken stores 4, struck
        // through, and leaves Totaal alone. Adding up Score without looking at Doorgestreept
        // therefore gives a wrong total.
        if (opties.FoutVoorspeldNulPunten) {
            // The bid is kept in the scoreblock, struck through.
            sp.Score[r] = static_cast<int16_t>(b);
            sp.Doorgestreept[r] = true;
        } else {
            sp.Score[r] = zet.punten[p];
            sp.Totaal = static_cast<int16_t>(sp.Totaal + zet.punten[p]);
            sp.Doorgestreept[r] = false;
        }
        if (p == 1) {
            VerhoogBegrensd(statistiek.FoutAant, 1);
            // The balance is signed: a bid of 3 with 1 trick taken adds -2, one trick too many
            // adds 1.
            VerhoogBegrensd(statistiek.FoutSaldo, s - b);
        }
    }
}

// Tests the two named rule sets first; whatever fits neither is a hybrid named after its rules.
// Wippel's rules with 3 points a trick give "Hybride (r)"; no rondmaken with compulsory trumping
// gives "Hybride (nr, iv)".
SpelType BepaalSpelType(const Opties& o)
{
    if (o.FoutVoorspeldNulPunten && o.Rondmaken && !o.IntroevenVerplicht && o.PuntenPerSlag == 1)
        return {"Wippel", "Je speelt nu Wippel"};
    if (!o.FoutVoorspeldNulPunten && !o.Rondmaken && !o.IntroevenVerplicht)
        return {"Boerenbridge", "Je speelt nu Boerenbridge"};
    std::string tekst = std::string("Hybride (") + (o.Rondmaken ? "r" : "nr") + (o.IntroevenVerplicht ? ", iv" : "") + ")";
    std::string tooltip = o.Rondmaken ? "Rondmaken is toegestaan" : "Rondmaken is niet toegestaan";
    if (o.IntroevenVerplicht)
        tooltip += " en introeven is verplicht";
    return {tekst, tooltip};
}

void ZetRegelsWippel(Opties& o)
{
    // The penalty and negative scores are left as they are.
    o.PuntenPerSlag = 1;
    // While this is on, RondePunten returns 0 for a wrong bid before it reaches the penalty or the
    // test for negative scores.
    o.FoutVoorspeldNulPunten = true;
    o.Rondmaken = true;
    o.IntroevenVerplicht = false;
}

// Under these values a bid of 2 made exactly scores 10 + 2 * 3 = 16, and a bid of 2 with 4 tricks
// taken 10 - 2 * 3 = 4.
void ZetRegelsBoerenbridge(Opties& o)
{
    o.FoutVoorspeldNulPunten = false;
    o.PuntenPerSlag = 3;
    o.StrafpuntenPerSlag = 3;
    o.NegatieveScores = false;
    o.Rondmaken = false;
    o.IntroevenVerplicht = false;
}

void Spel::MenuNieuwSpel()
{
    // The round test comes first, so the division never meets round 0. In round 10 a total of 90
    // (9.0 a round) brings the question, 89 (8.9) does not.
    if (RondeNr >= 10 && static_cast<double>(Spelers[1].Totaal) / RondeNr >= 9) {
        if (!onderbreking_->VraagJaNee("Het gaat erg goed. Weet je zeker dat je een nieuw spel wilt beginnen?", "Nieuw spel"))
            return;
    }
    NieuwSpel();
}

bool Spel::MenuNieuwSpelWippel()
{
    if (!onderbreking_->VraagJaNee("Hiermee stel je de spelregels en puntentelling van Wippel in, en start je een nieuw "
                          "spel. Wil je doorgaan?",
                          "Nieuw spel Wippel"))
        return false;
    ZetRegelsWippel(opties);
    NieuwSpel();
    return true;
}

bool Spel::MenuNieuwSpelBoerenbridge()
{
    if (!onderbreking_->VraagJaNee("Hiermee stel je de meest gangbare spelregels en de puntentelling van Boerenbridge in, "
                          "en start je een nieuw spel. Wil je doorgaan?",
                          "Nieuw spel Boerenbridge"))
        return false;
    ZetRegelsBoerenbridge(opties);
    NieuwSpel();
    return true;
}

namespace {
const char* const VraagNieuwSpelInstelling =
    "Deze instelling kan alleen gewijzigd worden als je een nieuw spel start. Wil je nu een nieuw spel starten?";
}

// Flips the present value, so the caller passes none; false means the player refused and nothing
// changed.
bool Spel::MenuRondmakenToestaan()
{
    if (!onderbreking_->VraagJaNee(VraagNieuwSpelInstelling, "Rondmaken toestaan"))
        return false;
    opties.Rondmaken = !opties.Rondmaken;
    NieuwSpel();
    return true;
}

bool Spel::MenuVerplichtIntroeven()
{
    if (!onderbreking_->VraagJaNee(VraagNieuwSpelInstelling, "Verplicht introeven"))
        return false;
    opties.IntroevenVerplicht = !opties.IntroevenVerplicht;
    NieuwSpel();
    return true;
}

bool Spel::PuntentellingOK(int puntenPerSlag, int strafpuntenPerSlag, bool foutVoorspeldNulPunten,
                           bool negatieveScores)
{
    if (!onderbreking_->VraagJaNee("Deze instellingen kunnen alleen gewijzigd worden als je een nieuw spel start. Wil je "
                          "nu een nieuw spel starten?",
                          "Puntentelling"))
        return false;
    MaxKaarten = 10;
    AantalRondes = 19;
    // The table of rounds is refilled after both constants are set and before NieuwSpel starts on
    // it.
    VulKaartenPerRonde(*this);
    opties.PuntenPerSlag = static_cast<int16_t>(puntenPerSlag);
    opties.StrafpuntenPerSlag = static_cast<int16_t>(strafpuntenPerSlag);
    opties.FoutVoorspeldNulPunten = foutVoorspeldNulPunten;
    opties.NegatieveScores = negatieveScores;
    NieuwSpel();
    return true;
}

// Returns the advised hand slot or bid, or -1 when there is nothing to advise. The answer is kept
// in `Advies`, so asking again in the same turn does not compute it anew.
int Spel::BerekenAdvies()
{
    if (gestopt_)
        return -1;
    const bool kaart = toestand == Toestand::KiesKaart;
    if (!kaart && toestand != Toestand::Voorspel)
        return -1;
    // A card slot counts from 1, a bid from 0.
    if (Advies < (kaart ? 1 : 0)) {
        try {
            Advies = static_cast<int16_t>(stoel_.Advies(*this, regels_, kaart));
        } catch (const FataleFout& fout) {
            Fataal(fout);
            return -1;
        }
    }
    return Advies;
}

void Spel::DebugWisseltruc()
{
    // The qualified name is needed: without it the call would find this method itself. Slot 0
    // means nothing was swapped, and the game keeps its right to the highscore list.
    const int slot = wippel::DebugWisseltruc(*this, rnd_);
    if (slot == 0)
        return;
    // The human may be in the middle of his turn: the rules must apply to
    // the new hand at once, or a swapped-out only legal card would leave
    // him without a card he may play.
    if (toestand == Toestand::KiesKaart) {
        LeesRegels();
        MarkeerSpeelbareKaarten(*this, regels_, 1);
    }
    tafel_->ToonHandKaart(1, slot, Spelers[1].Kaart[slot]);
    score_.ZetMagInHiScore(false);
}

} // namespace wippel
