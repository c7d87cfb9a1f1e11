// SPDX-License-Identifier: GPL-3.0-or-later
// Trick play: the human's card with its checks, laying a card, completing a
// trick, ranking the players and the end of a game.
#include "spel.h"

#include "opslag.h"
#include "regels.h"
#include "core/hiscore.h"
#include "verslag.h"
#include "weergave.h"
#include "willekeur.h"
#include "zetten.h"

namespace wippel {

// Takes a laid card through to all that follows from it. The human's click enters at
// KaartGekozenMens, is checked against the rules and then joins KaartLeggen, the same path the
// computer's cards take. A full trick passes through SlagNaarHoogste, a full round also through
// scoring and ranking, and then the next turn, the next round or the end of the game follows in
// the same call chain. Pauses and animations run under Bewaakt, which throws the chain out when
// another game has begun meanwhile.
void Spel::KaartGekozenMens(int k)
{
    if (gastvrouw_->WachtOpDoorgaan()) {
        Status("Lees eerst de instructies van Vlinda en klik dan op 'Doorgaan'.");
        return;
    }
    // The range test stands before the lookup because it guards the index into Kaart. Clicks at
    // the wrong moment or on an empty slot end here without a message.
    if (toestand != Toestand::KiesKaart || k < 1 || k > MaxSlots || !Spelers[1].Kaart[k].IsKaart())
        return;
    Keten([this, k] {
        LeesRegels();
        gastvrouw_->VerbergPraatwolkje(false);
        const Weigering weigering = WaaromGeweigerd(*this, regels_, 1, Spelers[1].Kaart[k]);
        if (weigering == Weigering::Geen) {
            // Cleared before the card is laid: the animation may handle window events, and a
            // second click would otherwise pass the toestand test above.
            toestand = Toestand::Geen;
            KaartLeggen(k);
            return;
        }
        // A refusal leaves toestand at KiesKaart, so the human can choose again at once.
        if (weigering == Weigering::KleurBekennen) {
            const int gevraagd = GevraagdeKleur();
            Status([&] { return "Je moet kleur bekennen. Kies een " + std::string(KleurNamen[gevraagd]) + "."; });
            tafel_->Piep();
            gastvrouw_->Zeg(Gebeurtenis::KleurBekennen);
        } else {
            Status([&] { return "Je moet introeven. Kies een " + std::string(KleurNamen[Troef]) + "."; });
            tafel_->Piep();
            gastvrouw_->Zeg(Gebeurtenis::VerplichtIntroeven);
        }
    });
}

void Spel::KaartLeggen(int k)
{
    // Copied, because the animation and the report need the player who laid this card, while
    // VolgendeBeurt at the end reads AanDeBeurt for the next one.
    const int p = AanDeBeurt;
    Speler& speler = Spelers[p];
    if (p == 1)
        tafel_->WijsKaartAan(0);

    const Kaart kaart = speler.Kaart[k];
    OpTafel[p] = kaart;
    const std::string tooltip =
        tafel_->ToontTeksten() ? "De kaart die " + speler.Naam + " heeft opgelegd" : std::string();
    // Shown before LegKaart: if a new game starts during the animation, Bewaakt throws and the old
    // card is not played into the new position.
    Bewaakt([&] { onderbreking_->SpeelKaart(p, k, kaart, tooltip, VerschuifStappen(opties.Animatiesnelheid)); });
    const KaartUitkomst zet = LegKaart(*this, regels_, k);
    if (bewaarRondeBegin_ && RondeNr >= 1 && RondeNr < static_cast<int>(rondeKaarten_.size()))
        rondeKaarten_[RondeNr].push_back(kaart);
    if (verslag_)
        verslag_->KaartGespeeld(*this, p, k);

    // Only speeds 0 and 1 pause after each card, for 1.2 and 1.0 seconds.
    if (opties.Spelsnelheid <= 1)
        Wacht((6 - opties.Spelsnelheid) / 5.0f);

    if (zet.slagKlaar) {
        tafel_->ToonBeurt(0, zet.opkomer);
        SlagNaarHoogste(zet);
        if (zet.rondeKlaar) {
            // Scoring comes first, since BepaalRangen compares the totals and the table then shows
            // both.
            RondeScoren(zet);
            BepaalRangen();
            if (verslag_)
                verslag_->RondeGescoord(*this);
            tafel_->ToonVoorspelling(false);
            tafel_->ToonScore();
            ZegHulp(HulpMoment::Score);
            if (RondeNr < AantalRondes && Spelers[1].Slagen != Spelers[1].Voorspelling)
                gastvrouw_->BiedTerugblikAan(RondeNr);
            if (RondeNr == AantalRondes) {
                SpelAfgelopen();
                return;
            }
            // The lead moves on one seat per round. NieuweRonde drives the chain further itself,
            // so falling through to VolgendeBeurt would ask for a card twice.
            EersteOpkomer = static_cast<int16_t>(Volgende(EersteOpkomer));
            NieuweRonde();
            return;
        }
    }
    VolgendeBeurt();
}

void Spel::SlagNaarHoogste(const KaartUitkomst& zet)
{
    const int w = zet.winnaar;
    rnd_.Herzaai();
    Status([&] { return "De slag is voor " + Spelers[w].Naam + "."; });
    if (verslag_)
        verslag_->SlagGewonnen(*this, w);

    ZegHulp(HulpMoment::SlagNaarHoogste);
    // From 1.3 seconds at speed 0 down to 0.1 at speed 6.
    Wacht((6 - opties.Spelsnelheid) / 5.0f + 0.1f);
    for (int p = 1; p <= AantalSpelers; ++p)
        tafel_->ToonRondjes(p);

    bool medespelerNat = false;
    for (int i = 2; i <= AantalSpelers; ++i) {
        const Speler& sp = Spelers[i];
        // A bid is lost when the winner stands exactly one trick over, or when more tricks are
        // needed than cards remain: bid 3, 1 taken and 1 card left gives 2 == 1 + 1.
        if ((sp.Slagen == sp.Voorspelling + 1 && i == w) || (sp.Voorspelling - sp.Slagen == sp.KaartenInHand + 1))
            medespelerNat = true;
    }
    if (medespelerNat)
        geluid_->SpeelGeluid("Medespeler nat");

    const Speler& mens = Spelers[1];
    // The test on w ties the signal to the trick that caused it. With bid 3, 1 taken and 1 card
    // left the human is short; winning that last card gives 1 == 0 + 1, which would match again
    // without w != 1.
    if (mens.Slagen == mens.Voorspelling + 1 && w == 1) {
        // VolgendeBeurt sets OndergangGemeld when it has already sounded the alarm for a loss that
        // could not be avoided, so no second sound follows. The spoken remark does not depend on
        // it.
        if (!OndergangGemeld)
            geluid_->SpeelGeluid("Slag te veel");
        if (rnd_.Onder(3) == 0)
            gastvrouw_->Zeg(Gebeurtenis::TeVeel);
    } else if (mens.Voorspelling - mens.Slagen == mens.KaartenInHand + 1 && w != 1) {
        if (!OndergangGemeld)
            geluid_->SpeelGeluid("Slag te weinig");
        if (rnd_.Onder(3) == 0)
            gastvrouw_->Zeg(Gebeurtenis::TeWeinig);
    } else if (mens.Voorspelling == mens.Slagen && mens.KaartenInHand == 0) {
        geluid_->SpeelGeluid("Goed voorspeld");
        if (rnd_.Onder(4) == 0)
            gastvrouw_->Zeg(Gebeurtenis::Goed);
    }

    Wacht((7 - opties.Spelsnelheid) / 6.0f);

    // Last card played first, back to the leader's.
    const int stappen = VerschuifStappen(opties.Animatiesnelheid);
    // The exit test sits after the call, because a loop condition on the leader would skip the
    // leader's own card. With leader 3 the cards come in from 2, 1, 4 and 3.
    for (int p = Vorige(zet.opkomer);; p = Vorige(p)) {
        Bewaakt([&] { onderbreking_->HaalKaartBinnen(p, w, stappen); });
        if (p == zet.opkomer)
            break;
    }

    ZegHulp(HulpMoment::SlagErbij);
    // Raised after ZegHulp, so during that call the count does not yet include this trick.
    if (opties.Spelhulp)
        ++HulpSlagen;
}

// Sorts seat numbers by total, highest first, and leaves the players in their seats. Equal totals
// share a rank and the next rank is skipped: 30, 20, 20, 10 gives 1, 2, 2, 4.
void Spel::BepaalRangen()
{
    // Entry 0 is padding, so that a place in the list is also a rank.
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
    tafel_->VerbergTroef();
    tafel_->PaneelTekst(1, "");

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
        // The running mean needs the count from before this game, so SpellenVoltooid is raised
        // only further down. With n = 4, a mean of 100 and a total of 150 it becomes 550 / 5 =
        // 110.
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

    // Comes before the save and the name question, which both depend on the highscore result.
    score_.TestHiScore(Spelers, opties, vandaag_(), SpelSterkte);
    tafel_->ToonScore();
    gastvrouw_->AfgelopenCommentaar();

    // Kept before the name is asked: a logout at the question keeps the
    // game and its entry under the proposed name.
    opslag_->BewaarEinde(*this, score_.IemandInHiScore(), false);
    if (Spelers[1].HiScorePlaats > 0 && Spelers[1].Naam == "Speler") {
        const auto naam = Bewaakt([&] {
            return onderbreking_->VraagTekst("Je hebt een plaats in de highscore behaald.\nTyp hier je naam.", "Highscore", Spelers[1].Naam);
        });
        // Cancelling and typing only blanks both end as an empty string, which keeps the old name.
        const std::string nieuw = naam ? SchoneNaam(*naam, {}) : std::string();
        if (!nieuw.empty() && nieuw != Spelers[1].Naam) {
            Spelers[1].Naam = nieuw;
            tafel_->ToonNaam(1);
            score_.UpdateSpelerNaam(Spelers);
            opslag_->BewaarEinde(*this, true, true);
        }
    }

    tafel_->ToonRanglijst();
    if (score_.IemandInHiScore())
        tafel_->ToonHiScore();
}

} // namespace wippel
