// SPDX-License-Identifier: GPL-3.0-or-later
// The running game as a whole: start-up in its fixed order (files, the
// highscore, the game state, the table, the window, the first game) and
// the end, which saves the statistics and options and stops the process.
#pragma once

#include "core/datum.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "denkendestoel.h"
#include "core/hiscore.h"
#include "storage/ini.h"
#include "storage/ini_opslag.h"
#include "sound/geluidsysteem.h"
#include "storage/bewaardspel.h"
#include "storage/geschiedenis.h"
#include "storage/paden.h"

#include <functional>
#include <memory>

class QTimer;

namespace wippel {

class frmMain;

class Toepassing {
public:
    // `plaatsen`: where the settings, the highscore and the card backs live.
    explicit Toepassing(Bestandsplaatsen plaatsen);
    ~Toepassing();

    // Everything up to and including the first game. `schermBreedte` in
    // pixels decides between the normal window and a maximised one.
    void Main(int schermBreedte);
    // Saves and ends; `stop` ends the process (tests pass their own).
    void Einde();
    void ZetStop(std::function<void()> stop) { stop_ = std::move(stop); }

    Spel& spel() { return *spel_; }
    frmMain& venster() { return *venster_; }
    bool heeftVenster() const { return venster_ != nullptr; }
    HiScoreLijst& hiscore() { return hiscore_; }
    IniBestand& ini() { return ini_; }
    const Bestandsplaatsen& plaatsen() const { return plaatsen_; }

private:
    // The games waiting in the queue go into the history when it is free.
    void HistorieBijwerken();
    Computerspelers::NiveauKeuze NiveauKeuze();
    // The unfinished game kept after every bid and card, and taken up at
    // the next start when the player wants to; false: a new game begins.
    void BewaarSpel();
    bool HervatBewaardSpel(const GelezenBewaardSpel& bewaard);

    Bestandsplaatsen plaatsen_;
    Tijdstip sessieStart_;
    Willekeur rnd_;
    IniBestand ini_;
    HiScoreLijst hiscore_;
    uint64_t spelersZaad_;
    Computerspelers spelers_;
    // The window refers to all the others, so it is destroyed first.
    std::unique_ptr<Spel> spel_;
    std::unique_ptr<IniOpslag> opslag_;
    std::unique_ptr<Geluidsysteem> geluid_;
    std::unique_ptr<Geschiedenis> geschiedenis_;
    std::unique_ptr<frmMain> venster_;
    std::function<void()> stop_;
    QTimer* wachtrijKlok_ = nullptr; // owned by the window
    std::string bewaardPad_;
};

} // namespace wippel
