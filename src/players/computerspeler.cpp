// SPDX-License-Identifier: GPL-3.0-or-later
#include "computerspeler.h"

#include "handwaardering.h"
#include "kaartkeuze.h"

namespace wippel {

Stoel::Bod ComputerSpeler::Bied(const SpelStaat& s, int speler)
{
    const float verwachting = VerwachtAantalSlagen(s, speler);
    // The unrounded expectation travels with the bid, because SterkeSpeler hands it on unchanged
    // beside a bid it may have chosen differently.
    return {BepaalVoorspelling(s, verwachting), verwachting};
}

int ComputerSpeler::KiesKaart(const SpelStaat& s, int speler)
{
    return KaartKiezenComputer(s, speler);
}

} // namespace wippel
