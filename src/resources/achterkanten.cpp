// SPDX-License-Identifier: GPL-3.0-or-later
#include "achterkanten.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace wippel {
namespace {

// Paints the ten card backs as vector shapes in a 71 by 96 box. TekenAchterkant draws the white
// card, clips to the rounded field and passes the painter to one design, chosen by index. Designs
// may draw past the field, since the clip trims them, and the outer save and restore undoes the
// pens and brushes they leave set. The name as a path, the green gradient and the inset frame are
// helpers shared by several designs.
const QColor DonkerGroen(0, 84, 30);
const QColor FelGroen(0, 255, 0);

QFont Letter(int pixels, bool schuin = false)
{
    QFont letter(QStringLiteral("Liberation Serif"));
    letter.setBold(true);
    letter.setItalic(schuin);
    letter.setPixelSize(pixels);
    return letter;
}

// The name as a path `breed` wide centred on (0, 0), so it can be stroked,
// filled and turned like any shape. Made large and scaled down, so its
// shape does not depend on hinting at small sizes.
QPainterPath Naam(qreal breed, bool schuin)
{
    QPainterPath pad;
    pad.addText(0, 0, Letter(100, schuin), QStringLiteral("Wippel"));
    const QRectF vorm = pad.boundingRect();
    QTransform maat;
    // Both axes take the width ratio, so the letters keep their proportions. QTransform applies
    // the step added last first: the path is centred at its large size and then scaled.
    maat.scale(breed / vorm.width(), breed / vorm.width());
    maat.translate(-vorm.center().x(), -vorm.center().y());
    return maat.map(pad);
}

void GroenVeld(QPainter& p, const QColor& licht, const QColor& donker)
{
    // The radius is 0.7 × 89 = 62.3, while a corner lies about 54.8 from the centre, so the field
    // stops just short of the full `donker` colour.
    QRadialGradient verloop(AchterkantVeld.center(), AchterkantVeld.height() * 0.7);
    verloop.setColorAt(0, licht);
    verloop.setColorAt(1, donker);
    p.fillRect(AchterkantVeld, verloop);
}

void Lijst(QPainter& p, qreal inspringen, const QColor& kleur, qreal dikte)
{
    p.setPen(QPen(kleur, dikte));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(AchterkantVeld.adjusted(inspringen, inspringen, -inspringen, -inspringen), 2, 2);
}

void GroteNaam(QPainter& p)
{
    GroenVeld(p, QColor(0, 110, 40), DonkerGroen);
    Lijst(p, 2.5, QColor(170, 220, 170), 0.8);
    p.save();
    p.translate(AchterkantVeld.center());
    // A quarter turn lets the name run from bottom to top: at 78 wide it fits the field's height
    // of 89 but not its width of 64.
    p.rotate(-90);
    const QPainterPath naam = Naam(78, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 40, 10, 160));
    // The shadow is drawn first so the name covers it. Its offset is in turned coordinates: on the
    // card it falls 1.2 to the right and 1 up.
    p.drawPath(naam.translated(1, 1.2));
    p.setBrush(QColor(215, 245, 210));
    p.drawPath(naam);
    p.restore();
}

void KleineNaam(QPainter& p)
{
    GroenVeld(p, QColor(0, 100, 36), DonkerGroen);
    // A fine diamond net behind the name.
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 40), 0.6));
    // Each line moves 100 sideways over 100 down, so the starts must begin far left of the card
    // for the net to reach the corners.
    for (qreal x = -100; x < 100; x += 6) {
        p.drawLine(QPointF(x, 0), QPointF(x + 100, 100));
        p.drawLine(QPointF(x + 100, 0), QPointF(x, 100));
    }
    p.restore();
    Lijst(p, 2.5, QColor(190, 230, 190), 0.7);
    Lijst(p, 4.0, QColor(190, 230, 190), 0.4);
    const QRectF ovaal(AchterkantVeld.center().x() - 25, AchterkantVeld.center().y() - 10, 50, 20);
    p.setPen(QPen(QColor(190, 230, 190), 0.8));
    p.setBrush(DonkerGroen);
    p.drawEllipse(ovaal);
    p.setFont(Letter(11));
    p.setPen(QColor(225, 245, 220));
    p.drawText(ovaal, Qt::AlignCenter, QStringLiteral("Wippel"));
}

void Embleem(QPainter& p)
{
    GroenVeld(p, QColor(20, 150, 40), QColor(0, 100, 20));
    const QPointF midden = AchterkantVeld.center();
    p.save();
    // Rays from the centre give the emblem something to stand on.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.translate(midden);
    // Sixteen turns of 22.5 degrees make the full circle. The rays are 70 long, past the corners
    // at about 54.8, so their ends never show.
    for (int straal = 0; straal < 16; ++straal) {
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-4, -70), QPointF(4, -70)}));
        p.rotate(22.5);
    }
    p.restore();
    p.setPen(QPen(FelGroen, 2.2));
    p.setBrush(QColor(0, 80, 10));
    p.drawEllipse(midden, 27, 27);
    p.setPen(QPen(FelGroen, 0.8));
    p.drawEllipse(midden, 23.5, 23.5);
    p.save();
    p.translate(midden);
    p.rotate(-20);
    const QPainterPath naam = Naam(50, true);
    // The dark stroke goes under the green fill, which covers its inner half and leaves an edge of
    // about 1.1 round the letters.
    p.setPen(QPen(QColor(0, 50, 0), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(naam);
    p.setPen(Qt::NoPen);
    p.setBrush(FelGroen);
    p.drawPath(naam);
    p.restore();
}

void Paneel(QPainter& p)
{
    p.fillRect(AchterkantVeld, QColor(0, 40, 160));
    const QRectF paneel = AchterkantVeld.adjusted(5, 5, -5, -5);
    QLinearGradient licht(paneel.topLeft(), paneel.bottomRight());
    licht.setColorAt(0, QColor(236, 236, 236));
    licht.setColorAt(1, QColor(196, 196, 200));
    p.setPen(QPen(QColor(150, 170, 230), 1));
    p.setBrush(licht);
    p.drawRect(paneel);
    p.setFont(Letter(9, true));
    p.setPen(QColor(0, 40, 160));
    p.drawText(paneel.adjusted(0, 0, -3, -2), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Wippel"));
}

// Small red and blue squares standing on their points, parted by fine
// white lines.
void Ruitjes(QPainter& p)
{
    p.fillRect(AchterkantVeld, Qt::white);
    p.save();
    p.translate(AchterkantVeld.center());
    p.rotate(45);
    const qreal cel = 4.2;
    // Fifteen cells of 4.2 reach 63 from the centre each way, enough to cover the corners at any
    // angle. Each square is 0.35 smaller on every side, which leaves white lines of 0.7.
    const int n = 15;
    QPainterPath rood, blauw;
    for (int i = -n; i < n; ++i)
        for (int j = -n; j < n; ++j)
            ((i + j) % 2 ? rood : blauw).addRect(QRectF(i * cel + 0.35, j * cel + 0.35, cel - 0.7, cel - 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 25, 35));
    p.drawPath(rood);
    p.setBrush(QColor(25, 50, 180));
    p.drawPath(blauw);
    p.restore();
}

// Four colours in turn, each strand over one and under the next.
void Vlechtwerk(QPainter& p)
{
    p.fillRect(AchterkantVeld, Qt::white);
    const std::array<QColor, 4> kleuren{QColor(215, 30, 30), QColor(20, 150, 40), QColor(30, 60, 200), QColor(245, 200, 0)};
    const qreal stap = 8, breed = 4.4;
    p.save();
    p.translate(AchterkantVeld.center());
    p.rotate(45);
    // Strands at 8 × 8 = 64 from the centre lie beyond the corners, so the turned weave leaves no
    // bare edge.
    const int n = 8;
    auto strook = [&](int i, bool liggend, qreal van, qreal tot) {
        // Adding n keeps the index from going negative: strand -8 takes colour 0, strand -7 colour
        // 1.
        const QColor kleur = kleuren[(i + n) % 4];
        const qreal plek = i * stap - breed / 2;
        const QRectF vlak = liggend ? QRectF(van, plek, tot - van, breed) : QRectF(plek, van, breed, tot - van);
        p.setPen(QPen(kleur.darker(150), 0.5));
        p.setBrush(kleur);
        p.drawRect(vlak);
    };
    for (int i = -n; i <= n; ++i)
        strook(i, true, -n * stap, n * stap);
    // Drawn second, the upright strands cover the lying ones at every crossing; the next loop
    // turns half of those round. Its patches reach 3.4 from the middle of a crossing, short of the
    // next upright strand, whose edge is at 5.8.
    for (int i = -n; i <= n; ++i)
        strook(i, false, -n * stap, n * stap);
    // Lay the lying strands back on top where the weave says so.
    for (int i = -n; i <= n; ++i)
        for (int j = -n; j <= n; ++j)
            if ((i + j + 2 * n) % 2 == 0)
                strook(i, true, j * stap - breed / 2 - 1.2, j * stap + breed / 2 + 1.2);
    p.restore();
}

// The twill of four dark and four light threads each way is what makes
// the hound's teeth.
void Pied(QPainter& p)
{
    p.fillRect(AchterkantVeld, Qt::white);
    const qreal cel = 1.5;
    QPainterPath zwart;
    zwart.setFillRule(Qt::WindingFill);
    // The extra column and row cover the remainder: 64 / 1.5 gives 42 whole cells, so 43 are
    // drawn.
    const int kolommen = int(AchterkantVeld.width() / cel) + 1;
    const int rijen = int(AchterkantVeld.height() / cel) + 1;
    for (int y = 0; y < rijen; ++y)
        for (int x = 0; x < kolommen; ++x) {
            // Decides whether the upright or the lying thread is on top in this cell; that
            // thread's colour then counts. Cell (1, 4) shows its column, dark as 1 < 4; cell (5,
            // 1) shows its row, dark as well.
            const bool schering = (x + y) % 4 < 2;
            const bool donker = schering ? (x % 8) < 4 : (y % 8) < 4;
            if (donker)
                zwart.addRect(AchterkantVeld.left() + x * cel, AchterkantVeld.top() + y * cel, cel, cel);
        }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(zwart);
}

} // namespace

void TekenAchterkant(QPainter& p, int index)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(Qt::white);
    // The half-unit inset keeps the outline, one unit wide, inside the 71 by 96 box.
    p.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 4, 4);
    QPainterPath veld;
    veld.addRoundedRect(AchterkantVeld, 2, 2);
    // Intersecting keeps any clip the caller has already set.
    p.setClipPath(veld, Qt::IntersectClip);
    switch (index) {
    case 1: KleineNaam(p); break;
    case 2: Embleem(p); break;
    case 3: Paneel(p); break;
    case 4: Ruitjes(p); break;
    case 5: Vlechtwerk(p); break;
    case 6: Pied(p); break;
    case 7: TekenSchaap(p); break;
    case 8: TekenBergmeer(p); break;
    case 9: TekenBergbos(p); break;
    // Index 0 and any value outside 1..9 get the large name.
    default: GroteNaam(p); break;
    }
    p.restore();
}

} // namespace wippel
