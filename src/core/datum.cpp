// SPDX-License-Identifier: GPL-3.0-or-later
#include "datum.h"

#include <cstdio>
#include <ctime>

namespace wippel {

using namespace std::chrono;

int64_t Datum::DagNummer() const
{
    const year_month_day ymd{year{jaar}, month{static_cast<unsigned>(maand)}, day{static_cast<unsigned>(dag)}};
    // 1970-01-01 is 0 and the day after it 1; earlier dates are negative.
    return sys_days{ymd}.time_since_epoch().count();
}

Datum Datum::UitDagNummer(int64_t dagen)
{
    const year_month_day ymd{sys_days{days{dagen}}};
    return {static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(ymd.year())};
}

bool Datum::Geldig() const
{
    // Tested before the chrono types are built, because they hold small integers and could turn a
    // wild number into a plausible one.
    if (jaar < 1 || jaar > 9999 || maand < 1 || maand > 12 || dag < 1 || dag > 31)
        return false;
    const year_month_day ymd{year{jaar}, month{static_cast<unsigned>(maand)}, day{static_cast<unsigned>(dag)}};
    // Catches days the month lacks, such as 31 April or 29 February outside a leap year.
    return ymd.ok();
}

static std::tm LokaleTijd()
{
    const std::time_t nu = std::time(nullptr);
    std::tm t{};
    localtime_r(&nu, &t);
    return t;
}

Datum Datum::Vandaag()
{
    const std::tm t = LokaleTijd();
    // std::tm counts months from 0 and years from 1900, so March 2024 arrives as 2 and 124.
    return {t.tm_mday, t.tm_mon + 1, t.tm_year + 1900};
}

int64_t DagenTussen(const Datum& a, const Datum& b)
{
    return b.DagNummer() - a.DagNummer();
}

std::string MaandJaar(const Datum& d)
{
    char tekst[8];
    std::snprintf(tekst, sizeof tekst, "%02d-%02d", d.maand % 100, d.jaar % 100);
    return tekst;
}

Tijdstip Tijdstip::Nu()
{
    const std::tm t = LokaleTijd();
    return {{t.tm_mday, t.tm_mon + 1, t.tm_year + 1900}, t.tm_hour, t.tm_min, t.tm_sec};
}

int64_t Tijdstip::MinuutNummer() const
{
    // Seconds are dropped, so 10:00:59 to 10:01:01 counts as one minute in MinutenTussen.
    return datum.DagNummer() * 24 * 60 + uur * 60 + minuut;
}

int64_t MinutenTussen(const Tijdstip& van, const Tijdstip& tot)
{
    const int64_t m = tot.MinuutNummer() - van.MinuutNummer();
    return m > 0 ? m : 0;
}

} // namespace wippel
