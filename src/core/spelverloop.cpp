// SPDX-License-Identifier: GPL-3.0-or-later
// New games and rounds, the deal and the turn driver.
#include "spel.h"

#include "fouten.h"
#include "opslag.h"
#include "regels.h"
#include "core/hiscore.h"
#include "stoel.h"
#include "verslag.h"
#include "weergave.h"
#include "willekeur.h"

#include <algorithm>

namespace wippel {

// Starts games and rounds, deals, and passes the turn. NieuwSpel resets the game and enters
// NieuweRonde, which clears the round, deals and hands over to the bidding. During play
// VolgendeBeurt sends a computer's card straight into KaartLeggen, which returns here for the next
// player; at the human's turn it sets toestand and lets the chain unwind until a click.
int VerschuifStappen(int a)
{
    // Outside the slider's 0..6 one card move would never end.
    a = std::clamp(a, 0, 6);
    // Runs from 219 steps at speed 0 to 3 at speed 6, so a move always has some steps.
    return (6 - a) * (6 - a) * 6 + 3;
}

void Spel::ResetVars()
{
    score_.NieuwSpel(Spelers);
    for (int p = 1; p <= AantalSpelers; ++p) {
        Speler& sp = Spelers[p];
        sp.Rang = 0;
        sp.Totaal = 0;
        for (int r = 1; r <= MaxRondes; ++r) {
            sp.Score[r] = -1;
            sp.Doorgestreept[r] = false;
        }
    }
    RondeNr = 0;
    GescoordeRondes = 0;
    SpelSterkte = 0;
    toestand = Toestand::Geen;
    // One entry more than there are rounds, so that a round number is the index. Pointers that
    // RondeBegin gave out for the previous game are no longer valid after this.
    rondeBegin_.assign(MaxRondes + 1, std::nullopt);
    rondeKaarten_.assign(MaxRondes + 1, {});
}

const SpelStaat* Spel::RondeBegin(int ronde) const
{
    // The size test also covers the time before the first game, when the list is still empty.
    if (ronde < 1 || ronde >= static_cast<int>(rondeBegin_.size()) || !rondeBegin_[ronde])
        return nullptr;
    return &*rondeBegin_[ronde];
}

const std::vector<Kaart>& Spel::RondeKaarten(int ronde) const
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<Kaart> geen;
    if (ronde < 1 || ronde >= static_cast<int>(rondeKaarten_.size()))
        return geen;
    return rondeKaarten_[ronde];
}

void Spel::ResetRondeVars()
{
    rnd_.Herzaai();
    SomVoorspeld = 0;
    AantalVoorspeld = 0;
    SlagenOver = KaartenPerRonde[RondeNr];
    AantalKaarten = KaartenPerRonde[RondeNr];
    OndergangGemeld = false;
    score_.NieuwSpel(Spelers);
    for (int p = 1; p <= AantalSpelers; ++p) {
        Spelers[p].Voorspelling = -1;
        OpTafel[p] = GeenKaart;
    }
    BouwEnSchudStapel(*this, rnd_);
    GelegdDoor = {};
    AantalGelegd = 0;
    for (int p = 1; p <= AantalSpelers; ++p)
        Spelers[p].GeenKleur = {};
}

void Spel::NieuwSpel()
{
    Keten([this] { NieuwSpelKeten(); });
}

void Spel::NieuwSpelKeten()
{
    // Chains paused under Bewaakt hold the old number, so they throw at their next check and do
    // not play on in this game.
    ++generatie_;
    afgelopen_ = false;
    LeesRegels();
    VerhoogBegrensd(statistiek.SpellenBegonnen, 1);
    SpelNummer = statistiek.SpellenBegonnen;
    ResetVars();
    tafel_->NieuwSpelTafel();
    gastvrouw_->NieuwSpel();
    for (int p = 1; p <= AantalSpelers; ++p)
        tafel_->ToonRondjes(p);
    ToonSpelType();

    rnd_.Herzaai();
    EersteOpkomer = static_cast<int16_t>(rnd_.Onder(4) + 1);
    tafel_->ToonScore();
    NieuweRonde();
}

void Spel::ToonSpelType()
{
    if (!tafel_->ToontTeksten())
        return;
    const SpelType type = BepaalSpelType(opties);
    tafel_->PaneelTekst(0, type.tekst);
    tafel_->PaneelTooltip(0, type.tooltip);
}

void Spel::NieuweRonde()
{
    // Raised first, since the reset and the deal look up their number of cards by RondeNr.
    ++RondeNr;
    ResetRondeVars();
    TafelLeeg();
    Delen();
    Opkomer = AanDeBeurt = Voorspeller = EersteOpkomer;
    AantalKaarten = KaartenPerRonde[RondeNr];
    tafel_->ToonOpkomen(Opkomer);
    tafel_->ToonVoorspelling(true);
    if (verslag_)
        verslag_->RondeBegint(*this);
    Voorspellen();
}

// Serves both the start of a round and the end of a game. It wipes bids and tricks, so the round
// must have been scored before.
void Spel::TafelLeeg()
{
    for (int p = 1; p <= AantalSpelers; ++p)
        Spelers[p].Voorspelling = -1;
    KeerOpgekomen = {};
    for (int p = 1; p <= AantalSpelers; ++p)
        Spelers[p].Slagen = 0;
    tafel_->TafelLeeg();
    for (int p = 1; p <= AantalSpelers; ++p)
        tafel_->ToonRondjes(p);
}

void Spel::Delen()
{
    rnd_.Herzaai();
    Status([&] { return Spelers[Vorige(EersteOpkomer)].Naam + " deelt de kaarten."; });
    for (int p = 1; p <= AantalSpelers; ++p)
        tafel_->SchikKaarten(p);

    const int n = KaartenPerRonde[RondeNr];
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= AantalSpelers; ++j) {
            // Cards come off the top, where AantalInStapel points. With 10 cards each, positions
            // 52 down to 13 are dealt and 12 becomes the trump card.
            const Kaart kaart = Stapel[AantalInStapel--];
            Spelers[j].Kaart[i] = kaart;
            ZetPlaats(kaart, static_cast<int16_t>(j));
            tafel_->ToonHandKaart(j, i, kaart);
        }
    }
    // Slots beyond this round's cards hold nothing.
    for (int j = 1; j <= AantalSpelers; ++j)
        for (int i = n + 1; i <= MaxSlots; ++i)
            Spelers[j].Kaart[i] = GeenKaart;

    TroefKaart = Stapel[AantalInStapel--];
    ZetPlaats(TroefKaart, IsTroefKaart);
    Troef = TroefKaart.Kleur;
    tafel_->ToonTroef(TroefKaart, tafel_->ToontTeksten() ? std::string(KleurNamen[Troef]) + " is troef" : std::string());

    for (int p = 1; p <= AantalSpelers; ++p)
        Spelers[p].KaartenInHand = static_cast<int16_t>(n);
    // Only the human's hand is sorted here. Its cards change slots, so it is drawn again as a
    // whole.
    SorteerHand(*this, 1);
    tafel_->ToonHand(1);
}

void Spel::VolgendeBeurt()
{
    // Runs before anything of this turn changes, so a kept game resumes with this same card still
    // to be asked.
    Bewaarpunt();
    tafel_->ToonBeurt(AanDeBeurt, Opkomer);
    Speler& speler = Spelers[AanDeBeurt];
    if (speler.Soort == 0) {
        Status([&] { return "Wacht op de beurt van " + speler.Naam + "..."; });
        NoteerSterkte(AanDeBeurt);
        // If the game was replaced while the computer chose, the check throws before its card is
        // laid.
        const int k = Bewaakt([&] { return stoel_.KiesKaart(*this, regels_, AanDeBeurt); });
        KaartLeggen(k);
        return;
    }

    Status("Kies een kaart.");
    // Drops the hint of the previous turn.
    Advies = -1;
    SpeelbareLijsten lijsten = BepaalSpeelbareKaarten(*this, regels_, 1);
    MarkeerSpeelbareKaarten(*this, 1, lijsten);
    VerdeelSpeelbareKaarten(*this, 1, lijsten);

    const int nodig = speler.Voorspelling - speler.Slagen;
    // Every remaining trick is needed, but SlagTeHalenMet is empty: bid 3 with 1 taken and 2 cards
    // left needs both.
    const bool alles = nodig == speler.KaartenInHand && lijsten.SlagTeHalenMet.aantal == 0;
    // With leader 2 the human plays last, so the other three cards already lie on the table.
    const bool teVeel = Opkomer == 2 && nodig == 0 && lijsten.SlagNietTeHalenMet.aantal == 0;
    if (alles || teVeel) {
        OndergangGemeld = true;
        geluid_->SpeelGeluid("Onvoorkombare ondergang");
    }

    // The list counts from 1; 0 points at no card.
    tafel_->WijsKaartAan(lijsten.Speelbaar.aantal > 0 ? lijsten.Speelbaar[1] : 0);
    ZegHulp(HulpMoment::KiesEenKaart);
    // Set last, so that clicks during the spoken help are still ignored. From here
    // KaartGekozenMens takes over.
    toestand = Toestand::KiesKaart;
}

} // namespace wippel
