// SPDX-License-Identifier: GPL-3.0-or-later
// The game as it starts: a program folder of its own with a settings file,
// fast play and no guided help, and the window at its normal size.
#pragma once

#include "core/spel.h"
#include "hostess/vlinda.h"
#include "table/frmmain.h"
#include "table/speeltafel.h"
#include "table/toepassing.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace wippel::test {

// A program folder of its own, with fast play. `vooraf` runs on the folder
// before the game starts.
struct Opstelling {
    QTemporaryDir map;
    std::unique_ptr<Toepassing> app;
    bool gestopt = false;

    explicit Opstelling(const std::string& extra = {}, const std::function<void(const QString&)>& vooraf = {})
    {
        std::ofstream ini(map.filePath("wippel.ini").toStdString());
        // The first of two equal keys counts, so the test's own come first.
        ini << "[Opties]\r\n" << extra << "Spelsnelheid = 6\r\nAnimatiesnelheid = 6\r\nSpelhulp = 0\r\n";
        ini.close();
        if (vooraf)
            vooraf(map.path());
        const std::string pad = map.path().toStdString();
        app = std::make_unique<Toepassing>(BestandsplaatsenIn(pad));
        app->ZetStop([this] { gestopt = true; });
        app->Main(1280);
        app->venster().ZetFataalEinde([] { QFAIL("fatale fout"); });
    }
    Spel& spel() { return app->spel(); }
    frmMain& venster() { return app->venster(); }
};

// Watches for the window's first help instruction that waits for
// "Doorgaan" and hands that window to `bijWachten`, once.
struct DoorgaanKijker {
    QTimer kijker;

    explicit DoorgaanKijker(std::function<void(frmMain&)> bijWachten)
    {
        kijker.setInterval(20);
        QObject::connect(&kijker, &QTimer::timeout, [this, bijWachten = std::move(bijWachten)] {
            for (QWidget* venster : QApplication::topLevelWidgets()) {
                auto* v = qobject_cast<frmMain*>(venster);
                if (!v || !v->Vlinda() || !v->Vlinda()->WachtOpDoorgaan())
                    continue;
                kijker.stop();
                bijWachten(*v);
            }
        });
        kijker.start();
    }
};

// One step of play with the hint: the human bids or plays what the
// computer would, or the test waits while the others are busy.
inline void SpeelMetAdvies(Spel& s)
{
    if (s.toestand == Toestand::Voorspel)
        s.VoorspeldMens(s.BerekenAdvies());
    else if (s.toestand == Toestand::KiesKaart)
        s.KaartGekozenMens(s.BerekenAdvies());
    else
        QTest::qWait(10);
}

} // namespace wippel::test
