// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players at their seats: bids from the hand's value, cards
// from the decision tree, and the same for the human's hint.
#pragma once

#include "core/stoel.h"

namespace wippel {

class ComputerSpeler : public Stoel {
public:
    Bod Bied(const Positie& s, const Regels& regels, int speler) override;
    int KiesKaart(const Positie& s, const Regels& regels, int speler) override;
    std::unique_ptr<Stoel> Naspeler() const override { return std::make_unique<ComputerSpeler>(); }
};

} // namespace wippel
