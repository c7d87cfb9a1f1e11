// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's seats in the window: a strong player thinks on a thread of
// its own while the window waits in its event loop, as in a pause, so the
// table keeps answering; the usual players decide at once.
#pragma once

#include "players/sterkespeler.h"

namespace wippel {

class DenkendeStoel : public Stoel {
public:
    // About 40 ms of thinking a decision, never fewer than 32 deals.
    explicit DenkendeStoel(uint64_t zaad, Denktijd denktijd = {128, 32, std::chrono::milliseconds(40)});

    Bod Bied(const SpelStaat& s, int speler) override;
    int KiesKaart(const SpelStaat& s, int speler) override;
    int Advies(const SpelStaat& s) override { return gewoon_.Advies(s); }
    std::unique_ptr<Stoel> Naspeler() const override
    {
        return std::make_unique<Computerspelers>(zaad_, ZonderKlok(denktijd_));
    }

private:
    ComputerSpeler gewoon_;
    uint64_t zaad_;
    Denktijd denktijd_;
};

} // namespace wippel
