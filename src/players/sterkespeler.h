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
#include "computerspeler.h"
#include "trekking.h"

#include <array>
#include <chrono>
#include <cstdint>

namespace wippel {

struct Denktijd {
    int monsters = 128; // deals drawn for one decision at most
    int minimum = 32;   // and at least, whatever the clock says
    // Past this wall time no further deals are drawn; zero: no clock.
    std::chrono::steady_clock::duration budget{};
};

// The same thought without the clock: a fixed number of deals, the least
// the clock ever allows, so a decision can be made again exactly.
inline Denktijd ZonderKlok(const Denktijd& d)
{
    return d.budget > std::chrono::steady_clock::duration::zero() ? Denktijd{d.minimum, d.minimum, {}} : d;
}

class SterkeSpeler : public Stoel {
public:
    explicit SterkeSpeler(uint64_t zaad = 0, Denktijd denktijd = {});

    void ZetZaad(uint64_t zaad) { zaad_ = zaad; }
    void ZetDenktijd(const Denktijd& denktijd) { denktijd_ = denktijd; }
    uint64_t Zaad() const { return zaad_; }
    const Denktijd& denktijd() const { return denktijd_; }

    Bod Bied(const SpelStaat& s, int speler) override;
    int KiesKaart(const SpelStaat& s, int speler) override;
    // The hint stays the usual judgement.
    int Advies(const SpelStaat& s) override { return gewoon_.Advies(s); }

    // The deals drawn for the last decision.
    int Monsters() const { return monsters_; }

private:
    static constexpr int MaxKeuzes = MaxSlots + 1;
    template <typename Speel>
    int Kies(const SpelStaat& s, int speler, uint64_t beslissing, int keuzes, int voorkeur, Speel speel);

    ComputerSpeler gewoon_;
    uint64_t zaad_;
    Denktijd denktijd_;
    int monsters_ = 0;
    Trekking trekking_;
    BodBewijs bewijs_;
    std::array<int, MaxKeuzes> keuze_{};
    std::array<long long, MaxKeuzes> som_{};
    SpelStaat monster_;
    SpelStaat werk_;
};

// The computer's seats as the option `Computersterkte` asks at each
// decision; the human's seat and the hint always get the usual judgement.
class Computerspelers : public Stoel {
public:
    explicit Computerspelers(uint64_t zaad = 0, Denktijd denktijd = {}) : sterk_(zaad, denktijd) {}

    Bod Bied(const SpelStaat& s, int speler) override { return Voor(s, speler).Bied(s, speler); }
    int KiesKaart(const SpelStaat& s, int speler) override { return Voor(s, speler).KiesKaart(s, speler); }
    int Advies(const SpelStaat& s) override { return gewoon_.Advies(s); }
    std::unique_ptr<Stoel> Naspeler() const override
    {
        return std::make_unique<Computerspelers>(sterk_.Zaad(), ZonderKlok(sterk_.denktijd()));
    }

    // Whether the strong player decides for `speler` now.
    static bool Sterk(const SpelStaat& s, int speler)
    {
        return s.opties.Computersterkte == 1 && s.Spelers[speler].Soort == 0;
    }
    SterkeSpeler& sterk() { return sterk_; }

private:
    Stoel& Voor(const SpelStaat& s, int speler) { return Sterk(s, speler) ? static_cast<Stoel&>(sterk_) : gewoon_; }

    ComputerSpeler gewoon_;
    SterkeSpeler sterk_;
};

} // namespace wippel
