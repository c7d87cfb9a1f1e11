// SPDX-License-Identifier: GPL-3.0-or-later
// What the hostess is told: the moments of play she may remark on and the
// steps of the guided help. Enums, so a misspelt event cannot pass silently;
// the names are what logs and tests read.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace wippel {

enum class Gebeurtenis : uint8_t {
    Klik,
    NietRondmaken,
    WeinigVoorspeld,
    VeelVoorspeld,
    TeVeel,
    TeWeinig,
    Goed,
    KleurBekennen,
    VerplichtIntroeven,
    HulpUit,
    Highscore,
    Afgelopen,
    Gewonnen,
    OokGewonnen,
};

enum class HulpMoment : uint8_t {
    Welkom,
    Voorspellen,
    Voorspeld,
    KiesEenKaart,
    SlagNaarHoogste,
    SlagErbij,
    Score,
};

std::string_view Naam(Gebeurtenis gebeurtenis);
std::string_view Naam(HulpMoment moment);
// The other way round, for names read from a table of cases.
std::optional<Gebeurtenis> GebeurtenisVoorNaam(std::string_view naam);
std::optional<HulpMoment> HulpMomentVoorNaam(std::string_view naam);

} // namespace wippel
