// SPDX-License-Identifier: GPL-3.0-or-later
// The usual computer player written the plain way, slowly: every step of
// the hand's value, the bid and the choice of a card one card at a time,
// with the lists and the sorting spelled out. The fast player must decide
// exactly as this one does.
#pragma once

#include "core/positie.h"
#include "core/regels.h"

namespace wippel::test {

// The expected tricks of `speler`'s hand.
float ReferentieVerwachting(const Positie& s, int speler);
// The bid of `Voorspeller` for that expectation.
int ReferentieBod(const Positie& s, const Regels& regels);
// The hand slot of the card `speler` plays now. Throws FataleFout where
// the fast player does.
int ReferentieKaart(const Positie& s, const Regels& regels, int speler);

} // namespace wippel::test
