// SPDX-License-Identifier: GPL-3.0-or-later
// The short explanations that "Wat is dit?" shows for each element of the
// table, and the help topics of the status bar's two panels.
#pragma once

#include <string>

namespace wippel {

enum class TafelDeel {
    EigenKaarten,
    KaartenComputer,
    TafelKaarten,
    Troef,
    Rondjes,
    Naam,
    Voorspellen,
    Scoreblok,
    Highscore,
    Vlinda,
    HelpKnop,
    Speltype,
    SlagenOver,
    Podium,
};

std::string WatIsDit(TafelDeel deel);

// The status bar's panels carry help topics 1006 and 1007.
std::string HelpOnderwerp(int onderwerp);

} // namespace wippel
