// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's dialogs share: the fixed window of a given size in twips,
// the boxes they show (with Dutch buttons, and replaceable in tests), and
// the picture of the information buttons.
#pragma once

#include "controls/twips.h"

#include <QIcon>
#include <QMessageBox>
#include <QRect>
#include <QString>

#include <functional>

class QDialog;
class QPushButton;
class QWidget;

namespace wippel {

// A rectangle given in twips, in pixels.
inline QRect Twips(int x, int y, int breedte, int hoogte)
{
    return {TwipsNaarPixels(x), TwipsNaarPixels(y), TwipsNaarPixels(breedte), TwipsNaarPixels(hoogte)};
}

// The boxes a dialog opens. Tests put their own answers in.
struct Meldingen {
    // A Yes/No question with a question icon whose "Ja" deletes something,
    // so "Nee" is the default; true for "Ja".
    std::function<bool(QWidget* ouder, const QString& titel, const QString& tekst)> vraagWissen;
    // A box with only "OK".
    std::function<void(QWidget* ouder, const QString& titel, const QString& tekst, QMessageBox::Icon icoon)> toon;

    // Real message boxes.
    static Meldingen Standaard();
};

// A dialog of a fixed inner size (in twips), with a title and a close box
// but no minimise or maximise box, in the table's "MS Sans Serif" 8.25.
void MaakVastVenster(QDialog& venster, const QString& titel, int breedteTwips, int hoogteTwips, bool vet = false);

// A push button at a place in twips.
QPushButton* Knop(QWidget* ouder, const QString& tekst, const QRect& plaats);

// The small information balloon with a blue "i" of the extra-help buttons.
QIcon InfoIcoon();

} // namespace wippel
