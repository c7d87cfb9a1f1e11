// SPDX-License-Identifier: GPL-3.0-or-later
// Running means and spreads, Student's t, and the figures per seat.
#include "statistiek.h"

#include <cmath>

namespace wippel {

// The deviation is taken once from the old mean and once from the new; using the same mean twice
// would spoil the sum of squares. For 2 and then 4 the mean goes from 2 to 3, and m2 grows by 2 *
// (4 - 3) = 2.
void Reeks::Voegtoe(double x)
{
    ++n_;
    const double afstand = x - gemiddelde_;
    gemiddelde_ += afstand / static_cast<double>(n_);
    m2_ += afstand * (x - gemiddelde_);
}

// Dividing by n - 1 gives the sample figure: after 2 and 4 it is sqrt(2 / 1), about 1.414.
double Reeks::Standaardafwijking() const
{
    return n_ < 2 ? 0.0 : std::sqrt(m2_ / static_cast<double>(n_ - 1));
}

double TKwantiel95(long long df)
{
    // Exact to three decimals where the table ends; beyond it the
    // Cornish-Fisher expansion around the normal quantile is closer still.
    static constexpr double tabel[] = {0,      12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365,
                                       2.306,  2.262,  2.228, 2.201, 2.179, 2.160, 2.145, 2.131,
                                       2.120,  2.110,  2.101, 2.093, 2.086, 2.080, 2.074, 2.069,
                                       2.064,  2.060,  2.056, 2.052, 2.048, 2.045, 2.042};
    // The leading 0 only fills index 0, so that the degrees of freedom index the table directly;
    // the last usable index is 30.
    constexpr long long inTabel = sizeof tabel / sizeof tabel[0] - 1;
    if (df < 1)
        df = 1;
    if (df <= inTabel)
        return tabel[df];
    const double z = 1.959963984540054;
    const double v = static_cast<double>(df);
    const double z3 = z * z * z;
    const double z5 = z3 * z * z;
    // At 31 degrees of freedom this gives about 1.960 + 0.077 + 0.003 = 2.039, which follows on
    // smoothly from the table's 2.042 at 30.
    return z + (z3 + z) / (4 * v) + (5 * z5 + 16 * z3 + 3 * z) / (96 * v * v);
}

Interval Betrouwbaarheid95(const Reeks& reeks)
{
    // For the values 2 and 4 the half width is 12.706 * 1.414 / 1.414, so the interval runs from
    // -9.706 to 15.706: two games say very little.
    const double n = static_cast<double>(reeks.Aantal());
    const double half = TKwantiel95(reeks.Aantal() - 1) * reeks.Standaardafwijking() / std::sqrt(n);
    return {reeks.Gemiddelde() - half, reeks.Gemiddelde() + half};
}

// One round counter serves all seats, as each seat bids in each scored round.
void SpelStatistiek::RondeGescoord(const SpelStaat& s)
{
    ++rondes_;
    for (int p = 1; p <= AantalSpelers; ++p)
        if (s.Spelers[p].Slagen == s.Spelers[p].Voorspelling)
            ++goed_[p];
}

void SpelStatistiek::SpelAfgelopen(const SpelStaat& s)
{
    for (int p = 1; p <= AantalSpelers; ++p) {
        const Speler& sp = s.Spelers[p];
        totaal_[p].Voegtoe(sp.Totaal);
        rang_[p].Voegtoe(sp.Rang);
        if (sp.Rang == 1)
            ++gewonnen_[p];
    }
}

// Without games or rounds the shares keep their default 0 instead of dividing by zero, and the
// interval is left out below two games.
ZitplaatsCijfers SpelStatistiek::Cijfers(int p) const
{
    ZitplaatsCijfers c;
    const Reeks& totaal = totaal_[p];
    const long long spellen = totaal.Aantal();
    c.gemiddeldTotaal = totaal.Gemiddelde();
    c.standaardafwijking = totaal.Standaardafwijking();
    c.intervalBekend = spellen >= 2;
    if (c.intervalBekend)
        c.interval95 = Betrouwbaarheid95(totaal);
    if (rondes_ > 0)
        c.goedVoorspeld = static_cast<double>(goed_[p]) / static_cast<double>(rondes_);
    c.gemiddeldeRang = rang_[p].Gemiddelde();
    if (spellen > 0)
        c.gewonnen = static_cast<double>(gewonnen_[p]) / static_cast<double>(spellen);
    return c;
}

} // namespace wippel
