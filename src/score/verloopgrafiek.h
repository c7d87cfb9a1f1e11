// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a game: each player's running total after every round, as a
// line in the player's own colour and marker, with the deal sizes 1..10..1
// along the bottom. One drawing serves the screen, paper, PDF and PNG; it is
// laid out in logical pixels, so a larger device only scales it.
#pragma once

#include "core/gespeeldspel.h"

#include <QColor>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

namespace wippel {

struct VerloopGegevens {
    QString titel = QStringLiteral("Verloop van het spel");
    std::array<QString, AantalSpelers + 1> namen;
    std::vector<Stand> standen; // after each round played so far
    std::vector<int> kaarten;   // deal size of every round of the game
};

VerloopGegevens VerloopVan(const GespeeldSpel& spel);
VerloopGegevens VerloopVan(const SpelStaat& s);

// Told apart in colour and, on a grey printer, by their markers.
QColor SpelerKleur(int speler);

// The drawing in the rectangle (0, 0, breedte, hoogte) of the painter.
void TekenVerloop(QPainter& p, QSizeF grootte, const VerloopGegevens& gegevens);

// The round (1-based) and total drawn at each point of a player's line, in
// the same coordinates; the tests read the chart through it.
std::vector<QPointF> LijnPunten(QSizeF grootte, const VerloopGegevens& gegevens, int speler);

class VerloopGrafiek : public QWidget {
    Q_OBJECT

public:
    explicit VerloopGrafiek(QWidget* ouder = nullptr);
    void ZetGegevens(VerloopGegevens gegevens);
    const VerloopGegevens& Gegevens() const { return gegevens_; }
    QSize sizeHint() const override { return {620, 380}; }
    QSize minimumSizeHint() const override { return {360, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VerloopGegevens gegevens_;
};

} // namespace wippel
