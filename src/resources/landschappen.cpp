// SPDX-License-Identifier: GPL-3.0-or-later
// The three picture backs: a sheep in a meadow, a mountain lake, and a
// snowy mountain above a forest. All coordinates are in the 71 × 96 card.

#include "achterkanten.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace wippel {
namespace {

// Paints three card backs from fixed coordinates, working from back to front: sky, then land, then
// whatever overlaps it. The helpers each draw one piece and take place, size and colour as
// arguments, so the scenes can share the same fir and mountain. Painter state is shared too: a pen
// or brush set in a helper is still active when it returns, so moving a call can change the
// outline or fill of what follows.
const QRectF& V = AchterkantVeld;

void Lucht(QPainter& p, qreal tot, const QColor& boven, const QColor& onder)
{
    // The gradient spans exactly the filled strip, from the top of the field down to `tot`, so
    // both colours appear in full whatever the height of the sky.
    QLinearGradient verloop(0, V.top(), 0, tot);
    verloop.setColorAt(0, boven);
    verloop.setColorAt(1, onder);
    p.fillRect(QRectF(V.left(), V.top(), V.width(), tot - V.top()), verloop);
}

// A fir: three stacked tiers and a bit of trunk, standing on `voet`.
void Den(QPainter& p, QPointF voet, qreal hoog, const QColor& kleur)
{
    // Every measure of the tree is a fraction of `hoog`, so a fir keeps its shape at any size. At
    // `hoog` 20 the lowest tier is 11 wide and the trunk 2 by 2.8.
    const qreal breed = hoog * 0.55;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 50, 30));
    p.drawRect(QRectF(voet.x() - hoog * 0.05, voet.y() - hoog * 0.14, hoog * 0.1, hoog * 0.14));
    for (int laag = 0; laag < 3; ++laag) {
        // Tiers start 0.26 of the height apart but are 0.42 high, so each overlaps the one below
        // and no gap shows. At `hoog` 20 their bases lie 2, 7.2 and 12.4 above the foot, with half
        // widths of 5.5, 4.29 and 3.08.
        const qreal onder = voet.y() - hoog * (0.1 + laag * 0.26);
        const qreal top = onder - hoog * 0.42;
        const qreal half = breed / 2 * (1 - laag * 0.22);
        // Set again on each pass, because the trunk or the lit flank of the tier before has left
        // another brush.
        p.setBrush(kleur);
        p.drawPolygon(QPolygonF({QPointF(voet.x() - half, onder), QPointF(voet.x(), top), QPointF(voet.x() + half, onder)}));
        // A lit left flank makes it a tree rather than a triangle.
        p.setBrush(kleur.lighter(135));
        p.drawPolygon(QPolygonF({QPointF(voet.x() - half, onder), QPointF(voet.x(), top), QPointF(voet.x() - half * 0.25, onder)}));
    }
}

// A mountain with a snow cap: the ridge runs through `top` down to the
// two feet; the cap covers the upper `sneeuw` part.
void Berg(QPainter& p, QPointF links, QPointF top, QPointF rechts, const QColor& kleur, qreal sneeuw)
{
    QPainterPath berg;
    berg.moveTo(links);
    berg.lineTo(top);
    berg.lineTo(rechts);
    berg.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kleur);
    p.drawPath(berg);
    // The shaded side.
    p.setBrush(kleur.darker(125));
    // The shade runs from the summit to the right foot and back to a point a quarter of the way
    // along the base. With the summit at x = 36 and the foot at x = 86 that point is x = 48.5.
    p.drawPolygon(QPolygonF({top, rechts, QPointF(top.x() + (rechts.x() - top.x()) * 0.25, rechts.y())}));

    // Walks from the summit (t = 0) to a foot (t = 1), which makes `sneeuw` a fraction of the
    // flank. For a summit at (36, 13), a foot at (86, 70) and 0.45 the snow ends at (58.5, 38.65).
    auto langs = [&](QPointF voet, qreal t) { return top + (voet - top) * t; };
    QPainterPath kap;
    kap.moveTo(top);
    kap.lineTo(langs(links, sneeuw));
    // Four teeth give three points between the flanks. The first and third are lifted 2.5 and the
    // middle one drops 1.5, y growing downwards, which makes the hem of the cap jagged.
    const int tanden = 4;
    for (int i = 1; i < tanden; ++i) {
        const qreal t = qreal(i) / tanden;
        const QPointF rand = langs(links, sneeuw) + (langs(rechts, sneeuw) - langs(links, sneeuw)) * t;
        kap.lineTo(rand + QPointF(0, (i % 2) ? -2.5 : 1.5));
    }
    kap.lineTo(langs(rechts, sneeuw));
    kap.closeSubpath();
    p.setBrush(QColor(250, 252, 255));
    p.drawPath(kap);
    // A thin bluish sliver along the right flank carries the shaded side on into the snow, so it
    // has to come after the white cap.
    p.setBrush(QColor(200, 212, 232));
    p.drawPolygon(QPolygonF({top, langs(rechts, sneeuw), langs(rechts, sneeuw * 0.6) + QPointF(-2, 0)}));
}

void Bloem(QPainter& p, QPointF plek, const QColor& kleur)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kleur);
    for (int blad = 0; blad < 4; ++blad) {
        // Petals sit at 0, 90, 180 and 270 degrees, 1 unit out with radius 0.9. That leaves a tiny
        // opening in the middle, which the yellow heart covers because it is drawn last.
        const qreal hoek = blad * M_PI / 2;
        p.drawEllipse(plek + QPointF(std::cos(hoek), std::sin(hoek)) * 1.0, 0.9, 0.9);
    }
    p.setBrush(QColor(250, 210, 0));
    p.drawEllipse(plek, 0.6, 0.6);
}

void Gras(QPainter& p, QPointF voet)
{
    p.setPen(QPen(QColor(60, 140, 50), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(voet, voet + QPointF(-1.5, -3));
    p.drawLine(voet, voet + QPointF(0, -3.5));
    p.drawLine(voet, voet + QPointF(1.5, -3));
}

} // namespace

void TekenSchaap(QPainter& p)
{
    // The sky stops at 40, and the edge of the hill runs from 40 on the left over about 33.5 in
    // the middle to 38 on the right. The meadow therefore covers the end of the sky without a bare
    // strip.
    Lucht(p, 40, QColor(170, 215, 250), QColor(215, 240, 255));
    QLinearGradient wei(0, 30, 0, V.bottom());
    wei.setColorAt(0, QColor(175, 230, 130));
    wei.setColorAt(1, QColor(130, 205, 95));
    QPainterPath heuvel;
    heuvel.moveTo(V.left(), 40);
    heuvel.quadTo(V.center().x(), 28, V.right(), 38);
    heuvel.lineTo(V.bottomRight());
    heuvel.lineTo(V.bottomLeft());
    heuvel.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(wei);
    p.drawPath(heuvel);

    // A little sun and a cloud.
    p.setBrush(QColor(255, 225, 80));
    p.drawEllipse(QPointF(56, 13), 5, 5);
    p.setBrush(Qt::white);
    for (const QPointF& bol : {QPointF(14, 15), QPointF(19, 12.5), QPointF(24, 15), QPointF(19, 16)})
        p.drawEllipse(bol, 4, 3.2);

    for (const QPointF& plek : {QPointF(10, 82), QPointF(60, 78), QPointF(52, 88), QPointF(16, 70), QPointF(62, 58)})
        Bloem(p, plek, QColor(255, 255, 255));
    for (const QPointF& plek : {QPointF(8, 62), QPointF(22, 88), QPointF(40, 86), QPointF(57, 68), QPointF(30, 44)})
        Gras(p, plek);

    // Shadow, legs, then the woolly body over them.
    p.setBrush(QColor(90, 160, 70, 120));
    p.drawEllipse(QPointF(38, 72), 20, 3.5);
    p.setPen(QPen(QColor(35, 35, 40), 3, Qt::SolidLine, Qt::RoundCap));
    for (qreal x : {28.0, 34.0, 43.0, 49.0})
        p.drawLine(QPointF(x, 60), QPointF(x, 71));

    QPainterPath wol;
    // The ellipses overlap heavily. Under the default odd-even rule the overlaps would become
    // holes; with winding fill they count as inside, and simplified() then merges everything into
    // one outline, so the pen does not trace each curl through the body.
    wol.setFillRule(Qt::WindingFill);
    const QPointF lijf(39, 52);
    wol.addEllipse(lijf, 16, 10);
    for (int i = 0; i < 14; ++i) {
        // Fourteen tufts, about 25.7 degrees apart, have their centres just inside the edge of the
        // 16 by 10 body, so they bulge out around it.
        const qreal hoek = i * 2 * M_PI / 14;
        wol.addEllipse(lijf + QPointF(std::cos(hoek) * 15, std::sin(hoek) * 9.5), 4.6, 4.6);
    }
    wol = wol.simplified();
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    QRadialGradient vacht(lijf + QPointF(-4, -5), 22);
    vacht.setColorAt(0, Qt::white);
    vacht.setColorAt(1, QColor(225, 225, 220));
    p.setBrush(vacht);
    p.drawPath(wol);

    // The head, turned towards the viewer.
    p.save();
    // Moving first and turning second tilts the head about its own middle. The other way round it
    // would swing about the corner of the card.
    p.translate(22, 47);
    p.rotate(15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 45));
    p.drawEllipse(QPointF(-7, -1), 4.5, 2.2); // ear
    p.drawEllipse(QPointF(7, -1), 4.5, 2.2);
    p.drawEllipse(QPointF(0, 1), 6.5, 8.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-2.6, -0.5), 2.3, 2.5);
    p.drawEllipse(QPointF(2.6, -0.5), 2.3, 2.5);
    p.setBrush(Qt::black);
    // Both pupils sit 0.4 to the right of the centre of their eye, so the two eyes look the same
    // way.
    p.drawEllipse(QPointF(-2.2, 0), 1.2, 1.4);
    p.drawEllipse(QPointF(3.0, 0), 1.2, 1.4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-1.8, -0.5), 0.4, 0.4);
    p.drawEllipse(QPointF(3.4, -0.5), 0.4, 0.4);
    p.setPen(QPen(QColor(230, 160, 170), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. From 200
    // over 140 degrees is the bottom of the oval: a smile.
    p.drawArc(QRectF(-2, 4, 4, 3), 200 * 16, 140 * 16);
    // A curl of wool on the forehead.
    p.setPen(QPen(QColor(150, 150, 150), 0.6));
    p.setBrush(Qt::white);
    for (const QPointF& krul : {QPointF(-3, -7), QPointF(0, -8), QPointF(3, -7)})
        p.drawEllipse(krul, 2.4, 2.4);
    p.restore();
}

void TekenBergmeer(QPainter& p)
{
    Lucht(p, 50, QColor(80, 150, 230), QColor(200, 230, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(QPointF(55, 15), 4, 4);

    // The mountains and their mirror image in the water.
    const qreal oever = 54;
    // Takes the painter as an argument and sets its own pens and brushes, so the same scene can be
    // drawn upright and again under a mirroring transform. The top of the slope stays at or above
    // y = 50, where the sky ends.
    auto bergen = [&](QPainter& q) {
        Berg(q, QPointF(-10, oever), QPointF(18, 20), QPointF(46, oever), QColor(110, 120, 160), 0.32);
        Berg(q, QPointF(20, oever), QPointF(48, 24), QPointF(82, oever), QColor(95, 105, 145), 0.3);
        QPainterPath helling;
        helling.moveTo(V.left(), oever - 6);
        helling.quadTo(20, oever - 12, 40, oever - 4);
        helling.quadTo(60, oever - 10, V.right(), oever - 7);
        helling.lineTo(V.right(), oever);
        helling.lineTo(V.left(), oever);
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(50, 120, 60));
        q.drawPath(helling);
    };
    bergen(p);

    QLinearGradient water(0, oever, 0, V.bottom());
    water.setColorAt(0, QColor(60, 130, 200));
    water.setColorAt(1, QColor(20, 70, 140));
    p.fillRect(QRectF(V.left(), oever, V.width(), V.bottom() - oever), water);
    p.save();
    // Must be set before the flip, while coordinates are still those of the card: it keeps the
    // reflection between y = 54 and 76.
    p.setClipRect(QRectF(V.left(), oever, V.width(), 22), Qt::IntersectClip);
    p.setOpacity(0.35);
    // Together with the negative scale this maps y to 108 - y. The shore at 54 stays in place and
    // a summit at 20 would land at 88, so the clip leaves just the lower slopes visible in the
    // water.
    p.translate(0, 2 * oever);
    p.scale(1, -1);
    bergen(p);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.6));
    for (const QLineF& golf : {QLineF(10, 62, 20, 62), QLineF(36, 66, 50, 66), QLineF(16, 71, 28, 71), QLineF(46, 74, 58, 74)})
        p.drawLine(golf);

    // The near shore with a few firs.
    QPainterPath kant;
    kant.moveTo(V.left(), 78);
    kant.quadTo(30, 74, V.right(), 84);
    kant.lineTo(V.bottomRight());
    kant.lineTo(V.bottomLeft());
    kant.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 50));
    p.drawPath(kant);
    Den(p, QPointF(10, 84), 22, QColor(20, 90, 40));
    Den(p, QPointF(19, 86), 16, QColor(25, 100, 45));
    Den(p, QPointF(60, 91), 14, QColor(20, 90, 40));
}

void TekenBergbos(QPainter& p)
{
    Lucht(p, 60, QColor(40, 100, 200), QColor(190, 220, 245));
    // At y = 60, where the sky stops, this mountain already spans about -4 to 77, wider than the
    // card, so nothing shows through. Its feet at 70 disappear behind the forest floor, which
    // starts at 66.
    Berg(p, QPointF(-12, 70), QPointF(36, 13), QPointF(86, 70), QColor(120, 125, 150), 0.45);
    Berg(p, QPointF(44, 70), QPointF(66, 40), QPointF(96, 70), QColor(105, 110, 140), 0.3);

    // Forest: a pale back row and a dark front row of firs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 100, 60));
    p.drawRect(QRectF(V.left(), 66, V.width(), V.bottom() - 66));
    // The rows go from far to near, with feet around 70, 84 and 95 and ever darker greens, so each
    // row overlaps the one behind it.
    for (int i = 0; i < 10; ++i)
        Den(p, QPointF(V.left() + 1 + i * 7.2, 70 + (i % 3)), 15 + (i % 2) * 3, QColor(40, 110, 65));
    // The remainders vary the trees without random numbers, so the back looks the same at each
    // rendering. Heights here repeat as 20, 24, 22 while the feet alternate between 84 and 86.
    for (int i = 0; i < 8; ++i)
        Den(p, QPointF(V.left() + 4 + i * 8.5, 84 + (i % 2) * 2), 20 + ((i * 5) % 3) * 2, QColor(15, 75, 40));
    for (int i = 0; i < 6; ++i)
        Den(p, QPointF(V.left() + 8 + i * 11, 95), 16 + (i % 2) * 3, QColor(10, 60, 30));
}

} // namespace wippel
