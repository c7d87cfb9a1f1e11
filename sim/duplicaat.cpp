// SPDX-License-Identifier: GPL-3.0-or-later
#include "duplicaat.h"

#include "core/regels.h"
#include "core/spel.h"
#include "players/trekking.h"
#include "simulatie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace wippel {

namespace {

// Books one finished game of one seat. Aandeel later divides goed by rondes and gewonnen by
// spellen, so both counts must grow with each call, won or lost.
void Tel(Beleid& beleid, const Speler& sp, int rondes)
{
    ++beleid.spellen;
    beleid.totaal.Voegtoe(sp.Totaal);
    beleid.rondes += rondes;
    // Rounds run from 1 to the number scored, the same range that was just added to rondes, so
    // goed cannot exceed it.
    for (int r = 1; r <= rondes; ++r)
        if (sp.Bod[r] == sp.Gehaald[r])
            ++beleid.goed;
    if (sp.Rang == 1)
        ++beleid.gewonnen;
}

// A share of nothing is 0, so an empty tally prints as 0.0% and not as NaN.
double Deel(long long teller, long long noemer)
{
    return noemer > 0 ? static_cast<double>(teller) / static_cast<double>(noemer) : 0.0;
}

// The share p of n with its 95% interval (normal approximation).
std::string Aandeel(long long teller, long long noemer)
{
    const double p = Deel(teller, noemer);
    // For 50 of 100, p is 0.5 and half is 1.96 * sqrt(0.25 / 100) = 0.098, printed as "50.0% +-
    // 9.8". At a share of 0 or 1 the half width becomes 0.
    const double half = noemer > 0 ? 1.96 * std::sqrt(p * (1 - p) / static_cast<double>(noemer)) : 0.0;
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.1f%% +- %.1f", 100 * p, 100 * half);
    return tekst;
}

} // namespace

// Each set takes one base game with every seat at the lower level and then one game per rotation,
// all from the same seed. Rotated games are compared with the base seat by seat. A game that stops
// early ends the whole run: fout is filled and the sets finished before it stay in the result.
DuplicaatUitslag SpeelDuplicaat(const SimInstellingen& ins, const std::function<void(long long)>& gespeeld)
{
    DuplicaatUitslag uit;
    // When the seats do not hold exactly two levels, hoog and laag keep the defaults of
    // DuplicaatUitslag.
    if (const auto twee = TweeNiveaus(ins.niveau))
        std::tie(uit.hoog, uit.laag) = *twee;
    for (long long i = 1; i <= ins.spellen; ++i) {
        // The seed depends on the run's seed and i alone, so a set does not depend on how the sets
        // before it were played.
        const uint64_t zaad = Mengzaad(ins.zaad, 0, static_cast<uint64_t>(i));
        // The same deals with every seat at the lower level.
        Niveaus allemaal;
        allemaal.fill(uit.laag);
        Simulatie basis(zaad, ins.opties, allemaal, ins.monsters, ins.expert);
        if (!basis.SpeelSpel(nullptr)) {
            uit.fout = "deling " + std::to_string(i) + " stopte voor haar einde: " + basis.Fout();
            return uit;
        }
        // A reference into basis, which therefore has to live until all rotations have been
        // compared.
        const Spel& basisSpel = basis.spel();

        double somHoog = 0;
        double somLaag = 0;
        double somWinst = 0;
        // Counted over all rotations together: one higher seat at the table gives 4 here, and two
        // give 8.
        int hogeZetels = 0;
        std::array<double, MaxSlots + 1> rondeWinst{};
        std::array<int, MaxSlots + 1> rondes{};
        for (int draai = 0; draai < AantalSpelers; ++draai) {
            Niveaus niveau{};
            // Seat p takes the level that was given for the seat draai places further on, wrapping
            // after the last. With draai 1, seat 4 gets (3 + 1) % 4 + 1 = 1, the level of seat 1.
            // Over the four games each player has sat on each seat once.
            for (int p = 1; p <= AantalSpelers; ++p)
                niveau[p] = ins.niveau[(p - 1 + draai) % AantalSpelers + 1];
            Simulatie simulatie(zaad, ins.opties, niveau, ins.monsters, ins.expert);
            if (!simulatie.SpeelSpel(nullptr)) {
                uit.fout = "deling " + std::to_string(i) + " stopte voor haar einde: " + simulatie.Fout();
                return uit;
            }
            const Spel& spel = simulatie.spel();
            for (int p = 1; p <= AantalSpelers; ++p) {
                const Speler& sp = spel.Spelers[p];
                // Whatever is not the higher level counts as the lower one, which holds as long as
                // the table has just two levels.
                const bool hoog = niveau[p] == uit.hoog;
                Tel(hoog ? uit.sterk : uit.gewoon, sp, spel.GescoordeRondes);
                (hoog ? somHoog : somLaag) += sp.Totaal;
                if (!hoog)
                    continue;
                ++hogeZetels;
                // The same seat in the base game, so both totals come from the same place at the
                // table.
                const Speler& ander = basisSpel.Spelers[p];
                somWinst += sp.Totaal - ander.Totaal;
                for (int r = 1; r <= spel.GescoordeRondes; ++r) {
                    const int kaarten = spel.KaartenPerRonde[r];
                    // The points are worked out again from bid and tricks in both games under the
                    // same rules. They are gathered by cards dealt and not by round number, so
                    // rounds of equal size share one mean.
                    rondeWinst[kaarten] += RondePunten(Regels::Van(ins.opties), sp.Bod[r], sp.Gehaald[r]) -
                                           RondePunten(Regels::Van(ins.opties), ander.Bod[r], ander.Gehaald[r]);
                    ++rondes[kaarten];
                }
            }
            // Copied now, because the lists belong to this rotation's simulatie and vanish with
            // it.
            const auto& tijden = simulatie.zitplaatsen().Denktijden(uit.hoog);
            uit.denktijden.insert(uit.denktijden.end(), tijden.begin(), tijden.end());
        }
        // With one higher seat this is 16 - 4 = 12. Both levels must occur at the table, since the
        // means below divide by each count.
        const int lageZetels = AantalSpelers * AantalSpelers - hogeZetels;
        // One value per set, not one per game: the games of a set share their cards and are not
        // independent, which would make the interval too narrow. Totals of 400 over 4 higher seats
        // and 960 over 12 lower ones add 100 - 80 = 20.
        uit.voorsprong.Voegtoe(somHoog / hogeZetels - somLaag / lageZetels);
        uit.winst.Voegtoe(somWinst / hogeZetels);
        // Sizes that were not played get no value, which avoids 0 / 0 and lets DuplicaatTekst
        // leave them out.
        for (int k = 1; k <= MaxSlots; ++k)
            if (rondes[k] > 0)
                uit.winstPerRonde[k].Voegtoe(rondeWinst[k] / rondes[k]);
        ++uit.delingen;
        // The callback may be empty; calling an empty std::function would throw.
        if (gespeeld)
            gespeeld(i);
    }
    return uit;
}

// "+1.23 (95%: +0.50 .. +1.96)", without the interval below two values.
std::string MetInterval(const Reeks& r, const char* eenheid = "")
{
    char tekst[128];
    if (r.Aantal() >= 2) {
        const Interval i = Betrouwbaarheid95(r);
        std::snprintf(tekst, sizeof tekst, "%+.2f%s (95%%: %+.2f .. %+.2f)", r.Gemiddelde(), eenheid, i.onder,
                      i.boven);
    } else {
        std::snprintf(tekst, sizeof tekst, "%+.2f%s", r.Gemiddelde(), eenheid);
    }
    return tekst;
}

std::string DuplicaatTekst(const SimInstellingen& ins, const DuplicaatUitslag& u, double seconden)
{
    std::string uit;
    char regel[256];
    std::string zetels;
    // Lists the seats as they were given, before any rotation, for example "1,3".
    for (int p = 1; p <= AantalSpelers; ++p)
        if (ins.niveau[p] == u.hoog)
            zetels.append(zetels.empty() ? "" : ",").append(std::to_string(p));
    const std::string hoog(NiveauNaam(u.hoog));
    const std::string laag(NiveauNaam(u.laag));
    std::snprintf(regel, sizeof regel, "%lld delingen %s in duplicaat, zaad %llu; %s op %s, %d monsters\n",
                  u.delingen, BepaalSpelType(ins.opties).tekst.c_str(), static_cast<unsigned long long>(ins.zaad),
                  hoog.c_str(), zetels.c_str(), ins.monsters);
    uit += regel;
    uit += "Voorsprong " + hoog + " op " + laag + ": " + MetInterval(u.voorsprong, " punten per spel") + "\n";
    uit += "Winst op dezelfde plaatsen met vier keer " + laag + ": " +
           MetInterval(u.winst, " punten per spel") + "\n";
    uit += "Winst per rondegrootte (kaarten: punten per ronde):\n";
    for (int k = 1; k <= MaxSlots; ++k)
        if (u.winstPerRonde[k].Aantal() > 0)
            uit += (k < 10 ? "   " : "  ") + std::to_string(k) + ": " + MetInterval(u.winstPerRonde[k]) + "\n";
    uit += "\nspelers   gem. totaal   goed voorspeld        gewonnen\n";
    for (const auto& [naam, b] : {std::pair{hoog, &u.sterk}, std::pair{laag, &u.gewoon}}) {
        std::snprintf(regel, sizeof regel, "%-8s %12.2f   %-20s %s\n", naam.c_str(), b->totaal.Gemiddelde(),
                      Aandeel(b->goed, b->rondes).c_str(), Aandeel(b->gewonnen, b->spellen).c_str());
        uit += regel;
    }
    if (!u.denktijden.empty()) {
        // Sorted in a copy, as the result is const and keeps its times in the order they were
        // gathered.
        std::vector<double> tijden = u.denktijden;
        std::sort(tijden.begin(), tijden.end());
        double som = 0;
        for (const double t : tijden)
            som += t;
        // An index into the sorted times: 200 decisions give 198, the 199th value, and a single
        // decision gives 0.
        const std::size_t p99 = std::min(tijden.size() - 1, tijden.size() * 99 / 100);
        // Times are kept in seconds and shown in milliseconds. For an even count the median is the
        // upper of the two middle values: of four times, the third.
        std::snprintf(regel, sizeof regel, "\nDenktijd per beslissing: gemiddeld %.2f ms, mediaan %.2f ms, "
                      "99%% onder %.2f ms, hoogste %.2f ms (%zu beslissingen)\n",
                      1000 * som / static_cast<double>(tijden.size()), 1000 * tijden[tijden.size() / 2],
                      1000 * tijden[p99], 1000 * tijden.back(), tijden.size());
        uit += regel;
    }
    std::snprintf(regel, sizeof regel, "Tijd: %.1f s\n", seconden);
    uit += regel;
    return uit;
}

} // namespace wippel
