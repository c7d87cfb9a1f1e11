// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpbestanden.h"

#include <QDir>
#include <QFileInfo>

namespace wippel {

QString HelpBestand(const QString& programmaMap, const QString& naam)
{
    const QDir map(programmaMap);
    const QString ernaast = map.filePath(naam);
    if (QFileInfo(ernaast).isFile())
        return ernaast;
    // The ".." is folded as text: from /opt/spel/bin the folder becomes /opt/spel/share/wippel. A
    // directory called `naam` does not count as found, here or above.
    const QString gedeeld = QDir::cleanPath(map.filePath(QStringLiteral("../share/wippel/") + naam));
    if (QFileInfo(gedeeld).isFile())
        return gedeeld;
    return ernaast;
}

} // namespace wippel
