// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar dates and clock times as the statistics and the highscore list
// store them, independent of any toolkit.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace wippel {

struct Datum {
    int dag = 1;
    int maand = 1;
    int jaar = 2000;

    bool operator==(const Datum&) const = default;

    // Whole days since 1970-01-01; differences between dates are exact.
    int64_t DagNummer() const;
    static Datum UitDagNummer(int64_t dagen);
    // Today by the local clock.
    static Datum Vandaag();
    bool Geldig() const;
};

// Calendar days between two dates (b - a).
int64_t DagenTussen(const Datum& a, const Datum& b);

// "mm-yy", as the highscore list writes a month.
std::string MaandJaar(const Datum& d);

// A moment of the local clock, to the second.
struct Tijdstip {
    Datum datum;
    int uur = 0;
    int minuut = 0;
    int seconde = 0;

    static Tijdstip Nu();
    // Minutes since 1970-01-01 00:00 local time.
    int64_t MinuutNummer() const;
};

// Minute boundaries of the clock passed between two moments (0 when the
// clock went back).
int64_t MinutenTussen(const Tijdstip& van, const Tijdstip& tot);

} // namespace wippel
