// SPDX-License-Identifier: GPL-3.0-or-later
// The strong computer player: for every bid and card it draws deals of the
// cards it cannot see, plays each choice out in every deal with the usual
// judgement in all seats, and takes the choice that scored best for itself
// on average; on a tie the usual choice. Deals that fit the bids already
// made are drawn more often, as the bidders' hands would make them. Its draws come from a generator
// of its own, seeded from the game's seed, the seat and the decision, so a
// seeded game replays exactly.
#pragma once

#include "bodbewijs.h"
#include "computerniveaus.h"
#include "computerspeler.h"
#include "trekking.h"

#include <array>
#include <cstdint>

namespace wippel {

class SterkeSpeler : public Stoel {
public:
    explicit SterkeSpeler(uint64_t zaad = 0, Denktijd denktijd = {});

    void ZetZaad(uint64_t zaad) { zaad_ = zaad; }
    void ZetDenktijd(const Denktijd& denktijd) { denktijd_ = denktijd; }
    uint64_t Zaad() const { return zaad_; }
    const Denktijd& denktijd() const { return denktijd_; }

    Bod Bied(const Positie& s, const Regels& regels, int speler) override;
    int KiesKaart(const Positie& s, const Regels& regels, int speler) override;
    std::unique_ptr<Stoel> Naspeler() const override
    {
        return std::make_unique<SterkeSpeler>(zaad_, ZonderKlok(denktijd_));
    }
    // The hint stays the usual judgement.
    int Advies(const Positie& s, const Regels& regels, bool kaart) override { return gewoon_.Advies(s, regels, kaart); }

    // The deals drawn for the last decision.
    int Monsters() const { return monsters_; }

private:
    static constexpr int MaxKeuzes = MaxSlots + 1;
    template <typename Speel>
    int Kies(const Positie& s, const Regels& regels, int speler, uint64_t beslissing, int keuzes, int voorkeur,
             Speel speel);

    ComputerSpeler gewoon_;
    uint64_t zaad_;
    Denktijd denktijd_;
    int monsters_ = 0;
    Trekking trekking_;
    BodBewijs bewijs_;
    std::array<int, MaxKeuzes> keuze_{};
    std::array<long long, MaxKeuzes> som_{};
    Positie monster_;
    Positie werk_;
};

} // namespace wippel
