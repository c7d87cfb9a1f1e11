// SPDX-License-Identifier: GPL-3.0-or-later
// "Had ik het kunnen halen?": a round played again from its first card with
// the computer players answering as they did, trying every order of the
// human's playable cards. Where the round follows what was really played,
// the real cards are laid; elsewhere the seats decide. Tells how many
// tricks he could have ended with and one way to make his bid, trick by
// trick. Pure game logic; the caller gives the time.
#pragma once

#include "core/stoel.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace wippel {

// One trick of the offered line, in the order the cards were laid.
struct LijnSlag {
    int opkomer = 0;
    int winnaar = 0;
    std::array<Kaart, AantalSpelers + 1> kaart{}; // per player 1..4
};

struct Terugblik {
    int bod = 0;
    uint32_t mogelijk = 0; // bit t: he could have ended the round with t tricks
    bool volledig = true;  // false when the time ran out before every order was tried
    std::vector<Kaart> lijn; // his cards in the order that makes his bid; empty when none was found
    std::vector<LijnSlag> slagen; // the tricks of that line, when it was played out
    std::array<std::string, AantalSpelers + 1> namen{};
    long knopen = 0; // positions looked at

    int MinSlagen() const;
    int MaxSlagen() const;
};

// The computer players lay their cards until the human is to play or the
// round is over.
void SpeelComputersStil(Positie& s, const Regels& regels, Stoel& stoel);

// `begin` is the round after its last bid, before its first card, played
// by `regels`; `echt`
// the cards laid in it, in order (may be empty). The round as it was
// played is followed to its end first, so its count is always among those
// found; then looking stops after `tijd` (and `volledig` is false).
Terugblik KijkTerug(const Positie& begin, const Regels& regels, Stoel& stoel, std::chrono::milliseconds tijd,
                    const std::vector<Kaart>& echt = {});

// What the player is told: the counts of tricks he could have taken (when
// they leave a gap, each of them; "minstens" and "hoogstens" when the time
// ran out) and how to make his bid.
std::string TerugblikTekst(const Terugblik& blik);

} // namespace wippel
