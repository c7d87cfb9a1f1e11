// SPDX-License-Identifier: GPL-3.0-or-later
// A round played on to its end without a table: the remaining bids and
// cards by the computer players' own judgement in every seat, on a copy of
// the game that may hold made-up hands.
#pragma once

#include "core/spelstaat.h"

namespace wippel {

// `Voorspeller` bids `bod`.
void NoteerBod(SpelStaat& s, int bod);
// The player to move plays the card in slot `kaartNr`; a full trick goes
// to its winner, who leads the next.
void LegKaart(SpelStaat& s, int kaartNr);
// Bids what is left to bid and plays every card; returns what the round
// adds to the total of `speler`.
int SpeelRondeUit(SpelStaat& s, int speler);

} // namespace wippel
