// SPDX-License-Identifier: GPL-3.0-or-later
#include "gebeurtenis.h"

#include <array>

namespace wippel {

namespace {
// Ties the two enums to their Dutch names through tables whose order must match the enumerators.
// Naam indexes a table by the enum value, and the lookups turn a matching index back into that
// value. A string added or moved on one side only shifts the names after it, in both directions.
constexpr std::array<std::string_view, 14> GebeurtenisNamen = {
    "klik",  "niet rondmaken", "weinig voorspeld", "veel voorspeld", "te veel",   "te weinig", "goed",
    "kleur bekennen", "verplicht introeven", "hulp uit", "highscore", "afgelopen", "gewonnen", "ookgewonnen",
};
constexpr std::array<std::string_view, 7> HulpNamen = {
    "welkom", "voorspellen", "voorspeld", "kies een kaart", "slag naar hoogste", "slag erbij", "score",
};

template <typename E, std::size_t N>
std::optional<E> Zoek(const std::array<std::string_view, N>& namen, std::string_view naam)
{
    // The match is exact, spaces and case included: "goed" stands at index 6, the value of
    // Gebeurtenis::Goed.
    for (std::size_t i = 0; i < N; ++i)
        if (namen[i] == naam)
            return static_cast<E>(i);
    return std::nullopt;
}
} // namespace

std::string_view Naam(Gebeurtenis gebeurtenis)
{
    // at() throws std::out_of_range for a value beyond the table.
    return GebeurtenisNamen.at(static_cast<std::size_t>(gebeurtenis));
}

std::string_view Naam(HulpMoment moment)
{
    return HulpNamen.at(static_cast<std::size_t>(moment));
}

std::optional<Gebeurtenis> GebeurtenisVoorNaam(std::string_view naam)
{
    return Zoek<Gebeurtenis>(GebeurtenisNamen, naam);
}

std::optional<HulpMoment> HulpMomentVoorNaam(std::string_view naam)
{
    return Zoek<HulpMoment>(HulpNamen, naam);
}

} // namespace wippel
