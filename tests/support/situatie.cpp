// SPDX-License-Identifier: GPL-3.0-or-later
#include "situatie.h"

#include "core/regels.h"

#include <stdexcept>

namespace wippel::test {

// Builds a SpelStaat for one moment of play from a short text description. K turns card notation
// into a Kaart and throws on an unknown suit letter or a rank that is no number; ZetOp uses it for
// the hands, the cards already taken and the table. ZetOp first puts the whole deck in the stack
// and then overwrites the place of each named card, so that order matters. It ends by checking
// that the turn fits the cards on the table.
Kaart K(const std::string& tekst)
{
    if (tekst == "-")
        return GeenKaart;
    static const std::string kleuren = "krsh";
    const auto kleur = kleuren.find(tekst.at(0));
    if (kleur == std::string::npos)
        throw std::invalid_argument("kaart: " + tekst);
    Kaart k;
    k.Kleur = static_cast<int16_t>(kleur + 1);
    k.Waarde = static_cast<int16_t>(std::stoi(tekst.substr(1)));
    return k;
}

void ZetOp(SpelStaat& s, const Situatie& z)
{
    VulKaartenPerRonde(s);
    VulWaardeKans(s);
    s.RondeNr = static_cast<int16_t>(z.ronde);
    s.Troef = static_cast<int16_t>(z.troef);
    s.opties.FoutVoorspeldNulPunten = z.foutNul;
    s.opties.IntroevenVerplicht = z.introeven;
    for (int kleur = 1; kleur <= 4; ++kleur)
        for (int waarde = 2; waarde <= 14; ++waarde)
            s.ZetPlaats(Kaart{static_cast<int16_t>(waarde), static_cast<int16_t>(kleur)}, InStapel);
    for (int p = 1; p <= AantalSpelers; ++p) {
        Speler& sp = s.Spelers[p];
        sp.Kaart.fill(GeenKaart);
        sp.Voorspelling = static_cast<int16_t>(z.bod[p]);
        sp.Slagen = static_cast<int16_t>(z.slagen[p]);
        sp.GeenKleur = {};
        // The position in "krsh" plus one is the suit number, as in K: "hs" marks suits 4 and 3.
        for (char c : z.geenKleur[p])
            sp.GeenKleur[std::string("krsh").find(c) + 1] = true;
        sp.Soort = p == 1 ? 1 : 0;
        s.OpTafel[p] = GeenKaart;
    }
    for (int kleur = 1; kleur <= 4; ++kleur)
        s.KeerOpgekomen[kleur] = static_cast<int16_t>(z.opgekomen[kleur]);

    auto geefHand = [&s](int p, const std::vector<std::string>& hand) {
        int aantal = 0;
        for (size_t i = 0; i < hand.size(); ++i) {
            const Kaart k = K(hand[i]);
            s.Spelers[p].Kaart[i + 1] = k;
            if (k.IsKaart()) {
                s.ZetPlaats(k, static_cast<int16_t>(p));
                ++aantal;
            }
        }
        return aantal;
    };
    const int inHand = geefHand(z.speler, z.hand);
    for (int p = 1; p <= AantalSpelers; ++p) {
        // A hand that is not described counts as large as the mover's. This must precede the table
        // loop, which takes one off for each card played: with five cards in hand and players 1
        // and 2 having played, they end at four.
        s.Spelers[p].KaartenInHand = static_cast<int16_t>(inHand);
        if (p != z.speler && !z.handen[p].empty())
            s.Spelers[p].KaartenInHand = static_cast<int16_t>(geefHand(p, z.handen[p]));
    }
    for (const auto& w : z.weg)
        s.ZetPlaats(K(w), AlGespeeld);

    // A trump card turned up that nobody uses in these tests.
    s.TroefKaart = GeenKaart;

    s.Opkomer = static_cast<int16_t>(z.opkomer);
    s.SlagWinnaar = static_cast<int16_t>(z.opkomer);
    int p = z.opkomer;
    for (const auto& t : z.tafel) {
        const Kaart k = K(t);
        s.OpTafel[p] = k;
        s.ZetPlaats(k, OpTafelNu);
        // A result of 2 means the new card beats the best so far. The leader's card is skipped
        // because it would be compared with itself.
        if (p != z.opkomer && HoogsteKaart(s.OpTafel[s.SlagWinnaar], k, s.Troef) == 2)
            s.SlagWinnaar = static_cast<int16_t>(p);
        --s.Spelers[p].KaartenInHand;
        p = Volgende(p);
    }
    // The loop leaves p at the player after the last card: leader 1 and two cards give 3, so any
    // other mover is a mistake in the test's description.
    if (p != z.speler)
        throw std::invalid_argument("de speler aan zet past niet bij de kaarten op tafel");
    s.AanDeBeurt = static_cast<int16_t>(z.speler);
    s.Voorspeller = static_cast<int16_t>(z.opkomer);
    s.AantalVoorspeld = 4;
    s.AantalKaarten = static_cast<int16_t>(z.aantalKaarten >= 0 ? z.aantalKaarten : inHand);
    s.toestand = Toestand::Geen;
}

} // namespace wippel::test
