// Which cards a player may play and which of them win the trick now, and
// how a computer player chooses its card: a fixed decision tree that aims
// at taking exactly the tricks it bid, and spoils the others' bids when its
// own is lost. The same rules serve the human's checks and his hint.
#pragma once

#include "core/spelstaat.h"

namespace wippel {

void BepaalSpeelbareKaarten(SpelStaat& s, int spelerNr);
void VerdeelSpeelbareKaarten(SpelStaat& s, int spelerNr);
// 2 when `nieuw` beats `beste`, else 1.
int HoogsteKaart(const Kaart& beste, const Kaart& nieuw, int troef);
bool HeeftKleur(const SpelStaat& s, int spelerNr);
bool HeeftTroef(const SpelStaat& s, int spelerNr);

int KaartenErboven(const SpelStaat& s, int spelerNr, int kaartNr);
int VolgendeKaartZelfdeKleur(const SpelStaat& s, int spelerNr, int kaartNr);
// Strength score used by every ranking of cards.
float Sterkte(const SpelStaat& s, int spelerNr, int kaartNr, bool metTroefBonus);
int KiesKaartOpRang(const SpelStaat& s, int spelerNr, int rang, bool metTroefBonus);
int GooiWeg(const SpelStaat& s, int spelerNr, int rang);
int KomOpMetLageTroef(const SpelStaat& s, int spelerNr, bool hogeIsOokGoed);
int NuSlagenOverVoorAnderen(const SpelStaat& s, int spelerNr);

// The hand slot of the card to play. Throws FataleFout when a check fails.
int KaartKiezenComputer(SpelStaat& s, int spelerNr);

} // namespace wippel
