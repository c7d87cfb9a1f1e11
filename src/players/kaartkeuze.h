// SPDX-License-Identifier: GPL-3.0-or-later
// How a computer player chooses its card: a fixed decision tree that aims
// at taking exactly the tricks it bid, and spoils the others' bids when its
// own is lost. It reads the game and keeps its working lists to itself.
#pragma once

#include "beslissing.h"
#include "core/regels.h"

namespace wippel {

// Each step of the choice works on one Beslissing, so nothing is worked
// out twice.
// Strength score used by every ranking of cards.
float Sterkte(Beslissing& b, int kaartNr, bool metTroefBonus);
// The next card of the hand after slot `kaartNr`: its slot when it has the
// same suit, -1 when another, 0 when there is none.
int VolgendeKaartZelfdeKleur(Beslissing& b, int kaartNr);
int KiesKaartOpRang(Beslissing& b, const SpeelbareLijsten& lijsten, int rang, bool metTroefBonus);
int GooiWeg(Beslissing& b, const SpeelbareLijsten& lijsten, int rang);
int KomOpMetLageTroef(Beslissing& b, const SpeelbareLijsten& lijsten, bool hogeIsOokGoed);
int NuSlagenOverVoorAnderen(const Positie& s, int spelerNr);

// The hand slot of the card to play. Throws FataleFout when a check fails.
int KaartKiezenComputer(const Positie& s, const Regels& regels, int spelerNr);

} // namespace wippel
