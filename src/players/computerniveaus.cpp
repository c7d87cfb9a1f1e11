// SPDX-License-Identifier: GPL-3.0-or-later
#include "computerniveaus.h"

#include "computerspeler.h"
#include "expertspeler.h"
#include "niveau.h"
#include "sterkespeler.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace wippel {

namespace {

// Builds seats from a fixed table in which the index is the level number. Maak passes the seed and
// thinking time to a level whose constructor takes both, and drops them for one that does not, so
// all factories share one signature.
template <typename Niveau>
std::unique_ptr<Stoel> Maak(uint64_t zaad, const Denktijd& denktijd)
{
    if constexpr (std::is_constructible_v<Niveau, uint64_t, Denktijd>)
        return std::make_unique<Niveau>(zaad, denktijd);
    else
        return std::make_unique<Niveau>();
}

const std::array niveaus = {
    Computerniveau{NiveauNaam(Niveau::Gewoon), false, Maak<ComputerSpeler>},
    Computerniveau{NiveauNaam(Niveau::Sterk), true, Maak<SterkeSpeler>},
    Computerniveau{NiveauNaam(Niveau::Expert), true, Maak<ExpertSpeler>},
};
static_assert(niveaus.size() == NiveauNamen.size(), "every level has a name and a seat");

} // namespace

std::span<const Computerniveau> Computerniveaus()
{
    return niveaus;
}

std::unique_ptr<Stoel> MaakStoel(int niveau, uint64_t zaad, const Denktijd& denktijd)
{
    // A number outside the table goes to the nearest end: -1 gives level 0 and 7 gives level 2.
    niveau = std::clamp(niveau, 0, static_cast<int>(niveaus.size()) - 1);
    return niveaus[static_cast<size_t>(niveau)].maak(zaad, denktijd);
}

} // namespace wippel
