// SPDX-License-Identifier: GPL-3.0-or-later
#include "beeld.h"

#include "core/kaart.h"
#include "resources/plaatjes.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include <utility>

namespace wippel {

// Draws three small widgets from stored state. The setters of Beeld and SchaduwTekst only store
// values and call update(), so drawing happens later in paintEvent. Beeld keeps either a picture
// number or a drawing function, and setting one clears the other. SchaduwTekst shortens its text
// through one method for both painting and tooltip, so the two agree. Mouse buttons leave as
// signals, and TroefTekst paints from its size alone.
Beeld::Beeld(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Beeld::ZetPlaatje(int nummer)
{
    nummer_ = nummer;
    bron_ = nullptr;
    update();
}

void Beeld::ZetKaart(const Kaart& kaart)
{
    // An empty place that is no card becomes number 0, which paints nothing.
    ZetPlaatje(kaart.IsKaart() ? KaartPlaatje(kaart) : 0);
}

void Beeld::ZetBron(Bron bron)
{
    nummer_ = 0;
    bron_ = std::move(bron);
    update();
}

void Beeld::Leeg()
{
    ZetPlaatje(0);
}

void Beeld::paintEvent(QPaintEvent*)
{
    QPixmap pixmap;
    // The picture is asked for at every paint with the present size and pixel ratio, so a resize
    // or another screen needs no extra call.
    if (bron_)
        pixmap = bron_(size(), devicePixelRatioF());
    else if (nummer_ != 0)
        pixmap = Plaatjes::Gedeeld().Plaatje(nummer_, size(), devicePixelRatioF());
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap);
}

void Beeld::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called, so the press stays accepted: it does not travel on to the
    // parent, and the release comes back to this widget.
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
    // One pixel of the width is kept for the shadow, matching the narrower box in paintEvent.
    return fontMetrics().elidedText(tekst_, Qt::ElideRight, width() - 1);
}

void SchaduwTekst::ZetTooltip()
{
    // A name cut short shows whole under the mouse.
    setToolTip(Getoond() == tekst_ ? QString() : tekst_);
}

void SchaduwTekst::resizeEvent(QResizeEvent*)
{
    ZetTooltip();
}

void SchaduwTekst::changeEvent(QEvent* event)
{
    // Another font changes the text's width, and so whether it is cut short.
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
    // The box around the drawn text itself, so light and line follow a short name instead of
    // filling the label.
    const QRect tekstVak = painter.boundingRect(vak, vlaggen, getoond);
    if (aanDeBeurt_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 70));
        painter.drawRoundedRect(QRectF(tekstVak).adjusted(-3, 0, 3, 0) & QRectF(rect()), 4, 4);
    }
    if (opkomer_) {
        const int dik = std::max(1, tekstVak.height() / 12);
        // The line sits on the text's last rows but leaves one row for its shadow. With text and
        // label both 24 high from row 0, dik is 2 and the top is min(22, 21) = 21: line on rows 21
        // and 22, shadow down to 23.
        const QRect lijn(tekstVak.left(), std::min(tekstVak.bottom() - dik + 1, height() - dik - 1), tekstVak.width(), dik);
        painter.fillRect(lijn.translated(1, 1), Qt::black);
        painter.fillRect(lijn, kleur_);
    }
    painter.setPen(Qt::black);
    painter.drawText(vak.translated(1, 1), vlaggen, getoond);
    painter.setPen(kleur_);
    painter.drawText(vak, vlaggen, getoond);
}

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
    // drawn pixel by pixel, 4 high with a row for the shadow below, so they
    // stay sharp at any whole pixel ratio.
    static constexpr int Breed = 5;
    static constexpr int Hoog = 4;
    static constexpr const char* Letters[5][Hoog] = {
        {"#####", "..#..", "..#..", "..#.."}, // T
        {"####.", "#...#", "####.", "#..#."}, // R
        {".###.", "#...#", "#...#", ".###."}, // O
        {"#####", "#....", "###..", "#####"}, // E
        {"#####", "#....", "###..", "#...."}, // F
    };
    // At 25 pixels high each letter gets 5 rows and boven is 0: four rows of letter and one for
    // the shadow.
    const int regel = height() / 5;
    const int links = (width() - Breed - 1) / 2;
    const int boven = (regel - Hoog - 1) / 2;
    QPainter painter(this);
    // All shadows go first, so that no black pixel lands on a green one.
    for (const auto& [kleur, schaduw] : {std::pair{QColor(Zwart), 1}, std::pair{QColor(FelGroen), 0}})
        for (int i = 0; i < 5; ++i)
            for (int rij = 0; rij < Hoog; ++rij)
                for (int kolom = 0; kolom < Breed; ++kolom)
                    if (Letters[i][rij][kolom] == '#')
                        painter.fillRect(QRect(links + kolom + schaduw, i * regel + boven + rij + schaduw, 1, 1),
                                         kleur);
}

} // namespace wippel
