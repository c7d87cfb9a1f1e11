// SPDX-License-Identifier: GPL-3.0-or-later
// A screen for the hostess without a window: it notes what she shows and
// plays, and runs the given steps inside each wait for "Doorgaan", as the
// player's clicks would run inside the real nested event loop.
#pragma once

#include "hostess/vlinda.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace wippel::test {

struct NepScherm : VlindaScherm {
    struct Wolkje {
        std::string tekst;
        int breedte = 0;
        bool isHulp = false;
        bool toonDoorgaan = false;
        int spreektijd = 0;
    };

    std::vector<Wolkje> getoond;
    std::vector<std::string> geluiden;
    std::vector<std::string> volgorde; // "wolkje", "geluid", "weg", "verberg"
    bool zichtbaar = false;
    bool pijltje = false;
    int knipperen = 0;
    int wachten = 0;
    int open = 0;           // waits not yet told to end
    int nietBeeindigd = 0;  // waits whose steps left them open: in a window they would hang
    std::deque<std::function<void()>> tijdensWacht;
    // What happens in a wait without steps of its own.
    std::function<void()> standaardWacht;

    void ToonPraatwolkje(const std::string& tekst, int breedte, bool isHulp, bool toonDoorgaan,
                         int spreektijd) override
    {
        getoond.push_back({tekst, breedte, isHulp, toonDoorgaan, spreektijd});
        volgorde.push_back("wolkje");
        zichtbaar = true;
    }
    void WegPraatwolkje() override
    {
        volgorde.push_back("weg");
        zichtbaar = false;
    }
    void VerbergPraatwolkje() override
    {
        volgorde.push_back("verberg");
        zichtbaar = false;
    }
    bool PraatwolkjeZichtbaar() const override { return zichtbaar; }
    void ZetPijltje(bool aan) override { pijltje = aan; }
    void KnipperPijltje() override { ++knipperen; }
    void WachtOpDoorgaan() override
    {
        ++wachten;
        const int buiten = open++;
        std::function<void()> stappen = standaardWacht;
        if (!tijdensWacht.empty()) {
            stappen = std::move(tijdensWacht.front());
            tijdensWacht.pop_front();
        }
        if (stappen)
            stappen();
        if (open > buiten) {
            ++nietBeeindigd;
            open = buiten;
        }
    }
    void EindigWachten() override { open = 0; }
    void SpeelGeluid(const std::string& gebeurtenis) override
    {
        geluiden.push_back(gebeurtenis);
        volgorde.push_back("geluid");
    }

    std::string Laatste() const { return getoond.empty() ? std::string() : getoond.back().tekst; }
};

} // namespace wippel::test
