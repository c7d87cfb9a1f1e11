#include "bureaublad.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace wippel {

void OpenBestand(const QString& document)
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const QUrl adres = QFileInfo::exists(document) ? QUrl::fromLocalFile(document) : QUrl(document);
    QDesktopServices::openUrl(adres);
    QApplication::restoreOverrideCursor();
}

void StartBestand(const QString& pad, QWidget* ouder)
{
    const QFileInfo bestand(pad);
    if (!bestand.exists() || !bestand.isFile()) {
        QMessageBox venster(QMessageBox::Warning, QStringLiteral("Fout"),
                            QStringLiteral("Kan het bestand ") + pad + QStringLiteral(" niet vinden."),
                            QMessageBox::Ok, ouder);
        venster.exec();
        return;
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QDesktopServices::openUrl(QUrl::fromLocalFile(bestand.absoluteFilePath()));
    QApplication::restoreOverrideCursor();
}

} // namespace wippel
