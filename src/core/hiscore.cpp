// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiscore.h"

namespace wippel {

// Keeps a table ranked by score and links it both ways with the current game's players: SpelerNr
// in a row and HiScorePlaats in a player. NieuwSpel clears the links, TestHiScore inserts scores
// and moves the links along, and UpdateSpelerNaam follows player 1's link to rename his row.
HiScoreLijst::HiScoreLijst()
{
    StandaardLijst(wippel::Datum::Vandaag());
}

void HiScoreLijst::StandaardLijst(const wippel::Datum& vandaag)
{
    for (int i = 1; i <= HiScoreGrootte; ++i)
        HiScore[i] = {"Wippel", MaandJaar(vandaag), static_cast<int16_t>(160 - 10 * i), false, 0};
}

void HiScoreLijst::NieuwSpel(SpelersRij& spelers)
{
    for (int i = 1; i <= HiScoreGrootte; ++i)
        HiScore[i].SpelerNr = 0;
    for (int p = 1; p <= AantalSpelers; ++p)
        spelers[p].HiScorePlaats = 0;
    iemandInHiScore_ = false;
}

void HiScoreLijst::TestHiScore(SpelersRij& spelers, const Opties& opties, const wippel::Datum& vandaag, int sterkte)
{
    for (int p = 1; p <= AantalSpelers; ++p) {
        Speler& sp = spelers[p];
        int j = 1;
        // Equal scores are passed over, so a tie lands below the older row: with 150, 140, 130, a
        // total of 140 gives j = 3.
        while (j <= HiScoreGrootte && HiScore[j].Punten >= sp.Totaal)
            ++j;
        const bool mag = (p == 1) ? magInHiScore_ : opties.ComputersInHighScore;
        if (!mag || j > HiScoreGrootte)
            continue;

        iemandInHiScore_ = true;
        // The last row drops out, so a player of this game who held it loses his place first.
        if (HiScore[HiScoreGrootte].SpelerNr > 0)
            spelers[HiScore[HiScoreGrootte].SpelerNr].HiScorePlaats = 0;
        // From the bottom up, so a row is copied down before it is overwritten.
        for (int i = HiScoreGrootte; i > j; --i) {
            HiScore[i] = HiScore[i - 1];
            if (HiScore[i].SpelerNr > 0)
                spelers[HiScore[i].SpelerNr].HiScorePlaats = static_cast<int16_t>(i);
        }
        HiScoreRegel& nieuw = HiScore[j];
        nieuw.Naam = sp.Soort == 0 ? sp.Naam + " (comp)" : sp.Naam;
        nieuw.Datum = MaandJaar(vandaag);
        nieuw.Punten = sp.Totaal;
        nieuw.SpelerNr = static_cast<int16_t>(p);
        nieuw.NR = !opties.Rondmaken;
        nieuw.Sterk = sterkte > 0;
        nieuw.Expert = sterkte >= 2;
        sp.HiScorePlaats = static_cast<int16_t>(j);
    }
}

void HiScoreLijst::UpdateSpelerNaam(const SpelersRij& spelers)
{
    const int plaats = spelers[1].HiScorePlaats;
    if (plaats > 0 && plaats <= HiScoreGrootte)
        HiScore[plaats].Naam = spelers[1].Naam;
}

} // namespace wippel
