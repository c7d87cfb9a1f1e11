// SPDX-License-Identifier: GPL-3.0-or-later
#include "wisseltruc.h"

#include "willekeur.h"

#include <utility>

namespace wippel {

// Lists seat 1's filled hand slots, then swaps a random one with a random card still in the pile.
int DebugWisseltruc(SpelStaat& s, Willekeur& rnd)
{
    auto& hand = s.Spelers[1].Kaart;
    int gevuld[MaxSlots + 1];
    int aantal = 0;
    for (int slot = 1; slot <= MaxSlots; ++slot)
        if (hand[slot].IsKaart())
            gevuld[++aantal] = slot;
    if (s.AantalInStapel <= 0 || aantal == 0)
        return 0;

    const int a = rnd.Onder(s.AantalInStapel) + 1;
    const int slot = gevuld[rnd.Onder(aantal) + 1];
    std::swap(hand[slot], s.Stapel[a]);
    // After the swap each card's recorded place is stale, so both are written again.
    s.ZetPlaats(hand[slot], 1);
    s.ZetPlaats(s.Stapel[a], InStapel);
    s.Advies = -1;
    return slot;
}

} // namespace wippel
