// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the table that its parts share: the green cloth, the
// scoreblock's texts and the podium.
#pragma once

#include <QColor>

namespace wippel {

inline constexpr QRgb TafelGroen = qRgb(0, 128, 0);
inline constexpr QRgb FelGroen = qRgb(0, 255, 0);
inline constexpr QRgb Wit = qRgb(255, 255, 255);
inline constexpr QRgb Geel = qRgb(255, 255, 0);
inline constexpr QRgb Zwart = qRgb(0, 0, 0);

} // namespace wippel
