// SPDX-License-Identifier: GPL-3.0-or-later
#include "beeldklok.h"

#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace wippel {

namespace {

double gekozenVerversing = 0;

} // namespace

void BeeldKlok::ZetVerversing(double hertz)
{
    gekozenVerversing = hertz;
}

BeeldKlok::BeeldKlok(const QWidget* venster)
    : beeldDuurMs_(BeeldDuurVoor(gekozenVerversing > 0                          ? gekozenVerversing
                                 : venster && venster->screen() ? venster->screen()->refreshRate()
                                                                : 0))
{
    sinds_.start();
}

int BeeldKlok::BeeldDuurVoor(double hertz)
{
    if (!(hertz > 0))
        hertz = 60;
    // Past 240 Hz a move would be too quick to follow; under 20 Hz it judders.
    return std::clamp(static_cast<int>(std::lround(1000.0 / hertz)), 4, 50);
}

void BeeldKlok::WachtOpVolgendBeeld()
{
    ++beelden_;
    const qint64 rest = qint64(beelden_) * beeldDuurMs_ - sinds_.elapsed();
    QEventLoop lus;
    if (rest > 0) {
        QTimer::singleShot(int(rest), Qt::PreciseTimer, &lus, &QEventLoop::quit);
        lus.exec();
    } else {
        // Behind: paint this position anyway before the next.
        lus.processEvents();
    }
}

} // namespace wippel
