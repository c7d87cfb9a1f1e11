// SPDX-License-Identifier: GPL-3.0-or-later
// Deals of the cards one player cannot see, drawn at random but true to
// everything he has seen: his own hand, the trump card, the cards played,
// how many cards each other player holds and the suits they showed void.
// It never reads another player's cards.
#pragma once

#include "core/positie.h"

#include <array>
#include <cstdint>

namespace wippel {

// A small generator of its own, so that drawing deals never touches the
// game's random sequence.
class Loting {
public:
    explicit Loting(uint64_t zaad = 0) : toestand_(zaad) {}
    uint64_t Volgende();
    // 0..n-1.
    int Onder(int n) { return static_cast<int>(Volgende() % static_cast<uint64_t>(n)); }
    // Uniform in [0, 1).
    double Kans() { return static_cast<double>(Volgende() >> 11) * 0x1.0p-53; }

private:
    uint64_t toestand_;
};

// A seed from the seed of the game, the seat and the decision at hand.
uint64_t Mengzaad(uint64_t zaad, int speler, uint64_t beslissing);
// Which decision of the game this is, from what everybody sees: the game,
// the round, and the bids or cards made so far in it.
uint64_t BeslissingNummer(const Positie& s, bool bod);

class Trekking {
public:
    // What `speler` knows of the others' hands in `s`.
    void Bereid(const Positie& s, int speler);
    // Writes one consistent deal of the unseen cards into `uit`, which
    // holds a copy of the state handed to Bereid.
    void Trek(Loting& loting, Positie& uit);

private:
    // Holder 0 is the rest of the deck, 1..4 the players.
    bool Past(const std::array<int, 5>& kleuren, const std::array<int, 5>& rest) const;

    int speler_ = 0;
    int ronde_ = 0;
    int aantal_ = 0;
    std::array<Kaart, 52> onbekend_{};
    std::array<int, 5> nodig_{};
    std::array<std::array<bool, 5>, 5> mag_{};
    std::array<std::array<bool, MaxSlots + 1>, 5> bezet_{};
    bool metGeenKleur_ = false;
    bool sorteerMens_ = false;
    bool aflopend_ = false;
    std::array<int8_t, 52> houder_{};
};

} // namespace wippel
