// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as the highscore file. Reading never crashes, and
// the list written reads back to the very same file.
#include "core/hiscore.h"
#include "storage/hiscore_bestand.h"
#include "storage/bestand.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const wippel::Datum Vandaag{15, 12, 2026};

std::string Kringloop(std::string_view bytes, wippel::HiScoreLijst& lijst)
{
    wippel::LeesHiScoreRegels(lijst, wippel::DecodeerRegels(bytes), Vandaag);
    return wippel::CodeerRegels(wippel::HiScoreTekstregels(lijst));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    wippel::HiScoreLijst lijst;
    const std::string eens = Kringloop(bytes, lijst);

    // A game's totals offered to the list read from the file, from the
    // input's first bytes: the list stays 15 entries, best first.
    wippel::SpelersRij spelers{};
    for (int p = 1; p <= wippel::AantalSpelers; ++p) {
        spelers[p].Naam = wippel::StandaardNamen[p];
        spelers[p].Soort = p == 1 ? 1 : 0;
        spelers[p].Totaal = static_cast<int16_t>(size > static_cast<size_t>(p) ? data[p] * 7 - 300 : 100);
    }
    wippel::HiScoreLijst andere;
    Kringloop(eens, andere);
    andere.TestHiScore(spelers, wippel::Opties{}, Vandaag);
    for (int p = 1; p <= wippel::AantalSpelers; ++p)
        if (spelers[p].HiScorePlaats < 0 || spelers[p].HiScorePlaats > wippel::HiScoreGrootte)
            std::abort();

    wippel::HiScoreLijst terug;
    if (Kringloop(eens, terug) != eens)
        std::abort();
    return 0;
}
