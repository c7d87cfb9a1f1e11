// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the highscore list: one page with a title, who printed it and
// when, the 15 entries in columns and the legend of the "NR" mark. It goes
// to the default printer; without one, or when the job fails, the player
// may keep the same page as a PDF file.
#pragma once

#include "core/datum.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace wippel {

class HiScoreLijst;

// Today as the page writes it: "5 maart 2024".
QString DatumVoluit(const Datum& datum);

// Text in a field of `breedte` characters, filled with spaces; a longer
// text is kept whole.
QString RechtsInVeld(const QString& tekst, int breedte);
QString LinksInVeld(const QString& tekst, int breedte);

// Draws the page on a printer or a PDF writer, in twips from the top left
// of its printable area, and ends the document. False when the device
// refused the page.
bool TekenHighscorePagina(QPagedPaintDevice& apparaat, const HiScoreLijst& lijst, const QString& naam,
                          const Datum& vandaag);

// The status bar's running text, as the window reads and sets it.
struct StatusRegel {
    std::function<QString()> lees;
    std::function<void(const QString&)> zet;
};

// The highscore page as a PDF file; false when it could not be written.
bool BewaarHighscorePdf(const QString& pad, const HiScoreLijst& lijst, const QString& naam, const Datum& vandaag);
// "Opslaan als &PDF...": asks where, then writes the page.
void BewaarAlsPdf(QWidget* ouder, const HiScoreLijst& lijst, const QString& naam,
                  const Datum& vandaag = Datum::Vandaag());

// "Highscore &afdrukken": "Bezig met afdrukken..." in the status bar while
// the page goes to the default printer, the old text back afterwards; when
// printing cannot be done, a box that offers a PDF file instead. `naam` is
// the human player's name.
void MenuAfdrukken(QWidget* ouder, const HiScoreLijst& lijst, const QString& naam, const StatusRegel& status,
                   const Datum& vandaag = Datum::Vandaag());

} // namespace wippel
