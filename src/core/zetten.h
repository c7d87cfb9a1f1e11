// SPDX-License-Identifier: GPL-3.0-or-later
// The two moves of the game, a bid and a card, on a position under the
// rules in force. Each tells what happened in a record; the game turns the
// records into what the table shows and says, the computer players' play-
// outs and the look back at a round only play on.
#pragma once

#include "positie.h"
#include "regels.h"

#include <array>
#include <cstdint>

namespace wippel {

// What a bid did.
struct BodUitkomst {
    int speler = 0; // who bid: the `Voorspeller` of the position before
    int bod = 0;
    // The last bidder may not make the bids add up to the cards without
    // Rondmaken: the position is left as it was.
    bool geweigerd = false;
    bool biedenKlaar = false; // everybody has bid; the leader plays first
};

// What a card did.
struct KaartUitkomst {
    int8_t speler = 0; // who played: the `AanDeBeurt` of the position before
    int8_t slot = 0;
    int8_t opkomer = 0; // who led the trick
    int8_t winnaar = 0; // who wins it so far; the taker once it is complete
    // The fourth card completes the trick: its winner takes it and leads
    // the next, unless it was the round's last.
    bool slagKlaar = false;
    bool rondeKlaar = false;
    Kaart kaart{};
    // What the round adds to each player's total, once it is over.
    std::array<int16_t, 5> punten{};
};

// `Voorspeller` bids `bod`.
BodUitkomst DoeBod(Positie& s, const Regels& regels, int bod);

// `AanDeBeurt` plays the card in hand slot `slot`, which the rules allow:
// the slot empties, the voids it shows are noted, and a complete trick
// goes to its winner.
KaartUitkomst LegKaart(Positie& s, const Regels& regels, int slot);

} // namespace wippel
