// SPDX-License-Identifier: GPL-3.0-or-later
// The typefaces of the table. The table was laid out for "Times New Roman"
// and "MS Sans Serif"; Liberation Serif keeps the first one's metrics and
// Liberation Sans comes closest to the second.
#pragma once

#include <QFont>

#include <algorithm>
#include <cmath>

namespace wippel {

inline constexpr const char* SchreefFamilie = "Liberation Serif";
inline constexpr const char* SchreefloosFamilie = "Liberation Sans";

namespace detail {

inline QFont TafelFont(const char* familie, QFont::StyleHint hint, qreal punten, bool vet)
{
    QFont font(QString::fromLatin1(familie));
    font.setStyleHint(hint);
    // In pixels at 96 an inch, the table's 15 twips a pixel: a desktop with
    // another font resolution must not push texts out of their places.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(punten * 96.0 / 72.0))));
    font.setBold(vet);
    return font;
}

} // namespace detail

// For texts in "Times New Roman": the podium.
inline QFont SchreefLetter(qreal punten, bool vet = false)
{
    return detail::TafelFont(SchreefFamilie, QFont::Serif, punten, vet);
}

// For texts in "MS Sans Serif": names, the scoreblock, labels.
inline QFont SchreefloosLetter(qreal punten, bool vet = false)
{
    return detail::TafelFont(SchreefloosFamilie, QFont::SansSerif, punten, vet);
}

// `letter` grown by `schaal`, in whichever unit it was given.
inline QFont Vergroot(QFont letter, double schaal)
{
    if (letter.pixelSize() > 0)
        letter.setPixelSize(std::max(1, static_cast<int>(std::lround(letter.pixelSize() * schaal))));
    else if (letter.pointSizeF() > 0)
        letter.setPointSizeF(letter.pointSizeF() * schaal);
    return letter;
}

} // namespace wippel
