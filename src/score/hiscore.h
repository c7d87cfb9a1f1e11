// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the 15 best game totals: entering a finished game's totals,
// the links between the list and the players of the game just finished,
// and the file "hiscore.dat" that keeps the list between runs.
#pragma once

#include "core/datum.h"
#include "core/opties.h"
#include "core/spelstaat.h"

#include <array>
#include <cstdint>
#include <string>

namespace wippel {

inline constexpr int HiScoreGrootte = 15;
// What the mark of a game against strong computer players means.
inline constexpr const char* SterkUitleg = "tegen sterke computerspelers";

struct HiScoreRegel {
    std::string Naam;
    std::string Datum; // "mm-yy"
    int16_t Punten = 0;
    bool NR = false;   // played without rondmaken
    int16_t SpelerNr = 0; // in memory only: the player of the game just finished
    bool Sterk = false; // against strong computer players; kept beside the file
};

class HiScoreLijst {
public:
    HiScoreLijst();

    std::array<HiScoreRegel, HiScoreGrootte + 1> HiScore; // 1..15

    bool IemandInHiScore() const { return iemandInHiScore_; }
    bool MagInHiScore() const { return magInHiScore_; }
    void ZetMagInHiScore(bool mag) { magInHiScore_ = mag; }

    // The default list: "Wippel", this month, 150 down to 10 points.
    void StandaardLijst(const wippel::Datum& vandaag);

    // Forgets the links of the last game.
    void NieuwSpel(SpelersRij& spelers);
    // Enters the totals of the game just finished, seat by seat.
    void TestHiScore(SpelersRij& spelers, const Opties& opties, const wippel::Datum& vandaag, bool sterk = false);
    void UpdateSpelerNaam(const SpelersRij& spelers);

    // The file. Reading never fails: what cannot be read takes the default
    // entry. Writing is atomic and returns false when it failed. Which
    // entries were made against strong computer players is kept in a file
    // beside it (SterkPad), so the file itself stays as it always was.
    void InlezenHiScore(const std::string& pad, const wippel::Datum& vandaag);
    bool OpslaanHiScore(const std::string& pad) const;
    static std::string SterkPad(const std::string& pad);
    // Deletes the file and reloads: the default list.
    bool HighscoreWissen(const std::string& pad, const wippel::Datum& vandaag);
    // The file was larger than any highscore file and was not read.
    bool BestandTeGroot() const { return bestandTeGroot_; }

private:
    bool iemandInHiScore_ = false;
    bool magInHiScore_ = true;
    // The file is there but could not be read: it is never written over.
    bool bestandOnleesbaar_ = false;
    bool bestandTeGroot_ = false;
};

} // namespace wippel
