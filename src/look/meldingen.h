// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes: the one yes/no question and the boxes with only
// "OK", with the buttons in the game's language, whichever of Qt's own
// translations is loaded.
#pragma once

#include <QMessageBox>
#include <QString>

namespace wippel {

// Which button Enter presses: "Nee" where "Ja" deletes something.
enum class Standaardknop { Ja, Nee };

// A Yes/No question with the buttons "&Ja" and "&Nee"; true for "Ja".
bool VraagJaNee(QWidget* ouder, const QString& titel, const QString& tekst,
                QMessageBox::Icon icoon = QMessageBox::Question, Standaardknop standaard = Standaardknop::Ja);
// A box with only "OK".
void Toon(QWidget* ouder, const QString& titel, const QString& tekst, QMessageBox::Icon icoon);
void Waarschuw(QWidget* ouder, const QString& titel, const QString& tekst);

} // namespace wippel
