// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's seats in the window: a level that thinks long does so on a
// thread of its own while the window waits in its event loop, as in a
// pause, so the table keeps answering; the other levels decide at once.
#pragma once

#include "players/computerspelers.h"

namespace wippel {

// One level that thinks on a thread: every decision gets a fresh seat of
// that level and its own copy of the position.
class DenkendeStoel : public Stoel {
public:
    DenkendeStoel(int niveau, uint64_t zaad, const Denktijd& denktijd);

    // Both run a nested event loop until the answer is in.
    Bod Bied(const Positie& s, const Regels& regels, int speler) override;
    int KiesKaart(const Positie& s, const Regels& regels, int speler) override;
    // Plays as this level without the clock, at once.
    std::unique_ptr<Stoel> Naspeler() const override
    {
        auto stoel = MaakStoel(niveau_, zaad_, ZonderKlok(denktijd_));
        stoel->ZieTafel(tafel_);
        return stoel;
    }
    // Passed on to the seat of each decision.
    void ZieTafel(const std::array<int, AantalSpelers + 1>& niveaus) override { tafel_ = niveaus; }

private:
    // A fresh seat of this level that knows who sits where.
    std::unique_ptr<Stoel> Gezeten() const;

    int niveau_;
    uint64_t zaad_;
    Denktijd denktijd_;
    std::array<int, AantalSpelers + 1> tafel_{};
};

// Every level, the ones that think long on a thread: about 40 ms of
// thinking a decision, never fewer than 32 deals.
Computerspelers DenkendeSpelers(uint64_t zaad, Computerspelers::NiveauKeuze keuze,
                                Denktijd denktijd = {128, 32, std::chrono::milliseconds(40)});

} // namespace wippel
