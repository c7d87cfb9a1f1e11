// SPDX-License-Identifier: GPL-3.0-or-later
#include "vensterplaats.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace wippel {

// A window of 800 by 600 at (100, 50), not maximised, becomes "100,50,800,600,0";
// LeesVensterplaats reads the same order back.
std::string SchrijfVensterplaats(const VensterStand& plaats)
{
    const QRect& r = plaats.plek;
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(plaats.gemaximaliseerd ? 1 : 0)
        .toStdString();
}

std::optional<VensterStand> LeesVensterplaats(const std::string& tekst)
{
    const QStringList delen = QString::fromStdString(tekst).split(QLatin1Char(','));
    if (delen.size() != 5)
        return std::nullopt;
    int getal[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        getal[i] = delen[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Smaller than a card and a bid is no window of this game; 32767 is
    // far beyond any screen.
    if (getal[2] < 100 || getal[3] < 100 || getal[2] > 32767 || getal[3] > 32767)
        return std::nullopt;
    if (getal[4] != 0 && getal[4] != 1)
        return std::nullopt;
    return VensterStand{QRect(getal[0], getal[1], getal[2], getal[3]), getal[4] == 1};
}

std::optional<QRect> PlekOpScherm(const QRect& plek, const QRect& scherm, int titel)
{
    // A window that fits also keeps both clamps below valid, their lower bound never above the
    // upper.
    if (plek.width() > scherm.width() || plek.height() > scherm.height())
        return std::nullopt;
    QRect r = plek;
    // Room for the title bar, cut to what is left: at height 1070 on a screen of 1080, a title of
    // 30 gets 10.
    const int boven = scherm.top() + std::clamp(titel, 0, scherm.height() - r.height());
    // QRect::right() is left + width - 1, hence the + 1: 800 wide on a screen from 0 to 1919, x is
    // at most 1120.
    r.moveLeft(std::clamp(r.x(), scherm.left(), scherm.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.y(), boven, scherm.bottom() + 1 - r.height()));
    return r;
}

} // namespace wippel
