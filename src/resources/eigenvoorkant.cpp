// SPDX-License-Identifier: GPL-3.0-or-later
// Card faces drawn by our own code, used when no card deck is installed.

#include "kaartvoorkanten.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <vector>

namespace wippel {
namespace {

// The flared stem of klaver and schoppen, from `top` to the bottom.
void Steel(QPainterPath& pad, qreal top)
{
    // The stem is 0.08 wide at `top` and curves out to 0.36 at the foot.
    pad.moveTo(-0.04, top);
    pad.quadTo(-0.04, 0.38, -0.18, 0.5);
    pad.lineTo(0.18, 0.5);
    pad.quadTo(0.04, 0.38, 0.04, top);
    pad.closeSubpath();
}

// A suit sign in the box (-0.5, -0.5) .. (0.5, 0.5).
QPainterPath KleurTeken(int kleur)
{
    QPainterPath pad;
    switch (kleur) {
    case 1: // klaver
        // The circles overlap, and the default odd-even rule would cut holes where two of them
        // meet.
        pad.setFillRule(Qt::WindingFill);
        pad.addEllipse(QPointF(0, -0.25), 0.21, 0.21);
        pad.addEllipse(QPointF(-0.25, 0.08), 0.21, 0.21);
        pad.addEllipse(QPointF(0.25, 0.08), 0.21, 0.21);
        // Closes the gap that the three leaves leave around the origin.
        pad.addEllipse(QPointF(0, 0), 0.12, 0.12);
        Steel(pad, 0.05);
        break;
    case 2: // ruiten
        pad.moveTo(0, -0.5);
        pad.quadTo(0.18, -0.22, 0.38, 0);
        pad.quadTo(0.18, 0.22, 0, 0.5);
        pad.quadTo(-0.18, 0.22, -0.38, 0);
        pad.quadTo(-0.18, -0.22, 0, -0.5);
        break;
    case 3: // schoppen
        pad.setFillRule(Qt::WindingFill);
        pad.moveTo(0, -0.5);
        pad.cubicTo(0.2, -0.28, 0.5, -0.12, 0.5, 0.1);
        pad.cubicTo(0.5, 0.28, 0.36, 0.36, 0.25, 0.36);
        pad.cubicTo(0.13, 0.36, 0.05, 0.3, 0.0, 0.2);
        pad.cubicTo(-0.05, 0.3, -0.13, 0.36, -0.25, 0.36);
        pad.cubicTo(-0.36, 0.36, -0.5, 0.28, -0.5, 0.1);
        pad.cubicTo(-0.5, -0.12, -0.2, -0.28, 0, -0.5);
        Steel(pad, 0.1);
        break;
    // Takes every value other than 1 to 3, so an unknown suit also gets this shape.
    default: // harten
        pad.moveTo(0, 0.46);
        pad.cubicTo(-0.2, 0.26, -0.5, 0.06, -0.5, -0.18);
        pad.cubicTo(-0.5, -0.38, -0.36, -0.48, -0.25, -0.48);
        pad.cubicTo(-0.1, -0.48, -0.02, -0.38, 0, -0.27);
        pad.cubicTo(0.02, -0.38, 0.1, -0.48, 0.25, -0.48);
        pad.cubicTo(0.36, -0.48, 0.5, -0.38, 0.5, -0.18);
        pad.cubicTo(0.5, 0.06, 0.2, 0.26, 0, 0.46);
        break;
    }
    return pad;
}

QColor KleurVan(int kleur)
{
    return (kleur == 2 || kleur == 4) ? QColor(200, 0, 0) : QColor(0, 0, 0);
}

// Painter steps act on the shape in reverse order: the sign is turned about its own centre, scaled
// from its unit box to `grootte`, then moved to `midden`.
void TekenTeken(QPainter& p, int kleur, QPointF midden, qreal grootte, bool omgekeerd)
{
    p.save();
    p.translate(midden);
    p.scale(grootte, grootte);
    if (omgekeerd)
        p.rotate(180);
    p.setPen(Qt::NoPen);
    p.setBrush(KleurVan(kleur));
    p.drawPath(KleurTeken(kleur));
    p.restore();
}

// Values from 11 up take a letter, so 12 gives hoog[1], "V". The table ends at 14, and callers
// must not go higher.
QString Index(int waarde)
{
    static const char* const hoog[] = {"B", "V", "H", "A"};
    return waarde >= 11 ? QString::fromLatin1(hoog[waarde - 11]) : QString::number(waarde);
}

// Where the pips of 2..10 stand: columns 0, 0.5, 1 and rows 0..1 of the
// pip field. Pips in the lower half stand on their heads.
std::vector<QPointF> Ogen(int waarde)
{
    // Nine and ten have four rows a third apart. The middle pips of the ten stand halfway between
    // the outer two rows at either end, at 1/6 and 5/6.
    const qreal d = 1.0 / 3, z = 1.0 / 6;
    std::vector<QPointF> ogen;
    auto zet = [&](std::initializer_list<QPointF> lijst) { ogen.insert(ogen.end(), lijst); };
    const auto hoeken = {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1)};
    switch (waarde) {
    case 2: zet({{0.5, 0}, {0.5, 1}}); break;
    case 3: zet({{0.5, 0}, {0.5, 0.5}, {0.5, 1}}); break;
    case 4: zet(hoeken); break;
    case 5: zet(hoeken); zet({{0.5, 0.5}}); break;
    case 6: zet(hoeken); zet({{0, 0.5}, {1, 0.5}}); break;
    // The odd pip sits only in the upper half, halfway between the top and middle rows, so the
    // seven is not the same upside down.
    case 7: zet(hoeken); zet({{0, 0.5}, {1, 0.5}, {0.5, 0.25}}); break;
    case 8: zet(hoeken); zet({{0, 0.5}, {1, 0.5}, {0.5, 0.25}, {0.5, 0.75}}); break;
    case 9: zet(hoeken); zet({{0, d}, {1, d}, {0, 2 * d}, {1, 2 * d}, {0.5, 0.5}}); break;
    case 10: zet(hoeken); zet({{0, d}, {1, d}, {0, 2 * d}, {1, 2 * d}, {0.5, z}, {0.5, 1 - z}}); break;
    // Other values give an empty list and so no pips.
    default: break;
    }
    return ogen;
}

void TekenHoek(QPainter& p, int waarde, int kleur)
{
    QFont letter(QStringLiteral("Liberation Sans"));
    letter.setBold(true);
    letter.setPixelSize(13);
    // Two digits must fit the corner that one letter fills.
    if (waarde == 10)
        letter.setLetterSpacing(QFont::AbsoluteSpacing, -1.5);
    p.setFont(letter);
    p.setPen(KleurVan(kleur));
    const QRectF vak(1, 2, 14, 13);
    p.drawText(vak, Qt::AlignCenter, Index(waarde));
    // The sign shares the middle of the index box, x = 8, and starts at 16.25, just below the
    // box's end at 15.
    TekenTeken(p, kleur, QPointF(8, 20.5), 8.5, false);
}

void TekenHoofd(QPainter& p, int waarde, int kleur)
{
    // Centred on the card: 15.5 + 20 = 35.5 and 12.5 + 35.5 = 48, half of 71 and 96.
    const QRectF lijst(15.5, 12.5, 40, 71);
    p.setPen(QPen(KleurVan(kleur), 1));
    p.setBrush(QColor(255, 244, 205));
    p.drawRect(lijst);
    QFont letter(QStringLiteral("Liberation Serif"));
    letter.setBold(true);
    letter.setPixelSize(34);
    p.setFont(letter);
    // The letter takes the suit colour from the pen set for the frame.
    p.drawText(QRectF(lijst.left(), 16, lijst.width(), 40), Qt::AlignCenter, Index(waarde));
    TekenTeken(p, kleur, QPointF(35.5, 64), 18, false);
}

} // namespace

// Lays down the white card and both corners, then fills the middle by value: one large sign for
// 14, a framed letter for 11 to 13 and pips for the rest.
void TekenEigenVoorkant(QPainter& p, int waarde, int kleur)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 4, 4);

    // The second pass draws the same corner turned half round: (x, y) lands on (71 - x, 96 - y),
    // so the sign at (8, 20.5) appears at (63, 75.5).
    for (int kant = 0; kant < 2; ++kant) {
        p.save();
        if (kant == 1) {
            p.translate(71, 96);
            p.rotate(180);
        }
        TekenHoek(p, waarde, kleur);
        p.restore();
    }

    if (waarde == 14) {
        TekenTeken(p, kleur, QPointF(35.5, 48), 28, false);
    } else if (waarde >= 11) {
        TekenHoofd(p, waarde, kleur);
    } else {
        // The pip field is centred on the card as well. Pips are 11 wide, so the left column
        // starts at 17.5, clear of the index box that ends at 15.
        const QRectF veld(23, 17, 25, 62);
        for (const QPointF& oog : Ogen(waarde)) {
            const QPointF plek(veld.left() + oog.x() * veld.width(), veld.top() + oog.y() * veld.height());
            // A pip at (0.5, 1/6) lands near (35.5, 27.3). The test is strictly above 0.5, so pips
            // on the middle row stay upright.
            TekenTeken(p, kleur, plek, 11, oog.y() > 0.5);
        }
    }
    p.restore();
}

} // namespace wippel
