// SPDX-License-Identifier: GPL-3.0-or-later
#include "bodbewijs.h"

#include "handwaardering.h"

#include <algorithm>
#include <cstdlib>

namespace wippel {

namespace {

// How much less likely a deal is for each trick a bid lies off. A computer
// bids by the usual judgement, so a miss says much; a person less so.
constexpr BodBewijs::Afstand AfstandComputer = {1.0, 0.12, 0.015, 0.002};
constexpr BodBewijs::Afstand AfstandMens = {1.0, 0.45, 0.2, 0.08};
// A strong player searches the bids near the usual one and often takes
// another.
constexpr BodBewijs::Afstand AfstandSterk = {1.0, 0.35, 0.06, 0.01};

} // namespace

void BodBewijs::Bereid(const Positie& s, const Regels& r, int speler)
{
    Tafelbezetting wie{};
    for (int q = 1; q <= AantalSpelers; ++q)
        wie[q] = s.Spelers[q].Soort == 1 ? Tegenstander::Mens : Tegenstander::Gewoon;
    Bereid(s, r, speler, wie);
}

void BodBewijs::Bereid(const Positie& s, const Regels& r, int speler, const Tafelbezetting& wie)
{
    aantal_ = 0;
    regels_ = r;
    int voor = 0;
    int som = 0;
    for (int i = 0, q = s.EersteOpkomer; i < AantalSpelers; ++i, q = Volgende(q)) {
        const int bod = s.Spelers[q].Voorspelling;
        if (bod < 0)
            break;
        if (q != speler)
            bieders_[aantal_++] = {q, bod, voor, som,
                                   wie[q] == Tegenstander::Mens     ? &AfstandMens
                                   : wie[q] == Tegenstander::Gewoon ? &AfstandComputer
                                                                    : &AfstandSterk};
        ++voor;
        som += bod;
    }
    if (aantal_ == 0)
        return;
    bij_ = s;
    bij_.AantalKaarten = static_cast<int16_t>(s.KaartenDezeRonde());
    bij_.KeerOpgekomen = {};
    bij_.Opkomer = s.EersteOpkomer;
}

double BodBewijs::Gewicht(const Positie& getrokken)
{
    double gewicht = 1;
    for (int b = 0; b < aantal_; ++b) {
        const Bieder& bieder = bieders_[b];
        // His hand when he bid: what he holds in the draw and what he laid.
        auto& hand = bij_.Spelers[bieder.speler].Kaart;
        hand.fill(GeenKaart);
        int slot = 0;
        for (const Kaart& k : getrokken.Spelers[bieder.speler].Kaart)
            if (k.IsKaart())
                hand[++slot] = k;
        for (int kleur = 1; kleur <= 4; ++kleur)
            for (int waarde = 2; waarde <= 14; ++waarde)
                if (getrokken.GelegdDoor[kleur][waarde] == bieder.speler)
                    hand[++slot] = Kaart{static_cast<int16_t>(waarde), static_cast<int16_t>(kleur)};

        bij_.Voorspeller = static_cast<int16_t>(bieder.speler);
        bij_.AantalVoorspeld = static_cast<int16_t>(bieder.voor);
        bij_.SomVoorspeld = static_cast<int16_t>(bieder.som);
        bij_.SlagenOver = static_cast<int16_t>(bij_.KaartenDezeRonde() - bieder.som);
        const int gewoon = BepaalVoorspelling(bij_, regels_, VerwachtAantalSlagen(bij_, bieder.speler));
        const Afstand& afstand = *bieder.afstand;
        gewicht *= afstand[std::min(static_cast<size_t>(std::abs(gewoon - bieder.bod)), afstand.size() - 1)];
    }
    return gewicht;
}

} // namespace wippel
