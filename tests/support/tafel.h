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

namespace wippel::test {

struct TelOpslag : Opslag {
    int instellingen = 0;
    int hiscore = 0;
    void BewaarInstellingen() override { ++instellingen; }
    void BewaarHiScore() override { ++hiscore; }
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
