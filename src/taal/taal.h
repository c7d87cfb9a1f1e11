// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks: which one is in force (the player's
// choice, else the desktop's when the game has it, else Dutch), the
// translations that go with it (the game's own, Qt's, and the plain parts'
// through their translator), the month names of its dates, and the menu
// that switches it.
#pragma once

#include <QLocale>
#include <QMenu>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace wippel {

enum class Taal { Nederlands, Engels };

// "nl" or "en": the value of the key Taal in [Opties] and of --taal.
QString TaalCode(Taal taal);
// The language's own name: "Nederlands", "English".
QString TaalNaam(Taal taal);
// From "nl", "en", "en_GB", "nl-BE" (any case); nothing for others.
std::optional<Taal> TaalVoorCode(const QString& code);

// The first of the desktop's languages (most wanted first) that the game
// has; Dutch when it has none of them.
Taal BureaubladTaal(const QStringList& talen = QLocale::system().uiLanguages());
// The player's choice as written in the settings; empty or unknown follows
// the desktop.
Taal GekozenTaal(const QString& instelling, const QStringList& bureaublad = QLocale::system().uiLanguages());

// Puts the language in force: the game's and Qt's translations, and the
// translator of the plain parts. Open windows get a LanguageChange event.
void ZetTaal(Taal taal);
Taal HuidigeTaal();

// The language's own way of writing dates (month names), whatever the
// desktop's number format.
QLocale Datumtaal();

// A marked text of a plain part (WIPPEL_NOOP) in the language in force.
QString Vertaald(const char* context, const char* tekst, const char* uitleg = nullptr);

// Keeps the player's choice of language (its code) for the next run; the
// program sets it once the settings are read.
void ZetTaalBewaarder(std::function<void(const QString& code)> bewaar);

// The menu "Taal" with each language under its own name, the one in force
// checked. A choice puts that language in force at once and is kept.
QMenu* MaakTaalMenu(QWidget* ouder);

} // namespace wippel
