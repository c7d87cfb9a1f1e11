// SPDX-License-Identifier: GPL-3.0-or-later
// The one-pixel lines of the controls' 3-D frames.
#pragma once

#include <QColor>
#include <QPainter>

namespace wippel {

// A horizontal or vertical line from (x1, y1) up to but not including
// (x2, y2), drawn as a filled rectangle: at any device pixel ratio it covers
// whole device pixels and stays sharp, where a pen would smear it.
inline void KaderLijn(QPainter& p, int x1, int y1, int x2, int y2, const QColor& kleur)
{
    if (y1 == y2 && x2 > x1)
        p.fillRect(x1, y1, x2 - x1, 1, kleur);
    else if (x1 == x2 && y2 > y1)
        p.fillRect(x1, y1, 1, y2 - y1, kleur);
}

} // namespace wippel
