// SPDX-License-Identifier: GPL-3.0-or-later
#include "beweging.h"

#include <algorithm>
#include <array>

namespace wippel {

namespace {

// From slow to near instant; the default 4 lies where a card move feels
// brisk but can be followed.
constexpr std::array<double, 7> Duren = {1.2, 0.85, 0.6, 0.42, 0.3, 0.18, 0.08};

} // namespace

double BewegingsDuur(int animatiesnelheid)
{
    return Duren[static_cast<size_t>(std::clamp(animatiesnelheid, 0, 6))];
}

double Verloop(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    // Cubic ease in and out.
    return t < 0.5 ? 4 * t * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) * (2 - 2 * t) / 2;
}

double DeelVlucht(int animatiesnelheid)
{
    return 0.6 * BewegingsDuur(animatiesnelheid);
}

double DeelVertrek(int i, int aantal, int animatiesnelheid)
{
    // However many cards, the last one leaves within about one move.
    const double tussen = std::min(0.04, BewegingsDuur(animatiesnelheid) / std::max(1, aantal));
    return i * tussen;
}

double DeelDuur(int aantal, int animatiesnelheid)
{
    if (aantal <= 0 || animatiesnelheid >= 6)
        return 0;
    return DeelVertrek(aantal - 1, aantal, animatiesnelheid) + DeelVlucht(animatiesnelheid);
}

} // namespace wippel
