// SPDX-License-Identifier: GPL-3.0-or-later
// Saving at the moments the game asks for it: the settings file (statistics,
// options and names) and the highscore file. A failed write is reported to
// the player once, until a later write of that file succeeds again. Where no
// folder takes files the game plays on and nothing is written at all.
#pragma once

#include "core/opslag.h"
#include "core/opties.h"
#include "core/spelstaat.h"
#include "core/hiscore.h"
#include "storage/ini.h"

#include <functional>
#include <string>

namespace wippel {

class IniOpslag : public Opslag {
public:
    IniOpslag(IniBestand& ini, Opties& opties, Statistiek& statistiek, SpelersRij& spelers, HiScoreLijst& hiscore,
              std::string hiscorePad, IniBestand::Melding melding);

    // Statistics, options and names into the table, then the file.
    void BewaarInstellingen() override;
    void BewaarHiScore() override;
    // After clearing the statistics: only they are stored, then the file.
    void BewaarStatistiek();
    void ZetZonderOpslaan() { opslaan_ = false; }
    // A game's end goes through the journal in `map`, its game into the
    // history's queue; `naWachtrij` then takes the queue to the history.
    // The highscore and settings files must live in `map`.
    void ZetJournaal(std::string map, std::string wachtrijPad, std::function<void()> naWachtrij);
    void BewaarEinde(const SpelStaat& s, bool metHiScore, bool naNaam) override;

private:
    void Meld(bool gelukt, const std::string& pad, bool& gemeld);

    IniBestand& ini_;
    Opties& opties_;
    Statistiek& statistiek_;
    SpelersRij& spelers_;
    HiScoreLijst& hiscore_;
    std::string hiscorePad_;
    IniBestand::Melding melding_;
    bool iniGemeld_ = false;
    bool hiscoreGemeld_ = false;
    bool opslaan_ = true;
    std::string map_;
    std::string wachtrijPad_;
    std::function<void()> naWachtrij_;
    // Of the game last ended, kept for a rename.
    std::string laatsteDatum_;
    std::string laatsteSleutel_;
};

} // namespace wippel
