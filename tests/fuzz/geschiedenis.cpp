// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a hostile history opened and shown. The first byte decides
// what the rest is: with its low bit clear, the bytes of the file itself;
// with it set, statements run on a small good history (its schema changed,
// values of the wrong type or of any size, rows gone), whose file is then
// cut at the share the second byte gives (255: not cut). The history
// window, the chart and the sheet of its games are drawn; nothing crashes,
// every text read stays within its bound, and a damaged file never takes
// a game.
#include "core/gespeeldspel.h"
#include "dialogs/frmgeschiedenis.h"
#include "score/frmverloop.h"
#include "storage/geschiedenis.h"
#include "storage/spelwachtrij.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace wippel;

namespace {

// Never destroyed: the fuzzer ends the process from its own exit handler.
QApplication* app = nullptr;
QByteArray goedeGeschiedenis;

GespeeldSpel Spel(int n)
{
    GespeeldSpel g;
    g.datum = "2024-05-0" + std::to_string(1 + n) + " 20:15:00";
    g.spelType = n == 0 ? "Wippel" : n == 1 ? "Boerenbridge" : "Hybride (r, iv)";
    g.sterkte = n;
    for (int p = 1; p <= AantalSpelers; ++p) {
        g.namen[p] = "Naam " + std::to_string(p);
        g.soort[p] = p == 1;
        g.rang[p] = p;
    }
    for (int r = 1; r <= MaxRondes; ++r) {
        GespeeldeRonde ronde;
        ronde.kaarten = r <= 10 ? r : 20 - r;
        ronde.troef = Kaart{static_cast<int16_t>(2 + r % 13), static_cast<int16_t>(1 + r % 4), false};
        for (int p = 1; p <= AantalSpelers; ++p) {
            ronde.bod[p] = (r + p) % (ronde.kaarten + 1);
            ronde.slagen[p] = ronde.bod[p];
            ronde.punten[p] = 10 + ronde.bod[p];
            g.totaal[p] += ronde.punten[p];
        }
        g.rondes.push_back(ronde);
    }
    return g;
}

QByteArray MaakGoedeGeschiedenis()
{
    QTemporaryDir map;
    const std::string pad = map.filePath(QStringLiteral("goed.sqlite")).toStdString();
    {
        Geschiedenis geschiedenis(pad);
        for (int n = 0; n < 3; ++n)
            geschiedenis.Bewaar(Spel(n));
    }
    QFile f(QString::fromStdString(pad));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Statements that reach past the file (another file, a copy elsewhere),
// that never end, or that make values of gigabytes are not run: the
// target is about the game's reading, not SQLite's limits. Values up to a
// few megabytes still come.
bool Binnen(const QString& opdracht)
{
    const QString hoofd = opdracht.toUpper();
    for (const char* woord : {"ATTACH", "VACUUM", "LOAD_EXTENSION", "RECURSIVE"})
        if (hoofd.contains(QLatin1String(woord)))
            return false;
    static const QRegularExpression maker(QStringLiteral("ZEROBLOB|RANDOMBLOB|PRINTF|FORMAT|REPLACE|CHAR"));
    static const QRegularExpression groot(QStringLiteral("[0-9]{8}|[0-9.]E[+0-9]|0X"));
    return !(hoofd.contains(maker) && hoofd.contains(groot));
}

void VoerUit(const QString& pad, const QByteArray& opdrachten)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vijand"));
        db.setDatabaseName(pad);
        if (db.open()) {
            QSqlQuery q(db);
            for (const QString& opdracht : QString::fromUtf8(opdrachten).split(QLatin1Char(';')))
                if (!opdracht.trimmed().isEmpty() && Binnen(opdracht))
                    q.exec(opdracht);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("vijand"));
}

void Teken(QWidget& venster)
{
    venster.resize(640, 480);
    QImage beeld(venster.size(), QImage::Format_ARGB32);
    venster.render(&beeld);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(*argc, *argv);
    goedeGeschiedenis = MaakGoedeGeschiedenis();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    QTemporaryDir map;
    const QString pad = map.filePath(QString::fromLatin1(GeschiedenisNaam));
    const QByteArray rest(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2));
    {
        QFile f(pad);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write((data[0] & 1) ? goedeGeschiedenis : QByteArray(reinterpret_cast<const char*>(data) + 1,
                                                                static_cast<qsizetype>(size - 1)));
    }
    if (data[0] & 1) {
        VoerUit(pad, rest);
        if (data[1] != 255 && QFile::exists(pad)) {
            QFile f(pad);
            f.resize(f.size() * data[1] / 255);
        }
    }

    // A finished game waits to go in, as after a game whose file was busy.
    const std::string wachtrij = map.filePath(QString::fromLatin1(WachtrijNaam)).toStdString();
    const GespeeldSpel wachtend = Spel(1);
    SpelWachtrij(wachtrij).Voeg({"wachtend", wachtend});
    int meldingen = 0;
    Geschiedenis geschiedenis(pad.toStdString(), [&](const std::string& tekst, const std::string&) {
        ++meldingen;
        // Plain Dutch: no word of SQLite's own.
        for (const char* engels : {"database", "Unable", "malformed", "disk image", "no such"})
            if (tekst.find(engels) != std::string::npos)
                std::abort();
    });
    geschiedenis.ZetWachtrij(wachtrij);
    {
        frmGeschiedenis venster(geschiedenis);
        while (!venster.Gelezen() && geschiedenis.Fout().isEmpty())
            QCoreApplication::processEvents();
        Teken(venster);
        for (int regel = 0; regel < 3; ++regel) {
            const auto spel = venster.SpelVanRegel(regel);
            if (!spel)
                continue;
            for (int p = 1; p <= AantalSpelers; ++p)
                if (spel->namen[p].size() > LangsteBewaardeTekst * 4)
                    std::abort();
            if (spel->datum.size() > 19 * 4 || spel->spelType.size() > LangsteBewaardeTekst * 4
                || spel->rondes.size() > static_cast<size_t>(MaxRondes))
                std::abort();
            frmVerloop verloop(*spel);
            Teken(verloop);
        }
        venster.KiesRegels(Regelset::Eigen);
    }
    // Each thing is told once at most: the file set aside, a game not kept.
    if (meldingen > 2)
        std::abort();
    // Taken in, the waiting game is in the history whole.
    if (!geschiedenis.Wachtend() && geschiedenis.OpzijGezet().empty() && data[0] & 1) {
        bool gevonden = false;
        for (const SpelRegel& r : geschiedenis.Overzicht(Regelset::Alle, 0, 100))
            if (r.datum == wachtend.datum && r.totaal == wachtend.totaal[1])
                gevonden = true;
        if (!gevonden && geschiedenis.Fout().isEmpty() && geschiedenis.Aantal(Regelset::Alle) < 100)
            std::abort();
    }
    geschiedenis.Wis();
    // A file that failed its check was set aside, never written into.
    if (!geschiedenis.OpzijGezet().empty()) {
        QFile opzij(QString::fromStdString(geschiedenis.OpzijGezet()));
        if (!opzij.exists())
            std::abort();
    }
    return 0;
}
