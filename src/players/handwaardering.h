// How a player values a hand: the chance that one card takes a trick, the
// expected tricks of the whole hand, the bid made from it, and the text of
// the tricks still unclaimed during bidding. Deterministic; it reads only
// what the player may know.
#pragma once

#include "core/spelstaat.h"

#include <string>

namespace wippel {

float SlagKans(const SpelStaat& s, int spelerNr, int kaartNr, bool metTroefBonus);
float VerwachtAantalSlagen(const SpelStaat& s, int spelerNr);
float GemiddeldOver(const SpelStaat& s);
int TotaalNodig(const SpelStaat& s);
// The bid of `Voorspeller` for this expectation, honouring Rondmaken.
int BepaalVoorspelling(const SpelStaat& s, float verwachting);
std::string SlagenOverTekst(const SpelStaat& s);

} // namespace wippel
