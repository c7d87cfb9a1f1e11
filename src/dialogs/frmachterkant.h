// SPDX-License-Identifier: GPL-3.0-or-later
// frmAchterkant: the choice of the back on the computer players' cards, from
// the ten built-in backs and the player's own pictures in the folder
// "Achterkant", side by side in a scrolling strip. The strip is built on the
// first opening and kept for the run, with the frame where it was left.
#pragma once

#include "dialooghulp.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <vector>

class QScrollBar;

namespace wippel {

class AchterkantStrook;
struct Opties;

class frmAchterkant : public QDialog {
    Q_OBJECT

public:
    static constexpr int AantalIngebouwd = 10;
    static constexpr int KaartBreedte = 71;
    static constexpr int KaartHoogte = 96;
    static constexpr int Rand = 8;    // the first back's distance to the strip's edges
    static constexpr int Tussenruimte = 10;

    // `map`: the folder of the player's own backs.
    frmAchterkant(Opties& opties, QString map, QWidget* ouder = nullptr,
                  Meldingen meldingen = Meldingen::Standaard());

    // The first time: makes the folder when it is missing and builds the
    // strip. Opening the window does this by itself.
    void Laden();

    // The left edge of back n in the strip, in pixels.
    static int Links(int n) { return Rand + n * (KaartBreedte + Tussenruimte); }
    int Aantal() const;
    // What choosing back n stores: "0".."9" or a file name.
    QString Label(int n) const;
    int GekozenAchterkant() const;
    // Frames back n (a click, an arrow key).
    void Kies(int n);
    // Scrolls back n into view, with 8 pixels to spare.
    void SchuifInBereik(int n);
    // Stores the selected back in the options and closes the window.
    void Bevestig();
    // The width of the strip's visible part.
    int Zichtbreedte() const;

    QWidget* picVenster = nullptr;
    QWidget* picPaneel = nullptr;
    QScrollBar* hsbAchterkant = nullptr;
    QPushButton* cmdExtra = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdAnnuleren = nullptr;

signals:
    // The option changed to `achterkant`: the backs on the table must follow.
    void AchterkantGekozen(const QString& achterkant);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void ToonAchterkanten();
    void Extra();

    Opties& opties_;
    QString map_;
    Meldingen meldingen_;
    QWidget* binnen_ = nullptr; // the inside of picVenster's border
    AchterkantStrook* strook_ = nullptr;
    bool geladen_ = false;
};

} // namespace wippel
