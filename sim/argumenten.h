// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the simulator: how many games, which seed, which
// rules, and where the transcript goes.
#pragma once

#include "core/opties.h"
#include "players/expertspeler.h"
#include "players/niveau.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <span>
#include <string>
#include <string_view>

namespace wippel {

struct SimInstellingen {
    long long spellen = 1000;
    uint64_t zaad = 1;
    Opties opties; // the defaults are the rules of Wippel
    std::string transcript;
    bool json = false;
    bool hulp = false;
    // The level of each seat (1..4), and the deals per decision of the
    // searching levels.
    Niveaus niveau{};
    int monsters = 128;
    // What the expert level weighs (to measure each part on its own).
    ExpertOnderdelen expert;
    // Every deal once per seat rotation of the players.
    bool duplicaat = false;
};

struct GelezenArgumenten {
    SimInstellingen instellingen;
    // Empty when all was well; else one line that names the argument.
    std::string fout;
};

inline constexpr long long MaxSpellen = 1'000'000'000;

// A rule set first, then the single rules on top of it, whatever their
// order on the line.
GelezenArgumenten LeesArgumenten(std::span<const std::string_view> argumenten);

// The higher and the lower level when the seats hold exactly two.
std::optional<std::pair<Niveau, Niveau>> TweeNiveaus(const Niveaus& niveau);

const char* Gebruiksaanwijzing();

} // namespace wippel
