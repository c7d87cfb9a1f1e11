// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the plain C++ parts in the player's language, without Qt:
// a text is marked where it is written, with its Dutch words as the key,
// and translated through the translator the program hands in at start-up.
// Without one (tests, the simulator) every text is its Dutch self.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translation files; it stays the text itself.
// `context` groups the texts of one part ("Vlinda", "Statistiek").
#define WIPPEL_NOOP(context, tekst) tekst
// The same with a note that tells two meanings of the same Dutch apart.
#define WIPPEL_NOOP3(context, tekst, uitleg) tekst
// A marked text translated at once.
#define WIPPEL_TR(context, tekst) ::wippel::Vertaal(context, tekst)

namespace wippel {

// Answers the text of a context in the language in force; `uitleg` is the
// note of a WIPPEL_NOOP3 or nullptr.
using Vertaler = std::function<std::string(const char* context, const char* tekst, const char* uitleg)>;

// Set once at start-up and whenever the language changes.
void ZetVertaler(Vertaler vertaler);

// A marked text in the language in force.
std::string Vertaal(const char* context, const char* tekst, const char* uitleg = nullptr);

// `sjabloon` with %1..%9 replaced by the values, in one pass: a value that
// holds "%2" itself stays as it is.
std::string Vul(std::string_view sjabloon, std::initializer_list<std::string_view> waarden);

// Of two marked texts the one for `aantal`: Dutch and English both use the
// first for exactly one and the second for every other number.
inline const char* Getal(long long aantal, const char* enkelvoud, const char* meervoud)
{
    return aantal == 1 ? enkelvoud : meervoud;
}

} // namespace wippel
