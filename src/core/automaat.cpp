// SPDX-License-Identifier: GPL-3.0-or-later
#include "automaat.h"

#include "spel.h"

namespace wippel {

bool SpeelSpelUit(Spel& spel)
{
    // A game asks the human at most 19 bids and 100 cards; more answers
    // than that means one was refused over and over.
    for (int beurt = 0; beurt < 1000; ++beurt) {
        if (spel.SpelIsAfgelopen() || spel.Gestopt())
            break;
        const int advies = spel.BerekenAdvies();
        if (spel.toestand == Toestand::Voorspel)
            spel.VoorspeldMens(advies);
        else if (spel.toestand == Toestand::KiesKaart)
            spel.KaartGekozenMens(advies);
        else
            break;
    }
    return spel.SpelIsAfgelopen() && !spel.Gestopt();
}

} // namespace wippel
