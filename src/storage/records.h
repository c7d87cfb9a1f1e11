// SPDX-License-Identifier: GPL-3.0-or-later
// The options (section "Opties", with the player names) and the statistics
// (section "Statistiek") in the settings file: every key in its order, with
// its default and its text form.
#pragma once

#include "core/datum.h"
#include "core/opties.h"
#include "core/spelstaat.h"
#include "storage/ini.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wippel {

inline constexpr std::string_view SectieOpties = "Opties";
inline constexpr std::string_view SectieStatistiek = "Statistiek";

// Missing keys, values that do not convert and values outside the key's
// range (a speed beyond the slider, a negative counter) take the key's
// default; the names go into spelers[1..4].Naam.
void LeesOpties(const IniBestand& ini, Opties& opties, SpelersRij& spelers);
void LeesStatistiek(const IniBestand& ini, Statistiek& statistiek, const Datum& vandaag = Datum::Vandaag());
// Store every key in the table; the file itself is written by
// IniBestand::SchrijfIniBestand.
void SchrijfOpties(IniBestand& ini, const Opties& opties, const SpelersRij& spelers);
void SchrijfStatistiek(IniBestand& ini, const Statistiek& statistiek);

// Days since the first run, counting today: at least 1, also when the clock
// was set back before InstallDate, so it can always divide.
int64_t DagenSindsEersteSessie(const Datum& installDate, const Datum& vandaag);

// Text forms in the file: booleans "1"/"0", whole numbers in decimal, reals
// with a point, dates "dd-mm-yyyy", strings unchanged.
std::string TekstVorm(bool waarde);
std::string TekstVorm(int16_t waarde);
std::string TekstVorm(int32_t waarde);
std::string TekstVorm(float waarde);
std::string TekstVorm(const Datum& waarde);
std::string TekstVorm(const std::string& waarde);

// Converts the text into waarde and returns true; leaves waarde alone and
// returns false when the text does not convert. Booleans: "0" is False and
// any other whole number True. Reals: a point or a comma.
bool LeesTekst(std::string_view tekst, bool& waarde);
bool LeesTekst(std::string_view tekst, int16_t& waarde);
bool LeesTekst(std::string_view tekst, int32_t& waarde);
bool LeesTekst(std::string_view tekst, float& waarde);
bool LeesTekst(std::string_view tekst, Datum& waarde);
bool LeesTekst(std::string_view tekst, std::string& waarde);

} // namespace wippel
