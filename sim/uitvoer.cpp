// SPDX-License-Identifier: GPL-3.0-or-later
// The summary of a run as a table or as JSON.
#include "uitvoer.h"

#include "core/spel.h"
#include "json.h"

#include <cstdio>

namespace wippel {

namespace {

// A run too short to measure gives 0 instead of infinity, which JSON has no way to write. 500
// games in 2 seconds give 250.
double PerSeconde(const Samenvatting& s)
{
    return s.seconden > 0 ? static_cast<double>(s.statistiek->Spellen()) / s.seconden : 0.0;
}

} // namespace

// Builds each line in a fixed buffer and appends it. snprintf cuts a line at 255 characters
// instead of overrunning, so a longer one would lose its end and its newline.
std::string SamenvattingTekst(const Samenvatting& s)
{
    const SimInstellingen& ins = *s.instellingen;
    const Opties& o = ins.opties;
    std::string uit;
    char regel[256];

    const long long spellen = s.statistiek->Spellen();
    std::snprintf(regel, sizeof regel, "%lld %s %s, zaad %llu\n", spellen, spellen == 1 ? "spel" : "spellen",
                  BepaalSpelType(o).tekst.c_str(), static_cast<unsigned long long>(ins.zaad));
    uit += regel;
    // Kept in a named string because the call below takes a bare pointer to its characters. With 3
    // penalty points per trick it reads "10 - 3 per slag verschil".
    const std::string fout = o.FoutVoorspeldNulPunten
                                 ? "0 punten"
                                 : "10 - " + std::to_string(o.StrafpuntenPerSlag) + " per slag verschil";
    std::snprintf(regel, sizeof regel, "Regels: rondmaken %s, introeven %s, goed 10 + %d per slag, fout %s, %s\n",
                  o.Rondmaken ? "mag" : "mag niet", o.IntroevenVerplicht ? "verplicht" : "niet verplicht",
                  o.PuntenPerSlag, fout.c_str(), o.NegatieveScores ? "negatieve scores mogelijk" : "niet onder 0");
    uit += regel;
    // The spacing of these headings is set by hand to go with the widths in the row format below;
    // change the two together.
    uit += "\nspeler          gem. totaal      sd   95%-interval        goed voorspeld  gem. plaats  gewonnen\n";
    for (int p = 1; p <= AantalSpelers; ++p) {
        const ZitplaatsCijfers c = s.statistiek->Cijfers(p);
        // This text stays when fewer than two games were played, as no spread can be estimated
        // then.
        char interval[64] = "n.v.t.";
        if (c.intervalBekend)
            std::snprintf(interval, sizeof interval, "%.2f .. %.2f", c.interval95.onder, c.interval95.boven);
        // Shares are kept from 0 to 1 and shown as percentages, so 0.425 prints as 42.5%. The
        // widths are minimums: a name over 12 characters or an interval over 20 is printed in full
        // and pushes the rest of its row to the right.
        std::snprintf(regel, sizeof regel, "%d %-12s %12.2f %7.2f   %-20s %13.1f%% %12.3f %8.1f%%\n", p,
                      s.namen[p].c_str(), c.gemiddeldTotaal, c.standaardafwijking, interval,
                      100 * c.goedVoorspeld, c.gemiddeldeRang, 100 * c.gewonnen);
        uit += regel;
    }
    std::snprintf(regel, sizeof regel, "\nTijd: %.3f s, %.0f spellen per seconde\n", s.seconden, PerSeconde(s));
    uit += regel;
    return uit;
}

std::string SamenvattingJson(const Samenvatting& s)
{
    const SimInstellingen& ins = *s.instellingen;
    std::string uit = "{\"spellen\":";
    json::Getal(uit, s.statistiek->Spellen());
    uit += ",\"seed\":";
    json::Getal(uit, ins.zaad);
    uit += ",\"spelType\":";
    json::Tekst(uit, BepaalSpelType(ins.opties).tekst);
    uit += ",\"opties\":";
    json::Regels(uit, ins.opties);
    uit += ",\"seconden\":";
    json::Reeel(uit, s.seconden);
    uit += ",\"spellenPerSeconde\":";
    json::Reeel(uit, PerSeconde(s));
    uit += ",\"spelers\":[";
    // Seats count from 1, so element 0 of the names is never read.
    for (int p = 1; p <= AantalSpelers; ++p) {
        const ZitplaatsCijfers c = s.statistiek->Cijfers(p);
        if (p > 1)
            uit += ',';
        uit += "{\"speler\":";
        json::Getal(uit, p);
        uit += ",\"naam\":";
        json::Tekst(uit, s.namen[p]);
        uit += ",\"gemiddeldTotaal\":";
        json::Reeel(uit, c.gemiddeldTotaal);
        uit += ",\"standaardafwijking\":";
        json::Reeel(uit, c.standaardafwijking);
        uit += ",\"interval95\":";
        // The key is present either way, so a reader finds the same fields for each seat and must
        // be ready for null in a run of one game.
        if (c.intervalBekend) {
            uit += '[';
            json::Reeel(uit, c.interval95.onder);
            uit += ',';
            json::Reeel(uit, c.interval95.boven);
            uit += ']';
        } else {
            uit += "null";
        }
        uit += ",\"goedVoorspeld\":";
        json::Reeel(uit, c.goedVoorspeld);
        uit += ",\"gemiddeldePlaats\":";
        json::Reeel(uit, c.gemiddeldeRang);
        uit += ",\"gewonnen\":";
        json::Reeel(uit, c.gewonnen);
        uit += '}';
    }
    // The closing newline makes the output one complete line, so that several runs can be appended
    // to one file.
    uit += "]}\n";
    return uit;
}

} // namespace wippel
