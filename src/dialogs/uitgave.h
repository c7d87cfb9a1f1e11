// SPDX-License-Identifier: GPL-3.0-or-later
// The values of this edition of the game that the About window and the
// menu's web page link show: addresses, credits and the licence. An empty
// value leaves its line out of the window.
#pragma once

// AuteurEmail and AuteurWebpagina, given when the game is built.
#include "dialogs/adressen.h"

namespace wippel {

inline constexpr const char* ApplicatieTitel = "Wippel";

inline constexpr const char* AuteurCredit = "Wippel is gemaakt door het Wippel-team.";

// The tool that built the installer, with its web page.
inline constexpr const char* InstallatieprogrammaPagina = "";

inline constexpr const char* KaartachterkantCredit = "De kaartachterkant met het schaap is getekend voor Wippel.";
inline constexpr const char* GeluidenCredit = "De geluiden zijn gemaakt voor Wippel.";

inline constexpr const char* Licentie = "Wippel is vrije software onder de GNU GPL, versie 3 of later.";

} // namespace wippel
