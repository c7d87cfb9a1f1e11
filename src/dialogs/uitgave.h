// SPDX-License-Identifier: GPL-3.0-or-later
// The values of this edition of the game that the About window and the
// menu's web page link show: addresses, credits and the licence. An empty
// value leaves its line out of the window.
#pragma once

// AuteurEmail and AuteurWebpagina, given when the game is built.
#include "dialogs/adressen.h"
#include "taal/tekst.h"

namespace wippel {

inline constexpr const char* ApplicatieTitel = "Wippel";

// The credits are marked for translation; the window shows them translated.
inline constexpr const char* AuteurCredit = WIPPEL_NOOP("Uitgave", "Wippel is gemaakt door het Wippel-team.");

// The tool that built the installer, with its web page.
inline constexpr const char* InstallatieprogrammaPagina = "";

inline constexpr const char* KaartachterkantCredit
    = WIPPEL_NOOP("Uitgave", "De kaartachterkant met het schaap is getekend voor Wippel.");
inline constexpr const char* GeluidenCredit = WIPPEL_NOOP("Uitgave", "De geluiden zijn gemaakt voor Wippel.");

inline constexpr const char* Licentie
    = WIPPEL_NOOP("Uitgave", "Wippel is vrije software onder de GNU GPL, versie 3 of later.");

} // namespace wippel
