// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the human's seat through his own path: the hint's bid through
// VoorspeldMens and the hint's card through KaartGekozenMens, until the
// game is over. Used by the demo, the simulator and the tests.
#pragma once

namespace wippel {

class Spel;

// Returns false when the game stopped or got stuck before its end.
bool SpeelSpelUit(Spel& spel);

} // namespace wippel
