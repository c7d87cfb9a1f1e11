// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game without a screen: the engine with a recording view, no
// files, and a fixed seed.
#pragma once

#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "core/hiscore.h"

#include <string>
#include <vector>

namespace wippel::test {

struct TelOpslag : Opslag {
    int instellingen = 0;
    int hiscore = 0;
    void BewaarInstellingen() override { ++instellingen; }
    void BewaarHiScore() override { ++hiscore; }
    // The human's name at each save of a game's end.
    std::vector<std::string> eindNamen;
    void BewaarEinde(const SpelStaat& s, bool metHiScore, bool naNaam) override
    {
        eindNamen.push_back(s.Spelers[1].Naam);
        Opslag::BewaarEinde(s, metHiScore, naNaam);
    }
};

struct Tafel {
    explicit Tafel(uint64_t zaad = 1)
        : rnd(Willekeur::VasteReeks(zaad)), spel(view, score, opslag, rnd, spelers)
    {
        for (int p = 1; p <= AantalSpelers; ++p)
            spel.Spelers[p].Naam = StandaardNamen[p];
        spel.ZetKlok([] { return Datum{15, 12, 2026}; });
        spel.InitVars();
    }

    OpnameWeergave view;
    HiScoreLijst score;
    TelOpslag opslag;
    Willekeur rnd;
    ComputerSpeler spelers;
    Spel spel;
};

} // namespace wippel::test
