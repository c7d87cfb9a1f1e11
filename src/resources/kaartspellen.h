// SPDX-License-Identifier: GPL-3.0-or-later
// The card decks installed on the system that can give the faces: the SVG
// decks of gnome-cards-data (aisleriot/cards) and, when installed, KDE's
// (carddecks/svg-*), and a row of sample cards of each for the chooser.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace wippel {

struct Kaartspel {
    QString sleutel; // what the option Voorkant keeps: the file below its data folder
    QString naam;    // as the player sees it
    QString pad;     // the file itself
};

// The system's data folders (XDG_DATA_HOME, XDG_DATA_DIRS), /usr/share when
// they do not name it.
QStringList GegevensMappen();

// The deck files in those folders, by name; a deck in two folders counts
// once, from the first. Whether a deck holds all 52 faces is found when it
// is read.
std::vector<Kaartspel> GeinstalleerdeKaartspellen(const QStringList& mappen = GegevensMappen());

// The file a Voorkant key stands for; empty when no folder has it.
QString KaartspelPad(const QString& sleutel, const QStringList& mappen = GegevensMappen());

// Five faces in a row (schoppen aas, harten heer, klaver vrouw, ruiten boer,
// harten tien) from the first of `spellen` that gives all 52 faces, each
// `kaart` big, sharp at `ratio`; a null image when none does. Safe on a
// worker thread.
QImage KaartspelVoorbeeld(const QStringList& spellen, QSize kaart, qreal ratio);

} // namespace wippel
