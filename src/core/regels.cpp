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
    const auto& hand = s.Spelers[p].Kaart;
    const int n = s.KaartenDezeRonde();
    // HeeftKleur and HeeftTroef in one pass over the hand.
    bool kleur = false;
    bool troef = false;
    if (p != s.Opkomer) {
        for (int slot = 1; slot <= n; ++slot) {
            kleur = kleur || hand[slot].Kleur == gevraagd;
            troef = troef || hand[slot].Kleur == s.Troef;
        }
    }
    for (int slot = 1; slot <= n; ++slot) {
        const Kaart& k = hand[slot];
        if (!k.IsKaart())
            continue;
        const bool speelbaar =
            Weiger(k, gevraagd, s.Troef, s.opties.IntroevenVerplicht, kleur, troef) == Weigering::Geen;
        if (speelbaar)
            l.Speelbaar.Voegtoe(slot);
        if (k.Kleur == s.Troef) {
            l.Troeven.Voegtoe(slot);
            if (speelbaar)
                l.SpeelbareTroeven.Voegtoe(slot);
        } else {
            l.NietTroeven.Voegtoe(slot);
            if (speelbaar)
                l.SpeelbareNietTroeven.Voegtoe(slot);
        }
    }
    return l;
}

void VerdeelSpeelbareKaarten(const SpelStaat& s, int p, SpeelbareLijsten& l)
{
    l.SlagTeHalenMet.Leeg();
    l.SlagNietTeHalenMet.Leeg();
    for (int i = 1; i <= l.Speelbaar.aantal; ++i) {
        const int slot = l.Speelbaar[i];
        const Kaart& k = s.Spelers[p].Kaart[slot];
        if (p == s.Opkomer) {
            if (k.IsKaart())
                l.SlagTeHalenMet.Voegtoe(slot);
        } else if (HoogsteKaart(s.OpTafel[s.SlagWinnaar], k, s.Troef) == 2) {
            l.SlagTeHalenMet.Voegtoe(slot);
        } else {
            l.SlagNietTeHalenMet.Voegtoe(slot);
        }
    }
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
