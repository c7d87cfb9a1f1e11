// SPDX-License-Identifier: GPL-3.0-or-later
#include "geschiedenisgrafiek.h"

#include "look/lettertypen.h"
#include "score/verloopgrafiek.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wippel {

namespace {

// Draws the player's total per game with a moving average through it. ZetPunten and ZetLeeg just
// store their data and ask for a repaint; paintEvent works out scale, axes, points, average and
// legend anew each time. With few games each one gets a dot, with many the games are gathered per
// pixel column. The constants here are the margins around the plot in pixels, with room for the
// labels on the axes and the title above.
constexpr qreal Links = 44;
constexpr qreal Rechts = 16;
constexpr qreal Boven = 30;
constexpr qreal Onder = 30;

QFont Letter(int pixels, bool vet = false)
{
    QFont f{QString::fromLatin1(SchreefloosFamilie)};
    f.setStyleHint(QFont::SansSerif);
    // Sized in pixels, to match the margins and text positions, which are in pixels too.
    f.setPixelSize(pixels);
    f.setBold(vet);
    return f;
}

} // namespace

std::vector<double> Voortschrijdend(const std::vector<int>& waarden, int venster)
{
    std::vector<double> gemiddelden;
    double som = 0;
    for (size_t i = 0; i < waarden.size(); ++i) {
        // A running sum, so the cost does not depend on the window. With 10, 20, 30, 40 and a
        // window of 3 the results are 10, 15, 20 and 30: at the last one 10 leaves the sum and 90
        // is divided by 3. A window of 0 or less averages everything so far.
        som += waarden[i];
        if (venster > 0 && i >= static_cast<size_t>(venster))
            som -= waarden[i - venster];
        const size_t aantal = venster > 0 ? std::min(i + 1, static_cast<size_t>(venster)) : i + 1;
        gemiddelden.push_back(som / static_cast<double>(aantal));
    }
    return gemiddelden;
}

int GemiddeldeVoor(size_t aantal)
{
    // 640 games give 6, so the minimum of 10 holds; 2500 games give 25.
    return std::max(GemiddeldeVenster, static_cast<int>(aantal / 100));
}

GeschiedenisGrafiek::GeschiedenisGrafiek(QWidget* ouder) : QWidget(ouder)
{
    // Tells Qt not to clear the background first, so paintEvent has to fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GeschiedenisGrafiek::ZetPunten(GeschiedenisPunten punten)
{
    punten_ = std::move(punten);
    update();
}

void GeschiedenisGrafiek::ZetLeeg(QString tekst)
{
    leeg_ = std::move(tekst);
    update();
}

void GeschiedenisGrafiek::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.setFont(Letter(14, true));
    p.drawText(QPointF(Links, 20), QStringLiteral("Je totaal per spel"));

    // The minimum of 20 keeps the plot from getting a negative size in a very small widget.
    const QRectF plot(Links, Boven, std::max(20.0, width() - Links - Rechts), std::max(20.0, height() - Boven - Onder));
    const std::vector<int>& totalen = punten_.totalen;
    p.setFont(Letter(11));
    const QFontMetricsF maat(p.font());
    // Must precede the scale: min_element on an empty list has nothing to point to.
    if (totalen.empty()) {
        p.drawText(plot, Qt::AlignCenter, leeg_);
        return;
    }

    // The scale takes in at least 0 to 50 and is then widened to whole steps. Totals from -35 to
    // 210 span 245, so the step is 50 and the axis runs from -50 to 250.
    int laag = std::min(0, *std::min_element(totalen.begin(), totalen.end()));
    int hoog = std::max(50, *std::max_element(totalen.begin(), totalen.end()));
    const int stap = (hoog - laag) > 300 ? 100 : (hoog - laag) > 120 ? 50 : 25;
    laag = static_cast<int>(std::floor(laag / double(stap))) * stap;
    hoog = static_cast<int>(std::ceil(hoog / double(stap))) * stap;
    const int n = static_cast<int>(totalen.size());
    // A single game goes in the middle, which also avoids dividing by n - 1 = 0.
    const auto X = [&](double i) { return n == 1 ? plot.center().x() : plot.left() + i * plot.width() / (n - 1); };
    const auto Y = [&](double v) { return plot.bottom() - (v - laag) * plot.height() / std::max(1, hoog - laag); };

    for (int v = laag; v <= hoog; v += stap) {
        p.setPen(QPen(QColor(215, 215, 215), 1));
        p.drawLine(QPointF(plot.left(), Y(v)), QPointF(plot.right(), Y(v)));
        p.setPen(Qt::black);
        const QString tekst = QString::number(v);
        p.drawText(QPointF(plot.left() - 6 - maat.horizontalAdvance(tekst), Y(v) + maat.ascent() / 2 - 1), tekst);
    }
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    // A date under the first, the last and a few games between.
    const int labels = std::min(n, std::max(2, static_cast<int>(plot.width() / 110)));
    for (int k = 0; k < labels; ++k) {
        // The dates are spread evenly with both ends included: 21 games and 5 labels give games 0,
        // 5, 10, 15 and 20. One label occurs with one game, where the division would be by zero.
        const int i = labels == 1 ? 0 : RondAf(k * (n - 1) / double(labels - 1));
        // The list of dates may be shorter than that of totals; such a game gets an empty label.
        const QString tekst = i < static_cast<int>(punten_.data.size()) ? punten_.data[i] : QString();
        // Keeps the first and last dates from running off the widget.
        const qreal x = std::clamp(X(i) - maat.horizontalAdvance(tekst) / 2, 0.0, width() - maat.horizontalAdvance(tekst));
        p.drawText(QPointF(x, plot.bottom() + 4 + maat.ascent()), tekst);
    }

    const QColor kleur = SpelerKleur(1);
    const int venster = GemiddeldeVoor(totalen.size());
    const std::vector<double> gemiddeld = Voortschrijdend(totalen, venster);
    QPolygonF lijn;
    const int kolommen = std::max(1, static_cast<int>(plot.width()));
    // Dots need at least two pixel columns per game: a plot 580 wide shows them up to 290 games.
    if (n <= kolommen / 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(kleur.lighter(150));
        for (int i = 0; i < n; ++i)
            p.drawEllipse(QPointF(X(i), Y(totalen[i])), 3, 3);
        for (int i = 0; i < n; ++i)
            lijn << QPointF(X(i), Y(gemiddeld[i]));
    } else {
        // One stroke per pixel column over the middle half of its games
        // (a few odd games do not paint the chart full), and the average
        // where the column ends.
        p.setPen(QPen(kleur.lighter(150), 1));
        std::vector<int> kolom;
        for (int k = 0; k < kolommen; ++k) {
            // The product is taken in long long, as k * n could overflow an int. With 2000 games
            // in 580 columns, column 1 covers games 3, 4 and 5.
            const int van = static_cast<int>(static_cast<long long>(k) * n / kolommen);
            // At least one game per column, also when there are fewer games than columns;
            // neighbouring columns then share a game.
            const int tot = std::max(van + 1, static_cast<int>(static_cast<long long>(k + 1) * n / kolommen));
            kolom.assign(totalen.begin() + van, totalen.begin() + tot);
            std::sort(kolom.begin(), kolom.end());
            const qreal x = plot.left() + k + 0.5;
            // For 8 sorted games these are elements 2 and 6. The extra half pixel keeps a stroke
            // visible when both ends have the same value.
            p.drawLine(QPointF(x, Y(kolom[kolom.size() / 4])), QPointF(x, Y(kolom[(kolom.size() * 3) / 4]) - 0.5));
            lijn << QPointF(x, Y(gemiddeld[tot - 1]));
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kleur.darker(120), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(lijn);

    // The legend in the top right corner.
    const QString uitleg = QStringLiteral("gemiddelde van de laatste %1 spellen").arg(venster);
    // The 30 pixels hold the 22 of the sample line, the gap of 6 before the text and 2 to spare.
    const qreal lx = plot.right() - maat.horizontalAdvance(uitleg) - 30;
    p.drawLine(QPointF(lx, 16), QPointF(lx + 22, 16));
    p.setPen(Qt::black);
    p.drawText(QPointF(lx + 28, 16 + maat.ascent() / 2 - 1), uitleg);
}

} // namespace wippel
