// SPDX-License-Identifier: GPL-3.0-or-later
#include "zetten.h"

namespace wippel {

// Changes a position by one bid or one card and reports the result in a record. The bidding ends
// when the next bidder would be the leader, Opkomer, and a trick ends in the same way when the
// turn comes back to him. The winner then leads, until AantalKaarten reaches 0 and the points go
// into the record; adding them to the totals is left to the caller.
BodUitkomst DoeBod(Positie& s, const Regels& r, int bod)
{
    BodUitkomst uit;
    uit.speler = s.Voorspeller;
    uit.bod = bod;
    const bool laatste = Volgende(s.Voorspeller) == s.Opkomer;
    // With 2 tricks still unclaimed the last bidder may not say 2, unless rondmaken is on. This
    // returns before anything is written, so he can bid again from the same position.
    if (laatste && bod == s.SlagenOver && !r.rondmaken) {
        uit.geweigerd = true;
        return uit;
    }
    s.Spelers[s.Voorspeller].Voorspelling = static_cast<int16_t>(bod);
    s.SomVoorspeld = static_cast<int16_t>(s.SomVoorspeld + bod);
    s.SlagenOver = static_cast<int16_t>(s.SlagenOver - bod);
    ++s.AantalVoorspeld;
    s.Voorspeller = static_cast<int16_t>(Volgende(s.Voorspeller));
    uit.biedenKlaar = laatste;
    return uit;
}

namespace {

// The suits a player reveals he lacks by playing `kaart` to this trick:
// had he held the led suit, or without it a trump, the rule of following
// would have refused this card.
void NoteerGeenKleur(Positie& s, const Regels& r, int p, const Kaart& kaart)
{
    const int gevraagd = s.GevraagdeKleur();
    const bool introeven = r.introevenVerplicht;
    // The flags suppose that he holds the led suit and no trump. A refusal for not following suit
    // then proves that he lacks it.
    if (Weiger(kaart, gevraagd, s.Troef, introeven, true, false) != Weigering::KleurBekennen)
        return;
    s.Spelers[p].GeenKleur[gevraagd] = true;
    // Now he is supposed to lack the led suit but to hold a trump: if the card is refused again,
    // he has no trump either.
    if (Weiger(kaart, gevraagd, s.Troef, introeven, false, true) == Weigering::Introeven)
        s.Spelers[p].GeenKleur[s.Troef] = true;
}

} // namespace

KaartUitkomst LegKaart(Positie& s, const Regels& r, int slot)
{
    const int p = s.AanDeBeurt;
    Speler& speler = s.Spelers[p];
    // A copy, because the slot is emptied below while the card is still needed.
    const Kaart kaart = speler.Kaart[slot];
    s.OpTafel[p] = kaart;
    speler.Kaart[slot] = GeenKaart;
    s.ZetPlaats(kaart, OpTafelNu);
    s.GelegdDoor[kaart.Kleur][kaart.Waarde] = static_cast<int8_t>(p);
    if (s.AantalGelegd < static_cast<int>(s.Legvolgorde.size()))
        s.Legvolgorde[s.AantalGelegd++] = {kaart, static_cast<int8_t>(p), static_cast<int8_t>(slot)};
    --speler.KaartenInHand;

    NoteerGeenKleur(s, r, p, kaart);
    // The leader's card is the best so far by definition; this also replaces the winner of the
    // previous trick before the others are compared with it.
    if (p == s.Opkomer) {
        ++s.KeerOpgekomen[kaart.Kleur];
        s.SlagWinnaar = static_cast<int16_t>(p);
    } else if (HoogsteKaart(s.OpTafel[s.SlagWinnaar], kaart, s.Troef) == 2) {
        s.SlagWinnaar = static_cast<int16_t>(p);
    }

    KaartUitkomst uit;
    uit.speler = static_cast<int8_t>(p);
    uit.slot = static_cast<int8_t>(slot);
    uit.kaart = kaart;
    uit.opkomer = static_cast<int8_t>(s.Opkomer);
    uit.winnaar = static_cast<int8_t>(s.SlagWinnaar);
    s.AanDeBeurt = static_cast<int16_t>(Volgende(p));
    if (s.AanDeBeurt != s.Opkomer)
        return uit;

    // The trick is complete.
    uit.slagKlaar = true;
    const int w = s.SlagWinnaar;
    --s.AantalKaarten;
    ++s.Spelers[w].Slagen;
    for (int q = 1; q <= AantalSpelers; ++q)
        s.ZetPlaats(s.OpTafel[q], AlGespeeld);
    // Kept before Opkomer passes to the winner below.
    s.LaatsteSlagOpkomer = s.Opkomer;
    // In a round of 3 cards this is 2, 1 and 0 after the tricks: twice the winner leads on, the
    // third time the round is over.
    if (s.AantalKaarten > 0) {
        s.Opkomer = s.AanDeBeurt = static_cast<int16_t>(w);
        return uit;
    }
    // After the round's last trick the leader stays; the round is scored.
    uit.rondeKlaar = true;
    for (int q = 1; q <= AantalSpelers; ++q)
        uit.punten[q] = static_cast<int16_t>(RondePunten(r, s.Spelers[q].Voorspelling, s.Spelers[q].Slagen));
    return uit;
}

} // namespace wippel
