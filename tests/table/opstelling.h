// SPDX-License-Identifier: GPL-3.0-or-later
// The game as it starts: a program folder of its own with a settings file,
// fast play and no guided help, and the window at its normal size.
#pragma once

#include "core/spel.h"
#include "table/frmmain.h"
#include "table/toepassing.h"

#include <QTemporaryDir>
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

} // namespace wippel::test
