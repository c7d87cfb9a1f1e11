// SPDX-License-Identifier: GPL-3.0-or-later
// The bid markers 400..404 beside each hand, drawn by our own code on the
// table's green.
#pragma once

class QPainter;

namespace wippel {

// Marker `nummer` (400..404) in a 12 × 12 box.
void TekenRondje(QPainter& p, int nummer);

} // namespace wippel
