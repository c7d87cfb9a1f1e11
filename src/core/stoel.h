// SPDX-License-Identifier: GPL-3.0-or-later
// A seat the computer plays: how it bids, which card it plays, and the
// same judgement as advice on the human's seat. The game asks it through
// this interface; the computer players implement it. A seat sees the
// position and the rules in force, nothing of the options or the table.
//
// Bied and KiesKaart may run the event loop (a seat that thinks long waits
// in a nested one while it thinks), so the game checks after each whether
// it still runs. Advies never does: the window asks it from its own
// handlers, and the hint is the usual judgement, which answers at once.
#pragma once

#include "positie.h"
#include "regels.h"

#include <array>
#include <memory>

namespace wippel {

class Stoel {
public:
    struct Bod {
        int bod = 0;
        float verwachting = 0; // the tricks the player expected from his hand
    };

    virtual ~Stoel() = default;
    // The bid of `speler`, who is `Voorspeller`.
    virtual Bod Bied(const Positie& s, const Regels& regels, int speler) = 0;
    // The hand slot of the card `speler` plays now. May throw FataleFout.
    virtual int KiesKaart(const Positie& s, const Regels& regels, int speler) = 0;
    // The hint for the human: a hand slot when a card is wanted, else a
    // bid. By default what the computer would do in his seat.
    virtual int Advies(const Positie& s, const Regels& regels, bool kaart);
    // Who sits at each seat: the level of each computer player, Mens for a
    // person. A seat that takes the others for what they are listens.
    static constexpr int Mens = -1;
    virtual void ZieTafel(const std::array<int, AantalSpelers + 1>& /*niveaus*/) {}
    // A seat of its own that plays as this one, without a clock, so a round
    // can be played again on another thread; null: the usual players.
    virtual std::unique_ptr<Stoel> Naspeler() const { return nullptr; }
};

} // namespace wippel
