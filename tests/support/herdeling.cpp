// SPDX-License-Identifier: GPL-3.0-or-later
#include "herdeling.h"

#include <utility>
#include <vector>

namespace wippel::test {

namespace {

// The stock takes any suit. A hand refuses a suit it has already shown to be void in, because a
// card of that suit would contradict what the table knows.
bool MagHouden(const Positie& s, int houder, const Kaart& k)
{
    return houder == InStapel || !s.Spelers[houder].GeenKleur[k.Kleur];
}

} // namespace

int DeelVerborgenOpnieuw(Positie& s, int p, Loting& loting)
{
    // One position a hidden card can sit in: a hand with its slot, or the stock with a zero-based
    // index into `stapel`.
    struct Plek {
        int houder;
        int slot; // 0 in the deck
    };
    std::vector<Plek> plekken;
    for (int h = 1; h <= AantalSpelers; ++h)
        if (h != p)
            for (int slot = 1; slot <= s.KaartenDezeRonde(); ++slot)
                if (s.Spelers[h].Kaart[slot].IsKaart())
                    plekken.push_back({h, slot});
    std::vector<Kaart> stapel;
    for (int kleur = 1; kleur <= 4; ++kleur)
        for (int waarde = 2; waarde <= 14; ++waarde)
            if (s.KaartPlaats[kleur][waarde] == InStapel)
                stapel.push_back(Kaart{static_cast<int16_t>(waarde), static_cast<int16_t>(kleur), false});
    for (std::size_t i = 0; i < stapel.size(); ++i)
        plekken.push_back({InStapel, static_cast<int>(i)});

    // Returns a reference, so a swap through it changes the hand or `stapel` itself. `stapel` may
    // not grow from here on.
    auto kaart = [&](const Plek& plek) -> Kaart& {
        return plek.houder == InStapel ? stapel[plek.slot] : s.Spelers[plek.houder].Kaart[plek.slot];
    };
    int gewisseld = 0;
    const int n = static_cast<int>(plekken.size());
    // A draw that hits one holder twice or breaks a void is skipped but still uses up a try, so
    // the loop ends even when no exchange is possible.
    for (int poging = 0; n > 1 && poging < 400; ++poging) {
        const Plek& a = plekken[loting.Onder(n)];
        const Plek& b = plekken[loting.Onder(n)];
        if (a.houder == b.houder || !MagHouden(s, a.houder, kaart(b)) || !MagHouden(s, b.houder, kaart(a)))
            continue;
        std::swap(kaart(a), kaart(b));
        ++gewisseld;
    }
    for (std::size_t i = stapel.size(); i > 1; --i)
        std::swap(stapel[i - 1], stapel[static_cast<std::size_t>(loting.Onder(static_cast<int>(i)))]);
    // The hands and `stapel` were changed directly, so the record of who holds each card is
    // brought level afterwards.
    for (const Plek& plek : plekken)
        s.ZetPlaats(kaart(plek), static_cast<int16_t>(plek.houder));
    // `Stapel` counts from 1, `stapel` from 0.
    for (std::size_t i = 0; i < stapel.size(); ++i)
        s.Stapel[i + 1] = stapel[i];
    return gewisseld;
}

} // namespace wippel::test
