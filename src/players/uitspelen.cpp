// SPDX-License-Identifier: GPL-3.0-or-later
#include "uitspelen.h"

#include "core/zetten.h"
#include "handwaardering.h"
#include "kaartkeuze.h"

#include <algorithm>

namespace wippel {

// Plays a round to its end with the computer's choices in every seat, and lists the options a
// search can compare. SpeelRondeUit changes the position it is given: first the open bids, then
// card after card until LegKaart reports the round done. BodKeuzes and KaartKeuzes fill a Keuzes
// and mark where the usual choice landed.
int SpeelRondeUit(Positie& s, const Regels& r, int speler)
{
    while (s.AantalVoorspeld < AantalSpelers)
        DoeBod(s, r, BepaalVoorspelling(s, r, VerwachtAantalSlagen(s, s.Voorspeller)));
    const Speler& sp = s.Spelers[speler];
    // A round already over scores what it scored.
    if (s.AantalKaarten == 0)
        return RondePunten(r, sp.Voorspelling, sp.Slagen);
    while (true) {
        const KaartUitkomst zet = LegKaart(s, r, KaartKiezenComputer(s, r, s.AanDeBeurt));
        if (zet.rondeKlaar)
            return zet.punten[speler];
    }
}

Keuzes BodKeuzes(const Positie& s, const Regels& r, int gewoon)
{
    Keuzes k;
    const int n = s.KaartenDezeRonde();
    const bool laatste = Volgende(s.Voorspeller) == s.Opkomer;
    // Bids far from the hand's value never pay; the search stays near it.
    for (int b = std::max(0, gewoon - 2); b <= std::min(n, gewoon + 2); ++b) {
        // Without rondmaken the last bidder may not bid exactly the tricks left over. With 5
        // cards, usual bid 4 and 3 barred, the list is 2, 4, 5 and voorkeur is 1. If the usual bid
        // itself is barred, voorkeur stays 0.
        if (laatste && !r.rondmaken && b == s.SlagenOver)
            continue;
        if (b == gewoon)
            k.voorkeur = k.aantal;
        k.keuze[k.aantal++] = b;
    }
    return k;
}

Keuzes KaartKeuzes(const Positie& s, const Regels& r, int p, int gewoon)
{
    Keuzes k;
    const SpeelbareLijsten lijsten = BepaalSpeelbareKaarten(s, r, p);
    for (int i = 1; i <= lijsten.Speelbaar.aantal; ++i) {
        // The list of playable cards counts from 1, keuze from 0.
        if (lijsten.Speelbaar[i] == gewoon)
            k.voorkeur = i - 1;
        k.keuze[k.aantal++] = lijsten.Speelbaar[i];
    }
    return k;
}

} // namespace wippel
