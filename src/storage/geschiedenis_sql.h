// SPDX-License-Identifier: GPL-3.0-or-later
// The history's tables and how a row becomes part of a game: shared by the
// history itself and by the reading of a damaged file. Every value is taken
// with a bound, whatever type or size the file holds.
#pragma once

#include "core/gespeeldspel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <string>

namespace wippel::sql {

// The version in the file's user_version. A new column is one more step in
// Bijwerken, so a file of every earlier version is brought up to date.
inline constexpr int SchemaVersie = 2;
extern const char* const Schema[5];
// The statements that take a file of version `van` to van + 1.
struct Bijwerkstap {
    int van;
    const char* opdracht;
};
extern const Bijwerkstap Bijwerken[2];

// The columns of `spel` after its id, texts cut, in the order VulSpel reads.
extern const char* const SpelKolommen;
// The columns of `speler` after spel and stoel.
extern const char* const SpelerKolommen;

QString Tekst(const std::string& s);
std::string BegrensdeTekst(const QVariant& waarde);
int Geheel(const QVariant& waarde, int laag, int hoog);

// From column `eerste` on: the columns of SpelKolommen; of SpelerKolommen
// for player p; of a round (kaarten, troef) and of a bid (stoel, bod …).
void VulSpel(const QSqlQuery& q, int eerste, GespeeldSpel& g);
void VulSpeler(const QSqlQuery& q, int eerste, int p, GespeeldSpel& g);
void VulRonde(const QSqlQuery& q, int eerste, GespeeldeRonde& r);
void VulBod(const QSqlQuery& q, int eerste, int p, GespeeldeRonde& r);

// Another program holds the file (SQLITE_BUSY, SQLITE_LOCKED).
bool IsBezig(const QSqlError& fout);
// The file is no database or its pages do not hold together.
bool IsBeschadigd(const QSqlError& fout);
// The player's reason, in Dutch.
QString Reden(const QSqlError& fout);

} // namespace wippel::sql
