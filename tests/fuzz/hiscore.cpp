// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as the highscore file. Reading never crashes, and
// the list written reads back to the very same file. One input in ten goes
// through real files: the list and its side file of marks on disk, behind a
// link, too large, or beside the leftover of a killed save; what the disk
// gives back is what memory gives.
#include "core/hiscore.h"
#include "echtbestand.h"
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

// The list read from `bytes` as the file and its second half as the marks.
void OpSchijf(std::string_view bytes, const std::string& inMemorie)
{
    using namespace wippel::fuzz;
    const Schijf s = SchijfVoor(bytes);
    const std::string pad = RunMappen().thuis + "/hiscore.dat";
    const std::string buiten = LegNeer(pad, bytes, s);
    const std::string buitenVoor = buiten.empty() ? std::string() : LeesRauw(buiten);
    SchrijfRauw(wippel::SterkPad(pad), bytes.substr(bytes.size() / 2));

    wippel::HiScoreLijst gelezen;
    wippel::InlezenHiScore(gelezen, pad, Vandaag);
    wippel::HiScoreLijst standaard;
    standaard.StandaardLijst(Vandaag);
    const std::string vanSchijf = wippel::CodeerRegels(wippel::HiScoreTekstregels(gelezen));
    // Too large or not there: the list everybody starts with.
    const bool leeg = s.teGroot || s.losseLink;
    if (vanSchijf != (leeg ? wippel::CodeerRegels(wippel::HiScoreTekstregels(standaard)) : inMemorie))
        std::abort();

    // A file too large to read may hold what matters: never written over.
    if (s.teGroot) {
        if (wippel::OpslaanHiScore(gelezen, pad) || LeesRauw(pad).size() <= wippel::GrootsteBestand)
            std::abort();
        return;
    }
    if (!wippel::OpslaanHiScore(gelezen, pad))
        std::abort();
    wippel::HiScoreLijst terug;
    wippel::InlezenHiScore(terug, pad, Vandaag);
    if (wippel::HiScoreTekstregels(terug) != wippel::HiScoreTekstregels(gelezen)
        || wippel::SterkeTekstregels(terug) != wippel::SterkeTekstregels(gelezen))
        std::abort();
    ControleerNaSchrijven(pad, s, buiten, buitenVoor);

    // Wiping leaves neither the list nor its marks.
    wippel::HiScoreLijst gewist;
    if (!wippel::HighscoreWissen(gewist, pad, Vandaag) || wippel::BestandBestaat(wippel::SterkPad(pad))
        || wippel::HiScoreTekstregels(gewist) != wippel::HiScoreTekstregels(standaard))
        std::abort();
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
    if (wippel::fuzz::OpSchijf(bytes))
        OpSchijf(bytes, eens);
    return 0;
}
