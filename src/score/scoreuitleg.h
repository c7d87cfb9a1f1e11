// SPDX-License-Identifier: GPL-3.0-or-later
// What the scoreblock tells about one of its cells when the mouse rests on
// it: a player's bid, tricks and points of a round, or the round's deal
// size and trump on its row number.
#pragma once

#include "core/spelstaat.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace wippel {

struct ScoreCel {
    int rij = 0;   // 1..19, a round
    int kolom = 0; // 0 the row number, 1..4 a player
};

// The round cell under a point of a scoreblock `hoogte` pixels high;
// nothing over the names, the totals or the lines between.
std::optional<ScoreCel> CelOnder(QPoint plek, int hoogte);

// The tooltip of a cell; empty when the cell has nothing to tell yet.
QString CelUitleg(const SpelStaat& s, bool toonVoorspelling, ScoreCel cel);

} // namespace wippel
