// SPDX-License-Identifier: GPL-3.0-or-later
#include "bureaublad.h"

#include "look/meldingen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace wippel {

bool OpenBestand(const QString& document)
{
    // Override cursors stack, so this needs exactly one restore on the way out.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // What exists on disk is opened as a file; all else, such as a web or mail address, is read as
    // an address.
    const QUrl adres = QFileInfo::exists(document) ? QUrl::fromLocalFile(document) : QUrl(document);
    const bool geopend = QDesktopServices::openUrl(adres);
    QApplication::restoreOverrideCursor();
    return geopend;
}

void StartBestand(const QString& pad, QWidget* ouder, const Opener& openen)
{
    const QFileInfo bestand(pad);
    // A folder exists too, but is refused here with the same message as a missing file.
    if (!bestand.exists() || !bestand.isFile()) {
        Waarschuw(ouder, QStringLiteral("Fout"), QStringLiteral("Kan het bestand ") + pad + QStringLiteral(" niet vinden."));
        return;
    }
    // The absolute path keeps the address independent of the folder the program runs in.
    const QUrl adres = QUrl::fromLocalFile(bestand.absoluteFilePath());
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const bool geopend = openen ? openen(adres) : QDesktopServices::openUrl(adres);
    // Restored before the warning below, so the player does not get the box with a busy cursor.
    QApplication::restoreOverrideCursor();
    // Without a program for it (no xdg-open, say) Qt only complains on
    // standard error; the player would see nothing happen.
    if (!geopend)
        Waarschuw(ouder, QStringLiteral("Fout"),
                  QStringLiteral("Kan ") + bestand.fileName()
                      + QStringLiteral(" niet openen. Er is op deze computer geen programma ingesteld dat dit "
                                       "bestand kan openen. Je vindt het in de map ")
                      + QDir::toNativeSeparators(bestand.absolutePath()) + QStringLiteral("."));
}

} // namespace wippel
