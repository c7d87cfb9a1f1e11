// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the player's files over from where an earlier run kept them: the
// files beside an installed program are moved into the player's own data
// folder, those of a program folder that cannot be written are copied there.
// Each file and the card back folder appear whole in one step, and never
// over anything already there.
#pragma once

#include "storage/paden.h"

#include <string>

namespace wippel {

// When plaatsen.map holds no settings or highscore file yet, takes every
// file of SpelerBestanden (and its companions) over from
// plaatsen.overnemenUit. Returns a one-line note for the player naming what
// was taken over, empty when nothing was.
std::string NeemBestandenOver(const Bestandsplaatsen& plaatsen);

} // namespace wippel
