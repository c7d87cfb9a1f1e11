// SPDX-License-Identifier: GPL-3.0-or-later
// What the cards laid this round tell about the hands one player cannot
// see: each drawn deal is played again from the round's first card, and
// every card another player laid is held against what the usual judgement
// would have laid with the drawn hand. A usual computer player always lays
// that card, so a deal where it would not is as good as ruled out; others
// only mostly do. Reads the order of play and the drawn deal, never
// another player's real hand.
#pragma once

#include "core/positie.h"
#include "core/regels.h"
#include "niveau.h"

#include <array>

namespace wippel {

class SpelBewijs {
public:
    // How much less likely a deal becomes for each card that the usual
    // judgement would not have laid, per kind of player.
    struct Afwijking {
        double gewoon = 1e-4;
        double sterk = 0.35;
        double mens = 0.6;
    };

    // The cards laid in `s` that `speler` holds against a deal.
    void Bereid(const Positie& s, const Regels& regels, int speler, const Tafelbezetting& wie,
                const Afwijking& afwijking);
    // In (0, 1]; 1 when every card laid is what the usual judgement lays.
    double Gewicht(const Positie& getrokken);
    bool Leeg() const { return laatste_ < 0; }

private:
    // Puts the round back to before its first card, with the drawn hands.
    void ZetTerug(const Positie& getrokken);

    std::array<double, AantalSpelers + 1> mis_{};
    int speler_ = 0;
    int laatste_ = -1; // the last card of the round to hold against a deal
    bool mensGesorteerd_ = false;
    Positie begin_;
    Regels regels_;
};

} // namespace wippel
