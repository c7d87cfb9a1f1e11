// SPDX-License-Identifier: GPL-3.0-or-later
// The levels a computer seat can play at, and who sits at a seat as the
// expert player models him: one of the levels, or a person.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace wippel {

// The values of the option `Computersterkte`.
enum class Niveau : int { Gewoon = 0, Sterk = 1, Expert = 2 };

inline constexpr std::array<std::string_view, 3> NiveauNamen = {"gewoon", "sterk", "expert"};

inline std::string_view NiveauNaam(Niveau n)
{
    return NiveauNamen[static_cast<int>(n)];
}

inline std::optional<Niveau> NiveauVanNaam(std::string_view naam)
{
    for (int i = 0; i < static_cast<int>(NiveauNamen.size()); ++i)
        if (NiveauNamen[i] == naam)
            return static_cast<Niveau>(i);
    return std::nullopt;
}

// Per seat 1..4; element 0 is not used.
using Niveaus = std::array<Niveau, 5>;

enum class Tegenstander { Gewoon, Sterk, Expert, Mens };

// Per seat 1..4; element 0 is not used.
using Tafelbezetting = std::array<Tegenstander, 5>;

inline Tegenstander AlsTegenstander(Niveau n)
{
    return n == Niveau::Gewoon ? Tegenstander::Gewoon : n == Niveau::Sterk ? Tegenstander::Sterk : Tegenstander::Expert;
}

} // namespace wippel
