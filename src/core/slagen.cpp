// SPDX-License-Identifier: GPL-3.0-or-later
// Trick play: the human's card with its checks, laying a card, completing a
// trick, ranking the players and the end of a game.
#include "spel.h"

#include "opslag.h"
#include "regels.h"
#include "score/hiscore.h"
#include "verslag.h"
#include "weergave.h"
#include "willekeur.h"

namespace wippel {

void Spel::KaartGekozenMens(int k)
{
    if (view_->WachtOpDoorgaan()) {
        view_->StatusTekst("Lees eerst de instructies van Vlinda en klik dan op 'Doorgaan'.");
        return;
    }
    if (toestand != Toestand::KiesKaart || k < 1 || k > MaxSlots || !Spelers[1].Kaart[k].IsKaart())
        return;
    Keten([this, k] {
        view_->WegPraatwolkje(false);
        const Weigering weigering = WaaromGeweigerd(*this, 1, Spelers[1].Kaart[k]);
        if (weigering == Weigering::Geen) {
            toestand = Toestand::Geen;
            KaartLeggen(k);
            return;
        }
        if (weigering == Weigering::KleurBekennen) {
            const int gevraagd = GevraagdeKleur();
            view_->StatusTekst("Je moet kleur bekennen. Kies een " + std::string(KleurNamen[gevraagd]) + ".");
            view_->Piep();
            view_->Zeg("kleur bekennen");
        } else {
            view_->StatusTekst("Je moet introeven. Kies een " + std::string(KleurNamen[Troef]) + ".");
            view_->Piep();
            view_->Zeg("verplicht introeven");
        }
    });
}

void Spel::KaartLeggen(int k)
{
    const int p = AanDeBeurt;
    Speler& speler = Spelers[p];
    if (p == 1)
        view_->WijsKaartAan(0);

    const Kaart kaart = speler.Kaart[k];
    OpTafel[p] = kaart;
    const uint64_t generatie = generatie_;
    view_->SpeelKaart(p, k, kaart, "De kaart die " + speler.Naam + " heeft opgelegd",
                     VerschuifStappen(opties.Animatiesnelheid));
    ControleerKeten(generatie);
    LegOpTafel(*this, p, k, kaart);
    if (verslag_)
        verslag_->KaartGespeeld(*this, p, k);

    if (opties.Spelsnelheid <= 1)
        Wacht((6 - opties.Spelsnelheid) / 5.0f);

    AanDeBeurt = static_cast<int16_t>(Volgende(p));
    if (AanDeBeurt == Opkomer) {
        view_->ToonBeurt(0, Opkomer);
        SlagNaarHoogste();
        if (AantalKaarten == 0) {
            RondeScoren();
            BepaalRangen();
            if (verslag_)
                verslag_->RondeGescoord(*this);
            view_->ToonVoorspelling(false);
            view_->ToonScore();
            ZegHulp("score");
            if (RondeNr < AantalRondes && Spelers[1].Slagen != Spelers[1].Voorspelling)
                view_->BiedTerugblikAan(RondeNr);
            if (RondeNr == AantalRondes) {
                SpelAfgelopen();
                return;
            }
            EersteOpkomer = static_cast<int16_t>(Volgende(EersteOpkomer));
            NieuweRonde();
            return;
        }
        Opkomer = AanDeBeurt = SlagWinnaar;
    }
    VolgendeBeurt();
}

void Spel::SlagNaarHoogste()
{
    const int w = SlagWinnaar;
    rnd_.Herzaai();
    --AantalKaarten;
    view_->StatusTekst("De slag is voor " + Spelers[w].Naam + ".");
    ++Spelers[w].Slagen;
    if (verslag_)
        verslag_->SlagGewonnen(*this, w);

    ZegHulp("slag naar hoogste");
    Wacht((6 - opties.Spelsnelheid) / 5.0f + 0.1f);
    for (int p = 1; p <= AantalSpelers; ++p)
        view_->ToonRondjes(p);

    bool medespelerNat = false;
    for (int i = 2; i <= AantalSpelers; ++i) {
        const Speler& sp = Spelers[i];
        if ((sp.Slagen == sp.Voorspelling + 1 && i == w) || (sp.Voorspelling - sp.Slagen == sp.KaartenInHand + 1))
            medespelerNat = true;
    }
    if (medespelerNat)
        view_->SpeelGeluid("Medespeler nat");

    const Speler& mens = Spelers[1];
    if (mens.Slagen == mens.Voorspelling + 1 && w == 1) {
        if (!OndergangGemeld)
            view_->SpeelGeluid("Slag te veel");
        if (rnd_.Onder(3) == 0)
            view_->Zeg("te veel");
    } else if (mens.Voorspelling - mens.Slagen == mens.KaartenInHand + 1 && w != 1) {
        if (!OndergangGemeld)
            view_->SpeelGeluid("Slag te weinig");
        if (rnd_.Onder(3) == 0)
            view_->Zeg("te weinig");
    } else if (mens.Voorspelling == mens.Slagen && mens.KaartenInHand == 0) {
        view_->SpeelGeluid("Goed voorspeld");
        if (rnd_.Onder(4) == 0)
            view_->Zeg("goed");
    }

    Wacht((7 - opties.Spelsnelheid) / 6.0f);

    // Last card played first, back to the leader's.
    const int stappen = VerschuifStappen(opties.Animatiesnelheid);
    for (int p = Vorige(Opkomer);; p = Vorige(p)) {
        const uint64_t generatie = generatie_;
        view_->HaalKaartBinnen(p, w, stappen);
        ControleerKeten(generatie);
        Plaats(OpTafel[p]) = AlGespeeld;
        if (p == Opkomer)
            break;
    }

    ZegHulp("slag erbij");
    if (opties.Spelhulp)
        ++HulpSlagen;
}

void Spel::BepaalRangen()
{
    int lijst[AantalSpelers + 1] = {0, 1, 2, 3, 4};
    for (int a = 1; a <= 3; ++a)
        for (int b = a + 1; b <= 4; ++b)
            if (Spelers[lijst[b]].Totaal > Spelers[lijst[a]].Totaal)
                std::swap(lijst[a], lijst[b]);
    Spelers[lijst[1]].Rang = 1;
    for (int i = 2; i <= 4; ++i) {
        const bool gelijk = Spelers[lijst[i]].Totaal == Spelers[lijst[i - 1]].Totaal;
        Spelers[lijst[i]].Rang = gelijk ? Spelers[lijst[i - 1]].Rang : static_cast<int16_t>(i);
    }
}

void Spel::SpelAfgelopen()
{
    TafelLeeg();
    view_->VerbergTroef();
    view_->PaneelTekst(1, "");

    if (AantalRondes == 19) {
        const double n = statistiek.SpellenVoltooid;
        double som = 0;
        int c = 0;
        for (int p = 1; p <= AantalSpelers; ++p) {
            if (Spelers[p].Soort == 0) {
                som += Spelers[p].Totaal;
                ++c;
            }
        }
        if (c > 0)
            statistiek.PCGemiddelde = static_cast<float>((statistiek.PCGemiddelde * n + som) / (n + c));
        statistiek.Gemiddelde = static_cast<float>((statistiek.Gemiddelde * n + Spelers[1].Totaal) / (n + 1));
    }

    BepaalRangen();
    const int rang = Spelers[1].Rang;
    if (rang >= 1 && rang <= 4)
        VerhoogBegrensd(statistiek.Freq[rang], 1);
    VerhoogBegrensd(statistiek.SpellenVoltooid, 1);
    afgelopen_ = true;
    if (verslag_)
        verslag_->SpelAfgelopen(*this);

    score_.TestHiScore(Spelers, opties, vandaag_(), SpelSterkte > 0);
    view_->ToonScore();
    view_->AfgelopenCommentaar();

    if (Spelers[1].HiScorePlaats > 0 && Spelers[1].Naam == "Speler") {
        const uint64_t generatie = generatie_;
        const auto naam = view_->VraagTekst("Je hebt een plaats in de highscore behaald.\nTyp hier je naam.",
                                           "Highscore", Spelers[1].Naam);
        ControleerKeten(generatie);
        const std::string nieuw = naam ? SchoneNaam(*naam, {}) : std::string();
        if (!nieuw.empty()) {
            Spelers[1].Naam = nieuw;
            view_->ToonNaam(1);
            score_.UpdateSpelerNaam(Spelers);
        }
    }

    view_->ToonRanglijst();
    if (score_.IemandInHiScore()) {
        view_->ToonHiScore();
        opslag_->BewaarHiScore();
    }
    opslag_->BewaarSpel(*this);
    opslag_->BewaarInstellingen();
}

} // namespace wippel
