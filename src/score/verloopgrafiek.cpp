// SPDX-License-Identifier: GPL-3.0-or-later
#include "verloopgrafiek.h"

#include "look/lettertypen.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace wippel {

namespace {

// Room around the plot for the axes' labels and the legend.
constexpr qreal Links = 48;
constexpr qreal Boven = 36;
constexpr qreal Onder = 46;
constexpr qreal Legenda = 150;

QFont Letter(qreal pixels, bool vet = false)
{
    QFont f{QString::fromLatin1(SchreefloosFamilie)};
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(pixels));
    f.setBold(vet);
    return f;
}

// After BepaalBereik, laag and hoog are whole multiples of stap, with laag at most 0 and hoog at
// least 10.
struct Bereik {
    int laag = 0;
    int hoog = 10;
    int stap = 2;
};

// From 0 (or the lowest total) up to the highest, in steps of 1, 2 or 5
// times a power of ten, at most eight of them.
Bereik BepaalBereik(const VerloopGegevens& g)
{
    int laag = 0;
    int hoog = 10;
    for (const Stand& stand : g.standen)
        for (int p = 1; p <= AantalSpelers; ++p) {
            laag = std::min(laag, stand[p]);
            hoog = std::max(hoog, stand[p]);
        }
    int stap = 1;
    // Tries 1, 2, 5, 10, 20 and so on until the range holds few enough steps. Totals from -15 to
    // 130 span 145: a step of 10 gives 14, too many, and 20 gives 7, so stap is 20 and the axis
    // runs from -20 to 140.
    for (int macht = 1;; macht *= 10) {
        const int kandidaat[] = {macht, 2 * macht, 5 * macht};
        const auto past = std::find_if(std::begin(kandidaat), std::end(kandidaat),
                                       [&](int s) { return (hoog - laag) / s <= 7; });
        if (past != std::end(kandidaat)) {
            stap = *past;
            break;
        }
    }
    Bereik b;
    b.stap = stap;
    // floor is needed for totals below zero: integer division would turn -15 / 20 into 0 and leave
    // the lowest points under the axis.
    b.laag = static_cast<int>(std::floor(laag / static_cast<double>(stap))) * stap;
    b.hoog = static_cast<int>(std::ceil(hoog / static_cast<double>(stap))) * stap;
    return b;
}

// Converts rounds and points into pixels. The axes and the lines both go through X and Y, which
// keeps the markers on the grid.
struct Vlak {
    QRectF plot;
    Bereik bereik;
    int rondes = 19;

    // Round 1 lies on the left edge and the last round on the right edge, so there is one interval
    // fewer than there are rounds.
    qreal X(double ronde) const { return plot.left() + (ronde - 1) * plot.width() / std::max(1, rondes - 1); }
    qreal Y(double punten) const
    {
        // Pixels count downwards, hence the subtraction. With the bottom at 354, a height of 318
        // and an axis from -20 to 140, 60 points land at 354 - 80 * 318 / 160 = 195, halfway up.
        return plot.bottom() - (punten - bereik.laag) * plot.height() / std::max(1, bereik.hoog - bereik.laag);
    }
};

Vlak BepaalVlak(QSizeF grootte, const VerloopGegevens& g)
{
    Vlak v;
    // A chart of 600 by 400 leaves a plot of 402 by 318. The minimum of 40 keeps the plot from
    // turning inside out in a tiny widget, though it may then stick out.
    v.plot = QRectF(Links, Boven, std::max(40.0, grootte.width() - Links - Legenda),
                    std::max(40.0, grootte.height() - Boven - Onder));
    v.bereik = BepaalBereik(g);
    v.rondes = std::max(2, static_cast<int>(g.kaarten.size()));
    return v;
}

// Each player has a shape of their own, so the lines can be told apart without colour; player 4
// falls under default. The caller sets the pen and brush beforehand, and m is the middle of the
// mark.
void TekenMerkteken(QPainter& p, int speler, QPointF m, qreal r)
{
    switch (speler) {
    case 1:
        p.drawEllipse(m, r, r);
        break;
    case 2:
        p.drawRect(QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r));
        break;
    case 3:
        p.drawPolygon(QPolygonF({QPointF(m.x(), m.y() - 1.2 * r), QPointF(m.x() + 1.2 * r, m.y() + r),
                                 QPointF(m.x() - 1.2 * r, m.y() + r)}));
        break;
    default:
        p.drawPolygon(QPolygonF({QPointF(m.x(), m.y() - 1.3 * r), QPointF(m.x() + 1.3 * r, m.y()),
                                 QPointF(m.x(), m.y() + 1.3 * r), QPointF(m.x() - 1.3 * r, m.y())}));
        break;
    }
}

void TekenAssen(QPainter& p, const Vlak& v, const VerloopGegevens& g)
{
    p.setFont(Letter(11));
    const QFontMetricsF maat(p.font());
    const QColor raster(215, 215, 215);
    // Because laag is a multiple of stap, the loop meets 0 exactly, which the darker line relies
    // on, and ends precisely on hoog.
    for (int waarde = v.bereik.laag; waarde <= v.bereik.hoog; waarde += v.bereik.stap) {
        const qreal y = v.Y(waarde);
        p.setPen(QPen(waarde == 0 ? QColor(120, 120, 120) : raster, 1));
        p.drawLine(QPointF(v.plot.left(), y), QPointF(v.plot.right(), y));
        p.setPen(Qt::black);
        const QString tekst = QString::number(waarde);
        // The label ends 6 pixels left of the plot, and half the ascent lowers its baseline so
        // that the digits are centred on the line.
        p.drawText(QPointF(v.plot.left() - 6 - maat.horizontalAdvance(tekst), y + maat.ascent() / 2 - 1), tekst);
    }
    for (int r = 1; r <= static_cast<int>(g.kaarten.size()); ++r) {
        const qreal x = v.X(r);
        p.setPen(QPen(raster, 1));
        p.drawLine(QPointF(x, v.plot.top()), QPointF(x, v.plot.bottom()));
        p.setPen(Qt::black);
        // The axis shows the number of cards, not the round number; kaarten counts from 0 while
        // rounds count from 1.
        const QString tekst = QString::number(g.kaarten[r - 1]);
        p.drawText(QPointF(x - maat.horizontalAdvance(tekst) / 2, v.plot.bottom() + 4 + maat.ascent()), tekst);
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(v.plot.bottomLeft(), v.plot.bottomRight());
    p.drawLine(v.plot.bottomLeft(), v.plot.topLeft());
    const QString as = QStringLiteral("Kaarten per ronde");
    p.drawText(QPointF(v.plot.center().x() - maat.horizontalAdvance(as) / 2, v.plot.bottom() + 8 + 2 * maat.height()),
               as);
}

void TekenLegenda(QPainter& p, const Vlak& v, const VerloopGegevens& g)
{
    p.setFont(Letter(12));
    const QFontMetricsF maat(p.font());
    const qreal x = v.plot.right() + 16;
    qreal y = v.plot.top() + 6;
    for (int speler = 1; speler <= AantalSpelers; ++speler) {
        const QColor kleur = SpelerKleur(speler);
        p.setPen(QPen(kleur, 2.5));
        p.drawLine(QPointF(x, y), QPointF(x + 24, y));
        p.setBrush(kleur);
        TekenMerkteken(p, speler, QPointF(x + 12, y), 3.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        QString tekst = g.namen[speler];
        // back() may not be called on an empty list, so before the first round the legend has
        // names without totals.
        if (!g.standen.empty())
            tekst += QStringLiteral(" (%1)").arg(g.standen.back()[speler]);
        // Shortening in the middle preserves the total at the end. The 48 is the gap of 16 beside
        // the plot plus the 32 before the text.
        tekst = maat.elidedText(tekst, Qt::ElideMiddle, Legenda - 48);
        p.drawText(QPointF(x + 32, y + maat.ascent() / 2 - 1), tekst);
        y += maat.height() * 1.6;
    }
}

} // namespace

VerloopGegevens VerloopVan(const GespeeldSpel& spel)
{
    VerloopGegevens g;
    for (int p = 1; p <= AantalSpelers; ++p)
        g.namen[p] = QString::fromStdString(spel.namen[p]);
    g.standen = LopendeTotalen(spel);
    // The card counts come from a newly made SpelStaat, not from spel, and cover all its rounds
    // even if fewer were played.
    SpelStaat volledig;
    VulKaartenPerRonde(volledig);
    for (int r = 1; r <= volledig.AantalRondes && r <= MaxRondes; ++r)
        g.kaarten.push_back(volledig.KaartenPerRonde[r]);
    return g;
}

VerloopGegevens VerloopVan(const SpelStaat& s)
{
    VerloopGegevens g = VerloopVan(NeemSpelOp(s, {}));
    // The other overload has already filled in the counts of a default game; without clearing
    // them, those of this game would be added behind them.
    g.kaarten.clear();
    for (int r = 1; r <= s.AantalRondes && r <= MaxRondes; ++r)
        g.kaarten.push_back(s.KaartenPerRonde[r]);
    return g;
}

QColor SpelerKleur(int speler)
{
    // Colours that stay apart for most colour-blind eyes too.
    static const std::array<QColor, AantalSpelers + 1> kleuren = {
        QColor(Qt::black), QColor(0, 114, 178), QColor(213, 94, 0), QColor(0, 158, 115), QColor(204, 121, 167)};
    // Index 0 is black and 1 to 4 are the players; the clamp keeps any other number inside the
    // array.
    return kleuren[std::clamp(speler, 0, AantalSpelers)];
}

std::vector<QPointF> LijnPunten(QSizeF grootte, const VerloopGegevens& gegevens, int speler)
{
    // Computed from the same size and data as in TekenVerloop, so the points match the axes drawn
    // there.
    const Vlak v = BepaalVlak(grootte, gegevens);
    std::vector<QPointF> punten;
    // standen[i] belongs to round i + 1. There is a point per entry in standen, so a game under
    // way has a line that stops before the right edge.
    for (size_t i = 0; i < gegevens.standen.size(); ++i)
        punten.emplace_back(v.X(static_cast<double>(i + 1)), v.Y(gegevens.standen[i][speler]));
    return punten;
}

void TekenVerloop(QPainter& p, QSizeF grootte, const VerloopGegevens& g)
{
    // Pairs with the restore at the end, giving the caller back the painter with its own pen, font
    // and render hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), grootte), Qt::white);
    const Vlak v = BepaalVlak(grootte, g);

    p.setPen(Qt::black);
    p.setFont(Letter(15, true));
    p.drawText(QPointF(Links, 24), g.titel);
    TekenAssen(p, v, g);

    // The rest still runs without standings: the lines have no points, and the axes and legend are
    // drawn as usual.
    if (g.standen.empty()) {
        p.setFont(Letter(13));
        p.drawText(v.plot, Qt::AlignCenter, QStringLiteral("Er is nog geen ronde gespeeld."));
    }
    // The human's line last, so it lies on top.
    for (int speler = AantalSpelers; speler >= 1; --speler) {
        const std::vector<QPointF> punten = LijnPunten(grootte, g, speler);
        const QColor kleur = SpelerKleur(speler);
        p.setPen(QPen(kleur, speler == 1 ? 2.8 : 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(punten.data(), static_cast<int>(punten.size()));
        p.setBrush(kleur);
        // The white outline sets the marker off from its own line and from the lines it crosses.
        p.setPen(QPen(Qt::white, 0.8));
        for (const QPointF& punt : punten)
            TekenMerkteken(p, speler, punt, 3.5);
        p.setBrush(Qt::NoBrush);
    }
    TekenLegenda(p, v, g);
    p.restore();
}

VerloopGrafiek::VerloopGrafiek(QWidget* ouder) : QWidget(ouder)
{
    // Tells Qt not to clear the background first; this relies on TekenVerloop filling the whole
    // widget with white before anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VerloopGrafiek::ZetGegevens(VerloopGegevens gegevens)
{
    gegevens_ = std::move(gegevens);
    // Only asks for a repaint; the chart is drawn later, in paintEvent, from the data stored here.
    update();
}

void VerloopGrafiek::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    TekenVerloop(p, size(), gegevens_);
}

} // namespace wippel
