// SPDX-License-Identifier: GPL-3.0-or-later
#include "gespeeldspel.h"

#include "spel.h"

#include <algorithm>

namespace wippel {

// Copies a game out of the live state into a record, and back into a state for showing its sheet.
// The way out takes the rules, the players and the scored rounds; the way back writes the same
// fields and marks every restored round as scored. A third function sums the recorded points round
// by round. Both directions must agree on how a struck-through round is kept.
GespeeldSpel NeemSpelOp(const SpelStaat& s, const std::string& datum)
{
    GespeeldSpel g;
    g.datum = datum;
    g.spelType = BepaalSpelType(s.opties).tekst;
    g.rondmaken = s.opties.Rondmaken;
    g.introevenVerplicht = s.opties.IntroevenVerplicht;
    g.puntenPerSlag = s.opties.PuntenPerSlag;
    g.strafpuntenPerSlag = s.opties.StrafpuntenPerSlag;
    g.foutVoorspeldNulPunten = s.opties.FoutVoorspeldNulPunten;
    g.negatieveScores = s.opties.NegatieveScores;
    g.sterkte = s.SpelSterkte;
    for (int p = 1; p <= AantalSpelers; ++p) {
        const Speler& sp = s.Spelers[p];
        g.namen[p] = sp.Naam;
        g.soort[p] = sp.Soort;
        g.totaal[p] = sp.Totaal;
        g.rang[p] = sp.Rang;
    }
    // A round still being played lies beyond GescoordeRondes and is left out.
    for (int r = 1; r <= s.GescoordeRondes && r <= MaxRondes; ++r) {
        GespeeldeRonde ronde;
        ronde.kaarten = s.KaartenPerRonde[r];
        ronde.troef = s.RondeTroef[r];
        for (int p = 1; p <= AantalSpelers; ++p) {
            const Speler& sp = s.Spelers[p];
            ronde.bod[p] = sp.Bod[r];
            ronde.slagen[p] = sp.Gehaald[r];
            ronde.doorgestreept[p] = sp.Doorgestreept[r];
            // A failed bid scored nought shows the bid, struck through.
            ronde.punten[p] = sp.Doorgestreept[r] ? 0 : sp.Score[r];
        }
        g.rondes.push_back(ronde);
    }
    return g;
}

void ZetInStaat(const GespeeldSpel& spel, SpelStaat& s)
{
    // Runs first, so that the recorded deals written below replace whatever it fills in for those
    // rounds.
    VulKaartenPerRonde(s);
    // A record with more than MaxRondes rounds is cut off here, which keeps the per-round arrays
    // within bounds.
    const int aantal = std::min<int>(static_cast<int>(spel.rondes.size()), MaxRondes);
    s.opties.Rondmaken = spel.rondmaken;
    s.SpelSterkte = static_cast<int16_t>(spel.sterkte);
    s.opties.IntroevenVerplicht = spel.introevenVerplicht;
    s.opties.PuntenPerSlag = static_cast<int16_t>(spel.puntenPerSlag);
    s.opties.StrafpuntenPerSlag = static_cast<int16_t>(spel.strafpuntenPerSlag);
    s.opties.FoutVoorspeldNulPunten = spel.foutVoorspeldNulPunten;
    s.opties.NegatieveScores = spel.negatieveScores;
    s.opties.Optellen = true;
    s.RondeNr = static_cast<int16_t>(aantal);
    s.GescoordeRondes = static_cast<int16_t>(aantal);
    s.TroefKaart = GeenKaart;
    for (int p = 1; p <= AantalSpelers; ++p) {
        Speler& sp = s.Spelers[p];
        sp.Naam = spel.namen[p];
        sp.Soort = spel.soort[p];
        sp.Totaal = static_cast<int16_t>(spel.totaal[p]);
        sp.Rang = static_cast<int16_t>(spel.rang[p]);
        sp.KaartenInHand = 0;
        // A bid of 0 is a real bid, so "no bid" has to be −1.
        sp.Voorspelling = -1;
    }
    for (int r = 1; r <= aantal; ++r) {
        const GespeeldeRonde& ronde = spel.rondes[r - 1];
        s.KaartenPerRonde[r] = static_cast<int16_t>(ronde.kaarten);
        s.RondeTroef[r] = ronde.troef;
        for (int p = 1; p <= AantalSpelers; ++p) {
            Speler& sp = s.Spelers[p];
            sp.Bod[r] = static_cast<int16_t>(ronde.bod[p]);
            sp.Gehaald[r] = static_cast<int16_t>(ronde.slagen[p]);
            sp.Doorgestreept[r] = ronde.doorgestreept[p];
            // Undoes the conversion in NeemSpelOp: a failed bid of 3 is recorded with 0 points and
            // returns as Score 3, struck through.
            sp.Score[r] = static_cast<int16_t>(ronde.doorgestreept[p] ? ronde.bod[p] : ronde.punten[p]);
        }
    }
}

std::vector<Stand> LopendeTotalen(const GespeeldSpel& spel)
{
    std::vector<Stand> standen;
    Stand stand{};
    // The sum is carried on from round to round: points of 11, 0 and 12 give 11, 11 and 23. A game
    // without rounds gives an empty list.
    for (const GespeeldeRonde& ronde : spel.rondes) {
        for (int p = 1; p <= AantalSpelers; ++p)
            stand[p] += ronde.punten[p];
        standen.push_back(stand);
    }
    return standen;
}

} // namespace wippel
