// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaart.h"

namespace wippel {

// Turns a card's suit and rank numbers into its Dutch name and its picture number, with name
// tables indexed directly by those numbers.
const std::array<std::string_view, 5> KleurNamen = {"", "klaver", "ruiten", "schoppen", "harten"};

const std::array<std::string_view, 15> WaardeNamen = {
    "", "", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht",
    "negen", "tien", "boer", "vrouw", "heer", "aas"};

std::string KaartNaam(const Kaart& kaart, std::string_view tussen)
{
    if (kaart.Kleur < 1 || kaart.Kleur > 4 || kaart.Waarde < 2 || kaart.Waarde > 14)
        return {};
    std::string naam(KleurNamen[kaart.Kleur]);
    naam += tussen;
    naam += WaardeNamen[kaart.Waarde];
    return naam;
}

int KaartPlaatje(const Kaart& kaart)
{
    // Each suit takes 13 numbers in a row: schoppen boer is 99 + 13 * 2 + 11 = 136.
    return 99 + 13 * (kaart.Kleur - 1) + kaart.Waarde;
}

} // namespace wippel
