// SPDX-License-Identifier: GPL-3.0-or-later
#include "duplicaat.h"

#include "core/spel.h"
#include "players/trekking.h"
#include "simulatie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wippel {

namespace {

// Adds the game of one seat to its group, so a single game adds four times over the two groups
// together. `rondes` is the number of scored rounds, and rounds count from 1.
void Tel(Beleid& beleid, const Speler& sp, int rondes)
{
    ++beleid.spellen;
    beleid.totaal.Voegtoe(sp.Totaal);
    beleid.rondes += rondes;
    for (int r = 1; r <= rondes; ++r)
        if (sp.Bod[r] == sp.Gehaald[r])
            ++beleid.goed;
    if (sp.Rang == 1)
        ++beleid.gewonnen;
}

double Deel(long long teller, long long noemer)
{
    // Nothing counted gives 0 instead of a division by zero.
    return noemer > 0 ? static_cast<double>(teller) / static_cast<double>(noemer) : 0.0;
}

// The share p of n with its 95% interval (normal approximation).
std::string Aandeel(long long teller, long long noemer)
{
    const double p = Deel(teller, noemer);
    // For 50 of 100 the half width is 1.96 * sqrt(0.25 / 100) = 0.098, printed as "50.0% +- 9.8".
    // At a share of 0 or 1 it comes out as 0.
    const double half = noemer > 0 ? 1.96 * std::sqrt(p * (1 - p) / static_cast<double>(noemer)) : 0.0;
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.1f%% +- %.1f", 100 * p, 100 * half);
    return tekst;
}

} // namespace

// When a game stops early the whole run ends with `fout` set. `delingen` and `voorsprong` then
// hold complete sets only, while the two groups may already include earlier games of the broken
// set.
DuplicaatUitslag SpeelDuplicaat(const SimInstellingen& ins, const std::function<void(long long)>& gespeeld)
{
    DuplicaatUitslag uit;
    for (long long i = 1; i <= ins.spellen; ++i) {
        // Depends on the set and not on `draai`, so that all four games of a set start from the
        // same seed.
        const uint64_t zaad = Mengzaad(ins.zaad, 0, static_cast<uint64_t>(i));
        double somSterk = 0;
        double somGewoon = 0;
        int sterkeZetels = 0;
        for (int draai = 0; draai < AantalSpelers; ++draai) {
            std::array<bool, AantalSpelers + 1> sterk{};
            // With only seat 2 strong in the settings, the strong player sits in turn at seats 2,
            // 1, 4 and 3.
            for (int p = 1; p <= AantalSpelers; ++p)
                sterk[p] = ins.sterk[(p - 1 + draai) % AantalSpelers + 1];
            Simulatie simulatie(zaad, ins.opties, sterk, ins.monsters);
            if (!simulatie.SpeelSpel(nullptr)) {
                uit.fout = "deling " + std::to_string(i) + " stopte voor haar einde: " + simulatie.Fout();
                return uit;
            }
            const Spel& spel = simulatie.spel();
            for (int p = 1; p <= AantalSpelers; ++p) {
                const Speler& sp = spel.Spelers[p];
                Tel(sterk[p] ? uit.sterk : uit.gewoon, sp, spel.GescoordeRondes);
                (sterk[p] ? somSterk : somGewoon) += sp.Totaal;
                sterkeZetels += sterk[p] ? 1 : 0;
            }
            // Taken over in each turn, since the simulation and its times are gone when the turn
            // ends.
            const auto& tijden = simulatie.zitplaatsen().Denktijden();
            uit.denktijden.insert(uit.denktijden.end(), tijden.begin(), tijden.end());
        }
        // Seats are summed over the four games: one strong player gives 4 strong seats and 12
        // usual ones.
        const int gewoneZetels = AantalSpelers * AantalSpelers - sterkeZetels;
        // One value per set, not per game: the four games share their cards, so they are not
        // independent samples for the interval. Strong seats totalling 400 over 4 and usual ones
        // 1080 over 12 give 100 - 90 = 10.
        uit.voorsprong.Voegtoe(somSterk / sterkeZetels - somGewoon / gewoneZetels);
        ++uit.delingen;
        // The callback may be empty; calling an empty std::function would throw.
        if (gespeeld)
            gespeeld(i);
    }
    return uit;
}

std::string DuplicaatTekst(const SimInstellingen& ins, const DuplicaatUitslag& u, double seconden)
{
    std::string uit;
    char regel[256];
    std::string zetels;
    for (int p = 1; p <= AantalSpelers; ++p)
        if (ins.sterk[p])
            zetels.append(zetels.empty() ? "" : ",").append(std::to_string(p));
    std::snprintf(regel, sizeof regel, "%lld delingen %s in duplicaat, zaad %llu; sterk op %s, %d monsters\n",
                  u.delingen, BepaalSpelType(ins.opties).tekst.c_str(), static_cast<unsigned long long>(ins.zaad),
                  zetels.c_str(), ins.monsters);
    uit += regel;
    // An interval needs a spread, and one set has none, so then only the mean is printed.
    if (u.delingen >= 2) {
        const Interval i = Betrouwbaarheid95(u.voorsprong);
        std::snprintf(regel, sizeof regel, "Voorsprong sterk op gewoon: %+.2f punten per spel (95%%: %+.2f .. %+.2f)\n",
                      u.voorsprong.Gemiddelde(), i.onder, i.boven);
    } else {
        std::snprintf(regel, sizeof regel, "Voorsprong sterk op gewoon: %+.2f punten per spel\n",
                      u.voorsprong.Gemiddelde());
    }
    uit += regel;
    uit += "\nspelers   gem. totaal   goed voorspeld        gewonnen\n";
    for (const auto& [naam, b] : {std::pair{"sterk", &u.sterk}, std::pair{"gewoon", &u.gewoon}}) {
        std::snprintf(regel, sizeof regel, "%-8s %12.2f   %-20s %s\n", naam, b->totaal.Gemiddelde(),
                      Aandeel(b->goed, b->rondes).c_str(), Aandeel(b->gewonnen, b->spellen).c_str());
        uit += regel;
    }
    if (!u.denktijden.empty()) {
        // A copy, because sorting needs to change the order and the result is const.
        std::vector<double> tijden = u.denktijden;
        std::sort(tijden.begin(), tijden.end());
        double som = 0;
        for (const double t : tijden)
            som += t;
        // Of 200 sorted times this takes index 198, the last but one; of a single time, index 0.
        // The list is not empty here, so size() - 1 cannot wrap around.
        const std::size_t p99 = std::min(tijden.size() - 1, tijden.size() * 99 / 100);
        // The times are in seconds; the factor 1000 makes them milliseconds.
        std::snprintf(regel, sizeof regel, "\nDenktijd per beslissing: gemiddeld %.2f ms, 99%% onder %.2f ms, "
                      "hoogste %.2f ms (%zu beslissingen)\n",
                      1000 * som / static_cast<double>(tijden.size()), 1000 * tijden[p99], 1000 * tijden.back(),
                      tijden.size());
        uit += regel;
    }
    std::snprintf(regel, sizeof regel, "Tijd: %.1f s\n", seconden);
    uit += regel;
    return uit;
}

} // namespace wippel
