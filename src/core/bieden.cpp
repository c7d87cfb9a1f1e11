// Bidding: asking each player in turn, the human's bid with the Rondmaken
// check and the hostess's remarks, and the bidding balance.
#include "spel.h"

#include "players/handwaardering.h"
#include "verslag.h"
#include "weergave.h"

namespace wippel {

void Spel::Voorspellen()
{
    view_->PaneelTekst(1, SlagenOverTekst(*this));
    Speler& bieder = Spelers[Voorspeller];
    if (bieder.Soort == 1) {
        toestand = Toestand::Voorspel;
        ZegHulp("voorspellen");
        view_->StatusTekst("Klik op een knop om het aantal slagen te voorspellen.");
        view_->ToonBiedPaneel(KaartenPerRonde[RondeNr]);
        bieder.Verwachting = VerwachtAantalSlagen(*this, 1);
        Advies = static_cast<int16_t>(BepaalVoorspelling(*this, bieder.Verwachting));
        return;
    }
    view_->StatusTekst("Wacht op de beurt van " + bieder.Naam + "...");
    bieder.Verwachting = VerwachtAantalSlagen(*this, Voorspeller);
    bieder.Voorspelling = static_cast<int16_t>(BepaalVoorspelling(*this, bieder.Verwachting));
    Voorspeld();
}

void Spel::VoorspeldMens(int bod)
{
    // A bid only counts while one is asked, and not while the hostess waits
    // for "Doorgaan" in the middle of asking for it.
    if (toestand != Toestand::Voorspel || view_->WachtOpDoorgaan() || bod < 0 || bod > KaartenPerRonde[RondeNr])
        return;
    Keten([this, bod] {
        Speler& mens = Spelers[1];
        mens.Voorspelling = static_cast<int16_t>(bod);
        view_->WegPraatwolkje(true);

        const bool laatste = Opkomer == 2;
        const bool maaktRond = laatste && bod == SlagenOver;
        if (maaktRond && !opties.Rondmaken) {
            view_->Zeg("niet rondmaken");
            return;
        }

        view_->VerbergBiedPaneel();
        toestand = Toestand::Geen;

        if (AantalRondes == 19) {
            VerhoogBegrensd(statistiek.TotaalVoorspeld, bod);
            VerhoogBegrensd(statistiek.TotaalVoorspeldMax, KaartenPerRonde[RondeNr]);
            if (laatste)
                VerhoogBegrensd(maaktRond ? statistiek.Rondgemaakt : statistiek.NietRondgemaakt, 1);
        }

        const double v = mens.Verwachting;
        if (bod < v - 1.4) {
            view_->VlindaVoorspelling(1);
            view_->Zeg("weinig voorspeld");
        } else if (bod > v + 1.5) {
            view_->VlindaVoorspelling(2);
            view_->Zeg("veel voorspeld");
        } else {
            view_->VlindaVoorspelling(0);
        }
        Voorspeld();
    });
}

void Spel::Voorspeld()
{
    const int bod = Spelers[Voorspeller].Voorspelling;
    if (verslag_)
        verslag_->Bod(*this, Voorspeller, bod);
    SomVoorspeld = static_cast<int16_t>(SomVoorspeld + bod);
    SlagenOver = static_cast<int16_t>(SlagenOver - bod);
    ++AantalVoorspeld;

    view_->ToonScore();
    view_->PaneelTekst(1, SlagenOverTekst(*this));
    view_->ToonRondjes(Voorspeller);
    if (Spelers[Voorspeller].Soort == 1)
        ZegHulp("voorspeld");

    Voorspeller = static_cast<int16_t>(Volgende(Voorspeller));
    if (Voorspeller == Opkomer)
        VolgendeBeurt();
    else
        Voorspellen();
}

} // namespace wippel
