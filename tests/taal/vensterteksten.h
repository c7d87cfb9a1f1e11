// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a player can see in the windows beside the table and in
// Vlinda's words, gathered the same way in each language: the windows'
// own texts, the boxes they open, and Vlinda's remarks and instructions at
// a set of moments of play.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace wippel::test {

// One line per text: what kind of text, a tab, the text (newlines as \n).
QStringList TekstenVan(const QWidget& venster);

// The texts of each window or group of words, by name.
struct Tekstgroep {
    QString naam;
    QStringList teksten;
};
QList<Tekstgroep> AlleTeksten();

// Where the Dutch texts of a group were recorded, and what they are.
QString Vastlegging(const QString& naam);
QStringList Vastgelegd(const QString& naam);

} // namespace wippel::test
