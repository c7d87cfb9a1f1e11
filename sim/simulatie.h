// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games headless, one after another on one table: seats 2..4 are the
// computer players and seat 1 plays through the human's own path with the
// hint's bid and card; any seat may be a strong computer player. One random sequence runs through all the games of a
// run, so game i depends only on the seed and i.
#pragma once

#include "core/opslag.h"
#include "core/spel.h"
#include "core/verslag.h"
#include "core/willekeur.h"
#include "players/computerspelers.h"
#include "players/expertspeler.h"
#include "players/niveau.h"
#include "core/hiscore.h"
#include "stilleweergave.h"

#include <cstdint>
#include <array>
#include <string>
#include <vector>

namespace wippel {

// Each seat played by the computer player of its level; the searching
// levels' decisions are timed.
class Zitplaatsen : public Stoel {
public:
    Zitplaatsen(uint64_t zaad, const Niveaus& niveau, int monsters, const ExpertOnderdelen& expert = {});

    Bod Bied(const Positie& s, const Regels& regels, int speler) override;
    int KiesKaart(const Positie& s, const Regels& regels, int speler) override;

    Niveau NiveauVan(int speler) const { return niveau_[speler]; }
    // Seconds of every decision of a level, in the order they were made.
    const std::vector<double>& Denktijden(Niveau n) const { return denktijden_[static_cast<int>(n)]; }

private:
    Niveaus niveau_;
    Computerspelers spelers_;
    std::array<std::vector<double>, NiveauNamen.size()> denktijden_;
};

class Simulatie {
public:
    Simulatie(uint64_t zaad, const Opties& opties, const Niveaus& niveau = {}, int monsters = 128,
              const ExpertOnderdelen& expert = {});

    // Plays one whole game and tells `verslag` of it. False when the game
    // stopped before its end; Fout() then says why.
    bool SpeelSpel(Verslag* verslag);
    const std::string& Fout() const { return fout_; }

    const Spel& spel() const { return spel_; }
    const Zitplaatsen& zitplaatsen() const { return spelers_; }

private:
    StilleWeergave view_;
    HiScoreLijst score_;
    GeenOpslag opslag_;
    Willekeur rnd_;
    Zitplaatsen spelers_;
    Spel spel_;
    std::string fout_;
};

// Tells two listeners of everything, the first before the second; either
// may be absent.
class VerslagPaar : public Verslag {
public:
    VerslagPaar(Verslag* eerste, Verslag* tweede) : eerste_(eerste), tweede_(tweede) {}

    void RondeBegint(const SpelStaat& s) override;
    void Bod(const SpelStaat& s, int speler, int bod) override;
    void KaartGespeeld(const SpelStaat& s, int speler, int slot) override;
    void SlagGewonnen(const SpelStaat& s, int winnaar) override;
    void RondeGescoord(const SpelStaat& s) override;
    void SpelAfgelopen(const SpelStaat& s) override;

private:
    Verslag* eerste_;
    Verslag* tweede_;
};

} // namespace wippel
