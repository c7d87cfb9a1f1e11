// SPDX-License-Identifier: GPL-3.0-or-later
// Taking up a kept game: the position back in place, the table drawn as it
// stood, and the chain going on with the bid or card that was to be asked.
#include "spel.h"

#include "hiscore.h"

namespace wippel {

void Spel::Hervat(const SpelStaat& staat)
{
    Keten([this, &staat] {
        ++generatie_;
        afgelopen_ = false;
        static_cast<Positie&>(*this) = staat;
        SpelSterkte = staat.SpelSterkte;
        OndergangGemeld = staat.OndergangGemeld;
        HulpSlagen = staat.HulpSlagen;
        Advies = -1;
        AdviesGetoond = false;
        toestand = Toestand::Geen;
        rondeBegin_.assign(MaxRondes + 1, std::nullopt);
        rondeKaarten_.assign(MaxRondes + 1, {});
        score_.NieuwSpel(Spelers);
        ToonTafel();
        if (AantalVoorspeld < AantalSpelers)
            Voorspellen();
        else
            VolgendeBeurt();
    });
}

void Spel::ToonTafel()
{
    tafel_->NieuwSpelTafel();
    gastvrouw_->NieuwSpel();
    ToonSpelType();
    tafel_->TafelLeeg();
    const int n = KaartenDezeRonde();
    for (int p = 1; p <= AantalSpelers; ++p) {
        tafel_->SchikKaarten(p);
        for (int i = 1; i <= n; ++i)
            if (Spelers[p].Kaart[i].IsKaart())
                tafel_->ToonHandKaart(p, i, Spelers[p].Kaart[i]);
    }
    tafel_->ToonTroef(TroefKaart, tafel_->ToontTeksten() ? std::string(KleurNamen[Troef]) + " is troef" : std::string());
    tafel_->ToonHand(1);
    // The cards of the trick in play; after the bidding only.
    if (AantalVoorspeld == AantalSpelers)
        for (int q = Opkomer; q != AanDeBeurt; q = Volgende(q))
            tafel_->ToonTafelKaart(q, OpTafel[q]);
    tafel_->ToonOpkomen(EersteOpkomer);
    tafel_->ToonVoorspelling(true);
    tafel_->ToonScore();
    if (tafel_->ToontTeksten())
        tafel_->PaneelTekst(1, SlagenOverTekst(*this));
    for (int p = 1; p <= AantalSpelers; ++p)
        tafel_->ToonRondjes(p);
}

} // namespace wippel
