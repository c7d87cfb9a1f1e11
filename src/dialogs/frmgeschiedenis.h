// SPDX-License-Identifier: GPL-3.0-or-later
// frmGeschiedenis: the games kept in the history, as a chart of the
// player's totals over time and a table of every game, newest first, for
// the rule set chosen; a game opens again as its sheet and chart
// ("Verloop van het spel"), and the history can be wiped. The list is read
// a page at a time between events, so the window opens at once and closes
// at any moment; a history another program holds is said to be busy and
// read again a little later.
#pragma once

#include "core/gespeeldspel.h"
#include "geschiedenisgrafiek.h"
#include "storage/geschiedenis.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;

namespace wippel {

class GeschiedenisLijst;

class frmGeschiedenis : public QDialog {
    Q_OBJECT

public:
    // Rows read per step between events.
    static constexpr int Bladzijde = 2000;

    explicit frmGeschiedenis(Geschiedenis& geschiedenis, QWidget* ouder = nullptr);

    // The game of a table row (0 = the newest), with its rounds; nothing
    // when it cannot be read.
    std::optional<GespeeldSpel> SpelVanRegel(int regel) const;
    // Opens the window of that game, modal.
    void Bekijk(int regel);
    // Shows the games of these rules only.
    void KiesRegels(Regelset regels);
    // Asks, "Nee" first, and empties the history on "Ja".
    void Wis();
    // True once the whole list of the chosen rules is read.
    bool Gelezen() const { return klaar_; }

    const GeschiedenisGrafiek* Grafiek() const { return grafiek_; }
    QTableView* Tabel() const { return tabel_; }
    QLabel* Toelichting() const { return toelichting_; }
    QComboBox* Regels() const { return regels_; }

    QPushButton* cmdBekijken = nullptr;
    QPushButton* cmdWissen = nullptr;
    QPushButton* cmdSluiten = nullptr;

private:
    void Vul();
    void LeesVerder();
    void ToonStand();

    Geschiedenis& geschiedenis_;
    GeschiedenisLijst* lijst_ = nullptr;
    GeschiedenisGrafiek* grafiek_ = nullptr;
    QTableView* tabel_ = nullptr;
    QLabel* toelichting_ = nullptr;
    QComboBox* regels_ = nullptr;
    QTimer* lezer_ = nullptr;
    QTimer* opnieuw_ = nullptr;
    Regelset keuze_ = Regelset::Alle;
    long long voorId_ = 0;
    long long totaal_ = 0; // games kept, whatever their rules
    bool klaar_ = false;
    bool bezig_ = false;
    bool fout_ = false;
};

} // namespace wippel
