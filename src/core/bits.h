// SPDX-License-Identifier: GPL-3.0-or-later
// The few bit helpers the rules and the computer players share: sets of
// hand slots and of cards are kept as bits, slot or card n as bit n.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>

namespace wippel {

// How many bits are set: the size of the set.
template <std::unsigned_integral Bits>
constexpr int Popcount(Bits bits)
{
#if defined(__POPCNT__) || !defined(__GNUC__)
    return std::popcount(bits);
#else
    // Without the processor's own instruction std::popcount is a library
    // call; these steps add the bits in pairs, fours and bytes, and the
    // multiplication sums the bytes into the top one.
    uint64_t b = bits;
    b = b - ((b >> 1) & 0x5555555555555555u);
    b = (b & 0x3333333333333333u) + ((b >> 2) & 0x3333333333333333u);
    b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((b * 0x0101010101010101u) >> 56);
#endif
}

// The lowest bit that is set, by its number; the set must not be empty.
template <std::unsigned_integral Bits>
constexpr int LaagsteBit(Bits bits)
{
    return std::countr_zero(bits);
}

// Takes the lowest bit out of the set and gives its number: a loop
// `while (bits) { int n = PopLaagsteBit(bits); ... }` visits the set in
// rising order.
template <std::unsigned_integral Bits>
constexpr int PopLaagsteBit(Bits& bits)
{
    const int n = std::countr_zero(bits);
    bits &= bits - 1;
    return n;
}

} // namespace wippel
