// SPDX-License-Identifier: GPL-3.0-or-later
// What the bids already made tell about the hands one player cannot see:
// a drawn deal is likely in the measure that the usual judgement, holding
// the drawn hands, would have bid as the others did. It reads the bids and
// the cards laid this round, never another player's hand.
#pragma once

#include "core/positie.h"
#include "core/regels.h"
#include "niveau.h"

#include <array>

namespace wippel {

class BodBewijs {
public:
    // How much less likely a deal is for each trick a bid lies off.
    using Afstand = std::array<double, 4>;

    // The bids `speler` has seen in `s`.
    void Bereid(const Positie& s, const Regels& regels, int speler);
    // The same with each bidder taken for what sits at his seat.
    void Bereid(const Positie& s, const Regels& regels, int speler, const Tafelbezetting& wie);
    // How well a drawn deal fits those bids, in (0, 1]; 1 when the usual
    // judgement would have made every one of them.
    double Gewicht(const Positie& getrokken);
    bool Leeg() const { return aantal_ == 0; }

private:
    struct Bieder {
        int speler = 0;
        int bod = 0;
        int voor = 0; // bids made before his
        int som = 0;  // and their sum
        const Afstand* afstand = nullptr;
    };

    std::array<Bieder, AantalSpelers> bieders_{};
    int aantal_ = 0;
    // The round as it stood when the bidding began.
    Positie bij_;
    Regels regels_;
};

} // namespace wippel
