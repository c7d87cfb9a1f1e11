// SPDX-License-Identifier: GPL-3.0-or-later
// The table for a player with the keyboard alone and a screen reader: the
// roles and names of the table's elements, the hand as one list, the order
// of the Tab key, and what is said aloud as it happens.
#include "speeltafel.h"

#include "beeld.h"
#include "core/spel.h"
#include "hostess/ctlpraatwolkje.h"
#include "hostess/vlindabeeld.h"
#include "score/scoreblok.h"
#include "toegang.h"

#include <QApplication>
#include <QPushButton>

namespace wippel {

void Speeltafel::MaakToegang()
{
    handLijst_->kaarten = [this] {
        std::vector<Beeld*> kaarten;
        if (spel_.RondeNr < 1)
            return kaarten;
        for (int k = 1; k <= spel_.KaartenDezeRonde(); ++k)
            if (imgInHanden_[k - 1] && !imgInHanden_[k - 1]->isHidden())
                kaarten.push_back(imgInHanden_[k - 1]);
        return kaarten;
    };
    handLijst_->staat = [this](const Beeld* kaart) { return HandKaartStaat(kaart); };
    handLijst_->lower();

    for (Beeld* kaart : imgOpTafel_)
        kaart->ZetRol(QAccessible::Graphic);
    picTroef_->ZetRol(QAccessible::Graphic);
    fraVoorspellen_->setAccessibleName(QStringLiteral("Hoeveel slagen?"));
    for (int k = 0; k <= 10; ++k)
        cmdVoorspellen_[k]->setAccessibleName(
            k == 1 ? QStringLiteral("1 slag") : QStringLiteral("%1 slagen").arg(k));
    imgVrouw_->setAccessibleName(QStringLiteral("Vlinda"));
    ZetTabVolgorde();
}

void Speeltafel::ZetTabVolgorde()
{
    // As the table lies: the hand, the bid panel, Vlinda's buttons, the scoreblock.
    QList<QWidget*> volgorde{handLijst_};
    for (QPushButton* knop : cmdVoorspellen_)
        volgorde << knop;
    volgorde << praatwolkje_->cmdDoorgaan() << praatwolkje_->cmdStopHulp() << cmdHelp_ << picScore_;
    for (qsizetype i = 0; i + 1 < volgorde.size(); ++i)
        setTabOrder(volgorde[i], volgorde[i + 1]);
}

KaartStaat Speeltafel::HandKaartStaat(const Beeld* kaart) const
{
    KaartStaat staat;
    for (int k = 1; k <= 10; ++k) {
        if (imgInHanden_[k - 1] != kaart)
            continue;
        staat.kiezen = spel_.toestand == Toestand::KiesKaart;
        staat.speelbaar = staat.kiezen && spel_.Spelers[1].Kaart[k].Speelbaar;
        staat.aangewezen = staat.kiezen && k == aangewezenKaart_;
    }
    return staat;
}

void Speeltafel::ZetNaamToegang(int p)
{
    const Speler& speler = spel_.Spelers[p];
    QString tekst = QString::fromStdString(speler.Naam);
    if (spel_.RondeNr >= 1) {
        if (speler.Voorspelling < 0)
            tekst += QStringLiteral(", nog niet voorspeld");
        else
            tekst += QStringLiteral(", voorspeld %1, gehaald %2").arg(speler.Voorspelling).arg(speler.Slagen);
    }
    lblNaam_[p - 1]->setAccessibleName(tekst);
}

QString Speeltafel::RondeUitslag() const
{
    const int r = spel_.RondeNr;
    QStringList punten;
    for (int p = 1; p <= 4; ++p) {
        const Speler& speler = spel_.Spelers[p];
        // A struck-through figure is the failed bid, worth nothing.
        const int score = speler.Doorgestreept[r] ? 0 : speler.Score[r];
        punten << QStringLiteral("%1 %2").arg(QString::fromStdString(speler.Naam)).arg(score);
    }
    return QStringLiteral("Ronde %1 is afgelopen. Punten: %2.").arg(r).arg(punten.join(QStringLiteral(", ")));
}

void Speeltafel::LegHandOmheen()
{
    QRect omtrek;
    for (Beeld* kaart : handLijst_->kaarten())
        omtrek |= kaart->geometry();
    if (omtrek.isEmpty())
        return;
    handLijst_->setGeometry(omtrek.adjusted(-3, -3, 3, 3));
    handLijst_->lower();
}

void Speeltafel::HandKrijgtFocus()
{
    // Left over from the bid, or nowhere: the hand is where play goes on.
    // A button or a name being typed keeps it.
    QWidget* focus = window()->focusWidget();
    if (!focus || !focus->isVisible() || fraVoorspellen_->isAncestorOf(focus) || focus == handLijst_)
        handLijst_->setFocus(Qt::OtherFocusReason);
}

} // namespace wippel
