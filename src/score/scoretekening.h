// SPDX-License-Identifier: GPL-3.0-or-later
// What the scoreblock and the highscore list on screen consist of: each
// text with its place, colour and strike-through, and the lines. A view is
// computed from the game state when it is drawn and kept until the next
// one; the ScoreBlok widget paints it. Positions are pixels inside the
// scoreblock, origin top left.
#pragma once

#include "core/spelstaat.h"
#include "look/kleuren.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace wippel {

class HiScoreLijst;

inline constexpr int ScoreBlokBreedte = 177; // 2655 twips

// Which view was drawn last.
inline constexpr int ModusGeen = 0;
inline constexpr int ModusScoreblok = 1;
inline constexpr int ModusHighscore = 2;

// Rows of the scoreblock: 0 the names, 1..19 the rounds, 20 the totals.
inline constexpr int NamenRij = 0;
inline constexpr int TotalenRij = 20;

// One text; it is painted over its own black shadow one pixel lower right.
struct ScoreTekst {
    QString tekst;
    QPoint plek; // top left of the text
    QRgb kleur = FelGroen;
    bool doorgestreept = false;
    bool vet = false;
    QString volledig = {}; // its tooltip: the whole of a name cut short, the meaning of "NR" or "S"
};

// A line one pixel thick, as the rectangle it covers.
struct ScoreLijn {
    QRect rechthoek;
    QRgb kleur = Zwart;
};

struct ScoreTekening {
    int modus = ModusGeen;
    std::vector<ScoreLijn> lijnen; // under the texts
    std::vector<ScoreTekst> teksten;
};

// The drawn width of a text in pixels, in the scoreblock's font.
using TekstBreedte = std::function<int(const QString&)>;

// The room a name has: in the scoreblock's header, centred above its
// column, and in the highscore list, up to the date.
inline constexpr int NaamRuimteScoreblok = 38;
inline constexpr int NaamRuimteHighscore = 80;

// `tekst` as it fits in `ruimte` pixels: whole, or cut short with "…".
QString Ingekort(const QString& tekst, int ruimte, const TekstBreedte& breedte);

// A player's cell text: up to three characters are right-aligned in three
// and get one space behind, so numbers line up; longer ones stay as they are.
QString CelTekst(const QString& tekst);
// Left edge of a cell: column 0 starts at 1, the players' cells end on the
// line x = 40 × column.
int CelX(int kolom, int breedte);
// Top of a row in a scoreblock `hoogte` pixels high.
int RijY(int rij, int hoogte);

ScoreTekst SchrijfCel(const QString& tekst, int rij, int kolom, QRgb kleur, bool doorgestreept, int hoogte,
                      const TekstBreedte& breedte);

// The game over: the last round is played out.
bool TotalenZichtbaar(const SpelStaat& s);
QRgb NaamKleur(const SpelStaat& s, int speler, bool toonVoorspelling);

ScoreTekening TekenScoreblok(const SpelStaat& s, bool toonVoorspelling, int hoogte, const TekstBreedte& breedte);
// Entries of games without rondmaken carry "NR" as on paper; with the
// widths of the texts, the year is written in full when every line has
// room for it.
ScoreTekening TekenHiScore(const HiScoreLijst& lijst, const TekstBreedte& breedte);
// "mm-yy" with the year in full, "03-2024"; another text stays as it is.
QString DatumMetVolJaar(const QString& datum);

// The frame around the scoreblock, over everything else: dark top and left,
// bright green right and bottom.
std::vector<ScoreLijn> ScoreKader(int breedte, int hoogte);

} // namespace wippel
