// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways a chain of play can stop early: the game it belongs to was
// replaced while it was paused, or a computer player broke its own rules.
#pragma once

#include <string>

namespace wippel {

// Thrown out of a pause when a new game started during it; the handler that
// started the chain swallows it, so the old chain never runs on.
struct KetenAfgebroken {};

// An internal check of the computer players failed. The text is shown in a
// box titled "Fatale fout" (no box when it is empty) and the game ends
// without saving.
struct FataleFout {
    std::string melding;
};

} // namespace wippel
