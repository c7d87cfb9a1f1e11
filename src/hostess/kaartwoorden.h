// SPDX-License-Identifier: GPL-3.0-or-later
// The words for suits and cards in Vlinda's sentences, in the language in
// force; in Dutch they are the game's own names of suits and cards.
#pragma once

#include "core/kaart.h"

#include <string>

namespace wippel {

// The suit as a whole: "harten", "hearts" ("harten is troef").
std::string KleurWoord(int kleur);
// One card of the suit: "harten", "heart" ("Kies een harten.").
std::string EenKleur(int kleur);
// "hartenvrouw", "queen of hearts".
std::string KaartWoord(const Kaart& kaart);

} // namespace wippel
