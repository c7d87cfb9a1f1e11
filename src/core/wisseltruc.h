// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden card swap: one card of the human's hand is exchanged for a
// random card that was not dealt.
#pragma once

#include "spelstaat.h"

namespace wippel {

class Willekeur;

// Returns the hand slot that got a new card, or 0 when nothing happened.
int DebugWisseltruc(SpelStaat& s, Willekeur& rnd);

} // namespace wippel
