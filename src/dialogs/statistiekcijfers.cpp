// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistiekcijfers.h"

#include "storage/records.h"
#include "taal/tekst.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace wippel {

namespace {

// Turns the statistics record into the texts of the statistics window, without touching a widget.
// StatistiekTonen builds the rows of the four boxes from the record, the running session and
// today's date; Conclusies strings together sentences chosen by thresholds; WisStatistiek starts
// the record afresh. The small functions before them do the rounding, formatting and choosing, and
// guard their divisions, showing a dash, 0% or no sentence where there is nothing to divide by.
// This text is the dash.
constexpr const char* Streepje = "-";

// Whole numbers round halves to the even neighbour, as everywhere in the game.
long long Afgerond(double waarde)
{
    // Under the default rounding mode 120.5 becomes 120 and 121.5 becomes 122.
    return std::llrint(waarde);
}

std::string Getal(long long waarde)
{
    return std::to_string(waarde);
}

// "1234.5" with two decimals, digits grouped when asked.
std::string MetDecimalen(double waarde, int decimalen, bool groeperen, const Getalnotatie& notatie)
{
    char buf[64];
    // Formats the size without the sign; callers put "+" or "-" in front, so the grouping below
    // sees digits alone.
    std::snprintf(buf, sizeof buf, "%.*f", decimalen, std::fabs(waarde));
    std::string tekst = buf;
    const std::size_t punt = tekst.find('.');
    std::string geheel = tekst.substr(0, punt);
    // With 0 decimals there is no point, so the fraction is empty and the last line leaves out the
    // decimal sign.
    const std::string breuk = punt == std::string::npos ? std::string() : tekst.substr(punt + 1);
    if (groeperen) {
        std::string gegroepeerd;
        const std::size_t n = geheel.size();
        for (std::size_t i = 0; i < n; ++i) {
            // A separator goes where a multiple of three digits is left: in 1234567 before the
            // digits at 1 and 4, giving 1, 234 and 567. The test on i prevents one at the very
            // start.
            if (i > 0 && (n - i) % 3 == 0)
                gegroepeerd += notatie.groep;
            gegroepeerd += geheel[i];
        }
        geheel = gegroepeerd;
    }
    return breuk.empty() ? geheel : geheel + notatie.decimaal + breuk;
}

StatistiekRij Rij(std::string bijschrift, std::string waarde, std::string tooltip = {})
{
    StatistiekRij rij;
    rij.bijschrift = std::move(bijschrift);
    rij.waarde = std::move(waarde);
    rij.tooltip = std::move(tooltip);
    return rij;
}

StatistiekRij Ingesprongen(StatistiekRij rij)
{
    rij.ingesprongen = true;
    return rij;
}

std::string AfwijkingTooltip(const Statistiek& s)
{
    // Comes before the tests on the balance: without wrong predictions a balance of 0 says
    // nothing, so the tooltip explains the figure in general.
    if (s.FoutAant == 0)
        return WIPPEL_TR("Statistiek", "Voorspel je te veel of te weinig");
    if (s.FoutSaldo == 0)
        return WIPPEL_TR("Statistiek", "Nul: gemiddeld evenveel gehaald als voorspeld");
    if (s.FoutSaldo < 0)
        return WIPPEL_TR("Statistiek", "Negatief: minder gehaald dan voorspeld; te hoog voorspeld");
    return WIPPEL_TR("Statistiek", "Positief: meer gehaald dan voorspeld; te laag voorspeld");
}

std::string Plaats(const Statistiek& s, int plaats)
{
    // Before the first completed game each place reads 0%, where ProcentVan would give a dash.
    if (s.SpellenVoltooid == 0)
        return "0%";
    // plaats indexes Freq directly, so 1 is the first place and 4 the last.
    return Procent(static_cast<double>(s.Freq[plaats]) / s.SpellenVoltooid);
}

// "-" when there is nothing to divide by.
std::string ProcentVan(long long deel, long long geheel)
{
    if (geheel == 0)
        return Streepje;
    return Procent(static_cast<double>(deel) / static_cast<double>(geheel));
}

// The average as the window shows it, rounded: 100.4 still reads as 100.
std::string ScoreZin(float gemiddelde)
{
    // Has to come before the rounding, as llrint gives no defined result for infinity or NaN.
    if (!std::isfinite(gemiddelde))
        return {};
    const long long score = Afgerond(gemiddelde);
    if (score < 0)
        return {};
    // The limits apply to the rounded score and include their upper value: 120.4 counts as 120 and
    // is "matig", 120.6 counts as 121 and is "redelijk".
    if (score <= 100)
        return WIPPEL_TR("Statistiek",
                         "Je hebt duidelijk nog geen kaas gegeten van het spel. Meer oefenen is het devies. ");
    if (score <= 120)
        return WIPPEL_TR("Statistiek", "Je prestaties zijn matig. ");
    if (score <= 130)
        return WIPPEL_TR("Statistiek", "Je speelt redelijk Wippel. ");
    if (score <= 140)
        return WIPPEL_TR("Statistiek", "Je speelt vrij aardig Wippel. ");
    return WIPPEL_TR("Statistiek", "Je bent goed. ");
}

std::string VoorspelZin(const Statistiek& s)
{
    if (s.FoutAant <= 0)
        return {};
    // The average miss per wrong prediction, negative when too much was predicted. A balance of -4
    // over 10 misses is -0.4 and advises less optimism; from -0.3 up to 0.3 nothing is said.
    const double d = static_cast<double>(s.FoutSaldo) / s.FoutAant;
    if (d < -0.3)
        return WIPPEL_TR("Statistiek", "Wees wat minder optimistisch bij het voorspellen. ");
    if (d > 0.3)
        return WIPPEL_TR("Statistiek", "Wees wat minder pessimistisch bij het voorspellen. ");
    return {};
}

// The share of days on which the game ran and the games on such a day, both
// in single precision: r = 0.1 exactly must count as "very little".
std::string HoeVaakZin(const Statistiek& s, int64_t dagen)
{
    // Both counts are divisors below.
    if (s.DagenGespeeld == 0 || dagen == 0)
        return {};
    const float r = static_cast<float>(static_cast<double>(s.DagenGespeeld) / static_cast<double>(dagen));
    const float f = static_cast<float>(static_cast<double>(s.SpellenBegonnen) / s.DagenGespeeld);
    // Figures that contradict each other, such as more days played than days passed or less than
    // one game per day played, yield no sentence.
    if (f < 1.0f || r < 0.0f || r > 1.0f)
        return {};
    // Two yes-or-no questions pick one of four texts: at most a tenth of the days or more, and at
    // most two games a day or more. 50 games on 20 of 100 days give r = 0.2 and f = 2.5, hence the
    // fan.
    const bool weinigDagen = r <= 0.1f;
    if (f <= 2.0f) {
        if (weinigDagen)
            return WIPPEL_TR(
                "Statistiek",
                "Je speelt het spel zeer weinig. Je vindt het duidelijk niet leuk. Misschien wordt het tijd om "
                "Wippel van de computer te verwijderen. \n");
        return WIPPEL_TR("Statistiek",
                         "Je speelt vrij vaak een spelletje Wippel. Het lijkt erop dat je het leuk vindt. \n");
    }
    if (weinigDagen)
        return WIPPEL_TR(
            "Statistiek",
            "Je speelt af en toe een aantal spelletjes. Je hebt een druk bestaan. Doe het wat rustiger aan en "
            "neem het leven niet te serieus. \n");
    return WIPPEL_TR(
        "Statistiek",
        "Je bent fan van Wippel. Je vindt het zelfs zo leuk, dat je niet meer achter de computer weg te slaan "
        "bent. Een goede reden om eens een e-mailtje te schrijven aan de auteur! \n");
}

} // namespace

std::string Procent(double verhouding)
{
    // Takes a ratio, not a percentage: 0.125 becomes 12.5 and, by rounding to even, "12%".
    return Getal(Afgerond(verhouding * 100.0)) + "%";
}

std::string Duur(int64_t minuten)
{
    // Works on the size and adds the sign separately, because the remainder of a negative number
    // is negative in C++. 125 gives "2:05" and -65 gives "-1:05".
    const int64_t rest = std::llabs(minuten) % 60;
    std::string tekst = (minuten < 0 ? "-" : "") + Getal(std::llabs(minuten) / 60) + ":";
    if (rest < 10)
        tekst += "0";
    return tekst + Getal(rest);
}

std::string Afwijking(double waarde, const Getalnotatie& notatie)
{
    // Tests the value before rounding, so a tiny deviation still gets a sign: 0.001 reads as "+"
    // with 0.00.
    if (waarde == 0)
        return "0";
    if (waarde > 0)
        return "+" + MetDecimalen(waarde, 2, false, notatie);
    return "-" + MetDecimalen(waarde, 2, true, notatie);
}

std::string EenDecimaal(double waarde, const Getalnotatie& notatie)
{
    return (waarde < 0 ? "-" : "") + MetDecimalen(waarde, 1, false, notatie);
}

StatistiekVakken StatistiekTonen(const Statistiek& s, int64_t minutenSessie, const Datum& vandaag,
                                 const Getalnotatie& notatie)
{
    const bool voltooid = s.SpellenVoltooid != 0;
    const int64_t dagen = DagenSindsEersteSessie(s.InstallDate, vandaag);
    // Adds the running session to the stored minutes, widened first so the sum cannot overflow an
    // int. 600 stored and 25 now make 625; over 5 sessions that is 125, shown as "2:05".
    const int64_t totaal = static_cast<int64_t>(s.Totaalduur) + minutenSessie;

    StatistiekVakken v;
    // The rows appear on screen in the order of these lists.
    v.score = {
        Rij(WIPPEL_TR("Statistiek", "Gemiddelde:"), voltooid ? Getal(Afgerond(s.Gemiddelde)) : Streepje,
            WIPPEL_TR("Statistiek", "150 is goed, 120 is redelijk, 90 is slecht")),
        Ingesprongen(Rij(WIPPEL_TR("Statistiek", "PC-gemiddelde:"),
                         voltooid ? Getal(Afgerond(s.PCGemiddelde)) : Streepje,
                         WIPPEL_TR("Statistiek", "Ter vergelijking"))),
        Rij(WIPPEL_TR("Statistiek", "Eerste plaats:"), Plaats(s, 1), WIPPEL_TR("Statistiek", "100% = alles gewonnen")),
        Rij(WIPPEL_TR("Statistiek", "Tweede plaats:"), Plaats(s, 2),
            WIPPEL_TR("Statistiek", "100% = altijd tweede geworden")),
        Rij(WIPPEL_TR("Statistiek", "Derde plaats:"), Plaats(s, 3),
            WIPPEL_TR("Statistiek", "100% = altijd derde geworden")),
        Rij(WIPPEL_TR("Statistiek", "Laatste plaats:"), Plaats(s, 4), WIPPEL_TR("Statistiek", "100% = alles verloren")),
    };

    v.tijd = {
        Rij(WIPPEL_TR("Statistiek", "Duur van deze sessie:"), Duur(minutenSessie)),
        Rij(WIPPEL_TR("Statistiek", "Totaal gespeeld:"), Duur(totaal)),
        // The running session is at least one, also in a record that says 0.
        Rij(WIPPEL_TR("Statistiek", "Gem. duur per sessie:"), Duur(totaal / std::max<int64_t>(s.Sessies, 1))),
        Rij(WIPPEL_TR("Statistiek", "Dagen sinds eerste sessie:"), Getal(dagen)),
        Rij(WIPPEL_TR("Statistiek", "Aantal dagen gespeeld:"), Getal(s.DagenGespeeld)),
    };
    // Goes by position: the first three rows are the durations. A row inserted before them would
    // take over the unit, so adjust this loop along with the list.
    for (int i = 0; i < 3; ++i) {
        v.tijd[i].eenheid = WIPPEL_TR("Statistiek", "u");
        v.tijd[i].uren = true;
    }

    // The sums of two counters below are made in long long, so that large counts do not overflow.
    // 30 right and 10 wrong give 30 of 40, or "75%".
    v.voorspellen = {
        Rij(WIPPEL_TR("Statistiek", "Gemiddeld voorspeld:"), ProcentVan(s.TotaalVoorspeld, s.TotaalVoorspeldMax),
            WIPPEL_TR("Statistiek",
                      "0% = steeds 0 voorspellen; 100% is steeds het maximum voorspellen. 25% is normaal.")),
        Rij(WIPPEL_TR("Statistiek", "Goed voorspeld:"),
            ProcentVan(s.GoedAant, static_cast<long long>(s.GoedAant) + s.FoutAant),
            WIPPEL_TR("Statistiek", "Hoe hoger, hoe beter")),
        Rij(WIPPEL_TR("Statistiek", "Afwijking bij fout:"),
            s.FoutAant == 0 ? Streepje : Afwijking(static_cast<double>(s.FoutSaldo) / s.FoutAant, notatie),
            AfwijkingTooltip(s)),
        Rij(WIPPEL_TR("Statistiek", "Rondgemaakt:"),
            ProcentVan(s.Rondgemaakt, static_cast<long long>(s.Rondgemaakt) + s.NietRondgemaakt),
            WIPPEL_TR("Statistiek", "Lager is moeilijker, spannender en leuker.")),
    };

    // Made outside the list because it needs one more field: 12 completed of 15 begun reads "12
    // (80%)", too long for the normal value column.
    StatistiekRij waarvanVoltooid
        = Ingesprongen(Rij(WIPPEL_TR("Statistiek", "Waarvan voltooid:"),
                           s.SpellenBegonnen == 0 ? Streepje
                                                  : Getal(s.SpellenVoltooid) + " ("
                                   + Procent(static_cast<double>(s.SpellenVoltooid) / s.SpellenBegonnen) + ")"));
    waarvanVoltooid.breed = true;
    v.spellen = {
        Rij(WIPPEL_TR("Statistiek", "Aantal sessies:"), Getal(s.Sessies)),
        Rij(WIPPEL_TR("Statistiek", "Spellen begonnen:"), Getal(s.SpellenBegonnen)),
        waarvanVoltooid,
        Rij(WIPPEL_TR("Statistiek", "Spellen per dag:"),
            EenDecimaal(static_cast<double>(s.SpellenBegonnen) / dagen, notatie)),
    };
    return v;
}

std::string Conclusies(const Statistiek& s, const Datum& vandaag)
{
    std::string tekst
        = WIPPEL_TR("Statistiek",
                    "Op grond van de huidige statistische gegevens, bijgehouden door Vlinda, kan ze het volgende "
                    "over je zeggen:\n\n");
    // Without a completed game the remaining sentences are skipped, as the average has no meaning
    // yet.
    if (s.SpellenVoltooid == 0)
        return tekst
            + WIPPEL_TR("Statistiek",
                        "Op dit moment is het nog niet mogelijk om conclusies te trekken over je kaartgedrag; je "
                        "hebt nog geen enkel spel voltooid. ");
    // Each helper returns an empty text when it has nothing to say, so the pieces can be joined
    // without tests.
    tekst += ScoreZin(s.Gemiddelde);
    tekst += VoorspelZin(s);
    // Exactly half completed does not count as many unfinished: 5 of 10 stays silent, 4 of 10 does
    // not.
    if (s.SpellenBegonnen > 0 && static_cast<double>(s.SpellenVoltooid) / s.SpellenBegonnen < 0.5)
        tekst += WIPPEL_TR("Statistiek", "Veel spellen maak je niet af. ");
    tekst += HoeVaakZin(s, DagenSindsEersteSessie(s.InstallDate, vandaag));
    return tekst;
}

void WisStatistiek(Statistiek& s, const Datum& vandaag)
{
    // Changes the record in memory alone; saving it and restarting the session clock are up to the
    // caller.
    s.Gemiddelde = 0;
    s.PCGemiddelde = 0;
    s.Freq.fill(0);
    s.SpellenVoltooid = 0;
    s.TotaalVoorspeld = 0;
    s.TotaalVoorspeldMax = 0;
    s.GoedAant = 0;
    s.FoutAant = 0;
    s.FoutSaldo = 0;
    s.Rondgemaakt = 0;
    s.NietRondgemaakt = 0;
    s.Totaalduur = 0;
    // These three start at 1, not 0, so the running session and today count in the new record.
    // With no completed games the averages show a dash again.
    s.Sessies = 1;
    s.SpellenBegonnen = 1;
    s.DagenGespeeld = 1;
    s.LaatstGespeeld = vandaag;
    // Restarts the count of days, which must go together with DagenGespeeld: HoeVaakZin divides
    // the one by the other.
    s.InstallDate = vandaag;
}

} // namespace wippel
