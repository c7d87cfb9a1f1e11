// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the windows for a person to look at: each test saves the
// windows it opened as PNG files in "schermafdrukken" beside the test.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace wippel::test {

inline QString BewaarSchermafdruk(QWidget& venster, const QString& naam)
{
    const QString map = QCoreApplication::applicationDirPath() + QStringLiteral("/schermafdrukken");
    QDir().mkpath(map);
    const QString pad = map + QLatin1Char('/') + naam + QStringLiteral(".png");
    venster.grab().save(pad);
    return pad;
}

} // namespace wippel::test
