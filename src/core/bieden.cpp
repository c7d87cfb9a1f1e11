// SPDX-License-Identifier: GPL-3.0-or-later
// Bidding: asking each player in turn, the human's bid with the Rondmaken
// check and the hostess's remarks, and the bidding balance.
#include "spel.h"

#include "stoel.h"
#include "verslag.h"
#include "weergave.h"
#include "zetten.h"

namespace wippel {

std::string SlagenOverTekst(const SpelStaat& s)
{
    std::string tekst;
    if (s.SlagenOver < 0)
        tekst = std::to_string(-s.SlagenOver) + " te weinig";
    else if (s.SlagenOver == 0)
        tekst = "Rond";
    else
        tekst = std::to_string(s.SlagenOver) + " over";

    const int derdeBieder = Vorige(Vorige(s.Opkomer));
    if (s.Spelers[derdeBieder].Voorspelling == -1)
        tekst = "(" + tekst + ")";
    return tekst;
}

void Spel::Voorspellen()
{
    Bewaarpunt();
    tafel_->ToonBeurt(Voorspeller, 0);
    if (tafel_->ToontTeksten())
        tafel_->PaneelTekst(1, SlagenOverTekst(*this));
    Speler& bieder = Spelers[Voorspeller];
    if (bieder.Soort == 1) {
        toestand = Toestand::Voorspel;
        // The hostess advises from the expectation.
        const Stoel::Bod advies = stoel_.Bied(*this, regels_, 1);
        bieder.Verwachting = advies.verwachting;
        Advies = static_cast<int16_t>(advies.bod);
        ZegHulp(HulpMoment::Voorspellen);
        Status("Klik op een knop om het aantal slagen te voorspellen.");
        tafel_->ToonBiedPaneel(KaartenPerRonde[RondeNr]);
        return;
    }
    Status([&] { return "Wacht op de beurt van " + bieder.Naam + "..."; });
    // A strong player may think while the window goes on; a new game
    // meanwhile ends this chain.
    NoteerSterkte(Voorspeller);
    const Stoel::Bod bod = Bewaakt([&] { return stoel_.Bied(*this, regels_, Voorspeller); });
    bieder.Verwachting = bod.verwachting;
    Voorspeld(DoeBod(*this, regels_, bod.bod));
}

void Spel::VoorspeldMens(int bod)
{
    // A bid only counts while one is asked, and not while the hostess waits
    // for "Doorgaan" in the middle of asking for it.
    if (toestand != Toestand::Voorspel || gastvrouw_->WachtOpDoorgaan() || bod < 0 || bod > KaartenPerRonde[RondeNr])
        return;
    Keten([this, bod] {
        LeesRegels();
        gastvrouw_->VerbergPraatwolkje(true);
        const BodUitkomst zet = DoeBod(*this, regels_, bod);
        if (zet.geweigerd) {
            gastvrouw_->Zeg(Gebeurtenis::NietRondmaken);
            return;
        }

        tafel_->VerbergBiedPaneel();
        toestand = Toestand::Geen;

        if (AantalRondes == 19) {
            VerhoogBegrensd(statistiek.TotaalVoorspeld, bod);
            VerhoogBegrensd(statistiek.TotaalVoorspeldMax, KaartenPerRonde[RondeNr]);
            if (zet.biedenKlaar)
                VerhoogBegrensd(SlagenOver == 0 ? statistiek.Rondgemaakt : statistiek.NietRondgemaakt, 1);
        }

        const double v = Spelers[1].Verwachting;
        if (bod < v - 1.4) {
            gastvrouw_->VlindaVoorspelling(1);
            gastvrouw_->Zeg(Gebeurtenis::WeinigVoorspeld);
        } else if (bod > v + 1.5) {
            gastvrouw_->VlindaVoorspelling(2);
            gastvrouw_->Zeg(Gebeurtenis::VeelVoorspeld);
        } else {
            gastvrouw_->VlindaVoorspelling(0);
        }
        Voorspeld(zet);
    });
}

void Spel::Voorspeld(const BodUitkomst& zet)
{
    if (verslag_)
        verslag_->Bod(*this, zet.speler, zet.bod);

    tafel_->ToonScore();
    if (tafel_->ToontTeksten())
        tafel_->PaneelTekst(1, SlagenOverTekst(*this));
    tafel_->ToonRondjes(zet.speler);
    if (Spelers[zet.speler].Soort == 1)
        ZegHulp(HulpMoment::Voorspeld);

    if (zet.biedenKlaar) {
        // Kept so the round can be played again afterwards.
        if (bewaarRondeBegin_ && RondeNr >= 1 && RondeNr < static_cast<int>(rondeBegin_.size()))
            rondeBegin_[RondeNr] = static_cast<const SpelStaat&>(*this);
        VolgendeBeurt();
    }
    else
        Voorspellen();
}

} // namespace wippel
