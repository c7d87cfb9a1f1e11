// SPDX-License-Identifier: GPL-3.0-or-later
// What the game puts on the table: the hands, the moves of the cards, the
// trump, the names, the bid panel, the status bar's texts and the score.
#include "speeltafel.h"

#include "beeld.h"
#include "controls/aankondiger.h"
#include "controls/ctlstatusbar.h"
#include "controls/twips.h"
#include "deling.h"
#include "core/spel.h"
#include "hostess/vlinda.h"
#include "hostess/vlindabeeld.h"
#include "score/podium.h"
#include "score/scoreblok.h"
#include "toegang.h"

#include <QApplication>
#include <QPushButton>

namespace wippel {

namespace {

// Each request of the game is carried out here on the widgets, with cards and names read from
// spel_ and places from indeling_. A trick passes through SpeelKaart, card by card to the middle,
// and then through HaalKaartBinnen, which sends the cards to the winner and keeps them in
// laatsteSlag_ for ToonLaatsteSlag. Both moves run the event loop inside Verschuif, so afterwards
// the card may be touched only if that answered true. Some changes are also spoken through
// KondigAan, and the keyboard focus is handed between the bid panel and the hand.
QString Q(const std::string& tekst)
{
    return QString::fromStdString(tekst);
}

} // namespace

void Speeltafel::StatusTekst(const std::string& tekst)
{
    statusBar_->SetSimpleText(Q(tekst));
    // In the human's own turn the status bar answers him: a refused card.
    const bool doorgaan = vlinda_ && vlinda_->WachtOpDoorgaan();
    if (spel_.toestand == Toestand::KiesKaart || spel_.toestand == Toestand::Voorspel || doorgaan) {
        KondigAan(this, Q(tekst));
        if (Aankondiger::OpToetsenbord())
            KondigAan(this, ToetsenbordHint(Q(tekst)));
    }
}

void Speeltafel::PaneelTekst(int paneel, const std::string& tekst)
{
    statusBar_->SetPanelText(paneel, Q(tekst));
}

void Speeltafel::PaneelTooltip(int paneel, const std::string& tooltip)
{
    statusBar_->SetPanelToolTip(paneel, Q(tooltip));
}

void Speeltafel::NieuwSpelTafel()
{
    ++tafelGeneratie_;
    laatsteSlag_ = {};
    laatsteSlagBeeld_->hide();
    emit laatsteSlagBeschikbaar(false);
    fraEinde_->hide();
    fraEinde_->VerbergGewonnen();
    fraTroef_->show();
    fraSpelen_->show();
    deling_->Klaar();
    VerbergWeigering();
    VerbergAdvies();
}

void Speeltafel::TafelLeeg()
{
    deling_->Klaar();
    gespeeld_ = {};
    ToonBeurt(0, 0);
    for (Beeld* beeld : imgInHanden_)
        if (beeld)
            beeld->hide();
    for (Beeld* beeld : imgOpTafel_)
        beeld->hide();
}

void Speeltafel::SchikKaarten(int speler)
{
    SchikKaartenVanSpeler(speler);
}

void Speeltafel::ToonHandKaart(int speler, int slot, const Kaart& kaart)
{
    // Ten widgets to a player: player 3, slot 4 is widget 23.
    Beeld* beeld = HandSlot(10 * (speler - 1) + (slot - 1));
    // Only the human's cards get their face and spoken name here; for the others the widget is
    // merely shown.
    if (speler == 1) {
        beeld->ZetKaart(kaart);
        beeld->setAccessibleName(Uitgesproken(kaart));
    }
    beeld->show();
}

void Speeltafel::ToonHand(int speler)
{
    if (speler != 1)
        return;
    for (int k = 1; k <= spel_.KaartenDezeRonde(); ++k) {
        Beeld* beeld = HandSlot(k - 1);
        const Kaart& kaart = spel_.Spelers[1].Kaart[k];
        if (kaart.IsKaart()) {
            beeld->ZetKaart(kaart);
            beeld->setAccessibleName(Uitgesproken(kaart));
            beeld->show();
        } else {
            beeld->hide();
        }
    }
    // The list where its cards lie, for a magnifier that follows the focus.
    LegHandOmheen();
    // A new deal or a new order under the keyboard: the screen reader's
    // focus goes with the card now pointed at.
    if (aangewezenKaart_ >= 1 && aangewezenKaart_ <= 10)
        handLijst_->MeldAangewezen(HandSlot(aangewezenKaart_ - 1));
}

void Speeltafel::ToonTafelKaart(int speler, const Kaart& kaart)
{
    Beeld* tafel = imgOpTafel_[speler - 1];
    tafel->ZetKaart(kaart);
    tafel->setToolTip(Q("De kaart die " + spel_.Spelers[speler].Naam + " heeft opgelegd"));
    tafel->setAccessibleName(Q(spel_.Spelers[speler].Naam) + QStringLiteral(": ") + Uitgesproken(kaart));
    tafel->setGeometry(Pixels(indeling_.opTafel[speler - 1]));
    tafel->show();
    tafel->raise();
}

void Speeltafel::ToonTroef(const Kaart& kaart, const std::string& tooltip)
{
    picTroef_->ZetKaart(kaart);
    picTroef_->setToolTip(Q(tooltip));
    picTroef_->setAccessibleName(QStringLiteral("troef: ") + Uitgesproken(kaart));
    // A new deal: the keyboard starts at the first card.
    aangewezenKaart_ = 1;
    const int n = spel_.KaartenDezeRonde();
    KondigAan(this, QStringLiteral("Ronde %1, %2. Troef: %3.")
                        .arg(spel_.RondeNr)
                        .arg(n == 1 ? QStringLiteral("1 kaart") : QStringLiteral("%1 kaarten").arg(n))
                        .arg(Uitgesproken(kaart)));
    // The trump is turned once the hands are dealt.
    ToonDeling();
}

void Speeltafel::VerbergTroef()
{
    // The whole corner goes, not just the card; NieuwSpelTafel brings it back.
    fraTroef_->hide();
}

void Speeltafel::ToonOpkomen(int opkomer)
{
    for (int p = 1; p <= 4; ++p)
        lblNaam_[p - 1]->ZetKleur(QColor(p == opkomer ? Geel : FelGroen));
}

void Speeltafel::ToonBeurt(int speler, int slagOpkomer)
{
    for (int p = 1; p <= 4; ++p)
        lblNaam_[p - 1]->ZetBeurt(p == speler, p == slagOpkomer);
    PlaatsBeurtRing();
}

void Speeltafel::PlaatsBeurtRing()
{
    for (SchaduwTekst* naam : lblNaam_)
        if (naam->AanDeBeurt() && naam->isVisible() && !naam->Tekst().isEmpty()) {
            beurtRing_->Omring(naam->TekstVak().translated(naam->pos()));
            beurtRing_->show();
            beurtRing_->raise();
            return;
        }
    beurtRing_->hide();
}

void Speeltafel::ToonLaatsteSlag()
{
    if (laatsteSlag_.winnaar == 0 || !bewegend_.empty() || QApplication::activeModalWidget() || !fraSpelen_->isVisible())
        return;
    std::array<QString, 4> namen;
    std::array<QRect, 4> plekken;
    for (int p = 1; p <= 4; ++p) {
        namen[p - 1] = Q(spel_.Spelers[p].Naam);
        plekken[p - 1] = Pixels(indeling_.opTafel[p - 1]);
    }
    // The caption leaves the hands, their names and markers in sight.
    std::vector<QRect> vrijLaten;
    for (QWidget* deel : fraSpelen_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (deel->isVisible() && (qobject_cast<Beeld*>(deel) || qobject_cast<SchaduwTekst*>(deel)) &&
            std::find(imgOpTafel_.begin(), imgOpTafel_.end(), deel) == imgOpTafel_.end())
            vrijLaten.push_back(deel->geometry());
    laatsteSlagBeeld_->Toon(laatsteSlag_, namen, plekken, vrijLaten);
    QStringList kaarten;
    for (int p = 1; p <= 4; ++p)
        kaarten << namen[p - 1] + QLatin1Char(' ') + Uitgesproken(laatsteSlag_.kaarten[p - 1]);
    KondigAan(this, QStringLiteral("Laatste slag: %1. %2 haalde de slag.")
                        .arg(kaarten.join(QStringLiteral(", ")), namen[laatsteSlag_.winnaar - 1]));
}

void Speeltafel::ToonRondjes(int speler)
{
    ToonRondjesVanSpeler(speler);
}

void Speeltafel::ToonNaam(int speler)
{
    lblNaam_[speler - 1]->ZetTekst(Q(spel_.Spelers[speler].Naam));
    // The spoken name contains the player's name too, so it has to follow each change of the
    // label.
    ZetNaamToegang(speler);
}

void Speeltafel::ToonBiedPaneel(int hoogsteBod)
{
    fraVoorspellen_->ZetAantal(hoogsteBod + 1);
    CentreerBiedPaneel();
    fraVoorspellen_->raise();
    fraVoorspellen_->show();
    // A player reading his cards stays on them and bids with a digit.
    if (window()->focusWidget() != handLijst_)
        cmdVoorspellen_[0]->setFocus();
    picScore_->setFocusPolicy(Qt::NoFocus);
}

void Speeltafel::VerbergBiedPaneel()
{
    VerbergAdvies();
    // The bid is given: the request to give it goes with the panel.
    if (statusBar_->SimpleText() == QStringLiteral("Klik op een knop om het aantal slagen te voorspellen."))
        statusBar_->SetSimpleText({});
    picScore_->setFocusPolicy(Qt::TabFocus);
    // The keyboard goes on with the cards, not with whatever follows the panel.
    if (fraVoorspellen_->isAncestorOf(window()->focusWidget()))
        handLijst_->setFocus(Qt::OtherFocusReason);
    fraVoorspellen_->hide();
}

void Speeltafel::WijsKaartAan(int slot)
{
    if (slot == 0) {
        VerbergWeigering();
        VerbergAdvies();
        imgKaartAanwijs_->hide();
        return;
    }
    aangewezenKaart_ = slot;
    HandKrijgtFocus();
    handLijst_->MeldAangewezen(HandSlot(slot - 1));
    // "Kies een kaart.", said before the turn was the human's.
    KondigAan(this, statusBar_->SimpleText());
}

void Speeltafel::Piep()
{
    // Only a refused card beeps: the sign goes where the player looks.
    QApplication::beep();
    ToonWeigering(gekozenKaart_ >= 1 ? gekozenKaart_ : aangewezenKaart_);
}

void Speeltafel::ToonScore()
{
    picScore_->ToonScore();
}

void Speeltafel::ToonVoorspelling(bool aan)
{
    picScore_->ToonVoorspelling(aan);
    // Off once a round has been scored.
    if (!aan && spel_.RondeNr >= 1)
        KondigAan(this, RondeUitslag());
}

void Speeltafel::ToonHiScore()
{
    picScore_->ToonHiScore();
}

void Speeltafel::ToonRanglijst()
{
    fraSpelen_->hide();
    fraEinde_->ToonRanglijst();
    KondigAan(this, RanglijstTekst());
}

} // namespace wippel
