// SPDX-License-Identifier: GPL-3.0-or-later
// The data of one game: its position, with the options and statistics and
// what the table shows of the human's turn.
#pragma once

#include "opties.h"
#include "positie.h"

#include <string>
#include <string_view>

namespace wippel {

// The longest name a player can have, in characters: room for any real
// name, royal ones included. Every place that draws a name cuts a longer
// one short with "…", so this bounds only the work and the files.
inline constexpr int MaxNaamTekens = 64;

// A name as typed or read: without the blanks around it, and at most
// MaxNaamTekens characters (never a character cut in two); nothing left
// keeps `vorige`.
std::string SchoneNaam(std::string_view naam, const std::string& vorige);
// The first `tekens` characters of UTF-8 text, looking at no more of it.
std::string_view BeginTekens(std::string_view tekst, int tekens);

// What the table accepts from the human.
enum class Toestand : int32_t {
    KiesKaart = 2,
    Voorspel = 3,
    Geen = 6,
};

struct SpelStaat : Positie {
    // The strongest level a computer player decided with this game: the
    // option may change in the middle of one.
    int16_t SpelSterkte = 0;
    bool OndergangGemeld = false;
    Toestand toestand = Toestand::Geen;
    int16_t Advies = -1;
    bool AdviesGetoond = false;
    int16_t HulpSlagen = 0; // tricks played since guided help was last switched, plus 1

    Opties opties;
    Statistiek statistiek;
};

void VulKaartenPerRonde(Positie& s);
void VulWaardeKans(Positie& s);

// Builds the deck in order and shuffles it: every position in turn is
// exchanged with one drawn from all 52.
class Willekeur;
void BouwEnSchudStapel(Positie& s, Willekeur& rnd);

// Sorts a player's hand as the option says.
inline void SorteerHand(SpelStaat& s, int p)
{
    s.Aflopend = s.opties.Aflopend;
    SorteerHand(static_cast<Positie&>(s), p);
}

} // namespace wippel
