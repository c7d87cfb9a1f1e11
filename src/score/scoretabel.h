// SPDX-License-Identifier: GPL-3.0-or-later
// What the scoreblock and the highscore list say to a screen reader: the
// figures of the view on screen as a table of rows and columns with their
// headers, the meaning of a colour or a line through a figure in words.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace wippel {

class HiScoreLijst;
struct SpelStaat;

struct ScoreTabel {
    QString naam;
    QStringList kolomKoppen;
    QStringList rijKoppen;
    std::vector<QStringList> cellen; // [rij][kolom]

    QString Cel(int rij, int kolom) const;
};

// A column per player, a row per round and the totals as the last row.
ScoreTabel ScoreblokTabel(const SpelStaat& s, bool toonVoorspelling);
// A row per place: name, date and points.
ScoreTabel HiScoreTabel(const HiScoreLijst& lijst);

} // namespace wippel
