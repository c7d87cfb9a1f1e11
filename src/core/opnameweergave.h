// SPDX-License-Identifier: GPL-3.0-or-later
// A view of every role without a screen: it records what the game showed
// and asked, makes every pause instant, and answers questions from a queue.
// Tests and the benchmarks play whole games through it.
#pragma once

#include "weergave.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace wippel {

class OpnameWeergave : public Weergave {
public:
    // Keep a log of every call; off for speed in the simulator.
    bool opnemen = true;
    std::vector<std::string> log;

    std::string status;
    std::string paneel[2];
    std::string paneelTooltip[2];
    std::vector<std::string> geluiden;
    std::vector<std::string> opmerkingen; // Zeg
    std::vector<std::string> hulp;        // ZegHulp
    std::vector<int> terugblikAanbod;     // BiedTerugblikAan, not in the log
    std::vector<std::string> fataleFouten;
    std::vector<float> pauzes;
    int piepjes = 0;
    int aangewezen = 0;
    int vlindaOordeel = -1;
    bool biedPaneel = false;
    int ranglijsten = 0;
    int hiScoreGetoond = 0;
    bool wachtOpDoorgaan = false;

    std::deque<bool> jaNeeAntwoorden;              // empty: "Nee"
    std::deque<std::optional<std::string>> tekstAntwoorden; // empty: cancel
    std::vector<std::string> vragen;

    // Runs inside a pause, as a window event would.
    std::function<void()> tijdensWacht;

    void Wis();

    bool ToontTeksten() const override { return opnemen; }
    void StatusTekst(const std::string& tekst) override;
    void PaneelTekst(int p, const std::string& tekst) override;
    void PaneelTooltip(int p, const std::string& tooltip) override;
    void Wacht(float seconden) override;
    void NieuwSpelTafel() override { Noteer([&] { return std::string("NieuwSpelTafel"); }); }
    void TafelLeeg() override { Noteer([&] { return std::string("TafelLeeg"); }); }
    void ToonTroef(const Kaart&, const std::string& tooltip) override { Noteer([&] { return std::string("ToonTroef " + tooltip); }); }
    void VerbergTroef() override { Noteer([&] { return std::string("VerbergTroef"); }); }
    void ToonOpkomen(int opkomer) override { Noteer([&] { return std::string("ToonOpkomen " + std::to_string(opkomer)); }); }
    void SpeelKaart(int speler, int slot, const Kaart& kaart, const std::string&, int stappen) override;
    void HaalKaartBinnen(int speler, int winnaar, int) override;
    void ToonNaam(int speler) override { Noteer([&] { return std::string("ToonNaam " + std::to_string(speler)); }); }
    void ToonBiedPaneel(int) override { biedPaneel = true; }
    void VerbergBiedPaneel() override { biedPaneel = false; }
    void WijsKaartAan(int slot) override { aangewezen = slot; }
    void Piep() override { ++piepjes; }
    void ToonHiScore() override { ++hiScoreGetoond; }
    void ToonRanglijst() override { ++ranglijsten; }
    void Zeg(Gebeurtenis gebeurtenis) override;
    void ZegHulp(HulpMoment moment) override;
    void AfgelopenCommentaar() override { Noteer([&] { return std::string("AfgelopenCommentaar"); }); }
    void VlindaVoorspelling(int oordeel) override { vlindaOordeel = oordeel; }
    bool WachtOpDoorgaan() const override { return wachtOpDoorgaan; }
    void SpeelGeluid(std::string_view gebeurtenis) override;
    void BiedTerugblikAan(int ronde) override
    {
        if (opnemen)
            terugblikAanbod.push_back(ronde);
    }
    std::optional<std::string> VraagTekst(const std::string& vraag, const std::string& titel,
                                          const std::string& standaard) override;
    bool VraagJaNee(const std::string& vraag, const std::string& titel) override;
    void Melding(const std::string& tekst, const std::string& titel, MeldingSoort soort) override;
    void FataleFout(const std::string& tekst) override;

private:
    // The line is only made when it is kept: the simulator plays without.
    template <typename Maak>
    void Noteer(Maak maak)
    {
        if (opnemen)
            log.push_back(maak());
    }
};

} // namespace wippel
