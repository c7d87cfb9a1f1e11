// SPDX-License-Identifier: GPL-3.0-or-later
// The unfinished game kept on disk, "spel.bewaard" beside the settings: its
// position and what the game noted of it, the rules and computer levels in
// force, the statistics as they stood, where the random sequence and the
// computer players' seed had come, and when it was kept. A text file of
// "key values" lines, with a version number first and a check sum last.
#pragma once

#include "core/datum.h"
#include "core/spelstaat.h"
#include "core/willekeur.h"
#include "paden.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wippel {

inline constexpr int BewaardSpelVersie = 1;

struct BewaardSpel {
    SpelStaat staat;
    Willekeur::Stand willekeur;
    uint64_t spelersZaad = 0; // what the computer players draw their deals from
    Tijdstip bewaard;
};

std::vector<std::string> BewaardSpelRegels(const BewaardSpel& spel);

enum class BewaardSpelUitkomst {
    Gelezen,
    Ontbreekt,
    Beschadigd, // not whole, not ours, or a position no game reaches
    Nieuwer,    // written by a newer version of the game
};

struct GelezenBewaardSpel {
    BewaardSpelUitkomst uitkomst = BewaardSpelUitkomst::Ontbreekt;
    BewaardSpel spel;
};

GelezenBewaardSpel BewaardSpelUitRegels(const std::vector<std::string>& regels);
// Puts the check sum of the lines before it in the last line, as the
// writer does: for a file edited on purpose.
void ZetControlesom(std::vector<std::string>& regels);

// The file at pad, replaced in one step.
bool SchrijfBewaardSpel(const std::string& pad, const BewaardSpel& spel);
GelezenBewaardSpel LeesBewaardSpel(const std::string& pad);
// A file that cannot be taken up is set aside beside it under a name of
// its own, never over another; the new name, empty when that failed.
std::string ZetBewaardSpelOpzij(const std::string& pad);

// Which statistics to go on with: the kept ones when the run that kept the
// game ended without writing its settings (it had counted more sessions
// than the file says), else those read from the settings.
Statistiek StatistiekNaHervatten(const Statistiek& gelezen, const Statistiek& bewaard);

} // namespace wippel
