// SPDX-License-Identifier: GPL-3.0-or-later
#include "stoel.h"

namespace wippel {

// Makes seat 1's hint with KiesKaart or Bied; in other states it is -1.
int Stoel::Advies(const SpelStaat& s)
{
    if (s.toestand == Toestand::KiesKaart)
        return KiesKaart(s, 1);
    if (s.toestand == Toestand::Voorspel)
        return Bied(s, 1).bod;
    return -1;
}

} // namespace wippel
