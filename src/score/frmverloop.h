// SPDX-License-Identifier: GPL-3.0-or-later
// frmVerloop, "Verloop van het spel": a game's sheet beside the chart of its
// running totals, to print or to keep as a PDF or PNG file. Shows the game
// being played (the rounds scored so far) or one from the history.
#pragma once

#include "core/gespeeldspel.h"
#include "core/hiscore.h"
#include "verloopgrafiek.h"

#include <QDialog>

class QPushButton;

namespace wippel {

class ScoreBlok;

class frmVerloop : public QDialog {
    Q_OBJECT

public:
    explicit frmVerloop(const GespeeldSpel& spel, QWidget* ouder = nullptr);

    // The page that is printed and saved, in logical pixels.
    static QSizeF Ontwerp();
    void TekenBlad(QPainter& p, QSizeF ontwerp) const;

    const VerloopGrafiek* Grafiek() const { return grafiek_; }
    const ScoreBlok* Blad() const { return blad_; }

    QPushButton* cmdAfdrukken = nullptr;
    QPushButton* cmdPdf = nullptr;
    QPushButton* cmdPng = nullptr;
    QPushButton* cmdSluiten = nullptr;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    SpelStaat staat_;
    HiScoreLijst geenLijst_;
    ScoreBlok* blad_ = nullptr;
    VerloopGrafiek* grafiek_ = nullptr;
};

// How the history and the window name a game's moment: "15-03-2024 14:05".
QString SpelMoment(const GespeeldSpel& spel);
QString SpelMoment(const std::string& datum);

} // namespace wippel
