// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon for its windows: the same picture as the desktop's menu
// entry, built into the program so a game run from anywhere shows it.
#pragma once

#include <QIcon>

namespace wippel {

// The icon drawn at the sizes a desktop asks for; empty when the picture
// cannot be read.
QIcon Programmaicoon();

} // namespace wippel
