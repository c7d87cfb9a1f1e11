// SPDX-License-Identifier: GPL-3.0-or-later
// Finished games that are not in the history yet: another program held the
// database when the game ended, or the game was killed before it got there.
// They wait in a small text file beside the history, replaced whole at every
// change, and go in at the next chance. The same text form carries the game
// in the journal of a game's end.
#pragma once

#include "core/gespeeldspel.h"
#include "paden.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wippel {

// A stored text longer than this is cut: no name or rule set comes near it.
inline constexpr size_t LangsteBewaardeTekst = 200;

// A finished game on its way to the history. The key is the game's own,
// made when it ended: the same game offered twice (written again after a
// kill, or renamed after the highscore question) is found by it.
struct WachtendSpel {
    std::string sleutel;
    GespeeldSpel spel;
};

// A new key, different for every game ended anywhere.
std::string NieuweSleutel();

// One game as lines of text, its rounds included, ended by "einde".
std::string SpelAlsTekst(const WachtendSpel& spel);
// The game that starts at `pos` in `tekst`; pos moves past it. Nothing for
// text that is not a whole game.
std::optional<WachtendSpel> SpelUitTekst(std::string_view tekst, size_t& pos);

class SpelWachtrij {
public:
    explicit SpelWachtrij(std::string pad) : pad_(std::move(pad)) {}
    const std::string& Pad() const { return pad_; }

    // The waiting games, oldest first; empty without a file.
    std::vector<WachtendSpel> Spellen() const;
    // Adds the game, or replaces the one with its key waiting already.
    bool Voeg(const WachtendSpel& spel);
    // Keeps only these; no file when none is left.
    bool Zet(const std::vector<WachtendSpel>& spellen);
    bool Leeg() const;

private:
    std::string pad_;
};

} // namespace wippel
