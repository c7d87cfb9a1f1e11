// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the engine plays: a whole game on the simulator's silent table,
// on the recording table and with a transcript; one card choice of a full
// ten-card hand; the value of a ten-card hand. Each also counts the
// requests to the heap, which the card choice must never make.
#include "core/automaat.h"
#include "core/opnameweergave.h"
#include "players/computerspeler.h"
#include "players/handwaardering.h"
#include "players/kaartkeuze.h"
#include "sim/simulatie.h"
#include "sim/transcript.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<long long> aanvragen{0};

void* Vraag(std::size_t n)
{
    aanvragen.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t n)
{
    return Vraag(n);
}
void* operator new[](std::size_t n)
{
    return Vraag(n);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

using namespace wippel;

// A game has 100 cards and 76 bids.
constexpr double KaartenPerSpel = 100 * AantalSpelers;

void Tellers(benchmark::State& state, long long voor)
{
    const double n = static_cast<double>(aanvragen.load() - voor);
    state.counters["heap/keer"] = benchmark::Counter(n, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}

void HeelSpel(benchmark::State& state)
{
    Simulatie sim(1, Opties{});
    sim.SpeelSpel(nullptr);
    const long long voor = aanvragen.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(sim.SpeelSpel(nullptr));
    Tellers(state, voor);
    state.counters["heap/kaart"] = benchmark::Counter(static_cast<double>(aanvragen.load() - voor) / KaartenPerSpel,
                                                      benchmark::Counter::kAvgIterations);
}
BENCHMARK(HeelSpel);

// The same game on the table the tests record on, with recording off.
void HeelSpelOpnameTafel(benchmark::State& state)
{
    OpnameWeergave view;
    view.opnemen = false;
    HiScoreLijst score;
    GeenOpslag opslag;
    Willekeur rnd(Willekeur::VasteReeks(1));
    ComputerSpeler spelers;
    Spel spel(view, score, opslag, rnd, spelers);
    spel.InitVars();
    const long long voor = aanvragen.load();
    for (auto _ : state) {
        spel.NieuwSpel();
        benchmark::DoNotOptimize(SpeelSpelUit(spel));
        view.Wis();
    }
    Tellers(state, voor);
}
BENCHMARK(HeelSpelOpnameTafel);

void HeelSpelMetTranscript(benchmark::State& state)
{
    std::FILE* niets = std::fopen("/dev/null", "wb");
    if (!niets) {
        state.SkipWithError("/dev/null is niet te openen");
        return;
    }
    {
        Simulatie sim(1, Opties{});
        TranscriptSchrijver transcript(1, niets);
        sim.SpeelSpel(&transcript);
        const long long voor = aanvragen.load();
        for (auto _ : state)
            benchmark::DoNotOptimize(sim.SpeelSpel(&transcript));
        Tellers(state, voor);
    }
    std::fclose(niets);
}
BENCHMARK(HeelSpelMetTranscript);

// States of seeded games at the first moment of round 10 (ten cards each)
// where seat 1 must bid or play.
std::vector<SpelStaat> Posities(Toestand wanneer)
{
    std::vector<SpelStaat> posities;
    for (uint64_t zaad = 1; posities.size() < 16; ++zaad) {
        StilleWeergave view;
        HiScoreLijst score;
        GeenOpslag opslag;
        Willekeur rnd(Willekeur::VasteReeks(zaad));
        ComputerSpeler spelers;
        Spel spel(view, score, opslag, rnd, spelers);
        spel.InitVars();
        spel.NieuwSpel();
        while (!spel.SpelIsAfgelopen() && !spel.Gestopt()) {
            if (spel.RondeNr == 10 && spel.toestand == wanneer && spel.Spelers[1].KaartenInHand == 10) {
                posities.push_back(spel);
                break;
            }
            const int advies = spel.BerekenAdvies();
            if (spel.toestand == Toestand::Voorspel)
                spel.VoorspeldMens(advies);
            else
                spel.KaartGekozenMens(advies);
        }
    }
    return posities;
}

void KaartKiezen(benchmark::State& state)
{
    std::vector<SpelStaat> posities = Posities(Toestand::KiesKaart);
    std::size_t i = 0;
    const long long voor = aanvragen.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(KaartKiezenComputer(posities[i], Regels::Van(posities[i].opties), 1));
        i = (i + 1) % posities.size();
    }
    Tellers(state, voor);
}
BENCHMARK(KaartKiezen);

void HandWaarderen(benchmark::State& state)
{
    const std::vector<SpelStaat> posities = Posities(Toestand::Voorspel);
    std::size_t i = 0;
    const long long voor = aanvragen.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(VerwachtAantalSlagen(posities[i], 1));
        i = (i + 1) % posities.size();
    }
    Tellers(state, voor);
}
BENCHMARK(HandWaarderen);

} // namespace

BENCHMARK_MAIN();
