#include "records.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace wippel {

namespace {

// Every key of "Opties" in the order it is read and written. Works on const
// and non-const records alike.
template <typename O, typename S, typename F>
void VoorElkeOptie(O& o, S& spelers, F&& f)
{
    f("Animatiesnelheid", o.Animatiesnelheid);
    f("Aflopend", o.Aflopend);
    f("BreedUitspreiden", o.BreedUitspreiden);
    f("Commentaar", o.Commentaar);
    f("ComputersInHighScore", o.ComputersInHighScore);
    f("Geluid", o.Geluid);
    f("Optellen", o.Optellen);
    f("Rondmaken", o.Rondmaken);
    f("Spelhulp", o.Spelhulp);
    f("Spelsnelheid", o.Spelsnelheid);
    f("IntroevenVerplicht", o.IntroevenVerplicht);
    f("GroteKaarten", o.GroteKaarten);
    f("PuntenPerSlag", o.PuntenPerSlag);
    f("StrafpuntenPerSlag", o.StrafpuntenPerSlag);
    f("FoutVoorspeldNulPunten", o.FoutVoorspeldNulPunten);
    f("NegatieveScores", o.NegatieveScores);
    f("Achterkant", o.Achterkant);
    f("Naam1", spelers[1].Naam);
    f("Naam2", spelers[2].Naam);
    f("Naam3", spelers[3].Naam);
    f("Naam4", spelers[4].Naam);
}

// Every key of "Statistiek" in the order it is read and written.
template <typename T, typename F>
void VoorElkeStatistiek(T& s, F&& f)
{
    f("Gemiddelde", s.Gemiddelde);
    f("PCGemiddelde", s.PCGemiddelde);
    f("Freq1", s.Freq[1]);
    f("Freq2", s.Freq[2]);
    f("Freq3", s.Freq[3]);
    f("Freq4", s.Freq[4]);
    f("Sessies", s.Sessies);
    f("SpellenBegonnen", s.SpellenBegonnen);
    f("SpellenVoltooid", s.SpellenVoltooid);
    f("TotaalVoorspeld", s.TotaalVoorspeld);
    f("TotaalVoorspeldMax", s.TotaalVoorspeldMax);
    f("GoedAant", s.GoedAant);
    f("FoutAant", s.FoutAant);
    f("FoutSaldo", s.FoutSaldo);
    f("Rondgemaakt", s.Rondgemaakt);
    f("NietRondgemaakt", s.NietRondgemaakt);
    f("Totaalduur", s.Totaalduur);
    f("LaatstGespeeld", s.LaatstGespeeld);
    f("DagenGespeeld", s.DagenGespeeld);
    f("InstallDate", s.InstallDate);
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
void LeesSectie(const IniBestand& ini, std::string_view sectie, const char* sleutel, T& veld)
{
    if (const auto tekst = ini.Waarde(sectie, sleutel))
        LeesTekst(*tekst, veld);
}

} // namespace

void LeesOpties(const IniBestand& ini, Opties& opties, SpelersRij& spelers)
{
    opties = Opties{};
    for (int p = 1; p <= AantalSpelers; ++p)
        spelers[p].Naam = StandaardNamen[p];
    VoorElkeOptie(opties, spelers, [&](const char* sleutel, auto& veld) { LeesSectie(ini, SectieOpties, sleutel, veld); });
}

void LeesStatistiek(const IniBestand& ini, Statistiek& statistiek, const Datum& vandaag)
{
    statistiek = Statistiek{};
    statistiek.LaatstGespeeld = vandaag;
    statistiek.InstallDate = vandaag;
    VoorElkeStatistiek(statistiek,
                       [&](const char* sleutel, auto& veld) { LeesSectie(ini, SectieStatistiek, sleutel, veld); });
}

void SchrijfOpties(IniBestand& ini, const Opties& opties, const SpelersRij& spelers)
{
    VoorElkeOptie(opties, spelers, [&](const char* sleutel, const auto& veld) {
        ini.SchrijfIniWaarde(SectieOpties, sleutel, TekstVorm(veld));
    });
}

void SchrijfStatistiek(IniBestand& ini, const Statistiek& statistiek)
{
    VoorElkeStatistiek(statistiek, [&](const char* sleutel, const auto& veld) {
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
