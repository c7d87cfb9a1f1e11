// SPDX-License-Identifier: GPL-3.0-or-later
// A round played on to its end without a table: the remaining bids and
// cards by the computer players' own judgement in every seat, on a copy of
// the game that may hold made-up hands.
#pragma once

#include "core/spelstaat.h"

#include <array>

namespace wippel {

// `Voorspeller` bids `bod`.
void NoteerBod(SpelStaat& s, int bod);
// The player to move plays the card in slot `kaartNr`; a full trick goes
// to its winner, who leads the next.
void LegKaart(SpelStaat& s, int kaartNr);
// Bids what is left to bid and plays every card; returns what the round
// adds to the total of `speler`.
int SpeelRondeUit(SpelStaat& s, int speler);

// The choices a searching player weighs, the usual one among them.
struct Keuzes {
    std::array<int, MaxSlots + 1> keuze{};
    int aantal = 0;
    int voorkeur = 0; // the index of the usual choice
};
// The bids near the usual bid `gewoon` that the rules allow.
Keuzes BodKeuzes(const SpelStaat& s, int gewoon);
// The playable cards of `speler`; `gewoon` is the usual one's slot.
Keuzes KaartKeuzes(const SpelStaat& s, int speler, int gewoon);

} // namespace wippel
