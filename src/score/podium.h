// SPDX-License-Identifier: GPL-3.0-or-later
// Podium: the frame that takes the playing area's place at the end of a
// game, with the final ranking, the winner's picture and the buttons for a
// new game or the end. Positions are in twips as the table's layout gives
// them; the widget lays itself out for its size.
//
// The main window gives it the playing area's rectangle, hides it again
// when a game starts (and calls VerbergGewonnen), hides the playing area
// before calling ToonRanglijst, connects NieuwSpel and Afsluiten to its
// commands and StatusTekst to the status bar's text. It starts hidden.
#pragma once

#include "controls/toetswacht.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace wippel {

struct SpelStaat;

class Podium : public QWidget {
    Q_OBJECT

public:
    explicit Podium(const SpelStaat& staat, QWidget* parent = nullptr);

    // Fills in the ranking of the game just finished, shows the podium and
    // puts the focus on "&Nieuw Spel". Keys count from a second later.
    void ToonRanglijst();
    // The winner's picture goes away until the human wins again.
    void VerbergGewonnen();
    // Moves the buttons, the line's end, the scores and the picture to fit
    // the podium's size.
    void Schik();
    // The podium grows with the table: its letters, places and buttons by
    // `schaal`, as one block in the middle of the frame.
    void ZetSchaal(double schaal);
    double Schaal() const { return m_schaal; }

    QString RanglijstNaam(int plaats) const;  // 0..3, as shown
    QLabel* RanglijstLabel(int plaats) const { return m_namen.at(plaats); }
    QString RanglijstScore(int plaats) const; // 0..3
    bool GewonnenZichtbaar() const;
    QPushButton* NieuwSpelKnop() const { return m_nieuwSpel; }
    QPushButton* AfsluitenKnop() const { return m_afsluiten; }
    QPushButton* VerloopKnop() const { return m_verloop; }

signals:
    void NieuwSpel();
    void Afsluiten();
    // "Verloop van het spel" of the game just finished.
    void Verloop();
    void StatusTekst(const QString& tekst);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ToonNamen();
    void ZetLetters();
    // Twips of the normal podium to pixels, grown and moved into the block.
    QRect Plek(int links, int boven, int breedte, int hoogte) const;
    int BlokLinks() const; // twips
    int BlokBreedte() const;

    const SpelStaat& m_staat;
    QLabel* m_titel = nullptr;
    std::array<QLabel*, 4> m_plaatsen{};
    std::array<QLabel*, 4> m_namen{};
    std::array<QString, 4> m_volledigeNamen; // before they are cut short
    std::array<QLabel*, 4> m_scores{};
    QWidget* m_gewonnen = nullptr;
    QPushButton* m_nieuwSpel = nullptr;
    QPushButton* m_afsluiten = nullptr;
    QPushButton* m_verloop = nullptr;
    // Keys count only a moment after the podium showed.
    ToetsWacht* m_toetsWacht = nullptr;
    double m_schaal = 1;
};

} // namespace wippel
