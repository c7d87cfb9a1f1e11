// SPDX-License-Identifier: GPL-3.0-or-later
#include "regels.h"

#include <array>
#include <bit>
#include <cstdlib>

namespace wippel {

namespace {

// Looks at every slot of the round, not just at the number of cards left; an empty slot has suit 0
// and matches no real suit.
bool HeeftKleurInHand(const Positie& s, int p, int kleur)
{
    for (int slot = 1; slot <= s.KaartenDezeRonde(); ++slot)
        if (s.Spelers[p].Kaart[slot].Kleur == kleur)
            return true;
    return false;
}

} // namespace

// A bid of 3 made exactly at 1 point a trick scores 10 + 3 = 13. A wrong bid loses the penalty for
// each trick off, either way: at 3 a trick, 2 off gives 4, and 4 off gives -2, which becomes 0
// unless negative scores are allowed.
int RondePunten(const Regels& r, int bod, int slagen)
{
    if (slagen == bod)
        return 10 + bod * r.puntenPerSlag;
    if (r.foutNulPunten)
        return 0;
    const int punten = 10 - std::abs(slagen - bod) * r.strafpuntenPerSlag;
    return punten < 0 && !r.negatieveScores ? 0 : punten;
}

Weigering WaaromGeweigerd(const Positie& s, const Regels& r, int p, const Kaart& kaart)
{
    return Weiger(kaart, s.GevraagdeKleur(), s.Troef, r.introevenVerplicht, HeeftKleur(s, p),
                  HeeftTroef(s, p));
}

// The leader is ruled out first, because the table may still show the previous trick and its led
// suit would then be an old one. With false from both this and HeeftTroef, `Weiger` lets the
// leader play any card.
bool HeeftKleur(const Positie& s, int p)
{
    return p != s.Opkomer && HeeftKleurInHand(s, p, s.GevraagdeKleur());
}

bool HeeftTroef(const Positie& s, int p)
{
    return p != s.Opkomer && HeeftKleurInHand(s, p, s.Troef);
}

namespace {

// The slots of a mask as a list, lowest first.
void VulLijst(SlotLijst& lijst, unsigned slots)
{
    int n = 0;
    // Each step takes the lowest set bit and then clears it: bits 1, 2 and 4 give the list 1, 2,
    // 4. The list counts from 1, hence the increment before storing; an empty mask leaves `aantal`
    // at 0.
    for (; slots != 0; slots &= slots - 1)
        lijst.slot[++n] = static_cast<int16_t>(std::countr_zero(slots));
    lijst.aantal = n;
}

SlotLijst Lijst(unsigned slots)
{
    SlotLijst lijst;
    VulLijst(lijst, slots);
    return lijst;
}

} // namespace

// Sorts the hand into one mask per suit and joins the masks of the suits that `Weiger` allows.
// With harten led and harten in slots 2 and 5, only those two bits become playable. The two lists
// of winning stay empty until VerdeelSpeelbareKaarten fills them.
SpeelbareLijsten BepaalSpeelbareKaarten(const Positie& s, const Regels& r, int p)
{
    const int gevraagd = s.GevraagdeKleur();
    const int troef = s.Troef;
    const auto& hand = s.Spelers[p].Kaart;
    const int n = s.KaartenDezeRonde();
    // The slots of each suit as bits; an empty slot is suit 0.
    std::array<unsigned, 5> kleurSlots{};
    for (int slot = 1; slot <= n; ++slot)
        kleurSlots[hand[slot].Kleur] |= 1u << slot;
    const bool volgt = p != s.Opkomer;
    const bool kleur = volgt && kleurSlots[gevraagd] != 0;
    const bool heeftTroef = volgt && kleurSlots[troef] != 0;
    // The rule of following only looks at a card's suit: ask it once a suit.
    unsigned speelbaar = 0;
    // Starts at suit 1, so the empty slots gathered under suit 0 never become playable. The rank 2
    // in the test card is a mere filler.
    for (int k = 1; k <= 4; ++k)
        if (Weiger(Kaart{2, static_cast<int16_t>(k)}, gevraagd, troef, r.introevenVerplicht, kleur,
                   heeftTroef) == Weigering::Geen)
            speelbaar |= kleurSlots[k];
    const unsigned kaarten = kleurSlots[1] | kleurSlots[2] | kleurSlots[3] | kleurSlots[4];
    // A trump suit outside 1..4 yields no trumps, where the plain index 0 would yield the empty
    // slots.
    const unsigned troeven = troef >= 1 && troef <= 4 ? kleurSlots[troef] : 0;

    SpeelbareLijsten l;
    l.kaartSlots = kaarten;
    l.troefSlots = troeven;
    l.speelbareSlots = speelbaar;
    VulLijst(l.Speelbaar, speelbaar);
    return l;
}

SlotLijst SpeelbareLijsten::Troeven() const
{
    return Lijst(troefSlots);
}

SlotLijst SpeelbareLijsten::SpeelbareTroeven() const
{
    return Lijst(speelbareSlots & troefSlots);
}

SlotLijst SpeelbareLijsten::NietTroeven() const
{
    return Lijst(kaartSlots & ~troefSlots);
}

SlotLijst SpeelbareLijsten::SpeelbareNietTroeven() const
{
    return Lijst(speelbareSlots & ~troefSlots);
}

// Needs `l` made by BepaalSpeelbareKaarten for this same hand and trick. Both lists keep the slot
// order of `Speelbaar`.
void VerdeelSpeelbareKaarten(const Positie& s, int p, SpeelbareLijsten& l)
{
    const auto& hand = s.Spelers[p].Kaart;
    const bool opkomer = p == s.Opkomer;
    const Kaart& beste = s.OpTafel[s.SlagWinnaar];
    int wint = 0, wintNiet = 0;
    for (int i = 1; i <= l.Speelbaar.aantal; ++i) {
        const auto slot = static_cast<int16_t>(l.Speelbaar[i]);
        const Kaart& k = hand[slot];
        // A leader has no card to beat, so each of his cards goes to the winning list and `beste`
        // is not consulted.
        if (opkomer) {
            if (k.IsKaart())
                l.SlagTeHalenMet.slot[++wint] = slot;
        } else if (HoogsteKaart(beste, k, s.Troef) == 2) {
            l.SlagTeHalenMet.slot[++wint] = slot;
        } else {
            l.SlagNietTeHalenMet.slot[++wintNiet] = slot;
        }
    }
    l.SlagTeHalenMet.aantal = wint;
    l.SlagNietTeHalenMet.aantal = wintNiet;
}

bool MagSpelen(const SpeelbareLijsten& l, int slot)
{
    // The range is tested before the shift, since shifting by a negative or too large number is
    // undefined.
    return slot >= 1 && slot <= MaxSlots && ((l.speelbareSlots >> slot) & 1u);
}

void MarkeerSpeelbareKaarten(Positie& s, int p, const SpeelbareLijsten& l)
{
    auto& hand = s.Spelers[p].Kaart;
    // Old marks are cleared first; otherwise a card that was playable in an earlier trick would
    // stay marked.
    for (int slot = 1; slot <= s.KaartenDezeRonde(); ++slot)
        hand[slot].Speelbaar = false;
    for (int i = 1; i <= l.Speelbaar.aantal; ++i)
        hand[l.Speelbaar[i]].Speelbaar = true;
}

void MarkeerSpeelbareKaarten(Positie& s, const Regels& r, int p)
{
    MarkeerSpeelbareKaarten(s, p, BepaalSpeelbareKaarten(s, r, p));
}

} // namespace wippel
