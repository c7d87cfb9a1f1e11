// SPDX-License-Identifier: GPL-3.0-or-later
// The summary of a run: a table for people, or one JSON object.
#pragma once

#include "argumenten.h"
#include "statistiek.h"

#include <array>
#include <string>

namespace wippel {

struct Samenvatting {
    const SimInstellingen* instellingen = nullptr;
    const SpelStatistiek* statistiek = nullptr;
    std::array<std::string, AantalSpelers + 1> namen;
    double seconden = 0;
};

std::string SamenvattingTekst(const Samenvatting& s);
std::string SamenvattingJson(const Samenvatting& s);

} // namespace wippel
