// SPDX-License-Identifier: GPL-3.0-or-later
// Wippel: the card table in its window.
#include "table/eerstebeeld.h"
#include "table/enigekopie.h"
#include "table/frmmain.h"
#include "table/signaalwacht.h"
#include "table/toepassing.h"
#include "taal/opdrachtregel.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <optional>

// Starts the program in a fixed order: the command line first, which may end the run, then the
// signal watcher, the claim to be the one copy, and last the table and the event loop. A start
// that finds another copy ends with success, after a warning if that copy cannot be reached. The
// objects are locals of main, so the lambdas may hold them by reference while the loop runs.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wippel"));
    QApplication::setApplicationVersion(QStringLiteral(WIPPEL_VERSIE));
    // Ties the windows to wippel.desktop: its icon, its start-up notice.
    QApplication::setDesktopFileName(QStringLiteral("wippel"));

    // The settings are looked for only when the language depends on them.
    std::optional<wippel::Bestandsplaatsen> gevonden;
    // Searches at most once and keeps the result, so the language lookup and the start below use
    // the same places.
    const auto zoek = [&gevonden]() -> const wippel::Bestandsplaatsen& {
        if (!gevonden)
            gevonden = wippel::ZoekBestandsplaatsen();
        return *gevonden;
    };
    const wippel::Opdrachtregel regel = wippel::LeesOpdrachtregel(QCoreApplication::arguments(), [&zoek] {
        wippel::IniBestand ini(zoek().ini);
        ini.LeesIniBestand();
        return QString::fromStdString(ini.LeesIniWaarde("Opties", "Taal", ""));
    });
    std::fputs(regel.uitvoer.toLocal8Bit().constData(), stdout);
    std::fputs(regel.fout.toLocal8Bit().constData(), stderr);
    if (regel.stoppen)
        return *regel.stoppen;

    // Before the lock: whoever holds it must be able to answer a second start.
    wippel::Signaalwacht signalen;
    const wippel::Bestandsplaatsen plaatsen = zoek();
    wippel::EnigeKopie kopie(plaatsen.map);
    // Without saving there is no claim, so such copies can run side by side.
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

    // _Exit runs no destructors, so the claim must be released by hand first.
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
    // A window is closed the ordinary way, so its own close handling runs; before there is one,
    // the process just stops.
    QObject::connect(&signalen, &wippel::Signaalwacht::Afsluiten, [&wippel, &stop] {
        if (wippel.heeftVenster())
            wippel.venster().close();
        else
            stop();
    });
    const QScreen* scherm = QApplication::primaryScreen();
    // 1024 stands in for the width when no screen is reported.
    wippel.Main(scherm ? scherm->geometry().width() : 1024);
    return QApplication::exec();
}
