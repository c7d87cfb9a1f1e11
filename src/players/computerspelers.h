// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's seats in one place: a seat of every level, and which
// level decides for a seat at each decision. The hint for the human is the
// level that the choice gives his seat, the usual judgement unless asked.
#pragma once

#include "computerniveaus.h"
#include "core/opties.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace wippel {

class Computerspelers : public Stoel {
public:
    // The level that decides for `speler` now.
    using NiveauKeuze = std::function<int(const Positie& s, int speler)>;

    // A seat of each level, as the factories make them.
    Computerspelers(uint64_t zaad, const Denktijd& denktijd, NiveauKeuze keuze);
    // Seats made elsewhere, one for each level, weakest first.
    Computerspelers(std::vector<std::unique_ptr<Stoel>> stoelen, NiveauKeuze keuze);

    Bod Bied(const Positie& s, const Regels& regels, int speler) override
    {
        return Voor(s, speler).Bied(s, regels, speler);
    }
    int KiesKaart(const Positie& s, const Regels& regels, int speler) override
    {
        return Voor(s, speler).KiesKaart(s, regels, speler);
    }
    int Advies(const Positie& s, const Regels& regels, bool kaart) override;

    // Every level as its own seat plays again, each seat at the level it
    // last decided with.
    std::unique_ptr<Stoel> Naspeler() const override;

    // The level of `speler` now, held to the levels there are.
    int Niveau(const Positie& s, int speler) const;
    Stoel& VanNiveau(int niveau) { return *stoelen_[static_cast<size_t>(niveau)]; }

private:
    // The seat of the level deciding for `speler`, told who sits where.
    Stoel& Voor(const Positie& s, int speler);
    std::array<int, AantalSpelers + 1> Tafel(const Positie& s) const;

    std::vector<std::unique_ptr<Stoel>> stoelen_;
    NiveauKeuze keuze_;
    std::array<int, AantalSpelers + 1> gekozen_{};
};

// The level the options give every computer seat, read at each decision
// from `opties`; the human's seat (his hint) plays the usual way unless the
// option `HintOpSterkte` asks for the strongest level at the table.
Computerspelers::NiveauKeuze NiveauUitOpties(const Opties& opties);

} // namespace wippel
