// SPDX-License-Identifier: GPL-3.0-or-later
// The game object itself: what it is handed (views, files, clock), the
// start-up and shutdown counts, and the chains of play with their check
// that the game they belong to still runs.
#include "spel.h"

#include "fouten.h"
#include "hiscore.h"
#include "opslag.h"
#include "regels.h"

namespace wippel {

namespace {
// Until the table and the files are handed in: every role shows nothing.
Weergave geenWeergave;
GeenOpslag geenOpslag;
} // namespace

Spel::Spel(Weergave& weergave, HiScoreLijst& score, Opslag& opslag, Willekeur& rnd, Stoel& stoel)
    : score_(score), opslag_(&opslag), rnd_(rnd), stoel_(stoel), vandaag_(&Datum::Vandaag)
{
    ZetWeergave(weergave);
    VulKaartenPerRonde(*this);
    VulWaardeKans(*this);
}

Spel::Spel(HiScoreLijst& score, Willekeur& rnd, Stoel& stoel) : Spel(geenWeergave, score, geenOpslag, rnd, stoel) {}

void Spel::ZetWeergaven(const Weergaven& rollen)
{
    tafel_ = rollen.tafel ? rollen.tafel : &geenWeergave;
    gastvrouw_ = rollen.gastvrouw ? rollen.gastvrouw : &geenWeergave;
    geluid_ = rollen.geluid ? rollen.geluid : &geenWeergave;
    onderbreking_ = rollen.onderbreking ? rollen.onderbreking : &geenWeergave;
}

void Spel::Stop()
{
    gestopt_ = true;
    ++generatie_;
    toestand = Toestand::Geen;
}

void Spel::InitVars()
{
    VerhoogBegrensd(statistiek.Sessies, 1);
    const Datum vandaag = vandaag_();
    if (DagenTussen(statistiek.LaatstGespeeld, vandaag) != 0) {
        statistiek.LaatstGespeeld = vandaag;
        VerhoogBegrensd(statistiek.DagenGespeeld, 1);
    }
    MaxKaarten = 10;
    AantalRondes = 19;
    VulKaartenPerRonde(*this);
    for (int p = 1; p <= AantalSpelers; ++p)
        Spelers[p].Soort = p == 1 ? 1 : 0;
    VulWaardeKans(*this);
    HulpSlagen = 0;
    score_.ZetMagInHiScore(true);
}

void Spel::TelSessieduur(const Tijdstip& start, const Tijdstip& nu)
{
    const int64_t minuten = MinutenTussen(start, nu);
    if (minuten > 0)
        VerhoogBegrensd(statistiek.Totaalduur, minuten);
}

void Spel::Keten(const std::function<void()>& stap)
{
    if (gestopt_)
        return;
    try {
        stap();
    } catch (const KetenAfgebroken&) {
        // This chain belonged to a game that was replaced while it paused.
    } catch (const FataleFout& fout) {
        Fataal(fout);
    }
}

void Spel::Fataal(const FataleFout& fout)
{
    gestopt_ = true;
    toestand = Toestand::Geen;
    onderbreking_->FataleFout(fout.melding);
}

void Spel::ControleerKeten(uint64_t generatie) const
{
    if (generatie != generatie_)
        throw KetenAfgebroken{};
}

void Spel::Wacht(float seconden)
{
    Bewaakt([&] { onderbreking_->Wacht(seconden); });
}

void Spel::ZegHulp(HulpMoment moment)
{
    Bewaakt([&] { gastvrouw_->ZegHulp(moment); });
}

} // namespace wippel
