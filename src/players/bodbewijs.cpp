// SPDX-License-Identifier: GPL-3.0-or-later
#include "bodbewijs.h"

#include "handwaardering.h"

#include <algorithm>
#include <cstdlib>

namespace wippel {

namespace {

// How much less likely a deal is for each trick a bid lies off. A computer
// bids by the usual judgement, so a miss says much; a person less so.
constexpr std::array<double, 4> AfstandComputer = {1.0, 0.12, 0.015, 0.002};
constexpr std::array<double, 4> AfstandMens = {1.0, 0.45, 0.2, 0.08};

} // namespace

void BodBewijs::Bereid(const SpelStaat& s, int speler)
{
    aantal_ = 0;
    int voor = 0;
    int som = 0;
    for (int i = 0, q = s.EersteOpkomer; i < AantalSpelers; ++i, q = Volgende(q)) {
        const int bod = s.Spelers[q].Voorspelling;
        if (bod < 0)
            break;
        if (q != speler)
            bieders_[aantal_++] = {q, bod, voor, som, s.Spelers[q].Soort == 1};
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

double BodBewijs::Gewicht(const SpelStaat& getrokken)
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
        const int gewoon = BepaalVoorspelling(bij_, VerwachtAantalSlagen(bij_, bieder.speler));
        const auto& afstand = bieder.mens ? AfstandMens : AfstandComputer;
        gewicht *= afstand[std::min(static_cast<size_t>(std::abs(gewoon - bieder.bod)), afstand.size() - 1)];
    }
    return gewicht;
}

} // namespace wippel
