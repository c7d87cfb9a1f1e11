// SPDX-License-Identifier: GPL-3.0-or-later
// One decision of one player: each card's trick chance, the unknown cards
// above it and the lowest card of each suit in his hand, worked out for the
// whole hand at once the first time the choosing asks. Lives on the stack
// for one bid or one card; holds no heap memory.
#pragma once

#include "core/positie.h"

#include <array>
#include <cstdint>

namespace wippel {

class Beslissing {
public:
    Beslissing(const Positie& s, int spelerNr);
    // With the hand's card slots as bits, when the caller has them already.
    Beslissing(const Positie& s, int spelerNr, unsigned kaartSlots);

    const Positie& Staat() const { return s_; }
    int Speler() const { return p_; }
    // The slots of the hand that hold a card, as bits.
    unsigned KaartSlots();

    float SlagKans(int slot, bool metTroefBonus)
    {
        if (!kansenBekend_)
            BepaalKansen();
        return metTroefBonus && slot >= 1 && slot <= n_ ? kans_[slot] : AndereSlagKans(slot, metTroefBonus);
    }
    // Cards the player cannot see that beat this one: higher of its suit,
    // and any trump unless it is one; none when nobody else can follow.
    int KaartenErboven(int slot)
    {
        if (!erbovenBekend_)
            BepaalErboven();
        return slot >= 1 && slot <= n_ ? erboven_[slot] : Erboven(slot);
    }
    float VerwachtAantalSlagen();

private:
    void BepaalKansen();
    void BepaalErboven();
    // The chance before the blend with the suit's lowest card.
    float Basis(const Kaart& kaart, bool metTroefBonus) const;
    // The slot of the lowest card of its suit when the card in slot `k` is
    // blended with it, else 0.
    int Mengt(const Kaart& kaart, int k) const;
    static float Meng(float eigen, float laagste);
    float Gemengd(int slot) const;
    float AndereSlagKans(int slot, bool metTroefBonus) const;
    int Erboven(int slot) const;

    const Positie& s_;
    int p_;
    int n_; // the slots of this round
    unsigned kaartSlots_ = 0; // 0 until known
    // Per suit: 16 × its lowest rank + the first slot holding that rank.
    static constexpr int GeenLaagste = 15 * 16;
    // Per suit the slot of the card the others of the suit blend with; 0
    // when they keep their own chance.
    std::array<int, 5> mengMet_;
    // The factors of a card's chance by its suit, the same for every card
    // of it this decision; a trump's are its own.
    std::array<double, 5> factor_;
    std::array<double, 5> ronde_;
    std::array<double, 5> bonus_;
    bool kansenBekend_ = false;
    bool erbovenBekend_ = false;
    // Per slot of the round: the chance with the trump bonus, the cards
    // above; filled for the whole round before the first is read.
    std::array<float, MaxSlots + 1> kans_;
    float som_ = 0; // of the chances of the cards in hand
    std::array<int8_t, MaxSlots + 1> erboven_;
    // What the cards above need, per suit: the ranks he cannot see, and
    // the trumps he cannot see that beat it too.
    std::array<unsigned, 5> onbekendIn_;
    std::array<int, 5> troevenErbij_;
};

} // namespace wippel
