// SPDX-License-Identifier: GPL-3.0-or-later
#include "bureaublad.h"

#include "look/meldingen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace wippel {

// Hands documents and addresses to the desktop, with a busy cursor for as long as the call lasts.
// OpenBestand returns the desktop's answer, while StartBestand checks the file first and warns the
// player.
bool OpenBestand(const QString& document)
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // An existing path becomes a file URL; other text, such as a mailto address, is parsed as a
    // URL itself.
    const QUrl adres = QFileInfo::exists(document) ? QUrl::fromLocalFile(document) : QUrl(document);
    const bool geopend = QDesktopServices::openUrl(adres);
    QApplication::restoreOverrideCursor();
    return geopend;
}

void StartBestand(const QString& pad, QWidget* ouder)
{
    const QFileInfo bestand(pad);
    // A folder counts as missing too.
    if (!bestand.exists() || !bestand.isFile()) {
        Waarschuw(ouder, QStringLiteral("Fout"), QStringLiteral("Kan het bestand ") + pad + QStringLiteral(" niet vinden."));
        return;
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QDesktopServices::openUrl(QUrl::fromLocalFile(bestand.absoluteFilePath()));
    QApplication::restoreOverrideCursor();
}

} // namespace wippel
