// SPDX-License-Identifier: GPL-3.0-or-later
#include "computerspelers.h"

#include "computerspeler.h"

#include <algorithm>

namespace wippel {

namespace {

// Routes each decision to the seat of the level that keuze_ picks for that player at that moment.
// The place in stoelen_ is the level number, so the vector must hold at least one seat, in level
// order. Before a seat decides it is told the level at each place, and the chosen level is
// remembered for the replay.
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
        // A level without a replaying seat gets the usual player, so the later levels keep their
        // numbers.
        stoelen.push_back(naspeler ? std::move(naspeler) : std::make_unique<ComputerSpeler>());
    }
    // The levels are copied, so later decisions here leave the replay unchanged; a player who has
    // not decided yet replays at level 0.
    return std::make_unique<Computerspelers>(std::move(stoelen),
                                             [gekozen = gekozen_](const Positie&, int speler) { return gekozen[speler]; });
}

std::array<int, AantalSpelers + 1> Computerspelers::Tafel(const Positie& s) const
{
    std::array<int, AantalSpelers + 1> niveaus{};
    for (int q = 1; q <= AantalSpelers; ++q)
        niveaus[q] = s.Spelers[q].Soort == 1 ? Mens : Niveau(s, q);
    return niveaus;
}

Stoel& Computerspelers::Voor(const Positie& s, int speler)
{
    gekozen_[static_cast<size_t>(speler)] = Niveau(s, speler);
    Stoel& stoel = VanNiveau(gekozen_[static_cast<size_t>(speler)]);
    stoel.ZieTafel(Tafel(s));
    return stoel;
}

int Computerspelers::Advies(const Positie& s, const Regels& regels, bool kaart)
{
    // The human's seat at a searching level: a seat of that level of its
    // own, without the clock, so the hint answers at once and alike.
    const int niveau = Niveau(s, 1);
    // Level 0 needs no copy and, like a level that offers none, ends at the first seat's own
    // advice.
    auto stoel = niveau > 0 ? VanNiveau(niveau).Naspeler() : nullptr;
    if (!stoel)
        return stoelen_.front()->Advies(s, regels, kaart);
    stoel->ZieTafel(Tafel(s));
    return kaart ? stoel->KiesKaart(s, regels, 1) : stoel->Bied(s, regels, 1).bod;
}

int Computerspelers::Niveau(const Positie& s, int speler) const
{
    return std::clamp(keuze_(s, speler), 0, static_cast<int>(stoelen_.size()) - 1);
}

Computerspelers::NiveauKeuze NiveauUitOpties(const Opties& opties)
{
    // The function holds a reference, so `opties` must outlive it; changed options count from the
    // next decision.
    return [&opties](const Positie& s, int speler) {
        if (s.Spelers[speler].Soort == 0)
            return static_cast<int>(SterkteVan(opties, speler));
        return opties.HintOpSterkte ? static_cast<int>(SterksteAanTafel(opties)) : 0;
    };
}

} // namespace wippel
