// SPDX-License-Identifier: GPL-3.0-or-later
#include "records.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

namespace wippel {

namespace {

// The values a number may take in the file; anything outside takes the
// key's default, like a text that does not convert. The speeds are the
// sliders' positions, the points the one digit of the scoring window, the
// averages those of 16-bit game totals; counters never go below 0, and the
// running session always counts its own day.
struct Bereik {
    double laagste;
    double hoogste;
};
constexpr Bereik Snelheid{0, 6};
constexpr Bereik PuntenCijfer{0, 9};
constexpr Bereik Sterkte{0, HoogsteSterkte};
constexpr Bereik Teller{0, std::numeric_limits<int32_t>::max()};
constexpr Bereik Dagen{1, std::numeric_limits<int32_t>::max()};
constexpr Bereik Saldo{std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()};
constexpr Bereik GemiddeldeScore = Saldo;
// Booleans, dates and strings are whole in their conversion.
constexpr Bereik Alles{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};

// Every key of "Opties" in the order it is read and written. Works on const
// and non-const records alike.
template <typename O, typename S, typename F>
void VoorElkeOptie(O& o, S& spelers, F&& f)
{
    f("Animatiesnelheid", o.Animatiesnelheid, Snelheid);
    f("Aflopend", o.Aflopend, Alles);
    f("BreedUitspreiden", o.BreedUitspreiden, Alles);
    f("Commentaar", o.Commentaar, Alles);
    f("ComputersInHighScore", o.ComputersInHighScore, Alles);
    f("Geluid", o.Geluid, Alles);
    f("Optellen", o.Optellen, Alles);
    f("Rondmaken", o.Rondmaken, Alles);
    f("Spelhulp", o.Spelhulp, Alles);
    f("Spelsnelheid", o.Spelsnelheid, Snelheid);
    f("IntroevenVerplicht", o.IntroevenVerplicht, Alles);
    f("GroteKaarten", o.GroteKaarten, Alles);
    f("AutomatischeKaarten", o.AutomatischeKaarten, Alles);
    f("PuntenPerSlag", o.PuntenPerSlag, PuntenCijfer);
    f("StrafpuntenPerSlag", o.StrafpuntenPerSlag, PuntenCijfer);
    f("FoutVoorspeldNulPunten", o.FoutVoorspeldNulPunten, Alles);
    f("NegatieveScores", o.NegatieveScores, Alles);
    f("Achterkant", o.Achterkant, Alles);
    f("Computersterkte", o.Computersterkte, Sterkte);
    f("HintOpSterkte", o.HintOpSterkte, Alles);
    f("Naam1", spelers[1].Naam, Alles);
    f("Naam2", spelers[2].Naam, Alles);
    f("Naam3", spelers[3].Naam, Alles);
    f("Naam4", spelers[4].Naam, Alles);
}

// The window's place is written once it has one, so the file of a game
// that never showed its window keeps only the usual keys.
constexpr const char* SleutelVensterplaats = "Vensterplaats";
// The deck of the faces likewise, once one was chosen.
constexpr const char* SleutelVoorkant = "Voorkant";
// The level per seat likewise once the seats were chosen one by one; from
// then on it is written, empty when the quick choice made them alike.
constexpr const char* SleutelSterkten = "Sterkten";

// Every key of "Statistiek" in the order it is read and written.
template <typename T, typename F>
void VoorElkeStatistiek(T& s, F&& f)
{
    f("Gemiddelde", s.Gemiddelde, GemiddeldeScore);
    f("PCGemiddelde", s.PCGemiddelde, GemiddeldeScore);
    f("Freq1", s.Freq[1], Teller);
    f("Freq2", s.Freq[2], Teller);
    f("Freq3", s.Freq[3], Teller);
    f("Freq4", s.Freq[4], Teller);
    f("Sessies", s.Sessies, Teller);
    f("SpellenBegonnen", s.SpellenBegonnen, Teller);
    f("SpellenVoltooid", s.SpellenVoltooid, Teller);
    f("TotaalVoorspeld", s.TotaalVoorspeld, Teller);
    f("TotaalVoorspeldMax", s.TotaalVoorspeldMax, Teller);
    f("GoedAant", s.GoedAant, Teller);
    f("FoutAant", s.FoutAant, Teller);
    f("FoutSaldo", s.FoutSaldo, Saldo);
    f("Rondgemaakt", s.Rondgemaakt, Teller);
    f("NietRondgemaakt", s.NietRondgemaakt, Teller);
    f("Totaalduur", s.Totaalduur, Teller);
    f("LaatstGespeeld", s.LaatstGespeeld, Alles);
    f("DagenGespeeld", s.DagenGespeeld, Dagen);
    f("InstallDate", s.InstallDate, Alles);
}

template <typename T>
bool Binnen(const T& waarde, Bereik bereik)
{
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        return waarde >= bereik.laagste && waarde <= bereik.hoogste;
    else
        return true;
}

bool IsCijfer(char c)
{
    return c >= '0' && c <= '9';
}

bool AlleenCijfers(std::string_view s)
{
    if (s.empty())
        return false;
    for (const char c : s)
        if (!IsCijfer(c))
            return false;
    return true;
}

// An optional sign followed by digits. zonderPlus gets the text without a
// plus sign, which from_chars does not take.
bool IsGeheelGetal(std::string_view tekst, std::string_view& zonderPlus)
{
    if (!tekst.empty() && tekst.front() == '+')
        tekst.remove_prefix(1);
    zonderPlus = tekst;
    if (!tekst.empty() && tekst.front() == '-')
        tekst.remove_prefix(1);
    return AlleenCijfers(tekst);
}

template <typename T>
bool LeesGeheel(std::string_view tekst, T& waarde)
{
    std::string_view getal;
    if (!IsGeheelGetal(tekst, getal))
        return false;
    T gelezen{};
    const auto [eind, fout] = std::from_chars(getal.data(), getal.data() + getal.size(), gelezen);
    if (fout != std::errc{} || eind != getal.data() + getal.size())
        return false;
    waarde = gelezen;
    return true;
}

template <typename T>
void LeesSectie(const IniBestand& ini, std::string_view sectie, const char* sleutel, T& veld, Bereik bereik)
{
    const auto tekst = ini.Waarde(sectie, sleutel);
    T gelezen{};
    if (tekst && LeesTekst(*tekst, gelezen) && Binnen(gelezen, bereik))
        veld = std::move(gelezen);
}

} // namespace

void LeesOpties(const IniBestand& ini, Opties& opties, SpelersRij& spelers)
{
    opties = Opties{};
    for (int p = 1; p <= AantalSpelers; ++p)
        spelers[p].Naam = StandaardNamen[p];
    VoorElkeOptie(opties, spelers, [&](const char* sleutel, auto& veld, Bereik bereik) {
        LeesSectie(ini, SectieOpties, sleutel, veld, bereik);
    });
    LeesSectie(ini, SectieOpties, SleutelVensterplaats, opties.Vensterplaats, Alles);
    LeesSectie(ini, SectieOpties, SleutelVoorkant, opties.Voorkant, Alles);
    LeesSectie(ini, SectieOpties, SleutelSterkten, opties.Sterkten, Alles);
    // An empty name in the file leaves the player his usual one.
    for (int p = 1; p <= AantalSpelers; ++p)
        spelers[p].Naam = SchoneNaam(spelers[p].Naam, StandaardNamen[p]);
}

void LeesStatistiek(const IniBestand& ini, Statistiek& statistiek, const Datum& vandaag)
{
    statistiek = Statistiek{};
    statistiek.LaatstGespeeld = vandaag;
    statistiek.InstallDate = vandaag;
    VoorElkeStatistiek(statistiek,
                       [&](const char* sleutel, auto& veld, Bereik bereik) {
                           LeesSectie(ini, SectieStatistiek, sleutel, veld, bereik);
                       });
}

void SchrijfOpties(IniBestand& ini, const Opties& opties, const SpelersRij& spelers)
{
    VoorElkeOptie(opties, spelers, [&](const char* sleutel, const auto& veld, Bereik) {
        ini.SchrijfIniWaarde(SectieOpties, sleutel, TekstVorm(veld));
    });
    if (!opties.Vensterplaats.empty())
        ini.SchrijfIniWaarde(SectieOpties, SleutelVensterplaats, opties.Vensterplaats);
    if (!opties.Voorkant.empty() || ini.Waarde(SectieOpties, SleutelVoorkant))
        ini.SchrijfIniWaarde(SectieOpties, SleutelVoorkant, opties.Voorkant);
    if (!opties.Sterkten.empty() || ini.Waarde(SectieOpties, SleutelSterkten))
        ini.SchrijfIniWaarde(SectieOpties, SleutelSterkten, opties.Sterkten);
}

void SchrijfStatistiek(IniBestand& ini, const Statistiek& statistiek)
{
    VoorElkeStatistiek(statistiek, [&](const char* sleutel, const auto& veld, Bereik) {
        ini.SchrijfIniWaarde(SectieStatistiek, sleutel, TekstVorm(veld));
    });
}

int64_t DagenSindsEersteSessie(const Datum& installDate, const Datum& vandaag)
{
    const int64_t d = DagenTussen(installDate, vandaag) + 1;
    return d < 1 ? 1 : d;
}

std::string TekstVorm(bool waarde)
{
    return waarde ? "1" : "0";
}

std::string TekstVorm(int16_t waarde)
{
    return std::to_string(waarde);
}

std::string TekstVorm(int32_t waarde)
{
    return std::to_string(waarde);
}

std::string TekstVorm(float waarde)
{
    // The shortest text that reads back to the same float.
    char tekst[32];
    const auto [eind, fout] = std::to_chars(tekst, tekst + sizeof tekst, waarde);
    return fout == std::errc{} ? std::string(tekst, eind) : "0";
}

std::string TekstVorm(const Datum& waarde)
{
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%02d-%02d-%04d", waarde.dag, waarde.maand, waarde.jaar);
    return tekst;
}

std::string TekstVorm(const std::string& waarde)
{
    return waarde;
}

bool LeesTekst(std::string_view tekst, bool& waarde)
{
    std::string_view getal;
    if (!IsGeheelGetal(tekst, getal))
        return false;
    waarde = getal.find_first_not_of("-0") != std::string_view::npos;
    return true;
}

bool LeesTekst(std::string_view tekst, int16_t& waarde)
{
    return LeesGeheel(tekst, waarde);
}

bool LeesTekst(std::string_view tekst, int32_t& waarde)
{
    return LeesGeheel(tekst, waarde);
}

bool LeesTekst(std::string_view tekst, float& waarde)
{
    if (!tekst.empty() && tekst.front() == '+')
        tekst.remove_prefix(1);
    // Read with a point or a comma: files written in a Dutch locale have
    // commas. Only one separator, so "1.234,5" is not taken for a number.
    std::string getal(tekst);
    if (getal.find(',') != std::string::npos) {
        if (getal.find('.') != std::string::npos)
            return false;
        getal[getal.find(',')] = '.';
    }
    float gelezen = 0;
    const auto [eind, fout] = std::from_chars(getal.data(), getal.data() + getal.size(), gelezen);
    if (fout != std::errc{} || eind != getal.data() + getal.size() || !std::isfinite(gelezen))
        return false;
    waarde = gelezen;
    return true;
}

bool LeesTekst(std::string_view tekst, Datum& waarde)
{
    // dd-mm-yyyy; one-digit days and months and the separators "/" and "."
    // are forgiven in a hand-edited file.
    std::string_view delen[3];
    for (int i = 0; i < 3; ++i) {
        const size_t scheiding = i < 2 ? tekst.find_first_of("-/.") : tekst.size();
        if (scheiding == std::string_view::npos)
            return false;
        delen[i] = tekst.substr(0, scheiding);
        tekst.remove_prefix(i < 2 ? scheiding + 1 : scheiding);
    }
    if (delen[0].size() > 2 || delen[1].size() > 2 || delen[2].size() != 4)
        return false;
    if (!AlleenCijfers(delen[0]) || !AlleenCijfers(delen[1]) || !AlleenCijfers(delen[2]))
        return false;
    Datum d;
    if (!LeesGeheel(delen[0], d.dag) || !LeesGeheel(delen[1], d.maand) || !LeesGeheel(delen[2], d.jaar) || !d.Geldig())
        return false;
    waarde = d;
    return true;
}

bool LeesTekst(std::string_view tekst, std::string& waarde)
{
    waarde = tekst;
    return true;
}

} // namespace wippel
