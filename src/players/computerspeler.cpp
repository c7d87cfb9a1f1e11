// SPDX-License-Identifier: GPL-3.0-or-later
#include "computerspeler.h"

#include "handwaardering.h"
#include "kaartkeuze.h"

namespace wippel {

// Keeps no state: the hand's expected tricks become the bid and are returned with it, while cards
// come straight from the decision tree.
Stoel::Bod ComputerSpeler::Bied(const Positie& s, const Regels& r, int speler)
{
    const float verwachting = VerwachtAantalSlagen(s, speler);
    return {BepaalVoorspelling(s, r, verwachting), verwachting};
}

int ComputerSpeler::KiesKaart(const Positie& s, const Regels& r, int speler)
{
    return KaartKiezenComputer(s, r, speler);
}

} // namespace wippel
