// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore list as the lines of its file: what InlezenHiScore reads
// and OpslaanHiScore writes, without the file itself.
#pragma once

#include "core/datum.h"
#include "score/hiscore.h"

#include <string>
#include <vector>

namespace wippel {

// Entries that cannot be read take their default; SpelerNr is kept.
void LeesHiScoreRegels(HiScoreLijst& lijst, const std::vector<std::string>& regels, const Datum& vandaag);
std::vector<std::string> HiScoreTekstregels(const HiScoreLijst& lijst);

// The file beside it: one line per entry made against strong computer
// players, its name, date and score line joined by tabs. An entry is marked
// when a line matches it whole, each line marking one entry; a line that
// matches none (the list was changed without it) is dropped.
void MarkeerSterkeRegels(HiScoreLijst& lijst, const std::vector<std::string>& regels);
std::vector<std::string> SterkeTekstregels(const HiScoreLijst& lijst);

} // namespace wippel
