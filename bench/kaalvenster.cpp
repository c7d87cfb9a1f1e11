// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: a bare Qt window with a menu bar
// and a status bar, at the game's start size. Run with WIPPEL_EERSTE_BEELD
// set (bench/eerste_beeld.sh does) it reports its first frame and ends.
#include "table/eerstebeeld.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow venster;
    venster.setWindowTitle(QStringLiteral("Kaal venster"));
    const char* const menus[][4] = {
        {"&Spel", "&Nieuw spel", "&Voorspelling", "&Afsluiten"},
        {"S&core", "&Highscore", "&Afdrukken", "&Wissen"},
        {"&Opties", "&Geluid", "&Commentaar", "&Snelheid"},
        {"&Help", "&Inhoud", "&Wat is dit?", "&Info"},
    };
    for (const auto& menu : menus) {
        QMenu* lijst = venster.menuBar()->addMenu(QString::fromLatin1(menu[0]));
        for (int i = 1; i < 4; ++i)
            lijst->addAction(QString::fromLatin1(menu[i]));
    }
    venster.statusBar()->showMessage(QStringLiteral("Klaar"));
    venster.resize(648, 460);
    wippel::MeetEersteBeeld([] { std::_Exit(EXIT_SUCCESS); });
    venster.show();
    return QApplication::exec();
}
