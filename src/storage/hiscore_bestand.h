// SPDX-License-Identifier: GPL-3.0-or-later
// The file "hiscore.dat" that keeps the highscore list between runs, and the
// list as the lines of that file, without the file itself.
#pragma once

#include "core/datum.h"
#include "core/hiscore.h"

#include <string>
#include <vector>

namespace wippel {

// Reading never fails: what cannot be read takes the default entry.
// Writing is atomic and returns false when it failed. Which entries were
// made against strong computer players is kept in a file beside it
// (SterkPad), so the file itself stays as it always was.
void InlezenHiScore(HiScoreLijst& lijst, const std::string& pad, const Datum& vandaag);
bool OpslaanHiScore(const HiScoreLijst& lijst, const std::string& pad);
std::string SterkPad(const std::string& pad);
// Deletes the file and reloads: the default list.
bool HighscoreWissen(HiScoreLijst& lijst, const std::string& pad, const Datum& vandaag);

// Entries that cannot be read take their default; SpelerNr is kept.
void LeesHiScoreRegels(HiScoreLijst& lijst, const std::vector<std::string>& regels, const Datum& vandaag);
std::vector<std::string> HiScoreTekstregels(const HiScoreLijst& lijst);

// The file beside it: one line per entry made against strong computer
// players, its name, date and score line joined by tabs. An entry is marked
// when a line matches it whole, each line marking one entry; a line that
// matches none (the list was changed without it) is dropped. An entry
// against expert computer players has a fourth field, "E".
void MarkeerSterkeRegels(HiScoreLijst& lijst, const std::vector<std::string>& regels);
std::vector<std::string> SterkeTekstregels(const HiScoreLijst& lijst);

} // namespace wippel
