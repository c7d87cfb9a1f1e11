// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of the world around it, by role: the table shows the
// cards and the score, the hostess comments, the sound plays, and the
// interruptions (pauses, card moves, questions) may run the event loop.
// Every call has an empty default, so a view implements only its role and
// a headless game needs no view at all.
#pragma once

#include "gebeurtenis.h"
#include "kaart.h"

#include <optional>
#include <string>
#include <string_view>

namespace wippel {

enum class MeldingSoort { Informatie, Waarschuwing, Fout, Vraag };

// The playing area: hands, table cards, markers, the bid panel, the
// scoreblock and the status bar.
class TafelWeergave {
public:
    virtual ~TafelWeergave() = default;

    // Whether this table shows texts at all; the game builds none for a
    // table that does not.
    virtual bool ToontTeksten() const { return false; }

    // Status bar: the running text, and panel 0 (game type) or 1 (tricks over).
    virtual void StatusTekst(const std::string& /*tekst*/) {}
    virtual void PaneelTekst(int /*paneel*/, const std::string& /*tekst*/) {}
    virtual void PaneelTooltip(int /*paneel*/, const std::string& /*tooltip*/) {}

    virtual void NieuwSpelTafel() {}                        // podium away, controls reset
    virtual void TafelLeeg() {}                             // hands, table cards and markers of a round away
    virtual void SchikKaarten(int /*speler*/) {}            // lay out a fan for this round's cards
    virtual void ToonHandKaart(int /*speler*/, int /*slot*/, const Kaart& /*kaart*/) {}
    virtual void ToonHand(int /*speler*/) {}                // the human's hand after sorting or a swap
    // A card of the trick in play, put in its place on the table at once.
    virtual void ToonTafelKaart(int /*speler*/, const Kaart& /*kaart*/) {}
    virtual void ToonTroef(const Kaart& /*kaart*/, const std::string& /*tooltip*/) {}
    virtual void VerbergTroef() {}
    virtual void ToonOpkomen(int /*opkomer*/) {}            // yellow name for the round's first leader
    virtual void ToonRondjes(int /*speler*/) {}
    virtual void ToonNaam(int /*speler*/) {}

    virtual void ToonBiedPaneel(int /*hoogsteBod*/) {}
    virtual void VerbergBiedPaneel() {}
    virtual void WijsKaartAan(int /*slot*/) {}              // the keyboard pointer; 0 hides it
    // Whose turn it is to bid or play and who led the trick on the table,
    // 0 for nobody.
    virtual void ToonBeurt(int /*speler*/, int /*slagOpkomer*/) {}
    virtual void Piep() {}

    virtual void ToonScore() {}
    virtual void ToonVoorspelling(bool /*aan*/) {}
    virtual void ToonHiScore() {}
    virtual void ToonRanglijst() {}
};

// Vlinda: her remarks, the guided help and the wait for "Doorgaan".
class GastvrouwWeergave {
public:
    virtual ~GastvrouwWeergave() = default;

    virtual void Zeg(Gebeurtenis /*gebeurtenis*/) {}
    // May wait for "Doorgaan" in a nested event loop.
    virtual void ZegHulp(HulpMoment /*moment*/) {}
    virtual void AfgelopenCommentaar() {}
    virtual void VlindaVoorspelling(int /*oordeel*/) {}     // 0 fine, 1 low, 2 high
    // The game hides the bubble itself when the human bids or plays.
    virtual void VerbergPraatwolkje(bool /*ookPijltje*/) {}
    virtual bool WachtOpDoorgaan() const { return false; }
    // The human missed his bid in this round, which is not the last: the
    // hostess may offer to find out whether it could have been made.
    virtual void BiedTerugblikAan(int /*ronde*/) {}
    // A new game began: a wait of the old one ends.
    virtual void NieuwSpel() {}
};

class GeluidWeergave {
public:
    virtual ~GeluidWeergave() = default;
    virtual void SpeelGeluid(std::string_view /*gebeurtenis*/) {}
};

// Everything that may handle window events before it returns. The game
// checks after each call whether it was replaced in the meantime.
class OnderbrekingWeergave {
public:
    virtual ~OnderbrekingWeergave() = default;

    virtual void Wacht(float /*seconden*/) {}
    // The card of this hand slot flies to its place on the table in `stappen` steps.
    virtual void SpeelKaart(int /*speler*/, int /*slot*/, const Kaart& /*kaart*/, const std::string& /*tooltip*/,
                            int /*stappen*/)
    {
    }
    // The player's table card flies to the winner's side and vanishes.
    virtual void HaalKaartBinnen(int /*speler*/, int /*winnaar*/, int /*stappen*/) {}

    // Boxes. An empty answer or cancel gives nothing; nobody says yes.
    virtual std::optional<std::string> VraagTekst(const std::string& /*vraag*/, const std::string& /*titel*/,
                                                  const std::string& /*standaard*/)
    {
        return std::nullopt;
    }
    virtual bool VraagJaNee(const std::string& /*vraag*/, const std::string& /*titel*/) { return false; }
    virtual void Melding(const std::string& /*tekst*/, const std::string& /*titel*/, MeldingSoort /*soort*/) {}
    // A broken rule inside a computer player: a box titled "Fatale fout"
    // (no box when the text is empty), then the end without saving.
    virtual void FataleFout(const std::string& /*tekst*/) {}
};

// All four roles in one object: a recording view for tests.
class Weergave : public TafelWeergave,
                 public GastvrouwWeergave,
                 public GeluidWeergave,
                 public OnderbrekingWeergave {
};

// The roles a game talks to; each may be a different object.
struct Weergaven {
    TafelWeergave* tafel = nullptr;
    GastvrouwWeergave* gastvrouw = nullptr;
    GeluidWeergave* geluid = nullptr;
    OnderbrekingWeergave* onderbreking = nullptr;

    static Weergaven Alle(Weergave& w) { return {&w, &w, &w, &w}; }
};

} // namespace wippel
