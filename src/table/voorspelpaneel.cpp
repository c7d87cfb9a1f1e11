// SPDX-License-Identifier: GPL-3.0-or-later
#include "voorspelpaneel.h"

#include "beeld.h"
#include "tafelindeling.h"
#include "controls/twips.h"
#include "look/lettertypen.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace wippel {

namespace {

// Builds the caption and the eleven bid buttons and places them by measures in twips, which Schik
// turns into pixels at the current scale. The setters for arrow, scale and count store their value
// and call Schik again. A click leaves the panel as geboden with the button's number.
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
        // k is captured by value, so button 7 still emits 7 after the loop has ended.
        connect(knop, &QPushButton::clicked, this, [this, k] { emit geboden(k); });
        // Without this policy Qt does not emit customContextMenuRequested, and the next connection
        // would stay silent.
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
    // Starts from the application's font, not the button's own, so scales do not pile up: 1.5 and
    // then 2 gives 2, not 3.
    const QFont normaal = Vergroot(QApplication::font(knoppen_[0]), schaal);
    for (QPushButton* knop : knoppen_) {
        // Keeps the underline of a bid the hint shows.
        QFont letter = normaal;
        letter.setUnderline(knop->font().underline());
        knop->setFont(letter);
    }
    Schik();
}

void VoorspelPaneel::ZetAantal(int aantal)
{
    // A count of 0 would give Schik a negative column step; above 11 there are no buttons.
    aantal_ = std::clamp(aantal, 1, 11);
    for (int k = 0; k <= 10; ++k)
        knoppen_[k]->setVisible(k < aantal_);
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
    constexpr int Kolom = 480;
    constexpr int Rij = 360;
    constexpr int KopBreedte = 1455;
    if (schaal_ <= 1) {
        // The normal panel: its fixed grid of four columns and three rows.
        resize(plek(0, 0, BiedPaneelBreedte, BiedPaneelHoogte).size());
        hoeveel_->setGeometry(plek(240, 0, KopBreedte + TwipsPerPixel, 255 + TwipsPerPixel));
        for (int k = 0; k <= 10; ++k)
            knoppen_[k]->setGeometry(plek(double(Kolom) * (k % 4), 240.0 + Rij * (k / 4), 495, 375));
    } else {
        const int kolommen = std::min(aantal_, 4);
        // Rounds up: 4 buttons need one row, 5 need two.
        const int rijen = (aantal_ + 3) / 4;
        const int raster = (kolommen - 1) * Kolom + 495;
        // Two buttons take 480 + 495 = 975 twips, less than the caption's 1455, so the caption
        // then sets the width.
        const int breedte = std::max(raster, KopBreedte);
        resize(plek(0, 0, breedte, 240 + (rijen - 1) * Rij + 375).size());
        hoeveel_->setGeometry(plek((breedte - KopBreedte) / 2.0, 0, KopBreedte + TwipsPerPixel, 255 + TwipsPerPixel));
        for (int k = 0; k < aantal_; ++k) {
            // A short last row stands in the middle under the others.
            const int inRij = std::min(4, aantal_ - 4 * (k / 4));
            // With 5 buttons the panel is 1935 wide and button 4 stands alone in its row, at (1935
            // - 495) / 2 = 720.
            const double links = (breedte - ((inRij - 1) * Kolom + 495)) / 2.0 + Kolom * (k % 4);
            knoppen_[k]->setGeometry(plek(links, 240.0 + Rij * (k / 4), 495, 375));
        }
    }
    // Null until ZetPijltje is called.
    if (pijltje_)
        pijltje_->setGeometry(plek(0, 0, 150, 150));
}

} // namespace wippel
