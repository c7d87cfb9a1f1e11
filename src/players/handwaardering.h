// SPDX-License-Identifier: GPL-3.0-or-later
// How a player values a hand: the chance that one card takes a trick, the
// expected tricks of the whole hand and the bid made from it.
// Deterministic; it reads only what the player may know.
#pragma once

#include "core/positie.h"
#include "core/regels.h"

namespace wippel {

float VerwachtAantalSlagen(const Positie& s, int spelerNr);
float GemiddeldOver(const Positie& s);
int TotaalNodig(const Positie& s);
// The bid of `Voorspeller` for this expectation, honouring Rondmaken.
int BepaalVoorspelling(const Positie& s, const Regels& regels, float verwachting);

} // namespace wippel
