// SPDX-License-Identifier: GPL-3.0-or-later
// Wippel: the card table in its window.
#include "table/eerstebeeld.h"
#include "table/enigekopie.h"
#include "table/frmmain.h"
#include "table/signaalwacht.h"
#include "table/toepassing.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <cstdlib>

// Sets up the application, claims the place of the only copy, and hands over to Toepassing and the
// event loop. A second start leaves before the table is made. The stop function ends the process
// where there is no window to close.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wippel"));
    wippel::LaadNederlandseVertaling();

    // Before the lock: whoever holds it must be able to answer a second start.
    wippel::Signaalwacht signalen;
    const wippel::Bestandsplaatsen plaatsen = wippel::ZoekBestandsplaatsen();
    wippel::EnigeKopie kopie(plaatsen.map);
    // Claimed only when files are saved; otherwise copies can run side by side.
    if (plaatsen.opslaan) {
        switch (kopie.Claim()) {
        case wippel::Kopie::Enige: break;
        case wippel::Kopie::NaarVoren: return EXIT_SUCCESS;
        case wippel::Kopie::Onbereikbaar:
            QMessageBox::warning(nullptr, QStringLiteral("Wippel"),
                                 QString::fromStdString(wippel::AlGestartTekst(plaatsen.map)));
            return EXIT_SUCCESS;
        }
    }

    // _Exit runs no destructors, so the lock has to be released by hand first.
    const auto stop = [&kopie] {
        kopie.LaatLos();
        std::_Exit(EXIT_SUCCESS);
    };
    wippel::MeetEersteBeeld(stop);
    wippel::Toepassing wippel(plaatsen);
    wippel.ZetStop(stop);
    QObject::connect(&signalen, &wippel::Signaalwacht::NaarVoren, [&wippel] {
        if (wippel.heeftVenster())
            wippel::HaalNaarVoren(wippel.venster());
    });
    QObject::connect(&signalen, &wippel::Signaalwacht::Afsluiten, [&wippel, &stop] {
        if (wippel.heeftVenster())
            wippel.venster().close();
        else
            stop();
    });
    const QScreen* scherm = QApplication::primaryScreen();
    // Without a screen to measure, a width of 1024 is assumed.
    wippel.Main(scherm ? scherm->geometry().width() : 1024);
    return QApplication::exec();
}
