// SPDX-License-Identifier: GPL-3.0-or-later
// The ten built-in card backs 200..209, drawn by our own code: the green
// backs with the game's name, the panel, the check, the lattice, the
// houndstooth, and the three pictures (sheep, lake, mountain).
#pragma once

#include <QRectF>

class QPainter;

namespace wippel {

// Back `index` (0..9) in a 71 × 96 box: a white-edged card with rounded
// corners around the back's own field.
void TekenAchterkant(QPainter& p, int index);

// The field inside the white edge, where each back draws its own design.
inline constexpr QRectF AchterkantVeld(3.5, 3.5, 64, 89);

// The three picture backs, each filling AchterkantVeld.
void TekenSchaap(QPainter& p);
void TekenBergmeer(QPainter& p);
void TekenBergbos(QPainter& p);

} // namespace wippel
