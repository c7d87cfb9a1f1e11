// SPDX-License-Identifier: GPL-3.0-or-later
// A round played on to its end without a table: the remaining bids and
// cards by the computer players' own judgement in every seat, on a copy of
// the position that may hold made-up hands.
#pragma once

#include "core/positie.h"
#include "core/regels.h"

#include <array>

namespace wippel {

// Bids what is left to bid and plays every card; returns what the round
// adds to the total of `speler`.
int SpeelRondeUit(Positie& s, const Regels& regels, int speler);

// The choices a searching player weighs, the usual one among them.
struct Keuzes {
    std::array<int, MaxSlots + 1> keuze{};
    int aantal = 0;
    int voorkeur = 0; // the index of the usual choice
};
// The bids near the usual bid `gewoon` that the rules allow.
Keuzes BodKeuzes(const Positie& s, const Regels& regels, int gewoon);
// The playable cards of `speler`; `gewoon` is the usual one's slot.
Keuzes KaartKeuzes(const Positie& s, const Regels& regels, int speler, int gewoon);

} // namespace wippel
