// SPDX-License-Identifier: GPL-3.0-or-later
#include "beeld.h"

#include "core/kaart.h"
#include "resources/plaatjes.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include <utility>

namespace wippel {

Beeld::Beeld(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Dropping the source matters: paintEvent prefers bron_ to the number, so an old source would keep
// covering the new picture.
void Beeld::ZetPlaatje(int nummer)
{
    nummer_ = nummer;
    bron_ = nullptr;
    update();
}

void Beeld::ZetKaart(const Kaart& kaart)
{
    // Something that is not a card gets number 0, which empties the widget.
    ZetPlaatje(kaart.IsKaart() ? KaartPlaatje(kaart) : 0);
}

void Beeld::ZetBron(Bron bron)
{
    // Plaatje() must not go on naming a picture that the source has replaced.
    nummer_ = 0;
    bron_ = std::move(bron);
    update();
}

void Beeld::Leeg()
{
    ZetPlaatje(0);
}

void Beeld::ZetRand(const QColor& kleur)
{
    rand_ = kleur;
    update();
}

void Beeld::ZetWachtend(bool wachtend)
{
    if (wachtend == wachtend_)
        return;
    wachtend_ = wachtend;
    update();
}

void Beeld::paintEvent(QPaintEvent*)
{
    // The number and source stay set while waiting, so ending the wait shows the picture without
    // setting it again.
    if (wachtend_)
        return;
    QPixmap pixmap;
    if (bron_)
        pixmap = bron_(size(), devicePixelRatioF());
    else if (nummer_ != 0)
        pixmap = Plaatjes::Gedeeld().Plaatje(nummer_, size(), devicePixelRatioF());
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap);
    if (rand_.isValid()) {
        // A width of 72 gives a line of 3 pixels; from 48 down it stays at 2, so a small card
        // still shows it.
        const qreal dik = std::max(2.0, width() / 24.0);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(rand_, dik));
        painter.setBrush(Qt::NoBrush);
        // A pen draws half its width on either side of the path. Moving the path in by that half
        // keeps the whole line inside the widget, where it is not clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(dik / 2, dik / 2, -dik / 2, -dik / 2), dik * 2, dik * 2);
    }
}

void Beeld::mousePressEvent(QMouseEvent* event)
{
    emit ingedrukt(event->button());
}

void Beeld::mouseReleaseEvent(QMouseEvent* event)
{
    emit losgelaten(event->button());
}

SchaduwTekst::SchaduwTekst(QWidget* parent) : QWidget(parent), kleur_(QColor(FelGroen))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void SchaduwTekst::ZetTekst(const QString& tekst)
{
    tekst_ = tekst;
    ZetTooltip();
    update();
}

QString SchaduwTekst::Getoond() const
{
    // The last column is kept for the shadow, the same width as the box in paintEvent. Tooltip,
    // drawing and TekstVak all ask here, so they agree on where the text is cut.
    return fontMetrics().elidedText(tekst_, Qt::ElideRight, width() - 1);
}

void SchaduwTekst::ZetTooltip()
{
    // A name cut short shows whole under the mouse.
    setToolTip(Getoond() == tekst_ ? QString() : tekst_);
}

void SchaduwTekst::resizeEvent(QResizeEvent*)
{
    // A new width can cut the text or make it fit again, so the tooltip is decided anew.
    ZetTooltip();
}

void SchaduwTekst::changeEvent(QEvent* event)
{
    // Wider or narrower letters move the cut just as a resize does.
    if (event->type() == QEvent::FontChange)
        ZetTooltip();
    QWidget::changeEvent(event);
}

void SchaduwTekst::ZetKleur(const QColor& kleur)
{
    kleur_ = kleur;
    update();
}

void SchaduwTekst::ZetUitlijning(Qt::Alignment uitlijning)
{
    uitlijning_ = uitlijning;
    update();
}

void SchaduwTekst::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect vak = rect().adjusted(0, 0, -1, -1);
    const int vlaggen = static_cast<int>(uitlijning_ | Qt::AlignTop);
    const QString getoond = Getoond();
    const QRect tekstVak = painter.boundingRect(vak, vlaggen, getoond);
    if (opkomer_) {
        const int dik = std::max(1, tekstVak.height() / 12);
        // The line's lowest row is the text's lowest row, unless the label is too short: in a
        // height of 20 with a line of 1 it starts at row 18 at the latest, which leaves row 19 for
        // its shadow.
        const QRect lijn(tekstVak.left(), std::min(tekstVak.bottom() - dik + 1, height() - dik - 1), tekstVak.width(), dik);
        painter.fillRect(lijn.translated(1, 1), Qt::black);
        painter.fillRect(lijn, kleur_);
    }
    painter.setPen(Qt::black);
    painter.drawText(vak.translated(1, 1), vlaggen, getoond);
    painter.setPen(kleur_);
    painter.drawText(vak, vlaggen, getoond);
}

// Uses the same box, flags and shortened text as paintEvent, so a change there belongs here too.
// The answer is in the label's own pixels, while BeurtRing::Omring expects its parent's.
QRect SchaduwTekst::TekstVak() const
{
    const QRect vak = rect().adjusted(0, 0, -1, -1);
    return fontMetrics().boundingRect(vak, static_cast<int>(uitlijning_ | Qt::AlignTop), Getoond());
}

BeurtRing::BeurtRing(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

int BeurtRing::Dikte() const
{
    // A text 13 high gives 1.6, rounded to 2; one 24 high gives 3.
    return std::max(2, static_cast<int>(std::lround(tekstHoogte_ / 8.0)));
}

void BeurtRing::Omring(const QRect& tekst)
{
    // Must come before Dikte(), which works out the thickness from this height.
    tekstHoogte_ = tekst.height();
    const int d = Dikte();
    // Clear of the letters and of their shadow one pixel lower right.
    setGeometry(tekst.adjusted(-2 * d - 1, -d - 1, 2 * d + 2, d + 2));
    update();
}

void BeurtRing::paintEvent(QPaintEvent*)
{
    // White on the green cloth is over 5 : 1; the inside stays the cloth's.
    const qreal d = Dikte();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(Wit), d));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(d / 2, d / 2, -d / 2, -d / 2), 2 * d, 2 * d);
}

// Of the two marks only the leader's line is painted by this label; whose turn it is is just kept
// for AanDeBeurt().
void SchaduwTekst::ZetBeurt(bool aanDeBeurt, bool opkomer)
{
    if (aanDeBeurt == aanDeBeurt_ && opkomer == opkomer_)
        return;
    aanDeBeurt_ = aanDeBeurt;
    opkomer_ = opkomer;
    update();
}

void SchaduwTekst::mousePressEvent(QMouseEvent* event)
{
    emit ingedrukt(event->button());
}

TroefTekst::TroefTekst(QWidget* parent) : QWidget(parent) {}

void TroefTekst::paintEvent(QPaintEvent*)
{
    // No font is readable five letters high in 25 pixels: the letters are
    // drawn pixel by pixel, 4 high with a row for the shadow below. A
    // larger word draws each of those pixels as a square of whole screen
    // pixels, so it stays sharp at any size and pixel ratio.
    static constexpr int Breed = 5;
    static constexpr int Hoog = 4;
    static constexpr const char* Letters[5][Hoog] = {
        {"#####", "..#..", "..#..", "..#.."}, // T
        {"####.", "#...#", "####.", "#..#."}, // R
        {".###.", "#...#", "#...#", ".###."}, // O
        {"#####", "#....", "###..", "#####"}, // E
        {"#####", "#....", "###..", "#...."}, // F
    };
    const qreal ratio = devicePixelRatioF();
    const int breedte = static_cast<int>(std::floor(width() * ratio));
    const int hoogte = static_cast<int>(std::floor(height() * ratio));
    // A block is one letter pixel in whole screen pixels: five letters of five rows, shadow row
    // included, make the 25. At 20 by 50 screen pixels a block is 2, a letter's share of the
    // height 10, and the left margin (20 - 12) / 2 = 4.
    const int blok = std::max(1, std::min(breedte / 10, hoogte / 25));
    const int regel = hoogte / 5;
    const int links = (breedte - (Breed + 1) * blok) / 2;
    const int boven = (regel - (Hoog + 1) * blok) / 2;
    QPainter painter(this);
    // Undoes the painter's own scaling, so that the coordinates below count screen pixels and the
    // blocks keep sharp edges.
    painter.scale(1 / ratio, 1 / ratio);
    // The whole word goes down in black first. Done letter pixel by letter pixel, a shadow would
    // land on green blocks already drawn.
    for (const auto& [kleur, schaduw] : {std::pair{QColor(Zwart), 1}, std::pair{QColor(FelGroen), 0}})
        for (int i = 0; i < 5; ++i)
            for (int rij = 0; rij < Hoog; ++rij)
                for (int kolom = 0; kolom < Breed; ++kolom)
                    if (Letters[i][rij][kolom] == '#')
                        painter.fillRect(QRect(links + (kolom + schaduw) * blok,
                                               i * regel + boven + (rij + schaduw) * blok, blok, blok),
                                         kleur);
}

} // namespace wippel
