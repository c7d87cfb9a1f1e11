// SPDX-License-Identifier: GPL-3.0-or-later
// ScoreBlok: the picture box in the right column of the table that shows
// either the score sheet of the current game or the highscore list, with
// its two context menus and the menu command that clears the list.
//
// What the main window does with the score widgets:
// - Create `ScoreBlok(spel, hiscore, this)` (spel is the game state, hiscore
//   the HiScoreLijst; both outlive it) and place it at left = W − 2655 − 120
//   twips, top 120, width ScoreBlok::Breedte pixels, height = H − height of
//   the trump frame − 240 twips. A resize redraws it by itself.
// - Forward the table's calls: ToonScore(), ToonVoorspelling(bool),
//   ToonHiScore(); connect ScoreblokMenuTitel to the text of `mnuScoreblok`
//   and let that item (Ctrl+T) call ScoreblokMenuKlik(). "Toon &tussenstand"
//   inverts Optellen, sets both check marks and calls Update().
// - ZetMenuActies() with the actions the main menu has too ("Toon
//   &tussenstand", "Highscore &afdrukken", "Highscore &wissen...", "&Computers
//   in highscore aan") and the help items, if any; the right menu pops up by
//   itself on a right click.
// - "Highscore &wissen..." calls MenuHighscoreWissen (below) with the path
//   of hiscore.dat; "Highscore &afdrukken" (Ctrl+P) calls MenuAfdrukken
//   (afdrukken.h) with the human's name and the status bar's simple text.
// - Create a Podium(spel, this) (podium.h; it starts hidden) with the
//   playing area's rectangle; connect NieuwSpel and Afsluiten to the game's
//   commands and StatusTekst to the status bar. The table's ToonRanglijst()
//   hides the playing area and calls Podium::ToonRanglijst(); a new game
//   hides the podium again and calls VerbergGewonnen().
#pragma once

#include "core/datum.h"
#include "scoretabel.h"
#include "scoretekening.h"

#include <QWidget>

#include <optional>
#include <string>

class QAction;
class QMenu;

class QPainter;

namespace wippel {

class HiScoreLijst;
struct SpelStaat;

// The window's actions that the context menus share with the main menu;
// a missing one is left out.
struct ScoreMenuActies {
    QAction* tussenstand = nullptr;          // "Toon &tussenstand"
    QAction* afdrukken = nullptr;            // "Highscore &afdrukken"
    QAction* wissen = nullptr;               // "Highscore &wissen..."
    QAction* computersInHighscore = nullptr; // "&Computers in highscore aan"
    QAction* watIsDitScoreblok = nullptr;    // "&Wat is dit?"
    QAction* watIsDitHighscore = nullptr;    // "Wat is dit?"
    QAction* opslaanPdf = nullptr;           // "Opslaan als &PDF..."
    QAction* kunnenHalen = nullptr;          // "Had ik het &kunnen halen?", over a finished round
};

class ScoreBlok : public QWidget {
    Q_OBJECT

public:
    static constexpr int Breedte = ScoreBlokBreedte;

    ScoreBlok(const SpelStaat& staat, const HiScoreLijst& lijst, QWidget* parent = nullptr);

    // Draws the score sheet of the current game.
    void ToonScore();
    // Redraws the score sheet, but leaves a highscore list as it is.
    void Update();
    void ToonHiScore();
    // The current round's row shows the bids instead of the results.
    void ToonVoorspelling(bool aan) { m_toonVoorspelling = aan; }
    bool ToontVoorspelling() const { return m_toonVoorspelling; }
    int Modus() const { return m_tekening.modus; }
    // What the box shows, with the painter's own device: on paper and in a
    // PDF file as text and lines.
    void Teken(QPainter& p) const;

    // The main menu's item `mnuScoreblok`: the other view than the one shown.
    void ScoreblokMenuKlik();

    void ZetMenuActies(const ScoreMenuActies& acties);
    // Pops up the context menu of the view on screen at the mouse.
    void ToonPupupMenu();
    // That menu: "Highscore" over the list, "Scoreblok" otherwise.
    QMenu* PassendMenu() const;
    // The finished round the scoreblock's menu was opened over; 0 for none.
    int MenuRonde() const { return m_menuRonde; }

    const ScoreTekening& Tekening() const { return m_tekening; }
    // The view on screen as a table, for screen readers.
    ScoreTabel Tabel() const;
    // The cell the keyboard is on (column, row of Tabel()): the arrows,
    // Home and End move it while the sheet has the focus.
    QPoint Cel() const { return m_cel; }
    // The whole of a name drawn shortened at `punt`; empty elsewhere.
    QString VolledigeNaamOp(QPoint punt) const;
    QSize sizeHint() const override;

    // The sheet grows with the table: it is drawn at its normal size and
    // enlarged as a whole, so its grid and totals stay where they belong.
    void ZetSchaal(double schaal);
    double Schaal() const { return m_schaal; }
    // The height the sheet is drawn for, before it is enlarged.
    int TekenHoogte() const;
    // A point of the widget on the sheet at its normal size.
    QPoint OpTekening(QPoint punt) const;

signals:
    // The caption `mnuScoreblok` gets: the view it would switch to.
    void ScoreblokMenuTitel(const QString& titel);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void BouwMenus();
    // Notes the round under the mouse for the menu about to open.
    void KiesMenuRonde(std::optional<QPoint> plek);
    TekstBreedte Breedtemeter() const;
    // Tells a screen reader that the table it knows is gone.
    void MeldNieuweTabel();

    const SpelStaat& m_staat;
    const HiScoreLijst& m_lijst;
    bool m_toonVoorspelling = false;
    ScoreTekening m_tekening;
    ScoreMenuActies m_acties;
    QMenu* m_menuScoreblok = nullptr;
    QMenu* m_menuHighscore = nullptr;
    QAction* m_naarHighscore = nullptr;
    QAction* m_naarScoreblok = nullptr;
    int m_menuRonde = 0;
    double m_schaal = 1;
    QPoint m_cel;
    // A screen reader hears the cell the keyboard is on.
    void MeldCel();
};

// "Highscore &wissen...": asks first; on "Ja" the file goes, the list
// becomes the default one and is shown. True when the list was cleared.
bool MenuHighscoreWissen(QWidget* ouder, HiScoreLijst& lijst, const std::string& pad, ScoreBlok& blok,
                         const Datum& vandaag = Datum::Vandaag());

} // namespace wippel
