// SPDX-License-Identifier: GPL-3.0-or-later
// The history against a hostile file and another program's lock, as
// figures (geschiedenis.sh runs it):
//   maak PAD N MB   a history of N games whose every name is MB megabytes
//   open PAD        how long the window takes to open and read its list,
//                   and the process's memory before and at its peak
//   slot PAD        how long the game's write and the window wait while
//                   another connection holds the file whole
#include "dialogs/frmgeschiedenis.h"
#include "storage/geschiedenis.h"
#include "storage/spelwachtrij.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>
#include <string>

#include <sys/resource.h>

using namespace wippel;

namespace {

// ru_maxrss is a high-water mark, in kilobytes on Linux: it does not fall when memory is given
// back, so a reading covers the whole process up to that moment. That is why Open can ask for it
// after the window is gone.
long PiekKb()
{
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    return gebruik.ru_maxrss;
}

// Reads the second field of statm, the resident pages, and counts each as 4 kB: 2560 pages give
// 10240 kB. Returns 0 when the file cannot be opened or parsed.
long NuKb()
{
    long kb = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        long paginas = 0, rss = 0;
        if (std::fscanf(f, "%ld %ld", &paginas, &rss) == 2)
            kb = rss * 4;
        std::fclose(f);
    }
    return kb;
}

// Builds a filler game that differs by n only in its date and totals. All rounds are present but
// keep their default contents.
GespeeldSpel Spel(int n)
{
    GespeeldSpel g;
    // The seconds run from 10 to 59, so they need no leading zero: n = 0 gives 12:00:10, n = 49
    // gives 12:00:59 and n = 50 is back at 12:00:10. Dates therefore repeat after fifty games.
    g.datum = "2024-01-01 12:00:" + std::to_string(10 + n % 50);
    g.spelType = "Wippel";
    for (int p = 1; p <= AantalSpelers; ++p) {
        g.namen[p] = "x";
        g.soort[p] = p == 1;
        g.totaal[p] = 100 + n + p;
        g.rang[p] = p;
    }
    g.rondes.resize(MaxRondes);
    return g;
}

// Writes the games with short names through Geschiedenis itself, then blows up the names with
// plain SQL on a second connection. The first block ends before the second starts, so the history
// object is gone by the time the file is opened again.
int Maak(const std::string& pad, int aantal, int megabytes)
{
    {
        Geschiedenis geschiedenis(pad);
        for (int n = 0; n < aantal; ++n)
            if (!geschiedenis.Bewaar(Spel(n)))
                return 1;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maak"));
        db.setDatabaseName(QString::fromStdString(pad));
        if (!db.open())
            return 1;
        QSqlQuery q(db);
        // In SQLite's printf the precision of %c repeats the character, so MB = 2 gives a name of
        // 2000000 times x. Without a WHERE the update reaches every row. QString::arg replaces
        // only %1 and leaves '%.*c' alone.
        if (!q.exec(QStringLiteral("UPDATE speler SET naam = printf('%.*c', %1, 'x')").arg(megabytes * 1000000)))
            return 1;
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed, hence the
    // block around db and q.
    QSqlDatabase::removeDatabase(QStringLiteral("maak"));
    return 0;
}

// The clock is never restarted, so the three times are cumulative: the last one includes opening
// the history, showing the window and reading the list.
int Open(const std::string& pad)
{
    const long voor = NuKb();
    QElapsedTimer klok;
    klok.start();
    Geschiedenis geschiedenis(pad);
    auto* venster = new frmGeschiedenis(geschiedenis);
    venster->show();
    const qint64 zichtbaar = klok.elapsed();
    // The window fills its list while events are handled, so the loop keeps them going until it
    // reports that it is done.
    while (!venster->Gelezen())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const qint64 gelezen = klok.elapsed();
    const auto spel = venster->SpelVanRegel(0);
    const qint64 spelGelezen = klok.elapsed();
    venster->close();
    delete venster;
    std::printf("venster open na %lld ms, lijst van %d spellen gelezen na %lld ms, een spel bekeken na %lld ms\n",
                static_cast<long long>(zichtbaar), venster ? static_cast<int>(geschiedenis.Aantal(Regelset::Alle)) : 0,
                static_cast<long long>(gelezen), static_cast<long long>(spelGelezen));
    std::printf("geheugen voor het venster %ld MB, piek %ld MB; langste naam %zu tekens\n", voor / 1024, PiekKb() / 1024,
                spel ? spel->namen[1].size() : size_t(0));
    return 0;
}

// Needs a PAD that already holds a history: on a file without the table spel the update fails and
// this returns 1.
int Slot(const std::string& pad)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("houder"));
    db.setDatabaseName(QString::fromStdString(pad));
    if (!db.open())
        return 1;
    QSqlQuery q(db);
    // The update leaves each value as it was, but makes the open transaction one that writes. The
    // lock then stays until the ROLLBACK at the end.
    if (!q.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")) || !q.exec(QStringLiteral("BEGIN EXCLUSIVE"))
        || !q.exec(QStringLiteral("UPDATE spel SET sterkte = sterkte")))
        return 1;
    const std::string wachtrij = pad + ".wachtrij";
    SpelWachtrij(wachtrij).Voeg({NieuweSleutel(), Spel(1)});
    Geschiedenis geschiedenis(pad);
    geschiedenis.ZetWachtrij(wachtrij);
    QElapsedTimer klok;
    klok.start();
    const bool weg = geschiedenis.Verwerk();
    // restart() returns the time so far and begins again at zero, so the window's figure does not
    // include the write's wait. Opening the history falls before the clock starts and is in
    // neither figure.
    const qint64 schrijven = klok.restart();
    {
        frmGeschiedenis venster(geschiedenis);
        venster.show();
    }
    const qint64 venster = klok.elapsed();
    std::printf("het spel wegschrijven wachtte %lld ms (%s), het venster %lld ms\n", static_cast<long long>(schrijven),
                weg ? "geschreven" : "in de wachtrij", static_cast<long long>(venster));
    q.exec(QStringLiteral("ROLLBACK"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // With fewer than two arguments the command stays empty and falls through to the usage text,
    // so argv[2] exists wherever it is used below.
    const std::string opdracht = argc > 2 ? argv[1] : "";
    if (opdracht == "maak" && argc == 5)
        return Maak(argv[2], std::stoi(argv[3]), std::stoi(argv[4]));
    if (opdracht == "open")
        return Open(argv[2]);
    if (opdracht == "slot")
        return Slot(argv[2]);
    std::fprintf(stderr, "gebruik: %s maak PAD N MB | open PAD | slot PAD\n", argv[0]);
    return 2;
}
