// SPDX-License-Identifier: GPL-3.0-or-later
#include "voorspelpaneel.h"

#include "beeld.h"
#include "tafelindeling.h"
#include "controls/twips.h"
#include "look/lettertypen.h"

#include <QApplication>
#include <QPushButton>

#include <cmath>

namespace wippel {

namespace {

constexpr double NaamPunten = 8.25;

} // namespace

VoorspelPaneel::VoorspelPaneel(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    hoeveel_ = new SchaduwTekst(this);
    hoeveel_->ZetTekst(QStringLiteral("Hoeveel slagen?"));
    hoeveel_->ZetUitlijning(Qt::AlignHCenter);
    hoeveel_->setFont(SchreefloosLetter(NaamPunten));
    for (int k = 0; k <= 10; ++k) {
        auto* knop = new QPushButton(QString::number(k), this);
        knop->setToolTip(QStringLiteral("Het aantal slagen voorspellen"));
        connect(knop, &QPushButton::clicked, this, [this, k] { emit geboden(k); });
        knop->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(knop, &QWidget::customContextMenuRequested, this, &VoorspelPaneel::menuGevraagd);
        knoppen_[k] = knop;
    }
    Schik();
}

void VoorspelPaneel::ZetPijltje(QWidget* pijltje)
{
    pijltje_ = pijltje;
    Schik();
}

void VoorspelPaneel::ZetSchaal(double schaal)
{
    if (schaal == schaal_)
        return;
    schaal_ = schaal;
    hoeveel_->setFont(SchreefloosLetter(NaamPunten * schaal));
    const QFont normaal = Vergroot(QApplication::font(knoppen_[0]), schaal);
    for (QPushButton* knop : knoppen_) {
        // Keeps the underline of a bid the hint shows.
        QFont letter = normaal;
        letter.setUnderline(knop->font().underline());
        knop->setFont(letter);
    }
    Schik();
}

void VoorspelPaneel::Schik()
{
    const auto plek = [this](double links, double boven, double breedte, double hoogte) {
        const auto pixels = [this](double twips) {
            return TwipsNaarPixels(GeschaaldeAfstand(static_cast<int>(twips), schaal_));
        };
        return QRect(pixels(links), pixels(boven), pixels(breedte), pixels(hoogte));
    };
    resize(plek(0, 0, BiedPaneelBreedte, BiedPaneelHoogte).size());
    hoeveel_->setGeometry(plek(240, 0, 1455 + TwipsPerPixel, 255 + TwipsPerPixel));
    const int rijen[] = {240, 600, 960};
    for (int k = 0; k <= 10; ++k)
        knoppen_[k]->setGeometry(plek(480.0 * (k % 4), rijen[k / 4], 495, 375));
    if (pijltje_)
        pijltje_->setGeometry(plek(0, 0, 150, 150));
}

} // namespace wippel
