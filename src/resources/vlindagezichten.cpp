// SPDX-License-Identifier: GPL-3.0-or-later
#include "vlindagezichten.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace wippel {
namespace {

// She is drawn on a 100 × 100 grid; the box is 38 × 38.
const QColor Huid(252, 218, 190);
const QColor HuidRand(190, 120, 90);
const QColor Haar(160, 62, 28);
const QColor HaarDonker(110, 38, 16);
const QColor Lijn(60, 30, 20);

void Achtergrond(QPainter& p)
{
    // Lighter behind her head, table green at the edge so she sits in the
    // table rather than on a tile.
    QRadialGradient gloed(QPointF(50, 45), 68);
    gloed.setColorAt(0, QColor(50, 170, 50));
    // Radius 68 just passes the top corners, at about 67.3 from the centre, and falls short of the
    // bottom ones at 74.3. Beyond it the gradient keeps its last colour, so the glow ends in table
    // green there.
    gloed.setColorAt(1, QColor(0, 128, 0));
    p.fillRect(QRectF(0, 0, 100, 100), gloed);
}

// The hair behind the head, mirrored about x = 50 and joined by a straight line at y = 76. It must
// be drawn first, since the neck, blouse and face cover its middle.
void HaarAchter(QPainter& p)
{
    QPainterPath haar;
    haar.moveTo(50, 8);
    haar.cubicTo(80, 8, 88, 30, 86, 55);
    haar.cubicTo(85, 68, 90, 76, 84, 84);
    haar.cubicTo(74, 88, 66, 82, 64, 76);
    haar.lineTo(36, 76);
    haar.cubicTo(34, 82, 26, 88, 16, 84);
    haar.cubicTo(10, 76, 15, 68, 14, 55);
    haar.cubicTo(12, 30, 20, 8, 50, 8);
    p.setPen(QPen(HaarDonker, 1.5));
    p.setBrush(Haar);
    p.drawPath(haar);
}

void Lijf(QPainter& p)
{
    p.setPen(QPen(HuidRand, 1.2));
    p.setBrush(Huid);
    // The neck reaches from behind the chin to y = 86. The neckline of the blouse dips to 85 in
    // the middle, so it hides the lower edge of the neck.
    p.drawRect(QRectF(43, 68, 14, 18));
    QPainterPath bloes;
    // The blouse starts at 102, below the 100 grid, so that its bottom outline falls outside the
    // box.
    bloes.moveTo(8, 102);
    bloes.cubicTo(10, 88, 24, 82, 40, 80);
    bloes.quadTo(50, 90, 60, 80);
    bloes.cubicTo(76, 82, 90, 88, 92, 102);
    bloes.closeSubpath();
    QLinearGradient stof(0, 80, 0, 100);
    stof.setColorAt(0, QColor(230, 80, 150));
    stof.setColorAt(1, QColor(180, 40, 110));
    p.setPen(QPen(QColor(120, 20, 70), 1.5));
    p.setBrush(stof);
    p.drawPath(bloes);
}

void Gezicht(QPainter& p)
{
    QPainterPath hoofd;
    hoofd.moveTo(50, 22);
    hoofd.cubicTo(66, 22, 75, 34, 75, 50);
    hoofd.cubicTo(75, 64, 64, 77, 50, 77);
    hoofd.cubicTo(36, 77, 25, 64, 25, 50);
    hoofd.cubicTo(25, 34, 34, 22, 50, 22);
    p.setPen(QPen(HuidRand, 1.5));
    p.setBrush(Huid);
    p.drawPath(hoofd);
    // Rosy cheeks.
    p.setPen(Qt::NoPen);
    // Partly transparent, so the skin shows through and the cheeks look flushed rather than
    // painted on.
    p.setBrush(QColor(245, 120, 120, 90));
    p.drawEllipse(QPointF(34, 61), 5.5, 3.5);
    p.drawEllipse(QPointF(66, 61), 5.5, 3.5);
}

// Comes after the face, because the lower edge of the fringe has to lie over the forehead. That
// edge runs from the right temple back to the left one, at y = 50 on both sides.
void Pony(QPainter& p)
{
    QPainterPath pony;
    pony.moveTo(24, 50);
    pony.cubicTo(20, 24, 38, 12, 54, 13);
    pony.cubicTo(72, 14, 82, 28, 76, 50);
    pony.cubicTo(72, 38, 66, 33, 60, 31);
    pony.cubicTo(52, 38, 40, 38, 30, 36);
    pony.cubicTo(27, 40, 25, 45, 24, 50);
    p.setPen(QPen(HaarDonker, 1.5));
    p.setBrush(Haar);
    p.drawPath(pony);
    p.setPen(QPen(QColor(210, 110, 60), 1.5, Qt::SolidLine, Qt::RoundCap));
    // Without this the open highlight curve would be closed and filled with the hair colour.
    p.setBrush(Qt::NoBrush);
    QPainterPath glans;
    glans.moveTo(38, 20);
    glans.quadTo(50, 16, 62, 21);
    p.drawPath(glans);
}

// A butterfly in her hair: vlinder, Vlinda.
void Vlinder(QPainter& p)
{
    p.save();
    // The butterfly is drawn around its own origin and then placed and tilted as a whole. The
    // surrounding save and restore keep the tilt away from the eyes and mouth drawn later.
    p.translate(73, 25);
    p.rotate(25);
    p.setPen(QPen(QColor(40, 20, 60), 1.0));
    QRadialGradient vleugel(QPointF(0, 0), 9);
    vleugel.setColorAt(0, QColor(255, 240, 120));
    vleugel.setColorAt(1, QColor(250, 150, 20));
    p.setBrush(vleugel);
    p.drawEllipse(QPointF(-5, -4), 5.5, 6);
    p.drawEllipse(QPointF(5, -4), 5.5, 6);
    p.setBrush(QColor(80, 170, 240));
    p.drawEllipse(QPointF(-4, 4), 3.8, 4.2);
    p.drawEllipse(QPointF(4, 4), 3.8, 4.2);
    p.setBrush(QColor(40, 20, 60));
    // The body goes last, over the seam where the wings overlap: at 5 from the middle with radius
    // 5.5 they cross it by half a unit.
    p.drawEllipse(QPointF(0, 0), 1.4, 6.5);
    p.restore();
}

void Wenkbrauw(QPainter& p, qreal x, bool links, qreal hoger)
{
    QPainterPath boog;
    // Subtracted because y grows downwards: `hoger` 3 puts the brow at 33 instead of 36. The two
    // branches mirror each other, with the lower end of the arch on the outside of the face.
    const qreal y = 36 - hoger;
    if (links) {
        boog.moveTo(x - 7, y + 3);
        boog.quadTo(x - 1, y - 3, x + 6, y + 1);
    } else {
        boog.moveTo(x - 6, y + 1);
        boog.quadTo(x + 1, y - 3, x + 7, y + 3);
    }
    p.setPen(QPen(HaarDonker, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(boog);
}

// An open eye; `kijk` moves the iris (-1 left .. 1 right).
void OpenOog(QPainter& p, qreal x, QPointF kijk, bool links)
{
    const QPointF midden(x, 49);
    p.setPen(QPen(Lijn, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(midden, 6, 7);
    // At rest the iris hangs 0.8 below the middle of the eye. A look of (1, -0.5) moves it to 1.9
    // right and 0.2 above the middle.
    const QPointF iris = midden + QPointF(kijk.x() * 1.9, kijk.y() * 2.0 + 0.8);
    p.setPen(Qt::NoPen);
    QRadialGradient kleur(iris, 4.6);
    kleur.setColorAt(0, QColor(90, 170, 90));
    kleur.setColorAt(1, QColor(30, 100, 50));
    p.setBrush(kleur);
    p.setPen(QPen(QColor(20, 60, 30), 0.8));
    p.drawEllipse(iris, 4.4, 4.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 15, 15));
    p.drawEllipse(iris, 2.2, 2.4);
    p.setBrush(Qt::white);
    // The glint has the same offset in both eyes, not a mirrored one, so the light seems to come
    // from one side.
    p.drawEllipse(iris + QPointF(1.3, -1.6), 1.3, 1.3);
    // Lid line with a flick of lashes at the outer corner.
    QPainterPath lid;
    lid.moveTo(midden + QPointF(-6.5, 1));
    // A curve does not reach its control points: the lid peaks about 6.1 above the centre, not
    // 8.5, close to the upper edge of the eye.
    lid.cubicTo(midden + QPointF(-5, -8.5), midden + QPointF(5, -8.5), midden + QPointF(6.5, 1));
    p.setPen(QPen(Lijn, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lid);
    // Points away from the nose, so one set of lash offsets serves both eyes.
    const qreal buiten = links ? -1 : 1;
    p.drawLine(midden + QPointF(buiten * 5.8, -3.5), midden + QPointF(buiten * 9, -6));
    p.drawLine(midden + QPointF(buiten * 6.5, -0.5), midden + QPointF(buiten * 9.5, -2));
}

// A closed eye: a happy downward curve with lashes.
void DichtOog(QPainter& p, qreal x, bool links)
{
    const QPointF midden(x, 50);
    QPainterPath lid;
    lid.moveTo(midden + QPointF(-6.5, -1));
    // The ends lie 1 above the centre and the middle sags to 2 below it, so the lower lashes start
    // just under the curve.
    lid.quadTo(midden + QPointF(0, 5), midden + QPointF(6.5, -1));
    p.setPen(QPen(Lijn, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lid);
    const qreal buiten = links ? -1 : 1;
    p.drawLine(midden + QPointF(buiten * 6.2, -1), midden + QPointF(buiten * 9, -3));
    p.drawLine(midden + QPointF(-3, 2.5), midden + QPointF(-4, 5));
    p.drawLine(midden + QPointF(0, 3), midden + QPointF(0, 5.8));
    p.drawLine(midden + QPointF(3, 2.5), midden + QPointF(4, 5));
}

void Neus(QPainter& p)
{
    QPainterPath neus;
    neus.moveTo(50, 55);
    neus.quadTo(47, 62, 52, 63);
    p.setPen(QPen(HuidRand, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The nose is an open line; a leftover brush would fill it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(neus);
}

// Two curves between the same corners form a thin crescent, 1.5 thick in the middle. `breed` is
// half the width of the mouth.
void Lach(QPainter& p, qreal breed)
{
    QPainterPath mond;
    mond.moveTo(50 - breed, 66);
    mond.quadTo(50, 73, 50 + breed, 66);
    mond.quadTo(50, 70, 50 - breed, 66);
    p.setPen(QPen(QColor(170, 30, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(200, 50, 70));
    p.drawPath(mond);
}

void OpenMond(QPainter& p)
{
    QPainterPath mond;
    mond.moveTo(42, 65);
    mond.quadTo(50, 63.5, 58, 65);
    mond.cubicTo(58, 72, 54, 75, 50, 75);
    mond.cubicTo(46, 75, 42, 72, 42, 65);
    p.setPen(QPen(QColor(170, 30, 50), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The dark cavity comes first, then teeth and tongue inside it; the tongue just reaches the
    // bottom of the mouth at 75.
    p.setBrush(QColor(110, 20, 30));
    p.drawPath(mond);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(44, 65.5, 12, 2.2));
    p.setBrush(QColor(230, 100, 110));
    p.drawEllipse(QPointF(50, 73), 4, 2);
}

} // namespace

void TekenVlinda(QPainter& p, int pose)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Turns the 100 grid into the 38 box. The background is painted right after this, before the
    // zoom, so it fills the box exactly.
    p.scale(0.38, 0.38);
    Achtergrond(p);
    // A little closer than the whole bust: at 38 pixels the face counts.
    p.translate(50, 58);
    // Between the two translations this enlarges about (50, 58), which stays put. The top of the
    // hair moves from y = 8 to 3 and remains in the box.
    p.scale(1.1, 1.1);
    p.translate(-50, -58);
    HaarAchter(p);
    Lijf(p);
    Gezicht(p);
    Pony(p);
    Vlinder(p);

    // The number is not checked here. A pose that none of the tests below match gets open eyes
    // looking ahead and the normal smile.
    const auto stand = static_cast<VlindaPose>(pose);
    // Used twice: it shifts the features as a group and moves the iris within each eye. Looking
    // left, the iris travels 2.2 + 1.9 = 4.1 grid units, about 1.7 units of the 38 box, while hair
    // and head stay still.
    QPointF kijk(0, 0);
    if (stand == VlindaPose::KijktLinks)
        kijk = QPointF(-1, 0.1);
    else if (stand == VlindaPose::KijktRechts)
        kijk = QPointF(1, -0.5);
    // Eyes, nose and mouth move a little with the look: she turns her head.
    p.translate(kijk.x() * 2.2, kijk.y() * 1.2);
    const qreal links = 39, rechts = 61;
    // A wink closes the eye at x = 39, lifts the other brow by 3 and widens the smile from 7 to 9.
    const bool knipoog = stand == VlindaPose::Knipoog;
    Wenkbrauw(p, links, true, 0);
    Wenkbrauw(p, rechts, false, knipoog ? 3 : 0);
    if (stand == VlindaPose::OgenDicht || knipoog)
        DichtOog(p, links, true);
    else
        OpenOog(p, links, kijk, true);
    if (stand == VlindaPose::OgenDicht)
        DichtOog(p, rechts, false);
    else
        OpenOog(p, rechts, kijk, false);
    Neus(p);
    if (stand == VlindaPose::Praat)
        OpenMond(p);
    else
        Lach(p, knipoog ? 9 : 7);
    p.restore();
}

} // namespace wippel
