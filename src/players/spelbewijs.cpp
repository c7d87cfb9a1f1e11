// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelbewijs.h"

#include "core/fouten.h"
#include "kaartkeuze.h"
#include "core/zetten.h"
#include "uitspelen.h"

namespace wippel {

namespace {

double Mis(Tegenstander t, const SpelBewijs::Afwijking& a)
{
    switch (t) {
    case Tegenstander::Gewoon:
        return a.gewoon;
    case Tegenstander::Mens:
        return a.mens;
    // Sterk and Expert share one factor here.
    default:
        return a.sterk;
    }
}

} // namespace

void SpelBewijs::Bereid(const Positie& s, const Regels& r, int speler, const Tafelbezetting& wie,
                       const Afwijking& afwijking)
{
    regels_ = r;
    speler_ = speler;
    laatste_ = -1;
    // The player's own seat gets 1, so Gewicht never holds his own cards against a deal.
    for (int q = 1; q <= AantalSpelers; ++q)
        mis_[q] = q == speler ? 1.0 : Mis(wie[q], afwijking);
    // Ends on the last card from a seat with a factor below 1; replaying beyond it could not
    // change the weight. It stays -1 when there is none.
    for (int i = 0; i < s.AantalGelegd; ++i)
        if (mis_[s.Legvolgorde[i].speler] < 1)
            laatste_ = i;
    // The person's hand was sorted at the deal; the slots tell the rest.
    mensGesorteerd_ = speler != 1 && s.Spelers[1].Soort == 1;
}

void SpelBewijs::ZetTerug(const Positie& getrokken)
{
    begin_ = getrokken;
    for (int i = 0; i < getrokken.AantalGelegd; ++i) {
        const auto& gelegd = getrokken.Legvolgorde[i];
        Speler& sp = begin_.Spelers[gelegd.speler];
        // The drawn deal holds only the cards still in hand, so each laid card returns to the slot
        // it left.
        sp.Kaart[gelegd.slot] = gelegd.kaart;
        ++sp.KaartenInHand;
        begin_.ZetPlaats(gelegd.kaart, gelegd.speler);
    }
    // Sorting can move cards, so the recorded slots may no longer match; Gewicht then looks the
    // card up.
    if (mensGesorteerd_)
        SorteerHand(begin_, 1);
    for (int q = 1; q <= AantalSpelers; ++q) {
        begin_.Spelers[q].Slagen = 0;
        begin_.Spelers[q].GeenKleur = {};
        begin_.OpTafel[q] = GeenKaart;
    }
    begin_.GelegdDoor = {};
    begin_.AantalGelegd = 0;
    begin_.KeerOpgekomen = {};
    begin_.AantalKaarten = static_cast<int16_t>(begin_.KaartenDezeRonde());
    begin_.Opkomer = begin_.AanDeBeurt = begin_.SlagWinnaar = begin_.EersteOpkomer;
}

// Needs Bereid first, for the same cards laid. Factors multiply: two differing cards from a seat
// at 0.35 give 0.1225.
double SpelBewijs::Gewicht(const Positie& getrokken)
{
    if (laatste_ < 0)
        return 1;
    ZetTerug(getrokken);
    double gewicht = 1;
    try {
        for (int i = 0; i <= laatste_; ++i) {
            const auto& gelegd = getrokken.Legvolgorde[i];
            const int q = gelegd.speler;
            auto& hand = begin_.Spelers[q].Kaart;
            // Asked before the card is laid, so the judgement sees the table as that seat did.
            if (mis_[q] < 1 && !hand[KaartKiezenComputer(begin_, regels_, q)].ZelfdeKaart(gelegd.kaart))
                gewicht *= mis_[q];
            int slot = gelegd.slot;
            if (!hand[slot].ZelfdeKaart(gelegd.kaart))
                for (slot = 1; slot < MaxSlots && !hand[slot].ZelfdeKaart(gelegd.kaart); ++slot) {
                }
            // The card really laid is played even when the judgement differs, which keeps the
            // replay on the real course.
            LegKaart(begin_, regels_, slot);
        }
    } catch (const FataleFout&) {
        // A drawn hand the usual judgement cannot handle says nothing.
    }
    return gewicht;
}

} // namespace wippel
