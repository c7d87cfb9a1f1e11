// SPDX-License-Identifier: GPL-3.0-or-later
// "Had ik het kunnen halen?": a round played again from its first card with
// the computer players answering as they did, trying every order of the
// human's playable cards. Tells how many tricks he could have ended with
// and one way to make his bid. Pure game logic; the caller gives the time.
#pragma once

#include "core/stoel.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace wippel {

struct Terugblik {
    int bod = 0;
    uint32_t mogelijk = 0; // bit t: he could have ended the round with t tricks
    bool volledig = true;  // false when the time ran out before every order was tried
    std::vector<Kaart> lijn; // his cards in the order that makes his bid; empty when none was found
    long knopen = 0;         // positions looked at

    int MinSlagen() const;
    int MaxSlagen() const;
};

// Lays the card in hand slot `slot` of the player to play, as the table
// does but unseen, and completes the trick after its fourth card.
void LegKaartStil(SpelStaat& s, int slot);
// The computer players lay their cards until the human is to play or the
// round is over.
void SpeelComputersStil(SpelStaat& s, Stoel& stoel);

// `begin` is the round after its last bid, before its first card. Stops
// looking after `tijd` (then `volledig` is false).
Terugblik KijkTerug(const SpelStaat& begin, Stoel& stoel, std::chrono::milliseconds tijd);

// What the player is told: the tricks he could have taken ("minstens" and
// "hoogstens" when the time ran out) and how to make his bid.
std::string TerugblikTekst(const Terugblik& blik);

} // namespace wippel
