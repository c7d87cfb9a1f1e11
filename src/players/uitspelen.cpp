// SPDX-License-Identifier: GPL-3.0-or-later
#include "uitspelen.h"

#include "core/regels.h"
#include "core/spel.h"
#include "handwaardering.h"
#include "kaartkeuze.h"

#include <algorithm>

namespace wippel {

void NoteerBod(SpelStaat& s, int bod)
{
    s.Spelers[s.Voorspeller].Voorspelling = static_cast<int16_t>(bod);
    s.SomVoorspeld = static_cast<int16_t>(s.SomVoorspeld + bod);
    s.SlagenOver = static_cast<int16_t>(s.SlagenOver - bod);
    ++s.AantalVoorspeld;
    s.Voorspeller = static_cast<int16_t>(Volgende(s.Voorspeller));
}

void LegKaart(SpelStaat& s, int k)
{
    const int p = s.AanDeBeurt;
    LegOpTafel(s, p, k, s.Spelers[p].Kaart[k]);
    s.AanDeBeurt = static_cast<int16_t>(Volgende(p));
    if (s.AanDeBeurt != s.Opkomer)
        return;
    --s.AantalKaarten;
    ++s.Spelers[s.SlagWinnaar].Slagen;
    for (int q = 1; q <= AantalSpelers; ++q)
        s.ZetPlaats(s.OpTafel[q], AlGespeeld);
    s.Opkomer = s.AanDeBeurt = s.SlagWinnaar;
}

int SpeelRondeUit(SpelStaat& s, int speler)
{
    while (s.AantalVoorspeld < AantalSpelers)
        NoteerBod(s, BepaalVoorspelling(s, VerwachtAantalSlagen(s, s.Voorspeller)));
    while (s.AantalKaarten > 0)
        LegKaart(s, KaartKiezenComputer(s, s.AanDeBeurt));
    const Speler& sp = s.Spelers[speler];
    return RondePunten(s.opties, sp.Voorspelling, sp.Slagen);
}

Keuzes BodKeuzes(const SpelStaat& s, int gewoon)
{
    Keuzes k;
    const int n = s.KaartenDezeRonde();
    const bool laatste = Volgende(s.Voorspeller) == s.Opkomer;
    // Bids far from the hand's value never pay; the search stays near it.
    for (int b = std::max(0, gewoon - 2); b <= std::min(n, gewoon + 2); ++b) {
        if (laatste && !s.opties.Rondmaken && b == s.SlagenOver)
            continue;
        if (b == gewoon)
            k.voorkeur = k.aantal;
        k.keuze[k.aantal++] = b;
    }
    return k;
}

Keuzes KaartKeuzes(const SpelStaat& s, int p, int gewoon)
{
    Keuzes k;
    const SpeelbareLijsten lijsten = BepaalSpeelbareKaarten(s, p);
    for (int i = 1; i <= lijsten.Speelbaar.aantal; ++i) {
        if (lijsten.Speelbaar[i] == gewoon)
            k.voorkeur = i - 1;
        k.keuze[k.aantal++] = lijsten.Speelbaar[i];
    }
    return k;
}

} // namespace wippel
