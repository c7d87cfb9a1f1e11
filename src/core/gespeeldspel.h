// SPDX-License-Identifier: GPL-3.0-or-later
// A finished game as the history keeps it: when it was played, the rules in
// force, the four players, every round's deal, trump, bids, tricks and
// points, and the final ranks; and the running totals a chart of the game
// shows. Taken from the game state, and turned back into one to show a
// game's sheet again.
#pragma once

#include "kaart.h"
#include "spelstaat.h"

#include <array>
#include <string>
#include <vector>

namespace wippel {

struct GespeeldeRonde {
    int kaarten = 0;
    Kaart troef{};
    // Per player 1..4; element 0 is not used.
    std::array<int, AantalSpelers + 1> bod{};
    std::array<int, AantalSpelers + 1> slagen{};
    std::array<int, AantalSpelers + 1> punten{}; // added to the total
    std::array<bool, AantalSpelers + 1> doorgestreept{};

    bool operator==(const GespeeldeRonde& ander) const
    {
        return kaarten == ander.kaarten && troef.ZelfdeKaart(ander.troef) && bod == ander.bod
               && slagen == ander.slagen && punten == ander.punten && doorgestreept == ander.doorgestreept;
    }
};

struct GespeeldSpel {
    long long id = 0;    // the history's number for it; 0 before it is kept
    std::string datum;   // "yyyy-mm-dd hh:mm:ss", local time
    std::string spelType; // "Wippel", "Boerenbridge" or the rules' own name
    bool rondmaken = true;
    bool introevenVerplicht = false;
    int puntenPerSlag = 1;
    int strafpuntenPerSlag = 3;
    bool foutVoorspeldNulPunten = true;
    bool negatieveScores = false;
    int sterkte = 0; // how well the computer players play; 0 is the usual way
    std::array<std::string, AantalSpelers + 1> namen{};
    std::array<int, AantalSpelers + 1> soort{}; // 1 human, 0 computer
    std::array<int, AantalSpelers + 1> totaal{};
    std::array<int, AantalSpelers + 1> rang{};
    std::vector<GespeeldeRonde> rondes;

    bool operator==(const GespeeldSpel&) const = default;
};

// The rounds scored so far and the players as they stand.
GespeeldSpel NeemSpelOp(const SpelStaat& s, const std::string& datum);

// A state that shows the game's sheet as it stood at its end.
void ZetInStaat(const GespeeldSpel& spel, SpelStaat& s);

// Each player's total after each round: element r − 1 for round r,
// per player 1..4.
using Stand = std::array<int, AantalSpelers + 1>;
std::vector<Stand> LopendeTotalen(const GespeeldSpel& spel);

} // namespace wippel
