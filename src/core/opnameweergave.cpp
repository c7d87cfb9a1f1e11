// SPDX-License-Identifier: GPL-3.0-or-later
#include "opnameweergave.h"

namespace wippel {

// Stands in for a screen by storing what the game shows and asks, and by answering from queues
// filled beforehand. Most recording depends on opnemen, while the current texts and fatal errors
// are kept regardless. Wis empties the recordings but leaves the queued answers, the status and
// panel texts and the pause handler in place.
void OpnameWeergave::Wis()
{
    log.clear();
    geluiden.clear();
    opmerkingen.clear();
    hulp.clear();
    terugblikAanbod.clear();
    fataleFouten.clear();
    pauzes.clear();
    vragen.clear();
    piepjes = 0;
}

void OpnameWeergave::StatusTekst(const std::string& tekst)
{
    status = tekst;
    Noteer([&] { return "Status " + tekst; });
}

void OpnameWeergave::PaneelTekst(int p, const std::string& tekst)
{
    // There are two panels, so p must be 0 or 1; nothing checks it here.
    paneel[p] = tekst;
}

void OpnameWeergave::PaneelTooltip(int p, const std::string& tooltip)
{
    paneelTooltip[p] = tooltip;
}

void OpnameWeergave::Wacht(float seconden)
{
    if (opnemen)
        pauzes.push_back(seconden);
    if (tijdensWacht) {
        // Once: a handler that starts a new game must not run again inside
        // the pauses of that new game.
        auto gebeurtenis = std::move(tijdensWacht);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly. Doing
        // this before the call also lets the handler set a new one for a later pause.
        tijdensWacht = nullptr;
        gebeurtenis();
    }
}

void OpnameWeergave::SpeelKaart(int speler, int slot, const Kaart& kaart, const std::string&, int stappen)
{
    Noteer([&] {
        return "SpeelKaart " + std::to_string(speler) + " " + std::to_string(slot) + " " + KaartNaam(kaart) + " " +
               std::to_string(stappen);
    });
}

void OpnameWeergave::HaalKaartBinnen(int speler, int winnaar, int)
{
    Noteer([&] { return "HaalKaartBinnen " + std::to_string(speler) + " " + std::to_string(winnaar); });
}

void OpnameWeergave::Zeg(Gebeurtenis gebeurtenis)
{
    if (opnemen)
        opmerkingen.emplace_back(Naam(gebeurtenis));
}

void OpnameWeergave::ZegHulp(HulpMoment moment)
{
    if (opnemen)
        hulp.emplace_back(Naam(moment));
}

void OpnameWeergave::SpeelGeluid(std::string_view gebeurtenis)
{
    if (opnemen)
        geluiden.emplace_back(gebeurtenis);
}

std::optional<std::string> OpnameWeergave::VraagTekst(const std::string& vraag, const std::string&,
                                                      const std::string&)
{
    if (opnemen)
        vragen.push_back(vraag);
    // The question is noted even when no answer is left. A queued nullopt cancels too, but uses up
    // its turn.
    if (tekstAntwoorden.empty())
        return std::nullopt;
    auto antwoord = tekstAntwoorden.front();
    tekstAntwoorden.pop_front();
    return antwoord;
}

bool OpnameWeergave::VraagJaNee(const std::string& vraag, const std::string&)
{
    if (opnemen)
        vragen.push_back(vraag);
    if (jaNeeAntwoorden.empty())
        return false;
    const bool antwoord = jaNeeAntwoorden.front();
    jaNeeAntwoorden.pop_front();
    return antwoord;
}

void OpnameWeergave::Melding(const std::string& tekst, const std::string& titel, MeldingSoort)
{
    Noteer([&] { return "Melding " + titel + ": " + tekst; });
}

void OpnameWeergave::FataleFout(const std::string& tekst)
{
    // Kept even with opnemen off, so a fast run without a log still shows that it failed.
    fataleFouten.push_back(tekst);
}

} // namespace wippel
