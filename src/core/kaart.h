// SPDX-License-Identifier: GPL-3.0-or-later
// Cards: the card record, the names of suits and ranks, and the number of
// each card's face picture.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace wippel {

// Suits 1 klaver, 2 ruiten, 3 schoppen, 4 harten; ranks 2..14 (aas = 14).
// Waarde and Kleur 0 mean "no card".
struct Kaart {
    int16_t Waarde = 0;
    int16_t Kleur = 0;
    bool Speelbaar = false;

    bool IsKaart() const { return Waarde != 0; }
    // Same card; the playable flag is not part of a card's identity.
    bool ZelfdeKaart(const Kaart& ander) const { return Waarde == ander.Waarde && Kleur == ander.Kleur; }
};

inline constexpr Kaart GeenKaart{};

inline constexpr int Klaver = 1;
inline constexpr int Ruiten = 2;
inline constexpr int Schoppen = 3;
inline constexpr int Harten = 4;

// Indexed 1..4; element 0 is empty.
extern const std::array<std::string_view, 5> KleurNamen;
// Indexed 2..14; elements 0 and 1 are empty.
extern const std::array<std::string_view, 15> WaardeNamen;

// Suit name followed by rank name, directly as in "hartenaas", or with
// `tussen` between them as a screen reader wants it: "harten aas".
std::string KaartNaam(const Kaart& kaart, std::string_view tussen = {});

// Number of the face picture: 101 (klaver twee) .. 152 (harten aas).
int KaartPlaatje(const Kaart& kaart);

} // namespace wippel
