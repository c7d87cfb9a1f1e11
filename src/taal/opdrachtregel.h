// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: --help and --version print and end the run,
// --taal nl|en speaks that language for one run, and anything else is
// refused with a message and exit status 2. The language of the messages
// is the one in force, which reading the line decides.
#pragma once

#include "taal.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace wippel {

struct Opdrachtregel {
    std::optional<int> stoppen; // end the run with this exit status
    QString uitvoer;            // for standard output
    QString fout;               // for standard error
};

// Reads `argumenten` (the program's name first) and puts the language in
// force: --taal, else what `instelling` answers (the key Taal, read only
// when needed), else the desktop's.
Opdrachtregel LeesOpdrachtregel(const QStringList& argumenten, const std::function<QString()>& instelling);

} // namespace wippel
