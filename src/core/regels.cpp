// SPDX-License-Identifier: GPL-3.0-or-later
#include "regels.h"

namespace wippel {

namespace {

bool HeeftKleurInHand(const SpelStaat& s, int p, int kleur)
{
    for (int slot = 1; slot <= s.KaartenDezeRonde(); ++slot)
        if (s.Spelers[p].Kaart[slot].Kleur == kleur)
            return true;
    return false;
}

} // namespace

Weigering Weiger(const Kaart& kaart, int gevraagd, int troef, bool introevenVerplicht, bool heeftKleur,
                 bool heeftTroef)
{
    if (heeftKleur)
        return kaart.Kleur == gevraagd ? Weigering::Geen : Weigering::KleurBekennen;
    if (heeftTroef && introevenVerplicht && kaart.Kleur != troef)
        return Weigering::Introeven;
    return Weigering::Geen;
}

Weigering WaaromGeweigerd(const SpelStaat& s, int p, const Kaart& kaart)
{
    return Weiger(kaart, s.GevraagdeKleur(), s.Troef, s.opties.IntroevenVerplicht, HeeftKleur(s, p),
                  HeeftTroef(s, p));
}

bool HeeftKleur(const SpelStaat& s, int p)
{
    return p != s.Opkomer && HeeftKleurInHand(s, p, s.GevraagdeKleur());
}

bool HeeftTroef(const SpelStaat& s, int p)
{
    return p != s.Opkomer && HeeftKleurInHand(s, p, s.Troef);
}

int HoogsteKaart(const Kaart& beste, const Kaart& nieuw, int troef)
{
    if (nieuw.Kleur == beste.Kleur && nieuw.Waarde > beste.Waarde)
        return 2;
    if (nieuw.Kleur == troef && beste.Kleur != troef)
        return 2;
    return 1;
}

SpeelbareLijsten BepaalSpeelbareKaarten(const SpelStaat& s, int p)
{
    SpeelbareLijsten l;
    const int gevraagd = s.GevraagdeKleur();
    const int troef = s.Troef;
    const auto& hand = s.Spelers[p].Kaart;
    const int n = s.KaartenDezeRonde();
    // The suits in the hand as bits (an empty slot is suit 0), so HeeftKleur
    // and HeeftTroef come from one pass.
    unsigned inHand = 0;
    if (p != s.Opkomer)
        for (int slot = 1; slot <= n; ++slot)
            inHand |= 1u << hand[slot].Kleur;
    const bool kleur = (inHand >> gevraagd) & 1u;
    const bool heeftTroef = (inHand >> troef) & 1u;
    // The rule of following only looks at a card's suit: ask it once a suit.
    unsigned speelbareKleuren = 0;
    for (int k = 1; k <= 4; ++k)
        if (Weiger(Kaart{2, static_cast<int16_t>(k)}, gevraagd, troef, s.opties.IntroevenVerplicht, kleur,
                   heeftTroef) == Weigering::Geen)
            speelbareKleuren |= 1u << k;

    // Counted in locals and stored once: the lists are the caller's memory.
    int speelbaar = 0, troeven = 0, speelbareTroeven = 0, nietTroeven = 0, speelbareNietTroeven = 0;
    for (int slot = 1; slot <= n; ++slot) {
        const Kaart& k = hand[slot];
        if (!k.IsKaart())
            continue;
        const auto s16 = static_cast<int16_t>(slot);
        const bool mag = (speelbareKleuren >> k.Kleur) & 1u;
        if (mag)
            l.Speelbaar.slot[++speelbaar] = s16;
        if (k.Kleur == troef) {
            l.Troeven.slot[++troeven] = s16;
            if (mag)
                l.SpeelbareTroeven.slot[++speelbareTroeven] = s16;
        } else {
            l.NietTroeven.slot[++nietTroeven] = s16;
            if (mag)
                l.SpeelbareNietTroeven.slot[++speelbareNietTroeven] = s16;
        }
    }
    l.Speelbaar.aantal = speelbaar;
    l.Troeven.aantal = troeven;
    l.SpeelbareTroeven.aantal = speelbareTroeven;
    l.NietTroeven.aantal = nietTroeven;
    l.SpeelbareNietTroeven.aantal = speelbareNietTroeven;
    return l;
}

void VerdeelSpeelbareKaarten(const SpelStaat& s, int p, SpeelbareLijsten& l)
{
    const auto& hand = s.Spelers[p].Kaart;
    const bool opkomer = p == s.Opkomer;
    const Kaart& beste = s.OpTafel[s.SlagWinnaar];
    int wint = 0, wintNiet = 0;
    for (int i = 1; i <= l.Speelbaar.aantal; ++i) {
        const auto slot = static_cast<int16_t>(l.Speelbaar[i]);
        const Kaart& k = hand[slot];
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
    for (int i = 1; i <= l.Speelbaar.aantal; ++i)
        if (l.Speelbaar[i] == slot)
            return true;
    return false;
}

void MarkeerSpeelbareKaarten(SpelStaat& s, int p)
{
    const SpeelbareLijsten l = BepaalSpeelbareKaarten(s, p);
    auto& hand = s.Spelers[p].Kaart;
    for (int slot = 1; slot <= s.KaartenDezeRonde(); ++slot)
        hand[slot].Speelbaar = MagSpelen(l, slot);
}

void NoteerGeenKleur(SpelStaat& s, int p, const Kaart& kaart)
{
    // Had he held the led suit, or without it a trump, the rule of
    // following would have refused this card.
    const int gevraagd = s.GevraagdeKleur();
    const bool introeven = s.opties.IntroevenVerplicht;
    if (Weiger(kaart, gevraagd, s.Troef, introeven, true, false) != Weigering::KleurBekennen)
        return;
    s.Spelers[p].GeenKleur[gevraagd] = true;
    if (Weiger(kaart, gevraagd, s.Troef, introeven, false, true) == Weigering::Introeven)
        s.Spelers[p].GeenKleur[s.Troef] = true;
}

void LegOpTafel(SpelStaat& s, int p, int k, Kaart kaart)
{
    Speler& speler = s.Spelers[p];
    s.OpTafel[p] = kaart;
    speler.Kaart[k] = GeenKaart;
    s.ZetPlaats(kaart, OpTafelNu);
    s.GelegdDoor[kaart.Kleur][kaart.Waarde] = static_cast<int8_t>(p);
    --speler.KaartenInHand;

    NoteerGeenKleur(s, p, kaart);
    if (p == s.Opkomer) {
        ++s.KeerOpgekomen[kaart.Kleur];
        s.SlagWinnaar = static_cast<int16_t>(p);
    } else if (HoogsteKaart(s.OpTafel[s.SlagWinnaar], kaart, s.Troef) == 2) {
        s.SlagWinnaar = static_cast<int16_t>(p);
    }
}

} // namespace wippel
