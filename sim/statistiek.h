// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a run per seat: final totals with their spread and 95%
// interval, the share of rounds bid exactly, the mean rank and the share of
// games won. Gathered by listening to the games as they are played.
#pragma once

#include "core/spelstaat.h"
#include "core/verslag.h"

#include <array>

namespace wippel {

// Mean and variance of a stream of numbers, kept in one pass (Welford),
// so the figures stay accurate over millions of games.
class Reeks {
public:
    void Voegtoe(double x);
    long long Aantal() const { return n_; }
    double Gemiddelde() const { return gemiddelde_; }
    // Sample standard deviation; 0 below two values.
    double Standaardafwijking() const;

private:
    long long n_ = 0;
    double gemiddelde_ = 0;
    double m2_ = 0;
};

// The two-sided 95% quantile of Student's t with this many degrees of
// freedom (>= 1): 12.71 for one, towards 1.96 for many.
double TKwantiel95(long long vrijheidsgraden);

struct Interval {
    double onder = 0;
    double boven = 0;
};

// The 95% confidence interval of the mean; needs two values at least.
Interval Betrouwbaarheid95(const Reeks& reeks);

struct ZitplaatsCijfers {
    double gemiddeldTotaal = 0;
    double standaardafwijking = 0;
    bool intervalBekend = false;
    Interval interval95;
    double goedVoorspeld = 0; // share of rounds
    double gemiddeldeRang = 0;
    double gewonnen = 0;      // share of games at rank 1, ties included
};

class SpelStatistiek : public Verslag {
public:
    void RondeGescoord(const SpelStaat& s) override;
    void SpelAfgelopen(const SpelStaat& s) override;

    long long Spellen() const { return totaal_[1].Aantal(); }
    ZitplaatsCijfers Cijfers(int speler) const;

private:
    long long rondes_ = 0;
    std::array<long long, AantalSpelers + 1> goed_{};
    std::array<long long, AantalSpelers + 1> gewonnen_{};
    std::array<Reeks, AantalSpelers + 1> totaal_{};
    std::array<Reeks, AantalSpelers + 1> rang_{};
};

} // namespace wippel
