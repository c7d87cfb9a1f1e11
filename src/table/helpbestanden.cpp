// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpbestanden.h"

#include "storage/paden.h"

#include <QDir>

namespace wippel {

// Returns a path even when ZoekGegeven finds nothing; that fallback is not checked, so callers
// must handle a missing file.
QString HelpBestand(const QString& programmaMap, const QString& naam)
{
    const std::string gevonden = ZoekGegeven(programmaMap.toStdString(), naam.toStdString(), Gegeven::Bestand);
    return gevonden.empty() ? QDir(programmaMap).filePath(naam) : QString::fromStdString(gevonden);
}

} // namespace wippel
