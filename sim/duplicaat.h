// SPDX-License-Identifier: GPL-3.0-or-later
// Duplicate matches: every set of deals is played four times, the players
// moved one seat on each time, so that the luck of the cards falls alike on
// the strong and the usual computer players and only their play differs.
#pragma once

#include "argumenten.h"
#include "statistiek.h"

#include <functional>
#include <string>
#include <vector>

namespace wippel {

struct Beleid {
    long long spellen = 0; // games at one seat
    Reeks totaal;
    long long rondes = 0;
    long long goed = 0;     // rounds bid exactly
    long long gewonnen = 0; // games at rank 1, ties included
};

struct DuplicaatUitslag {
    Niveau hoog = Niveau::Sterk;
    Niveau laag = Niveau::Gewoon;
    long long delingen = 0;
    // Per set of deals: the mean total of the higher level's seats minus
    // that of the lower level's seats in the same games.
    Reeks voorsprong;
    // Per set of deals: the higher level's totals minus those at the same
    // seats of the game where all four play at the lower level.
    Reeks winst;
    Beleid sterk; // the higher level
    Beleid gewoon; // the lower level
    std::vector<double> denktijden; // seconds per decision of the higher level
    // Per round size (cards dealt): the mean points a round of the higher
    // level minus those at the same seat in the lower level's game.
    std::array<Reeks, MaxSlots + 1> winstPerRonde;
    std::string fout;
};

// Plays `ins.spellen` sets of deals. `gespeeld` hears after each set.
DuplicaatUitslag SpeelDuplicaat(const SimInstellingen& ins, const std::function<void(long long)>& gespeeld);

std::string DuplicaatTekst(const SimInstellingen& ins, const DuplicaatUitslag& uitslag, double seconden);

} // namespace wippel
