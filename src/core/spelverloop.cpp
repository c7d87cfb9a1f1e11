// SPDX-License-Identifier: GPL-3.0-or-later
// Games, rounds, the deal, the turn driver and the pauses of play.
#include "spel.h"

#include "fouten.h"
#include "opnameweergave.h"
#include "opslag.h"
#include "regels.h"
#include "score/hiscore.h"
#include "stoel.h"
#include "verslag.h"
#include "weergave.h"
#include "willekeur.h"

#include <algorithm>

namespace wippel {

int VerschuifStappen(int a)
{
    // Outside the slider's 0..6 one card move would never end.
    a = std::clamp(a, 0, 6);
    return (6 - a) * (6 - a) * 6 + 3;
}

namespace {
// Until the table and the files are handed in.
OpnameWeergave& StilleWeergave()
{
    static OpnameWeergave stil = [] {
        OpnameWeergave w;
        w.opnemen = false;
        return w;
    }();
    return stil;
}
GeenOpslag geenOpslag;
} // namespace

Spel::Spel(Weergave& weergave, HiScoreLijst& score, Opslag& opslag, Willekeur& rnd, Stoel& stoel)
    : view_(&weergave), score_(score), opslag_(&opslag), rnd_(rnd), stoel_(stoel), vandaag_(&Datum::Vandaag)
{
    VulKaartenPerRonde(*this);
    VulWaardeKans(*this);
}

Spel::Spel(HiScoreLijst& score, Willekeur& rnd, Stoel& stoel) : Spel(StilleWeergave(), score, geenOpslag, rnd, stoel) {}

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
        gestopt_ = true;
        toestand = Toestand::Geen;
        view_->FataleFout(fout.melding);
    }
}

void Spel::ControleerKeten(uint64_t generatie) const
{
    if (generatie != generatie_)
        throw KetenAfgebroken{};
}

void Spel::Wacht(float seconden)
{
    const uint64_t generatie = generatie_;
    view_->Wacht(seconden);
    ControleerKeten(generatie);
}

void Spel::ZegHulp(const std::string& gebeurtenis)
{
    const uint64_t generatie = generatie_;
    view_->ZegHulp(gebeurtenis);
    ControleerKeten(generatie);
}

void Spel::ResetVars()
{
    score_.NieuwSpel(Spelers);
    for (int p = 1; p <= AantalSpelers; ++p) {
        Speler& sp = Spelers[p];
        sp.Rang = 0;
        sp.Totaal = 0;
        for (int r = 1; r <= MaxRondes; ++r) {
            sp.Score[r] = -1;
            sp.Doorgestreept[r] = false;
        }
    }
    RondeNr = 0;
    GescoordeRondes = 0;
    SpelSterkte = 0;
    toestand = Toestand::Geen;
    rondeBegin_.assign(MaxRondes + 1, std::nullopt);
}

const SpelStaat* Spel::RondeBegin(int ronde) const
{
    if (ronde < 1 || ronde >= static_cast<int>(rondeBegin_.size()) || !rondeBegin_[ronde])
        return nullptr;
    return &*rondeBegin_[ronde];
}

void Spel::ResetRondeVars()
{
    rnd_.Herzaai();
    SomVoorspeld = 0;
    AantalVoorspeld = 0;
    SlagenOver = KaartenPerRonde[RondeNr];
    AantalKaarten = KaartenPerRonde[RondeNr];
    OndergangGemeld = false;
    score_.NieuwSpel(Spelers);
    for (int p = 1; p <= AantalSpelers; ++p) {
        Spelers[p].Voorspelling = -1;
        OpTafel[p] = GeenKaart;
    }
    BouwEnSchudStapel(*this, rnd_);
    GelegdDoor = {};
    for (int p = 1; p <= AantalSpelers; ++p)
        Spelers[p].GeenKleur = {};
}

void Spel::NieuwSpel()
{
    Keten([this] { NieuwSpelKeten(); });
}

void Spel::NieuwSpelKeten()
{
    ++generatie_;
    afgelopen_ = false;
    VerhoogBegrensd(statistiek.SpellenBegonnen, 1);
    ResetVars();
    view_->NieuwSpelTafel();
    for (int p = 1; p <= AantalSpelers; ++p)
        view_->ToonRondjes(p);
    ToonSpelType();

    rnd_.Herzaai();
    EersteOpkomer = static_cast<int16_t>(rnd_.Onder(4) + 1);
    view_->ToonScore();
    NieuweRonde();
}

void Spel::ToonSpelType()
{
    const SpelType type = BepaalSpelType(opties);
    view_->PaneelTekst(0, type.tekst);
    view_->PaneelTooltip(0, type.tooltip);
}

void Spel::NieuweRonde()
{
    ++RondeNr;
    ResetRondeVars();
    TafelLeeg();
    Delen();
    Opkomer = AanDeBeurt = Voorspeller = EersteOpkomer;
    AantalKaarten = KaartenPerRonde[RondeNr];
    view_->ToonOpkomen(Opkomer);
    view_->ToonVoorspelling(true);
    if (verslag_)
        verslag_->RondeBegint(*this);
    Voorspellen();
}

void Spel::TafelLeeg()
{
    for (int p = 1; p <= AantalSpelers; ++p)
        Spelers[p].Voorspelling = -1;
    KeerOpgekomen = {};
    for (int p = 1; p <= AantalSpelers; ++p)
        Spelers[p].Slagen = 0;
    view_->TafelLeeg();
    for (int p = 1; p <= AantalSpelers; ++p)
        view_->ToonRondjes(p);
}

void Spel::Delen()
{
    rnd_.Herzaai();
    view_->StatusTekst(Spelers[Vorige(EersteOpkomer)].Naam + " deelt de kaarten.");
    for (int p = 1; p <= AantalSpelers; ++p)
        view_->SchikKaarten(p);

    const int n = KaartenPerRonde[RondeNr];
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= AantalSpelers; ++j) {
            const Kaart kaart = Stapel[AantalInStapel--];
            Spelers[j].Kaart[i] = kaart;
            Plaats(kaart) = static_cast<int16_t>(j);
            view_->ToonHandKaart(j, i, kaart);
        }
    }
    // Slots beyond this round's cards hold nothing.
    for (int j = 1; j <= AantalSpelers; ++j)
        for (int i = n + 1; i <= MaxSlots; ++i)
            Spelers[j].Kaart[i] = GeenKaart;

    TroefKaart = Stapel[AantalInStapel--];
    Plaats(TroefKaart) = IsTroefKaart;
    Troef = TroefKaart.Kleur;
    view_->ToonTroef(TroefKaart, std::string(KleurNamen[Troef]) + " is troef");

    for (int p = 1; p <= AantalSpelers; ++p)
        Spelers[p].KaartenInHand = static_cast<int16_t>(n);
    SorteerHand(*this, 1);
    view_->ToonHand(1);
}

void Spel::VolgendeBeurt()
{
    view_->ToonBeurt(AanDeBeurt, Opkomer);
    Speler& speler = Spelers[AanDeBeurt];
    if (speler.Soort == 0) {
        view_->StatusTekst("Wacht op de beurt van " + speler.Naam + "...");
        const uint64_t generatie = generatie_;
        NoteerSterkte();
        const int k = stoel_.KiesKaart(*this, AanDeBeurt);
        ControleerKeten(generatie);
        KaartLeggen(k);
        return;
    }

    view_->StatusTekst("Kies een kaart.");
    Advies = -1;
    MarkeerSpeelbareKaarten(*this, 1);
    SpeelbareLijsten lijsten = BepaalSpeelbareKaarten(*this, 1);
    VerdeelSpeelbareKaarten(*this, 1, lijsten);

    const int nodig = speler.Voorspelling - speler.Slagen;
    const bool alles = nodig == speler.KaartenInHand && lijsten.SlagTeHalenMet.aantal == 0;
    const bool teVeel = Opkomer == 2 && nodig == 0 && lijsten.SlagNietTeHalenMet.aantal == 0;
    if (alles || teVeel) {
        OndergangGemeld = true;
        view_->SpeelGeluid("Onvoorkombare ondergang");
    }

    view_->WijsKaartAan(lijsten.Speelbaar.aantal > 0 ? lijsten.Speelbaar[1] : 0);
    ZegHulp("kies een kaart");
    toestand = Toestand::KiesKaart;
}

} // namespace wippel
