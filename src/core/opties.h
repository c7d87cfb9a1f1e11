// SPDX-License-Identifier: GPL-3.0-or-later
// The option values (settings section "Opties") and the human's long-term
// statistics (section "Statistiek"), held in memory with their defaults.
// Reading and writing them is the settings file's business.
#pragma once

#include "datum.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace wippel {

struct Opties {
    int16_t Animatiesnelheid = 4;
    bool Aflopend = false;
    bool BreedUitspreiden = false;
    bool Commentaar = true;
    bool ComputersInHighScore = true;
    bool Geluid = true;
    bool Optellen = true;
    bool Rondmaken = true;
    bool Spelhulp = true;
    int16_t Spelsnelheid = 4;
    bool IntroevenVerplicht = false;
    bool GroteKaarten = false;
    // Cards, and the whole table, that grow with the window: on unless the
    // settings say 0. GroteKaarten counts only while off.
    bool AutomatischeKaarten = true;
    int16_t PuntenPerSlag = 1;
    int16_t StrafpuntenPerSlag = 3;
    bool FoutVoorspeldNulPunten = true;
    bool NegatieveScores = false;
    std::string Achterkant = "wippel.gif";
    // The deck of the card faces, as a file below the system's data
    // folders (e.g. "aisleriot/cards/tango.svgz"); empty: the usual deck.
    std::string Voorkant;
    // Where the window stood at closing; empty until it has stood anywhere.
    std::string Vensterplaats;
    // 0: the computer players of old; 1: they sample the unseen cards;
    // 2: they weigh the samples by all the table has shown too.
    int16_t Computersterkte = 0;
    // The levels of seats 2, 3 and 4, one digit each, when they were
    // chosen one by one; empty while all three play at Computersterkte.
    std::string Sterkten;
    // The hint ("/") is the choice of the level in force, not the usual one.
    bool HintOpSterkte = false;
    // The player names Naam1..Naam4 live in the players' records.
};

inline constexpr int16_t HoogsteSterkte = 2;

// The level the computer player at seat `speler` (2..4) plays at.
inline int16_t SterkteVan(const Opties& o, int speler)
{
    if (o.Sterkten.size() == 3 && speler >= 2 && speler <= 4) {
        const int cijfer = o.Sterkten[static_cast<size_t>(speler - 2)] - '0';
        if (cijfer >= 0 && cijfer <= HoogsteSterkte)
            return static_cast<int16_t>(cijfer);
    }
    return o.Computersterkte;
}

// The strongest level at the table.
inline int16_t SterksteAanTafel(const Opties& o)
{
    int16_t hoogste = 0;
    for (int p = 2; p <= 4; ++p)
        hoogste = hoogste > SterkteVan(o, p) ? hoogste : SterkteVan(o, p);
    return hoogste;
}

inline const std::array<std::string, 5> StandaardNamen = {"", "Speler", "Henk", "Truus", "Kees"};

struct Statistiek {
    float Gemiddelde = 0;
    float PCGemiddelde = 0;
    std::array<int32_t, 5> Freq{}; // Freq1..Freq4 at 1..4
    int32_t Sessies = 0;
    int32_t SpellenBegonnen = 0;
    int32_t SpellenVoltooid = 0;
    int32_t TotaalVoorspeld = 0;
    int32_t TotaalVoorspeldMax = 0;
    int32_t GoedAant = 0;
    int32_t FoutAant = 0;
    int16_t FoutSaldo = 0;
    int32_t Rondgemaakt = 0;
    int32_t NietRondgemaakt = 0;
    int32_t Totaalduur = 0;
    Datum LaatstGespeeld = Datum::Vandaag();
    int32_t DagenGespeeld = 1;
    Datum InstallDate = Datum::Vandaag();
};

// Counters stop at their limits instead of wrapping round: years of play
// must never turn into a negative count.
template <typename T>
void VerhoogBegrensd(T& teller, long long erbij)
{
    const long long som = static_cast<long long>(teller) + erbij;
    if (som > std::numeric_limits<T>::max())
        teller = std::numeric_limits<T>::max();
    else if (som < std::numeric_limits<T>::min())
        teller = std::numeric_limits<T>::min();
    else
        teller = static_cast<T>(som);
}

} // namespace wippel
