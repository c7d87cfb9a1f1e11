// SPDX-License-Identifier: GPL-3.0-or-later
// Small pieces of JSON written by hand into a reused buffer: the transcript
// writes hundreds of lines per game and must not allocate for each.
#pragma once

#include "core/kaart.h"
#include "core/opties.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace wippel::json {

template <typename Geheel>
void Getal(std::string& uit, Geheel n)
{
    char tekst[24];
    const auto eind = std::to_chars(tekst, tekst + sizeof tekst, n).ptr;
    uit.append(tekst, static_cast<std::size_t>(eind - tekst));
}

// Nine significant digits: enough to read a float back exactly.
inline void Negen(std::string& uit, double x)
{
    char tekst[32];
    const auto eind = std::to_chars(tekst, tekst + sizeof tekst, x, std::chars_format::general, 9).ptr;
    uit.append(tekst, static_cast<std::size_t>(eind - tekst));
}

// The shortest text that reads back as the same double.
inline void Reeel(std::string& uit, double x)
{
    char tekst[32];
    const auto eind = std::to_chars(tekst, tekst + sizeof tekst, x).ptr;
    uit.append(tekst, static_cast<std::size_t>(eind - tekst));
}

inline void Waarheid(std::string& uit, bool b)
{
    uit += b ? "true" : "false";
}

// [Kleur, Waarde]
inline void Kaart(std::string& uit, const wippel::Kaart& k)
{
    uit += '[';
    Getal(uit, k.Kleur);
    uit += ',';
    Getal(uit, k.Waarde);
    uit += ']';
}

void Tekst(std::string& uit, std::string_view tekst);

// The rule options, in the order of the transcript's "spel" line.
void Regels(std::string& uit, const Opties& o);

} // namespace wippel::json
