// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of its table: everything the flow shows, plays or
// asks goes through this interface. The Qt window implements it; a headless
// implementation serves the tests and the simulator.
#pragma once

#include "kaart.h"

#include <optional>
#include <string>
#include <vector>

namespace wippel {

enum class MeldingSoort { Informatie, Waarschuwing, Fout, Vraag };

class Weergave {
public:
    virtual ~Weergave() = default;

    // Status bar: the running text, and panel 0 (game type) or 1 (tricks over).
    virtual void StatusTekst(const std::string& tekst) = 0;
    virtual void PaneelTekst(int paneel, const std::string& tekst) = 0;
    virtual void PaneelTooltip(int paneel, const std::string& tooltip) = 0;

    // Pacing. Both may handle window events; the game checks afterwards
    // whether it was replaced in the meantime.
    virtual void Wacht(float seconden) = 0;

    // Table and hands.
    virtual void NieuwSpelTafel() = 0;                 // podium away, controls reset
    virtual void TafelLeeg() = 0;                      // hands, table cards and markers of a round away
    virtual void SchikKaarten(int speler) = 0;         // lay out a fan for this round's cards
    virtual void ToonHandKaart(int speler, int slot, const Kaart& kaart) = 0;
    virtual void VerbergHandKaart(int speler, int slot) = 0;
    virtual void ToonHand(int speler) = 0;             // the human's hand after sorting or a swap
    virtual void ToonTroef(const Kaart& kaart, const std::string& tooltip) = 0;
    virtual void VerbergTroef() = 0;
    virtual void ToonOpkomen(int opkomer) = 0;         // yellow name for the round's first leader
    // The card of this hand slot flies to its place on the table in `stappen` steps.
    virtual void SpeelKaart(int speler, int slot, const Kaart& kaart, const std::string& tooltip, int stappen) = 0;
    // The player's table card flies to the winner's side and vanishes.
    virtual void HaalKaartBinnen(int speler, int winnaar, int stappen) = 0;
    virtual void ToonRondjes(int speler) = 0;
    virtual void ToonNaam(int speler) = 0;

    // Bidding and choosing.
    virtual void ToonBiedPaneel(int hoogsteBod) = 0;
    virtual void VerbergBiedPaneel() = 0;
    virtual void WijsKaartAan(int slot) = 0;           // the keyboard pointer; 0 hides it
    // Whose turn it is to bid or play and who led the trick on the table,
    // 0 for nobody. A view that does not show it leaves it.
    virtual void ToonBeurt(int /*speler*/, int /*slagOpkomer*/) {}
    virtual void Piep() = 0;

    // Scoreblock, highscore and podium.
    virtual void ToonScore() = 0;
    virtual void ToonVoorspelling(bool aan) = 0;
    virtual void ToonHiScore() = 0;
    virtual void ToonRanglijst() = 0;

    // The hostess and the sounds.
    virtual void Zeg(const std::string& gebeurtenis) = 0;
    virtual void ZegHulp(const std::string& gebeurtenis) = 0;
    virtual void AfgelopenCommentaar() = 0;
    virtual void VlindaVoorspelling(int oordeel) = 0;  // 0 fine, 1 low, 2 high
    virtual void WegPraatwolkje(bool ookPijltje) = 0;
    virtual bool WachtOpDoorgaan() const = 0;
    virtual void SpeelGeluid(const std::string& gebeurtenis) = 0;
    // The human missed his bid in this round, which is not the last: the
    // hostess may offer to find out whether it could have been made.
    virtual void BiedTerugblikAan(int /*ronde*/) {}

    // Boxes. An empty answer or cancel gives nothing.
    virtual std::optional<std::string> VraagTekst(const std::string& vraag, const std::string& titel,
                                                  const std::string& standaard) = 0;
    virtual bool VraagJaNee(const std::string& vraag, const std::string& titel) = 0;
    virtual void Melding(const std::string& tekst, const std::string& titel, MeldingSoort soort) = 0;
    // A broken rule inside a computer player: a box titled "Fatale fout"
    // (no box when the text is empty), then the end without saving.
    virtual void FataleFout(const std::string& tekst) = 0;
};

} // namespace wippel
