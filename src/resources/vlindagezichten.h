// SPDX-License-Identifier: GPL-3.0-or-later
// The hostess Vlinda's five faces 300..304, drawn by our own code on the
// table's green: resting and looking one way, resting and looking the
// other way, eyes closed, a wink, and speaking.
#pragma once

class QPainter;

namespace wippel {

enum class VlindaPose { KijktLinks = 0, KijktRechts = 1, OgenDicht = 2, Knipoog = 3, Praat = 4 };

// Pose 0..4 (picture 300 + pose) in a 38 × 38 box.
void TekenVlinda(QPainter& p, int pose);

} // namespace wippel
