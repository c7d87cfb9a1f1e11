// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a whole game played from any bytes as the settings file,
// headless through the recording table. No crash, no endless game, and the
// statistics it saves stay in their range. One input in ten is a real
// settings file, and the game saves it and the highscore to disk as it
// plays, as the table would.
#include "core/automaat.h"
#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "core/hiscore.h"
#include "echtbestand.h"
#include "storage/hiscore_bestand.h"
#include "storage/bestand.h"
#include "storage/ini.h"
#include "storage/records.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Saves into the settings table in memory, as the game does on disk.
struct GeheugenOpslag : wippel::Opslag {
    wippel::IniBestand* ini = nullptr;
    wippel::Spel* spel = nullptr;
    wippel::HiScoreLijst* hiscore = nullptr;
    std::string hiscorePad; // empty: in memory only
    void BewaarInstellingen() override
    {
        wippel::SchrijfStatistiek(*ini, spel->statistiek);
        wippel::SchrijfOpties(*ini, spel->opties, spel->Spelers);
        if (hiscorePad.empty())
            wippel::CodeerRegels(ini->Tekstregels());
        else if (!ini->SchrijfIniBestand() && ini->Schrijfbaar())
            std::abort();
    }
    void BewaarHiScore() override
    {
        if (hiscorePad.empty())
            wippel::CodeerRegels(wippel::HiScoreTekstregels(*hiscore));
        else if (!wippel::OpslaanHiScore(*hiscore, hiscorePad))
            std::abort();
    }
};

// Xors in one byte at a time and multiplies modulo 2^64, so equal input gives an equal seed and a
// failing game can be replayed. The cast keeps bytes from 0x80 up from being sign-extended.
uint64_t Zaad(std::string_view bytes)
{
    uint64_t h = 1469598103934665603ull;
    for (const char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool opSchijf = wippel::fuzz::OpSchijf(bytes);
    const std::string map = wippel::fuzz::RunMappen().thuis;
    wippel::IniBestand ini(opSchijf ? map + "/wippel.ini" : "wippel.ini", [](const std::string&, const std::string&) {});
    if (opSchijf) {
        wippel::fuzz::LegNeer(ini.Pad(), bytes, wippel::fuzz::SchijfVoor(bytes));
        ini.LeesIniBestand();
    } else {
        ini.LeesIniRegels(wippel::DecodeerRegels(bytes));
    }

    wippel::OpnameWeergave view;
    view.opnemen = false;
    wippel::HiScoreLijst hiscore;
    GeheugenOpslag opslag;
    wippel::Willekeur rnd(wippel::Willekeur::VasteReeks(Zaad(bytes)));
    wippel::ComputerSpeler spelers;
    wippel::Spel spel(view, hiscore, opslag, rnd, spelers);
    opslag.ini = &ini;
    opslag.spel = &spel;
    opslag.hiscore = &hiscore;
    if (opSchijf) {
        opslag.hiscorePad = map + "/hiscore.dat";
        wippel::InlezenHiScore(hiscore, opslag.hiscorePad, wippel::Datum{15, 12, 2026});
    }
    spel.ZetKlok([] { return wippel::Datum{15, 12, 2026}; });
    wippel::LeesOpties(ini, spel.opties, spel.Spelers);
    wippel::LeesStatistiek(ini, spel.statistiek, wippel::Datum{15, 12, 2026});
    spel.InitVars();
    spel.NieuwSpel();
    if (!wippel::SpeelSpelUit(spel) || !view.fataleFouten.empty())
        std::abort();

    const wippel::Statistiek& s = spel.statistiek;
    if (!std::isfinite(s.Gemiddelde) || !std::isfinite(s.PCGemiddelde) || s.SpellenVoltooid < 1 || s.Sessies < 1)
        std::abort();
    for (const float pauze : view.pauzes)
        if (!(pauze >= 0 && pauze < 3))
            std::abort();
    return 0;
}
