// SPDX-License-Identifier: GPL-3.0-or-later
// The cards one player cannot see dealt otherwise, for tests that a
// computer player's choice does not hang on them.
#pragma once

#include "core/spelstaat.h"
#include "players/trekking.h"

namespace wippel::test {

// Deals the cards `p` cannot see anew, by random exchanges between their
// holders (the other hands and the stock) that keep every hand's size and
// every void shown, and shuffles the stock. Returns the exchanges made.
int DeelVerborgenOpnieuw(Positie& s, int p, Loting& loting);

} // namespace wippel::test
