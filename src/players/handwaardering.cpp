// SPDX-License-Identifier: GPL-3.0-or-later
#include "handwaardering.h"

#include <cmath>
#include <cstdlib>

namespace wippel {

float SlagKans(const SpelStaat& s, int p, int k, bool metTroefBonus)
{
    const Speler& speler = s.Spelers[p];
    const Kaart& c = speler.Kaart[k];
    const bool isTroef = c.Kleur == s.Troef;

    // Each step is computed in double and kept in single, as the values
    // were always held.
    float v = s.WaardeKans[c.Waarde];
    if (isTroef) {
        if (metTroefBonus)
            v = static_cast<float>(v + 0.41);
        v = static_cast<float>(v * std::sqrt(s.KeerOpgekomen[s.Troef] + 1.0));
    } else if (p == s.Opkomer) {
        v = static_cast<float>(v * (1 + 0.2 * s.KeerOpgekomen[s.Troef]));
    } else {
        v = static_cast<float>(v * (1 - 0.2 * s.KeerOpgekomen[c.Kleur]));
    }

    const int f = NietNegatief(4 - s.AantalKaarten);
    if (isTroef)
        v = static_cast<float>(v * (1 + 0.08 * f));
    else
        v = static_cast<float>(v * (1 - 0.18 * f));

    // A high card held with a small one of its suit counts mostly as the small one.
    int laagste = 15;
    int m = 0;
    for (int slot = 1; slot <= s.KaartenDezeRonde(); ++slot) {
        const Kaart& kaart = speler.Kaart[slot];
        if (kaart.Kleur == c.Kleur && kaart.Waarde < laagste) {
            laagste = kaart.Waarde;
            m = slot;
        }
    }
    if (m != k && !isTroef && laagste < 10)
        v = static_cast<float>(0.2 * v + 0.8 * SlagKans(s, p, m, true));
    return v;
}

float GemiddeldOver(const SpelStaat& s)
{
    if (s.AantalVoorspeld >= 4)
        return 0;
    return static_cast<float>(static_cast<double>(s.KaartenDezeRonde() - s.SomVoorspeld) / (4 - s.AantalVoorspeld));
}

int TotaalNodig(const SpelStaat& s)
{
    int nodig = 0;
    for (int p = 1; p <= AantalSpelers; ++p) {
        const Speler& sp = s.Spelers[p];
        if (sp.Slagen < sp.Voorspelling)
            nodig += sp.Voorspelling - sp.Slagen;
    }
    return nodig;
}

float VerwachtAantalSlagen(const SpelStaat& s, int p)
{
    float som = 0;
    for (int slot = 1; slot <= s.KaartenDezeRonde(); ++slot)
        if (s.Spelers[p].Kaart[slot].IsKaart())
            som += NietNegatief(SlagKans(s, p, slot, true));

    const int n = s.AantalVoorspeld;
    float r;
    if (n < 4)
        r = static_cast<float>((1 - 0.07 * n) * som + 0.07 * n * GemiddeldOver(s));
    else
        r = static_cast<float>(som + 0.08 * (s.Spelers[1].KaartenInHand - TotaalNodig(s)));

    if (r > s.AantalKaarten)
        r = s.AantalKaarten;
    return NietNegatief(r);
}

int BepaalVoorspelling(const SpelStaat& s, float x)
{
    int b = RondAf(x);
    const bool laatsteBieder = Volgende(s.Voorspeller) == s.Opkomer;
    if (laatsteBieder && !s.opties.Rondmaken && b == s.SlagenOver) {
        if (x > b)
            b = (b + 1 <= s.KaartenDezeRonde()) ? b + 1 : b - 1;
        else
            b = (b - 1 >= 0) ? b - 1 : b + 1;
    }
    return b;
}

} // namespace wippel
