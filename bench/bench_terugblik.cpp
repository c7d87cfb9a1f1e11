// SPDX-License-Identifier: GPL-3.0-or-later
// How long "Had ik het kunnen halen?" takes on a round of ten cards: round
// 10 of seeded games, each searched in full. The median and the worst of
// the rounds are what a player waits.
#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "players/terugblik.h"
#include "core/hiscore.h"

#include <benchmark/benchmark.h>

namespace {

using namespace wippel;

// Round 10 of the game of this seed, after its last bid.
SpelStaat TienKaarten(uint64_t zaad, ComputerSpeler& spelers)
{
    OpnameWeergave view;
    view.opnemen = false;
    HiScoreLijst score;
    GeenOpslag opslag;
    Willekeur rnd(Willekeur::VasteReeks(zaad));
    Spel spel(view, score, opslag, rnd, spelers);
    spel.InitVars();
    spel.NieuwSpel();
    while (!spel.RondeBegin(10) && !spel.SpelIsAfgelopen() && !spel.Gestopt()) {
        const int advies = spel.BerekenAdvies();
        if (spel.toestand == Toestand::Voorspel)
            spel.VoorspeldMens(advies);
        else
            spel.KaartGekozenMens(advies);
    }
    return *spel.RondeBegin(10);
}

void TerugblikTienKaarten(benchmark::State& state)
{
    ComputerSpeler spelers;
    const SpelStaat begin = TienKaarten(static_cast<uint64_t>(state.range(0)), spelers);
    Terugblik blik;
    for (auto _ : state)
        blik = KijkTerug(begin, Regels::Van(begin.opties), spelers, std::chrono::minutes(10));
    state.counters["knopen"] = static_cast<double>(blik.knopen);
    state.counters["volledig"] = blik.volledig;
}
BENCHMARK(TerugblikTienKaarten)->DenseRange(1, 40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
