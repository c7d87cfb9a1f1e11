// SPDX-License-Identifier: GPL-3.0-or-later
#include "stoel.h"

namespace wippel {

// Answers a hint by asking the seat's own play for player 1.
int Stoel::Advies(const Positie& s, const Regels& r, bool kaart)
{
    return kaart ? KiesKaart(s, r, 1) : Bied(s, r, 1).bod;
}

} // namespace wippel
