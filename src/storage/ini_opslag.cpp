// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini_opslag.h"

#include "bewaardspel.h"

#include "bestand.h"
#include "eindejournaal.h"
#include "hiscore_bestand.h"
#include "storage/records.h"

#include "core/datum.h"
#include "core/gespeeldspel.h"

#include <cstdio>
#include <filesystem>

namespace wippel {

// Writes settings, statistics and highscores to disk when the game asks for it. It holds
// references to the game's live objects, which must outlive it, and reads their state at the
// moment of each save. Once ZetJournaal has given a folder, a game's end goes out as one journal
// covering all its files; before that the base class handles it. Each result passes through Meld,
// which keeps one flag for the settings file and one for the highscore file.
IniOpslag::IniOpslag(IniBestand& ini, Opties& opties, Statistiek& statistiek, SpelersRij& spelers,
                     HiScoreLijst& hiscore, std::string hiscorePad, IniBestand::Melding melding)
    : ini_(ini), opties_(opties), statistiek_(statistiek), spelers_(spelers), hiscore_(hiscore),
      hiscorePad_(std::move(hiscorePad)), melding_(std::move(melding))
{
}

void IniOpslag::BewaarInstellingen()
{
    if (!opslaan_)
        return;
    // These two calls only fill the table in memory, so they must come before SchrijfIniBestand,
    // which writes that table.
    SchrijfStatistiek(ini_, statistiek_);
    SchrijfOpties(ini_, opties_, spelers_);
    Meld(ini_.SchrijfIniBestand(), ini_.Pad(), iniGemeld_);
}

void IniOpslag::BewaarStatistiek()
{
    if (!opslaan_)
        return;
    SchrijfStatistiek(ini_, statistiek_);
    Meld(ini_.SchrijfIniBestand(), ini_.Pad(), iniGemeld_);
}

void IniOpslag::BewaarHiScore()
{
    if (!opslaan_)
        return;
    Meld(OpslaanHiScore(hiscore_, hiscorePad_), hiscorePad_, hiscoreGemeld_);
}

namespace {

std::string Nu()
{
    const Tijdstip t = Tijdstip::Nu();
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%04d-%02d-%02d %02d:%02d:%02d", t.datum.jaar, t.datum.maand, t.datum.dag, t.uur,
                  t.minuut, t.seconde);
    return tekst;
}

std::string Naam(const std::string& pad)
{
    // The journal names its files without their folder; map_ is passed beside it.
    return std::filesystem::path(pad).filename().string();
}

} // namespace

void IniOpslag::ZetJournaal(std::string map, std::string wachtrijPad, std::function<void()> naWachtrij)
{
    map_ = std::move(map);
    wachtrijPad_ = std::move(wachtrijPad);
    naWachtrij_ = std::move(naWachtrij);
}

void IniOpslag::BewaarEinde(const SpelStaat& s, bool metHiScore, bool naNaam)
{
    if (map_.empty()) {
        Opslag::BewaarEinde(s, metHiScore, naNaam);
        return;
    }
    if (!opslaan_)
        return;
    // A save after a rename keeps the date and key of the first save, so both stand for the same
    // game. Without an earlier key a new one is made even then.
    if (!naNaam || laatsteSleutel_.empty()) {
        laatsteDatum_ = Nu();
        laatsteSleutel_ = NieuweSleutel();
    }

    EindeJournaal journaal;
    const bool hiscore = metHiScore && !hiscore_.BestandOnleesbaar();
    if (hiscore) {
        journaal.bestanden.push_back({Naam(hiscorePad_), CodeerRegels(HiScoreTekstregels(hiscore_))});
        const std::vector<std::string> sterk = SterkeTekstregels(hiscore_);
        // Without marks the entry carries no contents, just like the unfinished game below.
        journaal.bestanden.push_back({Naam(SterkPad(hiscorePad_)),
                                      sterk.empty() ? std::nullopt : std::optional(CodeerRegels(sterk))});
    }
    const bool ini = ini_.Schrijfbaar();
    if (ini) {
        SchrijfStatistiek(ini_, statistiek_);
        SchrijfOpties(ini_, opties_, spelers_);
        journaal.bestanden.push_back({Naam(ini_.Pad()), CodeerRegels(ini_.Tekstregels())});
    }
    // Must be taken before the next push_back. With highscores the settings are at index 2, after
    // the list and its marks; without them at 0. When the settings were not added the number means
    // nothing, and the test of ini below keeps it from being used.
    const size_t iniPlaats = journaal.bestanden.size() - 1;
    // The game is over: the unfinished one kept on disk goes with its end.
    journaal.bestanden.push_back({BewaardSpelNaam, std::nullopt});
    journaal.spel = WachtendSpel{laatsteSleutel_, NeemSpelOp(s, laatsteDatum_)};

    std::vector<bool> geschreven;
    VoerJournaalUit(map_, journaal, wachtrijPad_, &geschreven);
    // Index 0 is the highscore list itself; the result for its marks, at index 1, is not reported.
    // A list that could not be read counts as a failure only when this game's end had to save it.
    if (hiscore)
        Meld(geschreven[0], hiscorePad_, hiscoreGemeld_);
    else if (metHiScore)
        Meld(false, hiscorePad_, hiscoreGemeld_);
    Meld(ini && geschreven[iniPlaats], ini_.Pad(), iniGemeld_);
    if (naWachtrij_)
        naWachtrij_();
}

void IniOpslag::Meld(bool gelukt, const std::string& pad, bool& gemeld)
{
    // One message is enough: a folder that refuses the file at the end of
    // one game will refuse it at the end of the next.
    if (!gelukt && !gemeld && melding_)
        melding_("Het bestand " + pad + " kon niet worden opgeslagen.", "Fout");
    // Success clears the flag: two failures, a success and another failure give two messages.
    gemeld = !gelukt;
}

} // namespace wippel
