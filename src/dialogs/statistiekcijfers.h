// SPDX-License-Identifier: GPL-3.0-or-later
// What the statistics window shows, without the window: the figures of its
// four boxes with their tooltips, Vlinda's verdict on the player, and the
// clearing of the record. The texts are in the language in force.
#pragma once

#include "core/datum.h"
#include "core/opties.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wippel {

// How the player's locale writes a number: "-0,25" or "-0.25".
struct Getalnotatie {
    std::string decimaal = ",";
    std::string groep = ".";
};

struct StatistiekRij {
    std::string bijschrift;
    std::string waarde;
    std::string tooltip;     // empty: none
    std::string eenheid;     // after the value ("u" for hours)
    bool uren = false;       // the value is a number of hours
    bool ingesprongen = false;
    bool breed = false;      // the completed-games value needs more room
};

struct StatistiekVakken {
    std::vector<StatistiekRij> score;
    std::vector<StatistiekRij> tijd;
    std::vector<StatistiekRij> voorspellen;
    std::vector<StatistiekRij> spellen;
};

// The figures at this moment: `minutenSessie` minutes of this run so far,
// `vandaag` the calendar day of the clock.
StatistiekVakken StatistiekTonen(const Statistiek& s, int64_t minutenSessie, const Datum& vandaag,
                                 const Getalnotatie& notatie);

// Vlinda's verdict: the opening, then one sentence per subject.
std::string Conclusies(const Statistiek& s, const Datum& vandaag);

// After "Wissen...": the current run and game count as the first ones.
void WisStatistiek(Statistiek& s, const Datum& vandaag);

// The display formats, as the boxes use them.
std::string Procent(double verhouding);                             // "##0%"
std::string Duur(int64_t minuten);                                  // 65 -> "1:05"
std::string Afwijking(double waarde, const Getalnotatie& notatie);  // "+#0.00;-#,0.00;0"
std::string EenDecimaal(double waarde, const Getalnotatie& notatie); // "####0.0"

} // namespace wippel
