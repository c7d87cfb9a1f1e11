// SPDX-License-Identifier: GPL-3.0-or-later
// frmGeschiedenis: the games kept in the history, as a chart of the
// player's totals over time and a table of the last games; a game opens
// again as its sheet and chart ("Verloop van het spel").
#pragma once

#include "core/gespeeldspel.h"
#include "geschiedenisgrafiek.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace wippel {

class Geschiedenis;

class frmGeschiedenis : public QDialog {
    Q_OBJECT

public:
    static constexpr int MaxRegels = 100;

    explicit frmGeschiedenis(Geschiedenis& geschiedenis, QWidget* ouder = nullptr);

    // The game of a table row (0 = the newest), with its rounds; nothing
    // when it cannot be read.
    std::optional<GespeeldSpel> SpelVanRegel(int regel) const;
    // Opens the window of that game, modal.
    void Bekijk(int regel);

    const GeschiedenisGrafiek* Grafiek() const { return grafiek_; }
    QTableWidget* Tabel() const { return tabel_; }
    QLabel* Toelichting() const { return toelichting_; }

    QPushButton* cmdBekijken = nullptr;
    QPushButton* cmdSluiten = nullptr;

private:
    void Vul();

    Geschiedenis& geschiedenis_;
    std::vector<GespeeldSpel> spellen_; // oldest first
    GeschiedenisGrafiek* grafiek_ = nullptr;
    QTableWidget* tabel_ = nullptr;
    QLabel* toelichting_ = nullptr;
};

} // namespace wippel
