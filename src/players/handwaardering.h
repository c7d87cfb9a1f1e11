// SPDX-License-Identifier: GPL-3.0-or-later
// How a player values a hand: the chance that one card takes a trick, the
// expected tricks of the whole hand and the bid made from it.
// Deterministic; it reads only what the player may know.
#pragma once

#include "core/spelstaat.h"

namespace wippel {

float SlagKans(const SpelStaat& s, int spelerNr, int kaartNr, bool metTroefBonus);
float VerwachtAantalSlagen(const SpelStaat& s, int spelerNr);
float GemiddeldOver(const SpelStaat& s);
int TotaalNodig(const SpelStaat& s);
// The bid of `Voorspeller` for this expectation, honouring Rondmaken.
int BepaalVoorspelling(const SpelStaat& s, float verwachting);

} // namespace wippel
