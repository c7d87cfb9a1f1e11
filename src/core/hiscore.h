// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the 15 best game totals: entering a finished game's totals,
// and the links between the list and the players of the game just finished.
// The file that keeps it between runs is storage/hiscore_bestand.h.
#pragma once

#include "datum.h"
#include "opties.h"
#include "spelstaat.h"

#include <array>
#include <cstdint>
#include <string>

namespace wippel {

inline constexpr int HiScoreGrootte = 15;
// What the mark of a game against strong computer players means.
inline constexpr const char* SterkUitleg = "tegen sterke computerspelers";
inline constexpr const char* ExpertUitleg = "tegen expertcomputerspelers";

struct HiScoreRegel {
    std::string Naam;
    std::string Datum; // "mm-yy"
    int16_t Punten = 0;
    bool NR = false;   // played without rondmaken
    int16_t SpelerNr = 0; // in memory only: the player of the game just finished
    bool Sterk = false; // against strong computer players; kept beside the file
    bool Expert = false; // and of those, against expert ones

    // The letter of the strongest level met, and what it means.
    const char* SterkteLetter() const { return Expert ? "E" : "S"; }
    const char* SterkteUitleg() const { return Expert ? ExpertUitleg : SterkUitleg; }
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
    // `sterkte`: the strongest level of computer player met in the game.
    void TestHiScore(SpelersRij& spelers, const Opties& opties, const wippel::Datum& vandaag, int sterkte = 0);
    void UpdateSpelerNaam(const SpelersRij& spelers);

    // What reading the file found. A file that is there but could not be
    // read is never written over; one larger than any highscore file was
    // not read at all.
    bool BestandOnleesbaar() const { return bestandOnleesbaar_; }
    bool BestandTeGroot() const { return bestandTeGroot_; }
    void ZetBestandGelezen(bool onleesbaar, bool teGroot)
    {
        bestandOnleesbaar_ = onleesbaar || teGroot;
        bestandTeGroot_ = teGroot;
    }

private:
    bool iemandInHiScore_ = false;
    bool magInHiScore_ = true;
    bool bestandOnleesbaar_ = false;
    bool bestandTeGroot_ = false;
};

} // namespace wippel
