// SPDX-License-Identifier: GPL-3.0-or-later
#include "handwaardering.h"

#include "beslissing.h"

#include <cstdlib>

namespace wippel {

// Turns a hand's expected tricks into a bid and measures what the table's bids leave: with 10
// cards and two bids summing to 4, the other two average 3.
float GemiddeldOver(const Positie& s)
{
    if (s.AantalVoorspeld >= 4)
        return 0;
    return static_cast<float>(static_cast<double>(s.KaartenDezeRonde() - s.SomVoorspeld) / (4 - s.AantalVoorspeld));
}

int TotaalNodig(const Positie& s)
{
    int nodig = 0;
    for (int p = 1; p <= AantalSpelers; ++p) {
        const Speler& sp = s.Spelers[p];
        // A player over his bid adds nothing, so he cannot cancel another's need.
        if (sp.Slagen < sp.Voorspelling)
            nodig += sp.Voorspelling - sp.Slagen;
    }
    return nodig;
}

float VerwachtAantalSlagen(const Positie& s, int p)
{
    return Beslissing(s, p).VerwachtAantalSlagen();
}

int BepaalVoorspelling(const Positie& s, const Regels& r, float x)
{
    int b = RondAf(x);
    const bool laatsteBieder = Volgende(s.Voorspeller) == s.Opkomer;
    if (laatsteBieder && !r.rondmaken && b == s.SlagenOver) {
        // The bid moves towards the expectation: from a barred 2, 2.3 gives 3 and 1.8 gives 1.
        if (x > b)
            b = (b + 1 <= s.KaartenDezeRonde()) ? b + 1 : b - 1;
        else
            b = (b - 1 >= 0) ? b - 1 : b + 1;
    }
    return b;
}

} // namespace wippel
