// SPDX-License-Identifier: GPL-3.0-or-later
// One decision of one player: each card's trick chance, the unknown cards
// above it and the lowest card of each suit in his hand, each worked out at
// most once, however often the choosing asks. Lives on the stack for one
// bid or one card; holds no heap memory.
#pragma once

#include "core/spelstaat.h"

#include <array>
#include <cstdint>

namespace wippel {

class Beslissing {
public:
    Beslissing(const SpelStaat& s, int spelerNr);

    const SpelStaat& Staat() const { return s_; }
    int Speler() const { return p_; }

    float SlagKans(int slot, bool metTroefBonus);
    // Cards the player cannot see that beat this one: higher of its suit,
    // and any trump unless it is one; none when nobody else can follow.
    int KaartenErboven(int slot);
    float VerwachtAantalSlagen();

private:
    void BepaalLaagste();
    bool NietTeVolgen(int kleur);

    const SpelStaat& s_;
    int p_;
    // Per suit: the first slot holding its lowest card, and that rank.
    std::array<int8_t, 5> laagsteSlot_{};
    std::array<int8_t, 5> laagsteWaarde_{};
    bool laagsteBekend_ = false;
    // The cards the player cannot see, taken from the state on first ask.
    uint64_t onbekend_ = 0;
    bool onbekendBekend_ = false;
    // Per suit: do all three others lack what it takes to follow it?
    std::array<bool, 5> nietTeVolgen_{};
    uint8_t nietTeVolgenBekend_ = 0;
    std::array<std::array<float, MaxSlots + 1>, 2> kans_{};
    std::array<uint16_t, 2> kansBekend_{};
    std::array<int8_t, MaxSlots + 1> erboven_{};
    uint16_t erbovenBekend_ = 0;
};

} // namespace wippel
