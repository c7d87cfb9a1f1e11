// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as the settings file. Reading never crashes, and
// what the game writes reads back to the very same file: a second load and
// save changes nothing. One input in ten goes through a real file: on disk,
// behind a link, too large, or beside the leftover of a killed save.
#include "echtbestand.h"
#include "storage/bestand.h"
#include "storage/ini.h"
#include "storage/records.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const wippel::Datum Vandaag{15, 12, 2026};

// Read the records, store them back: the file as the game saves it.
std::string SlaOp(wippel::IniBestand& ini, wippel::Opties& opties, wippel::Statistiek& statistiek,
                  wippel::SpelersRij& spelers)
{
    wippel::LeesOpties(ini, opties, spelers);
    wippel::LeesStatistiek(ini, statistiek, Vandaag);
    wippel::SchrijfStatistiek(ini, statistiek);
    wippel::SchrijfOpties(ini, opties, spelers);
    return wippel::CodeerRegels(ini.Tekstregels());
}

std::string Kringloop(std::string_view bytes, wippel::Opties& opties, wippel::Statistiek& statistiek,
                      wippel::SpelersRij& spelers)
{
    wippel::IniBestand ini("wippel.ini", [](const std::string&, const std::string&) {});
    ini.LeesIniRegels(wippel::DecodeerRegels(bytes));
    return SlaOp(ini, opties, statistiek, spelers);
}

// The same through the file itself: what is saved is what memory made of
// it, and a file too large to read is never replaced.
void OpSchijf(std::string_view bytes, const std::string& inMemorie)
{
    using namespace wippel::fuzz;
    const Schijf s = SchijfVoor(bytes);
    const std::string pad = RunMappen().thuis + "/wippel.ini";
    const std::string buiten = LegNeer(pad, bytes, s);
    const std::string buitenVoor = buiten.empty() ? std::string() : LeesRauw(buiten);
    const std::string voor = LeesRauw(pad);

    int meldingen = 0;
    wippel::IniBestand ini(pad, [&meldingen](const std::string&, const std::string&) { ++meldingen; });
    ini.LeesIniBestand();
    wippel::Opties opties;
    wippel::Statistiek statistiek;
    wippel::SpelersRij spelers{};
    const std::string opgeslagen = SlaOp(ini, opties, statistiek, spelers);
    const bool geschreven = ini.SchrijfIniBestand();
    if (s.teGroot) {
        if (geschreven || meldingen == 0 || LeesRauw(pad) != voor)
            std::abort();
        return;
    }
    if (!geschreven || LeesRauw(pad) != opgeslagen || (!s.losseLink && opgeslagen != inMemorie))
        std::abort();
    ControleerNaSchrijven(pad, s, buiten, buitenVoor);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    wippel::Opties opties;
    wippel::Statistiek statistiek;
    wippel::SpelersRij spelers{};
    const std::string eens = Kringloop(bytes, opties, statistiek, spelers);

    wippel::Opties opties2;
    wippel::Statistiek statistiek2;
    wippel::SpelersRij spelers2{};
    const std::string tweemaal = Kringloop(eens, opties2, statistiek2, spelers2);
    if (tweemaal != eens)
        std::abort();
    // The values themselves survive, whatever the text around them.
    wippel::IniBestand a, b;
    wippel::SchrijfStatistiek(a, statistiek);
    wippel::SchrijfOpties(a, opties, spelers);
    wippel::SchrijfStatistiek(b, statistiek2);
    wippel::SchrijfOpties(b, opties2, spelers2);
    if (a.Tekstregels() != b.Tekstregels())
        std::abort();
    if (opties.Animatiesnelheid < 0 || opties.Animatiesnelheid > 6 || opties.Spelsnelheid < 0
        || opties.Spelsnelheid > 6 || statistiek.SpellenVoltooid < 0)
        std::abort();
    if (wippel::fuzz::OpSchijf(bytes))
        OpSchijf(bytes, eens);
    return 0;
}
