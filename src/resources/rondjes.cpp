// SPDX-License-Identifier: GPL-3.0-or-later
#include "rondjes.h"

#include <QPainter>
#include <QRadialGradient>

namespace wippel {
namespace {

// Draws the small round markers in a 12 × 12 box, choosing the shape by number and sharing one
// centre and a few colours. Ring serves the three ringed markers; the ball and the cross are drawn
// in place.
const QColor TafelGroen(0, 128, 0);
const QColor FelGroen(0, 255, 0);
const QColor LichtGrijs(192, 192, 192);
const QColor Rood(255, 0, 0);
const QPointF Midden(6, 6);

void Ring(QPainter& p, const QColor& ring, const QColor& schijf)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    // The ring is a full disc with a smaller one painted over it, which leaves a band 2 wide, so
    // the order matters.
    p.drawEllipse(Midden, 5.5, 5.5);
    p.setBrush(schijf);
    p.drawEllipse(Midden, 3.5, 3.5);
}

} // namespace

void TekenRondje(QPainter& p, int nummer)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Fills the whole box, so the picture is opaque and an unknown number leaves a plain green
    // square.
    p.fillRect(QRectF(0, 0, 12, 12), TafelGroen);
    switch (nummer) {
    case 400:
        Ring(p, FelGroen, LichtGrijs);
        break;
    case 401:
        Ring(p, FelGroen, Qt::black);
        break;
    case 402:
        Ring(p, Rood, LichtGrijs);
        break;
    case 403: {
        // A ball, not a disc: lit from the upper left.
        QRadialGradient licht(QPointF(4.8, 4.8), 4.5);
        licht.setColorAt(0, QColor(255, 150, 150));
        licht.setColorAt(0.45, Rood);
        licht.setColorAt(1, QColor(150, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(licht);
        p.drawEllipse(Midden, 3.5, 3.5);
        break;
    }
    case 404:
        p.setPen(QPen(QColor(160, 160, 160), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(9, 9));
        p.drawLine(QPointF(9, 3), QPointF(3, 9));
        break;
    default:
        break;
    }
    p.restore();
}

} // namespace wippel
