// SPDX-License-Identifier: GPL-3.0-or-later
// How a computer player chooses its card: a fixed decision tree that aims
// at taking exactly the tricks it bid, and spoils the others' bids when its
// own is lost. It reads the game and keeps its working lists to itself.
#pragma once

#include "beslissing.h"
#include "core/regels.h"

namespace wippel {

// Each step of the choice works on one Beslissing, so nothing is worked
// out twice; the forms with a state and a player make one for a single ask.
int KaartenErboven(const Positie& s, int spelerNr, int kaartNr);
int VolgendeKaartZelfdeKleur(const Positie& s, int spelerNr, int kaartNr);
// Strength score used by every ranking of cards.
float Sterkte(Beslissing& b, int kaartNr, bool metTroefBonus);
float Sterkte(const Positie& s, int spelerNr, int kaartNr, bool metTroefBonus);
int KiesKaartOpRang(Beslissing& b, const SpeelbareLijsten& lijsten, int rang, bool metTroefBonus);
int KiesKaartOpRang(const Positie& s, const SpeelbareLijsten& lijsten, int spelerNr, int rang, bool metTroefBonus);
int GooiWeg(Beslissing& b, const SpeelbareLijsten& lijsten, int rang);
int GooiWeg(const Positie& s, const SpeelbareLijsten& lijsten, int spelerNr, int rang);
int KomOpMetLageTroef(Beslissing& b, const SpeelbareLijsten& lijsten, bool hogeIsOokGoed);
int KomOpMetLageTroef(const Positie& s, const SpeelbareLijsten& lijsten, int spelerNr, bool hogeIsOokGoed);
int NuSlagenOverVoorAnderen(const Positie& s, int spelerNr);

// The hand slot of the card to play. Throws FataleFout when a check fails.
int KaartKiezenComputer(const Positie& s, const Regels& regels, int spelerNr);

} // namespace wippel
