// SPDX-License-Identifier: GPL-3.0-or-later
// Writes games into a history, one after another, and says "bewaard N" as
// soon as game N is committed; the tests kill it at random moments and run
// two of them side by side. Arguments: the database, how many games (0 for
// no end) and a name that marks this writer's games.
// As another program holding the file: the database, "houd" and "schrijf"
// (a write lock: others still read) or "alles" (an exclusive lock: others
// can do nothing). It says "vast" once it holds it, and lets go when its
// input ends.
#include "storage/geschiedenis.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>
#include <string>

using namespace wippel;

namespace {

GespeeldSpel MaakSpel(const std::string& naam, int nummer)
{
    GespeeldSpel g;
    g.datum = "2024-03-15 14:05:09";
    g.spelType = "Wippel";
    for (int p = 1; p <= AantalSpelers; ++p) {
        g.namen[p] = naam + "-" + std::to_string(nummer);
        g.soort[p] = p == 1 ? 1 : 0;
        g.rang[p] = p;
    }
    SpelStaat staat;
    VulKaartenPerRonde(staat);
    for (int r = 1; r <= MaxRondes; ++r) {
        GespeeldeRonde ronde;
        ronde.kaarten = staat.KaartenPerRonde[r];
        ronde.troef = Kaart{static_cast<int16_t>(2 + (r + nummer) % 13), static_cast<int16_t>(1 + r % 4), false};
        for (int p = 1; p <= AantalSpelers; ++p) {
            ronde.bod[p] = (r + p + nummer) % (ronde.kaarten + 1);
            ronde.slagen[p] = ronde.bod[p];
            ronde.punten[p] = 10 + ronde.bod[p];
            g.totaal[p] += ronde.punten[p];
        }
        g.rondes.push_back(ronde);
    }
    return g;
}

int Houd(const QString& pad, bool alles)
{
    int uitkomst = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("houder"));
        db.setDatabaseName(pad);
        if (db.open()) {
            QSqlQuery q(db);
            const bool vast = (!alles || q.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")))
                              && q.exec(alles ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN IMMEDIATE"))
                              && q.exec(QStringLiteral("UPDATE spel SET sterkte = sterkte"));
            if (vast) {
                std::printf("vast\n");
                std::fflush(stdout);
                while (std::getchar() != EOF) {
                }
                q.exec(QStringLiteral("ROLLBACK"));
                uitkomst = 0;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("houder"));
    return uitkomst;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::string(argv[2]) == "houd")
        return Houd(QString::fromLocal8Bit(argv[1]), std::string(argv[3]) == "alles");
    if (argc != 4)
        return 2;
    // Side by side with another writer: it waits its turn.
    Geschiedenis geschiedenis(argv[1], {}, 10000);
    const int aantal = std::stoi(argv[2]);
    const std::string naam = argv[3];
    for (int n = 1; aantal == 0 || n <= aantal; ++n) {
        if (!geschiedenis.Bewaar(MaakSpel(naam, n))) {
            std::fprintf(stderr, "%s\n", geschiedenis.Fout().toLocal8Bit().constData());
            return 1;
        }
        std::printf("bewaard %d\n", n);
        std::fflush(stdout);
    }
    return 0;
}
