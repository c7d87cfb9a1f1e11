// SPDX-License-Identifier: GPL-3.0-or-later
// The history of finished games: a played game comes back whole; a writer
// killed at random moments never leaves half a game and loses none that it
// had committed; two writers side by side lose nothing; a damaged or
// unreachable database is told once and the games go on.
#include "testbestanden.h"

#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "core/hiscore.h"
#include "storage/geschiedenis.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <random>

using namespace wippel;
using namespace wippel::test;

namespace {

const Datum Vandaag{15, 3, 2024};

// What the program's own saving does with a finished game.
struct GeschiedenisOpslag : GeenOpslag {
    Geschiedenis* geschiedenis = nullptr;
    void BewaarSpel(const SpelStaat& s) override { geschiedenis->BewaarSpel(s); }
};

struct Partij {
    OpnameWeergave view;
    HiScoreLijst score;
    GeschiedenisOpslag opslag;
    Willekeur rnd;
    ComputerSpeler spelers;
    Spel spel{view, score, opslag, rnd, spelers};

    Partij(Geschiedenis& geschiedenis, uint32_t zaad) : rnd(Willekeur::VasteReeks(zaad))
    {
        view.opnemen = false;
        opslag.geschiedenis = &geschiedenis;
        score.StandaardLijst(Vandaag);
        for (int p = 1; p <= AantalSpelers; ++p)
            spel.Spelers[p].Naam = StandaardNamen[p];
        spel.ZetKlok([] { return Vandaag; });
        spel.InitVars();
    }

    // A whole game, the human's seat played by the hint.
    void SpeelUit()
    {
        spel.NieuwSpel();
        while (!spel.SpelIsAfgelopen()) {
            if (spel.toestand == Toestand::Voorspel)
                spel.VoorspeldMens(spel.BerekenAdvies());
            else
                spel.KaartGekozenMens(spel.BerekenAdvies());
        }
    }
};

// One number out of the database, read past the history's own code.
long long Tel(const QString& pad, const QString& vraag)
{
    long long uitkomst = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("controle"));
        db.setDatabaseName(pad);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(vraag) && q.next())
                uitkomst = q.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("controle"));
    return uitkomst;
}

QString Integriteit(const QString& pad)
{
    QString uitkomst;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integriteit"));
        db.setDatabaseName(pad);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                uitkomst = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integriteit"));
    return uitkomst;
}

// The highest game number a writer reported as committed.
int LaatsteBewaard(const QByteArray& uitvoer)
{
    int laatste = 0;
    for (const QByteArray& regel : uitvoer.split('\n'))
        if (regel.startsWith("bewaard "))
            laatste = regel.mid(8).toInt();
    return laatste;
}

// The number of each writer's games in the history, by the writer's name.
std::map<QString, std::vector<int>> NummersPerSchrijver(Geschiedenis& geschiedenis)
{
    std::map<QString, std::vector<int>> nummers;
    for (const GespeeldSpel& g : geschiedenis.Spellen()) {
        const QString naam = QString::fromStdString(g.namen[1]);
        const int streep = naam.lastIndexOf(QLatin1Char('-'));
        nummers[naam.left(streep)].push_back(naam.mid(streep + 1).toInt());
    }
    return nummers;
}

} // namespace

class TstGeschiedenis : public QObject {
    Q_OBJECT

private slots:
    void eenGespeeldSpelKomtHeelTerug()
    {
        QTemporaryDir map;
        const std::string pad = Std(map.filePath(GeschiedenisNaam));
        Geschiedenis geschiedenis(pad);
        Partij partij(geschiedenis, 21);
        partij.SpeelUit();
        partij.spel.opties.Rondmaken = false;
        partij.SpeelUit();

        const std::vector<GespeeldSpel> spellen = geschiedenis.Spellen();
        QCOMPARE(spellen.size(), size_t(2));
        QVERIFY(spellen[0].rondes.empty());
        QVERIFY(spellen[0].rondmaken);
        QVERIFY(!spellen[1].rondmaken);

        // Read by another copy of the game, as the history window does.
        Geschiedenis lezer(pad);
        const auto terug = lezer.Lees(spellen[1].id);
        QVERIFY(terug);
        GespeeldSpel verwacht = NeemSpelOp(partij.spel, terug->datum);
        verwacht.id = terug->id;
        QCOMPARE(*terug, verwacht);
        QCOMPARE(terug->rondes.size(), size_t(19));
        QCOMPARE(terug->sterkte, 0);
        QCOMPARE(terug->datum.size(), size_t(19));
        QVERIFY(!lezer.Lees(spellen[1].id + 100));
    }

    void eenGedodeSchrijverLaatGeenHalfSpelAchter()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(GeschiedenisNaam);
        std::mt19937 rnd(17);
        std::uniform_int_distribution<int> wacht(0, 120);
        std::vector<int> bevestigd;
        constexpr int Keren = 30;
        for (int keer = 0; keer < Keren; ++keer) {
            QProcess schrijver;
            schrijver.start(QStringLiteral(SCHRIJVER), {pad, QStringLiteral("0"), QStringLiteral("keer%1").arg(keer)});
            QVERIFY(schrijver.waitForStarted());
            // Half of the kills come after a first game, wherever the
            // writer is; the others at any moment from its start.
            if (keer % 2 == 0)
                QVERIFY(schrijver.waitForReadyRead(30000));
            QTest::qWait(wacht(rnd));
            schrijver.kill(); // SIGKILL: no chance to finish anything
            QVERIFY(schrijver.waitForFinished());
            bevestigd.push_back(LaatsteBewaard(schrijver.readAllStandardOutput()));
        }

        QCOMPARE(Integriteit(pad), QStringLiteral("ok"));
        const long long spellen = Tel(pad, QStringLiteral("SELECT COUNT(*) FROM spel"));
        QVERIFY(spellen > 0);
        // Every game that is there is whole.
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM speler")), 4 * spellen);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM ronde")), 19 * spellen);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM bod")), 76 * spellen);
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM spel WHERE rondes <> 19")), 0);

        // Each writer's games run 1, 2, 3 … without a gap, at least as far
        // as it had reported; at most the one being written is missing.
        Geschiedenis geschiedenis(Std(pad));
        auto nummers = NummersPerSchrijver(geschiedenis);
        for (int keer = 0; keer < Keren; ++keer) {
            const std::vector<int>& van = nummers[QStringLiteral("keer%1").arg(keer)];
            for (size_t i = 0; i < van.size(); ++i)
                QCOMPARE(van[i], static_cast<int>(i) + 1);
            QVERIFY2(static_cast<int>(van.size()) >= bevestigd[keer], qPrintable(QStringLiteral("keer %1").arg(keer)));
            QVERIFY(static_cast<int>(van.size()) <= bevestigd[keer] + 1);
        }
        // A game can still be added and read afterwards.
        Partij partij(geschiedenis, 4);
        partij.SpeelUit();
        QCOMPARE(static_cast<long long>(geschiedenis.Spellen().size()), spellen + 1);
    }

    void tweeSchrijversTegelijkVerliezenNiets()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(GeschiedenisNaam);
        QProcess links;
        QProcess rechts;
        links.start(QStringLiteral(SCHRIJVER), {pad, QStringLiteral("50"), QStringLiteral("links")});
        rechts.start(QStringLiteral(SCHRIJVER), {pad, QStringLiteral("50"), QStringLiteral("rechts")});
        QVERIFY(links.waitForFinished(120000));
        QVERIFY(rechts.waitForFinished(120000));
        QCOMPARE(links.exitCode(), 0);
        QCOMPARE(rechts.exitCode(), 0);

        Geschiedenis geschiedenis(Std(pad));
        auto nummers = NummersPerSchrijver(geschiedenis);
        QCOMPARE(nummers[QStringLiteral("links")].size(), size_t(50));
        QCOMPARE(nummers[QStringLiteral("rechts")].size(), size_t(50));
        QCOMPARE(Tel(pad, QStringLiteral("SELECT COUNT(*) FROM bod")), 100 * 76);
    }

    void eenOnbruikbareGeschiedenisWordtEenKeerGemeld_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("geenMap");
        QTest::newRow("rommel") << QByteArray("Dit is geen database.\n").repeated(300) << false;
        QTest::newRow("kapotte kop") << QByteArray("SQLite format 3").append(QByteArray(4081, '\xff')) << false;
        QTest::newRow("map ontbreekt") << QByteArray() << true;
    }

    void eenOnbruikbareGeschiedenisWordtEenKeerGemeld()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, geenMap);
        QTemporaryDir map;
        const QString pad = geenMap ? map.filePath(QStringLiteral("weg/") + GeschiedenisNaam)
                                    : map.filePath(GeschiedenisNaam);
        if (!geenMap)
            QVERIFY(SchrijfBytes(pad, inhoud));

        std::vector<std::string> meldingen;
        Geschiedenis geschiedenis(Std(pad), [&](const std::string& tekst, const std::string&) { meldingen.push_back(tekst); });
        Partij partij(geschiedenis, 9);
        partij.SpeelUit();
        QVERIFY(partij.spel.SpelIsAfgelopen());
        partij.SpeelUit();
        QVERIFY(partij.spel.SpelIsAfgelopen());
        QCOMPARE(partij.spel.statistiek.SpellenVoltooid, 2);

        QCOMPARE(meldingen.size(), size_t(1));
        QVERIFY(meldingen[0].starts_with("De geschiedenis van je spellen kon niet worden bijgehouden"));
        QVERIFY(geschiedenis.Spellen().empty());
        QVERIFY(!geschiedenis.Fout().isEmpty());
        // The player's file is left as it was, for him to look into.
        if (!geenMap)
            QCOMPARE(LeesBytes(pad), inhoud);
    }
};

QTEST_MAIN(TstGeschiedenis)
#include "tst_geschiedenis.moc"
