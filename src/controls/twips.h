// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, the unit of the table's positions and the controls' sizes, their
// conversion to screen pixels at 15 twips a pixel, and the rounding of a
// computed position.
#pragma once

#include <cmath>

namespace wippel {

inline constexpr int TwipsPerPixel = 15;

// Rounded to the nearest pixel. With an odd divisor no twip value lies
// exactly halfway, so there is no half to settle.
constexpr int TwipsNaarPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int PixelsNaarTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

// To the nearest whole number, halves to the even one: a handle or a text
// centred in a half pixel lands where it always has.
inline int Afgerond(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

} // namespace wippel
