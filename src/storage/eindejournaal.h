// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game touches three records: the settings file with its
// statistics, the highscore (with its side file of marks) and the history.
// Everything they will hold is first put in one journal file, in one step;
// then each is written, and the journal goes. A game killed at any moment
// thus leaves either no journal (all written, or none) or a whole one, which
// the next start finishes before it reads anything.
#pragma once

#include "paden.h"
#include "spelwachtrij.h"

#include <optional>
#include <string>
#include <vector>

namespace wippel {

struct EindeJournaal {
    struct Bestand {
        std::string naam;                 // a file name in the folder, no path
        std::optional<std::string> bytes; // nothing: the file goes
    };
    std::vector<Bestand> bestanden;
    std::optional<WachtendSpel> spel; // for the history's queue
};

std::string JournaalAlsTekst(const EindeJournaal& journaal);
std::optional<EindeJournaal> JournaalUitTekst(std::string_view tekst);

// Writes the journal in `map`, then its files and its game into the queue
// at wachtrijPad, then removes the journal. False when the journal could
// not be written (nothing else was touched then) or a file failed;
// `geschreven` tells per file (and last, the game) whether it was.
bool VoerJournaalUit(const std::string& map, const EindeJournaal& journaal, const std::string& wachtrijPad,
                     std::vector<bool>* geschreven = nullptr);

// At start-up: finishes a journal a killed game left behind. A journal that
// is not whole is set aside; it never reached a file.
void MaakJournaalAf(const std::string& map, const std::string& wachtrijPad);

// Called after every file written or removed by the end of a game, and
// after the history commits one; tests stop the process there.
using SchrijfHaak = void (*)();
void ZetSchrijfHaak(SchrijfHaak haak);
void NaSchrijven();

} // namespace wippel
