// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the command line: numbers in range, a rule set, single rules.
#include "argumenten.h"

#include "core/spel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace wippel {

namespace {

// Accepts a number only when the whole text is one and lies within both bounds. from_chars skips
// no spaces and takes no plus sign, so " 5", "+5" and "12x" are all refused, and a number too
// large for the type comes back as an error instead of wrapping.
template <typename Geheel>
std::optional<Geheel> LeesGetal(std::string_view tekst, Geheel laagste, Geheel hoogste)
{
    Geheel waarde{};
    const auto [eind, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde);
    // The end pointer must have reached the end of the text: for "12x" it stops at the x, with no
    // error set.
    if (tekst.empty() || fout != std::errc{} || eind != tekst.data() + tekst.size())
        return std::nullopt;
    if (waarde < laagste || waarde > hoogste)
        return std::nullopt;
    return waarde;
}

// The single rules as given; unset ones keep the value of the rule set.
struct LosseRegels {
    // Holds two options: true for --rondmaken, false for --geen-rondmaken. Empty means that
    // neither was given, which is not the same as false.
    std::optional<bool> rondmaken;
    std::optional<bool> introevenVerplicht;
    std::optional<int> puntenPerSlag;
    std::optional<int> strafpuntenPerSlag;
    // Also shared by two options: true for --fout-nul-punten, false for --fout-strafpunten.
    std::optional<bool> foutNulPunten;
    std::optional<bool> negatieveScores;
    std::optional<bool> aflopend;
};

// Sets `plek`, or says why not when an opposite option already did.
std::string Zet(std::optional<bool>& plek, bool waarde, std::string_view naam, std::string_view tegendeel)
{
    // Only a different earlier value is a conflict, so giving the same option twice is accepted.
    if (plek && *plek != waarde)
        return std::string(naam) + " en " + std::string(tegendeel) + " sluiten elkaar uit";
    plek = waarde;
    return {};
}

// LeesArgumenten looks a name up here before it calls ZetVlag, whose last branch takes whatever is
// left as a request for help. A new option without a value must be added in both places: only
// here, it would act as --help; only there, it would be unknown.
constexpr std::array<std::string_view, 11> Vlaggen = {
    "--rondmaken",        "--geen-rondmaken", "--introeven-verplicht", "--fout-nul-punten", "--fout-strafpunten",
    "--negatieve-scores", "--aflopend",       "--json",                "--duplicaat",       "--help",
    "-h"};

// "2,3,4": seats 1..4, each at most once.
std::optional<std::array<bool, 5>> LeesPlaatsen(std::string_view tekst)
{
    // Indexed by seat number, so element 0 stays unused.
    std::array<bool, 5> plaatsen{};
    while (true) {
        const auto komma = tekst.find(',');
        // Without a comma, substr(0, npos) is the whole remainder. For "2,3,4" the pieces are "2",
        // "3" and "4"; "2," leaves an empty last piece, which LeesGetal refuses, and "2,2" fails
        // on the seat already set.
        const auto p = LeesGetal<int>(tekst.substr(0, komma), 1, 4);
        if (!p || plaatsen[*p])
            return std::nullopt;
        plaatsen[*p] = true;
        if (komma == std::string_view::npos)
            return plaatsen;
        tekst.remove_prefix(komma + 1);
    }
}

// One of the options without a value; returns why not, or nothing.
std::string ZetVlag(std::string_view naam, LosseRegels& los, SimInstellingen& ins)
{
    // The two pairs of opposites go through Zet, which can refuse; the flags further down can only
    // be switched on, so for them the answer is always the empty string.
    if (naam == "--rondmaken")
        return Zet(los.rondmaken, true, naam, "--geen-rondmaken");
    if (naam == "--geen-rondmaken")
        return Zet(los.rondmaken, false, naam, "--rondmaken");
    if (naam == "--fout-nul-punten")
        return Zet(los.foutNulPunten, true, naam, "--fout-strafpunten");
    if (naam == "--fout-strafpunten")
        return Zet(los.foutNulPunten, false, naam, "--fout-nul-punten");
    if (naam == "--introeven-verplicht")
        los.introevenVerplicht = true;
    else if (naam == "--negatieve-scores")
        los.negatieveScores = true;
    else if (naam == "--aflopend")
        los.aflopend = true;
    else if (naam == "--json")
        ins.json = true;
    else if (naam == "--duplicaat")
        ins.duplicaat = true;
    else
        ins.hulp = true;
    return {};
}

// "2=expert,3=sterk": seats 1..4, each at most once, with a level.
std::optional<Niveaus> LeesNiveaus(std::string_view tekst)
{
    // A seat the list does not name keeps the value-initialised level.
    Niveaus niveau{};
    std::array<bool, 5> gezien{};
    while (true) {
        const auto komma = tekst.find(',');
        const std::string_view deel = tekst.substr(0, komma);
        const auto is = deel.find('=');
        if (is == std::string_view::npos)
            return std::nullopt;
        const auto p = LeesGetal<int>(deel.substr(0, is), 1, 4);
        const auto n = NiveauVanNaam(deel.substr(is + 1));
        // For "2=expert,3=sterk" the first piece gives p = 2 and the level named expert. A seat
        // outside 1 to 4, an unknown level or a seat named twice refuses the whole list.
        if (!p || !n || gezien[*p])
            return std::nullopt;
        gezien[*p] = true;
        niveau[*p] = *n;
        if (komma == std::string_view::npos)
            return niveau;
        tekst.remove_prefix(komma + 1);
    }
}

// "spelbewijs,bodbewijs": the expert's parts to leave out.
bool LeesZonder(std::string_view tekst, ExpertOnderdelen& e)
{
    // Each part is switched off as soon as it is read, so a list with a wrong name further on has
    // already changed `e` when this returns false. The caller then sets an error, which goes
    // before the settings.
    while (true) {
        const auto komma = tekst.find(',');
        const std::string_view deel = tekst.substr(0, komma);
        // This part has no switch of its own: it is left out by drawing one deal for each deal
        // played. It shares the field with --trekkingen, so whichever of the two options comes
        // last decides.
        if (deel == "herweging")
            e.trekkingen = 1;
        else if (deel == "bodbewijs")
            e.bodBewijs = false;
        else if (deel == "spelbewijs")
            e.spelBewijs = false;
        else if (deel == "tafel")
            e.wieErZit = false;
        else
            return false;
        if (komma == std::string_view::npos)
            return true;
        tekst.remove_prefix(komma + 1);
    }
}

} // namespace

// Works in two steps: the loop collects what was given and stops at the first error, and only
// after it are the rules written to the options. On an error the settings are half filled, so a
// caller must look at `fout` first.
GelezenArgumenten LeesArgumenten(std::span<const std::string_view> argumenten)
{
    GelezenArgumenten uit;
    SimInstellingen& ins = uit.instellingen;
    LosseRegels los;
    // Only the name is kept during the loop and the set is applied afterwards, so a single rule
    // given before --regels is not overwritten by it.
    std::string_view regelset;

    for (std::size_t i = 0; i < argumenten.size() && uit.fout.empty(); ++i) {
        std::string_view naam = argumenten[i];
        std::optional<std::string_view> waarde;
        // Splits at the first '=', so "--niveau=2=expert" becomes the name "--niveau" and the
        // value "2=expert". Names with a single dash are not split: "-h=1" stays whole and is
        // reported as unknown.
        if (const auto is = naam.find('='); naam.starts_with("--") && is != std::string_view::npos) {
            waarde = naam.substr(is + 1);
            naam = naam.substr(0, is);
        }
        // The value of an option that takes one: after '=' or the next argument.
        auto volgende = [&]() -> std::optional<std::string_view> {
            // An empty value after '=' is still a value: "--games=" hands on an empty text, which
            // LeesGetal then refuses.
            if (waarde)
                return waarde;
            if (i + 1 < argumenten.size())
                return argumenten[++i];
            uit.fout = std::string(naam) + " verwacht een waarde";
            return std::nullopt;
        };
        // A whole number in [laagste, hoogste]; `soort` says what is wanted.
        auto getal = [&]<typename Geheel>(Geheel laagste, Geheel hoogste, const char* soort) {
            // An empty result always comes with `fout` set, either here or by volgende, so the
            // callers below need no message of their own.
            std::optional<Geheel> n;
            if (const auto tekst = volgende()) {
                n = LeesGetal<Geheel>(*tekst, laagste, hoogste);
                if (!n)
                    uit.fout = std::string(naam) + ": '" + std::string(*tekst) + "' is geen " + soort + " van " +
                               std::to_string(laagste) + " tot " + std::to_string(hoogste);
            }
            return n;
        };

        if (naam == "--games") {
            // The type of the bounds is also the type that is read, and both must have the same
            // one; hence 1LL here and uint64_t for the seed, which may use all 64 bits.
            if (const auto n = getal(1LL, MaxSpellen, "aantal"))
                ins.spellen = *n;
        } else if (naam == "--seed") {
            if (const auto n = getal(uint64_t{0}, UINT64_MAX, "geheel getal"))
                ins.zaad = *n;
        } else if (naam == "--regels") {
            if (const auto tekst = volgende()) {
                if (*tekst == "wippel" || *tekst == "boerenbridge")
                    regelset = *tekst;
                else
                    uit.fout = "--regels: '" + std::string(*tekst) + "' is geen regelset (wippel of boerenbridge)";
            }
        } else if (naam == "--transcript") {
            if (const auto tekst = volgende()) {
                if (tekst->empty())
                    uit.fout = "--transcript verwacht een bestandsnaam";
                ins.transcript = *tekst;
            }
        } else if (naam == "--sterk") {
            if (const auto tekst = volgende()) {
                // Raises only the seats in the list and leaves the others as they were, while
                // --niveau replaces the levels of all seats. So "--niveau 2=expert --sterk 3"
                // keeps both, but "--sterk 3 --niveau 2=expert" loses the level of seat 3.
                if (const auto plaatsen = LeesPlaatsen(*tekst)) {
                    for (int p = 1; p <= AantalSpelers; ++p)
                        if ((*plaatsen)[p])
                            ins.niveau[p] = Niveau::Sterk;
                } else
                    uit.fout = "--sterk: '" + std::string(*tekst) + "' is geen lijst van spelers 1 tot 4, zoals 2,3,4";
            }
        } else if (naam == "--niveau") {
            if (const auto tekst = volgende()) {
                if (const auto niveaus = LeesNiveaus(*tekst))
                    ins.niveau = *niveaus;
                else
                    uit.fout = "--niveau: '" + std::string(*tekst) +
                               "' is geen lijst van spelers met een niveau (gewoon, sterk of expert), zoals "
                               "2=expert,3=sterk";
            }
        } else if (naam == "--zonder") {
            // When the value is missing, volgende has already set the error and the condition is
            // false, so that message is kept.
            if (const auto tekst = volgende(); tekst && !LeesZonder(*tekst, ins.expert))
                uit.fout = "--zonder: '" + std::string(*tekst) +
                           "' is geen lijst van herweging, bodbewijs, spelbewijs en tafel";
        } else if (naam == "--spreiding") {
            if (const auto n = getal(0, 100, "percentage"))
                ins.expert.spreiding = *n / 100.0;
        } else if (naam == "--trekkingen") {
            if (const auto n = getal(1, 64, "aantal"))
                ins.expert.trekkingen = *n;
        } else if (naam == "--monsters") {
            if (const auto n = getal(1, 4096, "aantal"))
                ins.monsters = *n;
        } else if (naam == "--punten-per-slag") {
            // Stored straight away, even when empty: a refused number has set `fout`, which ends
            // the loop before the rules are applied.
            los.puntenPerSlag = getal(0, 9, "getal");
        } else if (naam == "--strafpunten-per-slag") {
            los.strafpuntenPerSlag = getal(0, 9, "getal");
        } else if (std::find(Vlaggen.begin(), Vlaggen.end(), naam) == Vlaggen.end()) {
            // Comes before the check on a value, so "--foo=1" is reported as unknown and
            // "--json=1" as an option that takes no value.
            uit.fout = "onbekend argument '" + std::string(naam) + "'";
        } else if (waarde) {
            uit.fout = std::string(naam) + " neemt geen waarde";
        } else {
            // ZetVlag returns an empty text when all is well, which lets the loop go on. --help
            // does not end the loop either, so a wrong argument after it is still an error.
            uit.fout = ZetVlag(naam, los, ins);
        }
    }
    // Can only be judged once everything has been read, as the levels, --json and --transcript may
    // come after --duplicaat.
    if (uit.fout.empty() && ins.duplicaat) {
        if (!TweeNiveaus(ins.niveau))
            uit.fout = "--duplicaat vergelijkt twee niveaus: geef met --sterk of --niveau 1 tot 3 spelers een ander "
                       "niveau dan de rest";
        else if (!ins.transcript.empty() || ins.json)
            uit.fout = std::string("--duplicaat en ") + (ins.json ? "--json" : "--transcript") + " sluiten elkaar uit";
    }
    if (!uit.fout.empty())
        return uit;

    // The rule set goes first and the single rules over it, so "--geen-rondmaken --regels
    // boerenbridge" still ends without rondmaken. Without --regels the options keep their initial
    // values.
    Opties& o = ins.opties;
    if (regelset == "wippel")
        ZetRegelsWippel(o);
    else if (regelset == "boerenbridge")
        ZetRegelsBoerenbridge(o);
    // Tests whether the option was given, not its value: an explicit false must be written too.
    if (los.rondmaken)
        o.Rondmaken = *los.rondmaken;
    if (los.introevenVerplicht)
        o.IntroevenVerplicht = *los.introevenVerplicht;
    // The range of 0 to 9 was checked on reading, so the narrowing loses nothing.
    if (los.puntenPerSlag)
        o.PuntenPerSlag = static_cast<int16_t>(*los.puntenPerSlag);
    if (los.strafpuntenPerSlag)
        o.StrafpuntenPerSlag = static_cast<int16_t>(*los.strafpuntenPerSlag);
    if (los.foutNulPunten)
        o.FoutVoorspeldNulPunten = *los.foutNulPunten;
    if (los.negatieveScores)
        o.NegatieveScores = *los.negatieveScores;
    if (los.aflopend)
        o.Aflopend = *los.aflopend;
    return uit;
}

// Gives the higher and the lower level when the four seats use exactly two, and nothing otherwise.
// Higher and lower follow the order of the Niveau values.
std::optional<std::pair<Niveau, Niveau>> TweeNiveaus(const Niveaus& niveau)
{
    // Skips element 0, which belongs to no seat; its value would otherwise count as a level in
    // play.
    const auto [laag, hoog] = std::minmax_element(niveau.begin() + 1, niveau.end());
    // With the lowest and highest known, a seat that has neither must hold a third level: gewoon,
    // sterk, expert, gewoon is refused here, while gewoon, expert, gewoon, gewoon passes.
    for (int p = 1; p <= AantalSpelers; ++p)
        if (niveau[p] != *laag && niveau[p] != *hoog)
            return std::nullopt;
    if (*laag == *hoog)
        return std::nullopt;
    // The higher level comes first, the reverse of what minmax_element returns.
    return std::pair{*hoog, *laag};
}

// Returns a string literal, which lives as long as the program and must not be freed.
const char* Gebruiksaanwijzing()
{
    // The ranges in this text are typed by hand and do not follow the bounds in LeesArgumenten:
    // change a limit such as 4096 for --monsters or 64 for --trekkingen in both places.
    return R"(Gebruik: wippel-sim [opties]

Speelt hele spellen Wippel zonder scherm: spelers 2 tot 4 zijn de computer,
speler 1 speelt via de weg van de mens met het advies van de hint. Geeft per
speler het gemiddelde eindtotaal met standaardafwijking en 95%-interval, het
deel van de rondes dat precies goed voorspeld is, de gemiddelde plaats en het
deel van de spellen dat gewonnen is (gedeelde eerste plaats telt mee).

  --games N                 aantal spellen (1 tot 1000000000; standaard 1000)
  --seed S                  zaad van de reeks (standaard 1): hetzelfde zaad
                            geeft dezelfde spellen, kaart voor kaart
  --regels wippel|boerenbridge
                            een regelset; losse regels hieronder gaan
                            daaroverheen, in welke volgorde ook
  --rondmaken, --geen-rondmaken
  --introeven-verplicht
  --punten-per-slag N       0 tot 9 (goed voorspeld: 10 + N per slag)
  --strafpunten-per-slag N  0 tot 9 (met --fout-strafpunten)
  --fout-nul-punten         fout voorspeld levert 0 punten
  --fout-strafpunten        fout voorspeld: 10 min strafpunten per slag verschil
  --negatieve-scores        een ronde mag onder 0 punten uitkomen
  --aflopend                de hand van speler 1 aflopend gesorteerd
  --sterk LIJST             deze spelers zijn sterke computerspelers, bv. 2,3,4:
                            zij spelen elke keuze uit in getrokken delingen
                            van de kaarten die ze niet zien
  --niveau LIJST            het niveau per speler, bv. 2=expert,3=sterk:
                            gewoon, sterk of expert (wie niet genoemd is,
                            speelt gewoon); expert weegt de delingen ook naar
                            de gelegde kaarten, elke speler als wat er zit
  --monsters N              delingen per beslissing van een sterke of expert
                            speler (1 tot 4096; standaard 128)
  --trekkingen N            delingen die expert trekt per deling die hij
                            uitspeelt (1 tot 64; standaard 4)
  --spreiding P             expert maakt de gewichten vlakker zolang ze op
                            minder dan P% van zijn uitgespeelde delingen
                            neerkomen (0 tot 100; standaard 25; 0: nooit)
  --zonder LIJST            laat delen van expert weg om ze te meten:
                            herweging, bodbewijs, spelbewijs, tafel
  --duplicaat               speelt elke deling vier keer, de spelers telkens
                            een plaats verder, en geeft de voorsprong van het
                            hogere niveau op het lagere met 95%-interval; en
                            eens met alle spelers op het lagere niveau, voor
                            de winst op dezelfde plaatsen en kaarten
  --transcript BESTAND      schrijft elk spel als JSON Lines (zie docs/transcript.md)
  --json                    de cijfers als een JSON-object
  --help                    deze tekst

Zonder regels speelt het Wippel: rondmaken mag, 1 punt per slag, fout
voorspeld 0 punten. Foute argumenten geven afsluitstatus 2.
)";
}

} // namespace wippel
