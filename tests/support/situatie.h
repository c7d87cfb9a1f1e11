// SPDX-License-Identifier: GPL-3.0-or-later
// Sets up a moment of play by hand, for tests of the rules and the
// computer players: the trump, the hand of the player to move, the cards
// already on the table, the bids and tricks, and what is known of voids.
#pragma once

#include "core/spelstaat.h"

#include <string>
#include <vector>

namespace wippel::test {

// "h5", "s12", "k14", "r10": suit letter (klaver, ruiten, schoppen,
// harten) and rank; "-" is an empty slot.
Kaart K(const std::string& tekst);

struct Situatie {
    int troef = Harten;
    int ronde = 10;            // sets KaartenPerRonde
    int opkomer = 1;
    int speler = 1;            // who is to move
    std::vector<std::string> hand;   // the mover's hand in slot order
    // Hands of the others (index 1..4), when the play goes on after the move.
    std::vector<std::vector<std::string>> handen = {{}, {}, {}, {}, {}};
    std::vector<std::string> tafel;  // cards already played this trick, from the leader on
    std::vector<std::string> weg;    // cards taken in earlier tricks
    std::vector<int> bod = {0, 0, 0, 0, 0};    // index 1..4
    std::vector<int> slagen = {0, 0, 0, 0, 0};
    std::vector<std::string> geenKleur = {"", "", "", "", ""}; // e.g. "hs": void in harten and schoppen
    std::vector<int> opgekomen = {0, 0, 0, 0, 0}; // KeerOpgekomen per suit
    bool foutNul = true;
    bool introeven = false;
    int aantalKaarten = -1;    // tricks still to play; default: cards in the mover's hand
};

// Fills the state so that `speler` is to move in the described trick.
void ZetOp(SpelStaat& s, const Situatie& situatie);

} // namespace wippel::test
