// SPDX-License-Identifier: GPL-3.0-or-later
// Made-up finished games for the tests of the history, one minute apart,
// of every rule set in turn, and a history file holding them.
#pragma once

#include "storage/geschiedenis.h"
#include "storage/spelwachtrij.h"

#include <QDateTime>

#include <string>
#include <vector>

namespace wippel::test {

// Game n: Boerenbridge when n % 3 is 0, other rules when it is 1, Wippel
// when it is 2; against strong players when n is odd.
inline std::vector<GespeeldSpel> MaakSpellen(int aantal)
{
    std::vector<GespeeldSpel> spellen;
    for (int n = 0; n < aantal; ++n) {
        GespeeldSpel g;
        g.datum = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(60LL * n).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
        g.spelType = n % 3 == 0 ? "Boerenbridge" : n % 3 == 1 ? "Hybride (nr)" : "Wippel";
        g.sterkte = n % 2;
        for (int p = 1; p <= AantalSpelers; ++p) {
            g.namen[p] = "Speler " + std::to_string(p) + " van spel " + std::to_string(n);
            g.soort[p] = p == 1 ? 1 : 0;
            g.rang[p] = p;
        }
        for (int r = 1; r <= MaxRondes; ++r) {
            GespeeldeRonde ronde;
            ronde.kaarten = 1 + r % 10;
            ronde.troef = Kaart{static_cast<int16_t>(2 + (r + n) % 13), static_cast<int16_t>(1 + r % 4), false};
            for (int p = 1; p <= AantalSpelers; ++p) {
                ronde.bod[p] = (r + p + n) % (ronde.kaarten + 1);
                ronde.slagen[p] = (r + p + 2 * n) % 3 == 0 ? (r * p + n) % (ronde.kaarten + 1) : ronde.bod[p];
                ronde.punten[p] = ronde.bod[p] == ronde.slagen[p] ? 10 + ronde.bod[p] : 0;
                ronde.doorgestreept[p] = ronde.bod[p] != ronde.slagen[p];
                g.totaal[p] += ronde.punten[p];
            }
            g.rondes.push_back(ronde);
        }
        spellen.push_back(g);
    }
    return spellen;
}

// Writes them in one go; the file is closed and whole afterwards (no
// journal beside it). False when that failed.
inline bool SchrijfGeschiedenis(const std::string& pad, const std::vector<GespeeldSpel>& spellen)
{
    std::vector<WachtendSpel> wachtend;
    for (const GespeeldSpel& g : spellen)
        wachtend.push_back({{}, g});
    const std::string wachtrij = pad + ".wachtrij";
    SpelWachtrij(wachtrij).Zet(wachtend);
    Geschiedenis geschiedenis(pad);
    geschiedenis.ZetWachtrij(wachtrij);
    return geschiedenis.Verwerk();
}

} // namespace wippel::test
