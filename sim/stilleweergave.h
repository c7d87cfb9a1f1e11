// SPDX-License-Identifier: GPL-3.0-or-later
// A table that shows nothing and keeps nothing: the simulator plays
// millions of cards, and the recording table still builds its log lines
// even when it is told not to keep them. Only a fatal error is kept, so the
// run can say why a game stopped.
#pragma once

#include "core/weergave.h"

#include <string>

namespace wippel {

class StilleWeergave : public Weergave {
public:
    // The text of the last fatal error; empty when there was none.
    std::string fataleFout;
    bool fataal = false;

    void StatusTekst(const std::string&) override {}
    void PaneelTekst(int, const std::string&) override {}
    void PaneelTooltip(int, const std::string&) override {}
    void Wacht(float) override {}
    void NieuwSpelTafel() override {}
    void TafelLeeg() override {}
    void SchikKaarten(int) override {}
    void ToonHandKaart(int, int, const Kaart&) override {}
    void VerbergHandKaart(int, int) override {}
    void ToonHand(int) override {}
    void ToonTroef(const Kaart&, const std::string&) override {}
    void VerbergTroef() override {}
    void ToonOpkomen(int) override {}
    void SpeelKaart(int, int, const Kaart&, const std::string&, int) override {}
    void HaalKaartBinnen(int, int, int) override {}
    void ToonRondjes(int) override {}
    void ToonNaam(int) override {}
    void ToonBiedPaneel(int) override {}
    void VerbergBiedPaneel() override {}
    void WijsKaartAan(int) override {}
    void Piep() override {}
    void ToonScore() override {}
    void ToonVoorspelling(bool) override {}
    void ToonHiScore() override {}
    void ToonRanglijst() override {}
    void Zeg(const std::string&) override {}
    void ZegHulp(const std::string&) override {}
    void AfgelopenCommentaar() override {}
    void VlindaVoorspelling(int) override {}
    void WegPraatwolkje(bool) override {}
    bool WachtOpDoorgaan() const override { return false; }
    void SpeelGeluid(const std::string&) override {}
    // Nobody types a name for the highscore and nobody says yes.
    std::optional<std::string> VraagTekst(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    bool VraagJaNee(const std::string&, const std::string&) override { return false; }
    void Melding(const std::string&, const std::string&, MeldingSoort) override {}
    void FataleFout(const std::string& tekst) override
    {
        fataal = true;
        fataleFout = tekst;
    }
};

} // namespace wippel
