// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its manual and its list of changes.
#pragma once

#include <QString>

namespace wippel {

// The file `naam` beside the program, or, when it is not there, in the
// shared data folder of an installed game (share/wippel or
// share/games/wippel).
// When it is in neither place the path beside the program is returned, so
// the message about the missing file names the place a player expects.
QString HelpBestand(const QString& programmaMap, const QString& naam);

} // namespace wippel
