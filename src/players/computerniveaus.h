// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's levels, weakest first: each is a seat made by one
// factory. The level's number is the option `Computersterkte`; a new level
// is a class of its own and one line in the list.
#pragma once

#include "core/stoel.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace wippel {

// How long a level that searches may think about one decision.
struct Denktijd {
    int monsters = 128; // deals drawn for one decision at most
    int minimum = 32;   // and at least, whatever the clock says
    // Past this wall time no further deals are drawn; zero: no clock.
    std::chrono::steady_clock::duration budget{};
};

// The same thought without the clock: a fixed number of deals, the least
// the clock ever allows, so a decision can be made again exactly.
inline Denktijd ZonderKlok(const Denktijd& d)
{
    return d.budget > std::chrono::steady_clock::duration::zero() ? Denktijd{d.minimum, d.minimum, {}} : d;
}

struct Computerniveau {
    std::string_view naam;
    // Thinks long enough that a window should go on answering meanwhile.
    bool denktLang = false;
    // A seat of this level; `zaad` seeds whatever it draws, so a seeded
    // game replays exactly.
    std::unique_ptr<Stoel> (*maak)(uint64_t zaad, const Denktijd& denktijd) = nullptr;
};

std::span<const Computerniveau> Computerniveaus();

// A seat of level `niveau`, held to the levels there are.
std::unique_ptr<Stoel> MaakStoel(int niveau, uint64_t zaad, const Denktijd& denktijd = {});

} // namespace wippel
