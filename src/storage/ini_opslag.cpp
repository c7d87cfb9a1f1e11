// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini_opslag.h"

#include "hiscore_bestand.h"
#include "storage/records.h"

namespace wippel {

IniOpslag::IniOpslag(IniBestand& ini, Opties& opties, Statistiek& statistiek, SpelersRij& spelers,
                     HiScoreLijst& hiscore, std::string hiscorePad, IniBestand::Melding melding)
    : ini_(ini), opties_(opties), statistiek_(statistiek), spelers_(spelers), hiscore_(hiscore),
      hiscorePad_(std::move(hiscorePad)), melding_(std::move(melding))
{
}

void IniOpslag::BewaarInstellingen()
{
    if (!opslaan_)
        return;
    SchrijfStatistiek(ini_, statistiek_);
    SchrijfOpties(ini_, opties_, spelers_);
    Meld(ini_.SchrijfIniBestand(), ini_.Pad(), iniGemeld_);
}

void IniOpslag::BewaarStatistiek()
{
    if (!opslaan_)
        return;
    SchrijfStatistiek(ini_, statistiek_);
    Meld(ini_.SchrijfIniBestand(), ini_.Pad(), iniGemeld_);
}

void IniOpslag::BewaarHiScore()
{
    if (!opslaan_)
        return;
    Meld(OpslaanHiScore(hiscore_, hiscorePad_), hiscorePad_, hiscoreGemeld_);
}

void IniOpslag::Meld(bool gelukt, const std::string& pad, bool& gemeld)
{
    // One message is enough: a folder that refuses the file at the end of
    // one game will refuse it at the end of the next.
    if (!gelukt && !gemeld && melding_)
        melding_("Het bestand " + pad + " kon niet worden opgeslagen.", "Fout");
    gemeld = !gelukt;
}

} // namespace wippel
