// SPDX-License-Identifier: GPL-3.0-or-later
// A seat the computer plays: how it bids, which card it plays, and the
// same judgement as advice on the human's seat. The game asks it through
// this interface; the computer players implement it.
#pragma once

#include "spelstaat.h"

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
    virtual Bod Bied(const SpelStaat& s, int speler) = 0;
    // The hand slot of the card `speler` plays now. May throw FataleFout.
    virtual int KiesKaart(const SpelStaat& s, int speler) = 0;
    // The hint for the human: a bid while one is asked, a hand slot while a
    // card is wanted. By default what the computer would do in his seat.
    virtual int Advies(const SpelStaat& s);
    // A seat of its own that plays as this one, without a clock, so a round
    // can be played again on another thread; null: the usual players.
    virtual std::unique_ptr<Stoel> Naspeler() const { return nullptr; }
};

} // namespace wippel
