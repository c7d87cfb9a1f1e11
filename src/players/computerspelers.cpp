// SPDX-License-Identifier: GPL-3.0-or-later
#include "computerspelers.h"

#include "computerspeler.h"

#include <algorithm>

namespace wippel {

namespace {

std::vector<std::unique_ptr<Stoel>> Alle(uint64_t zaad, const Denktijd& denktijd)
{
    std::vector<std::unique_ptr<Stoel>> stoelen;
    for (const Computerniveau& niveau : Computerniveaus())
        stoelen.push_back(niveau.maak(zaad, denktijd));
    return stoelen;
}

} // namespace

Computerspelers::Computerspelers(uint64_t zaad, const Denktijd& denktijd, NiveauKeuze keuze)
    : Computerspelers(Alle(zaad, denktijd), std::move(keuze))
{
}

Computerspelers::Computerspelers(std::vector<std::unique_ptr<Stoel>> stoelen, NiveauKeuze keuze)
    : stoelen_(std::move(stoelen)), keuze_(std::move(keuze))
{
}

std::unique_ptr<Stoel> Computerspelers::Naspeler() const
{
    std::vector<std::unique_ptr<Stoel>> stoelen;
    for (const auto& stoel : stoelen_) {
        auto naspeler = stoel->Naspeler();
        stoelen.push_back(naspeler ? std::move(naspeler) : std::make_unique<ComputerSpeler>());
    }
    return std::make_unique<Computerspelers>(std::move(stoelen),
                                             [gekozen = gekozen_](const Positie&, int speler) { return gekozen[speler]; });
}

int Computerspelers::Niveau(const Positie& s, int speler) const
{
    return std::clamp(keuze_(s, speler), 0, static_cast<int>(stoelen_.size()) - 1);
}

Computerspelers::NiveauKeuze NiveauUitOpties(const Opties& opties)
{
    return [&opties](const Positie& s, int speler) {
        return s.Spelers[speler].Soort == 0 ? static_cast<int>(opties.Computersterkte) : 0;
    };
}

} // namespace wippel
