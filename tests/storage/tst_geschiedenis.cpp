// SPDX-License-Identifier: GPL-3.0-or-later
// The history of finished games: a played game comes back whole; a writer
// killed at random moments never leaves half a game and loses none that it
// had committed; two writers side by side lose nothing; an unreachable
// database is told once and the games go on; a damaged one is set aside.
#include "testbestanden.h"
#include "support/geschiedenisspellen.h"

#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "core/hiscore.h"
#include "storage/geschiedenis.h"
#include "storage/spelwachtrij.h"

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

std::vector<GespeeldSpel> VeelSpellen(const QString& pad, int aantal)
{
    std::vector<GespeeldSpel> spellen = MaakSpellen(aantal);
    return SchrijfGeschiedenis(Std(pad), spellen) ? spellen : std::vector<GespeeldSpel>{};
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

    void eenOnbereikbareGeschiedenisWordtEenKeerGemeld()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("weg/") + GeschiedenisNaam);
        std::vector<std::string> meldingen;
        Geschiedenis geschiedenis(Std(pad), [&](const std::string& tekst, const std::string&) { meldingen.push_back(tekst); });
        Partij partij(geschiedenis, 9);
        partij.SpeelUit();
        partij.SpeelUit();
        QCOMPARE(partij.spel.statistiek.SpellenVoltooid, 2);

        QCOMPARE(meldingen.size(), size_t(1));
        QVERIFY(meldingen[0].starts_with("De geschiedenis van je spellen kon niet worden bijgehouden"));
        QVERIFY(geschiedenis.Spellen().empty());
        QCOMPARE(geschiedenis.Fout(), QStringLiteral("Het bestand kan niet worden geopend of aangemaakt."));
    }

    // A damaged file: what reads of it goes into a fresh one, the file
    // itself is set aside untouched, the player is told once in Dutch, and
    // the games after it go into the fresh file.
    void eenBeschadigdeGeschiedenisWordtOpzijGezet_data()
    {
        QTest::addColumn<QString>("schade");
        QTest::addColumn<int>("minstGered");
        QTest::newRow("geen database") << "rommel" << 0;
        QTest::newRow("kapotte kop") << "kop" << 0;
        QTest::newRow("afgekapt") << "afgekapt" << 100;
        QTest::newRow("bladzijden overschreven") << "overschreven" << 100;
    }

    void eenBeschadigdeGeschiedenisWordtOpzijGezet()
    {
        QFETCH(QString, schade);
        QFETCH(int, minstGered);
        QTemporaryDir map;
        const QString pad = map.filePath(GeschiedenisNaam);
        std::vector<GespeeldSpel> origineel;
        if (schade == QLatin1String("rommel")) {
            QVERIFY(SchrijfBytes(pad, QByteArray("Dit is geen database.\n").repeated(300)));
        } else if (schade == QLatin1String("kop")) {
            QVERIFY(SchrijfBytes(pad, QByteArray("SQLite format 3").append(QByteArray(4081, '\xff'))));
        } else {
            origineel = VeelSpellen(pad, 300);
            QByteArray bytes = LeesBytes(pad);
            QVERIFY(bytes.size() > 200 * 4096);
            if (schade == QLatin1String("afgekapt"))
                bytes.truncate(bytes.size() * 2 / 3);
            else
                for (const int blad : {60, 61, 140})
                    bytes.replace(blad * 4096, 4096, QByteArray(4096, '\x5a'));
            QVERIFY(SchrijfBytes(pad, bytes));
        }
        const QByteArray beschadigd = LeesBytes(pad);

        std::vector<std::string> meldingen;
        Geschiedenis geschiedenis(Std(pad), [&](const std::string& tekst, const std::string&) { meldingen.push_back(tekst); });
        // Found as the game starts, before the history is used.
        geschiedenis.OpenBestaand();
        QCOMPARE(meldingen.size(), size_t(1));
        const std::vector<GespeeldSpel> gered = geschiedenis.Spellen();
        QVERIFY2(static_cast<int>(gered.size()) >= minstGered, qPrintable(QString::number(gered.size())));
        // Each game read back is whole and as it was played.
        for (const GespeeldSpel& g : gered) {
            const auto terug = geschiedenis.Lees(g.id);
            QVERIFY(terug);
            const auto zelfde = std::find_if(origineel.begin(), origineel.end(),
                                             [&](const GespeeldSpel& o) { return o.datum == terug->datum; });
            QVERIFY(zelfde != origineel.end());
            GespeeldSpel verwacht = *zelfde;
            verwacht.id = terug->id;
            QCOMPARE(*terug, verwacht);
        }

        const std::string opzij = geschiedenis.OpzijGezet();
        QVERIFY(opzij.find("geschiedenis-beschadigd-") != std::string::npos);
        QCOMPARE(LeesBytes(QString::fromStdString(opzij)), beschadigd);
        QCOMPARE(meldingen.size(), size_t(1));
        QVERIFY(meldingen[0].starts_with("De geschiedenis van je spellen was beschadigd."));
        QVERIFY(meldingen[0].find(opzij) != std::string::npos);
        for (const char* engels : {"database", "file", "Unable", "malformed"})
            QVERIFY2(meldingen[0].find(engels) == std::string::npos, engels);

        Partij partij(geschiedenis, 9);
        partij.SpeelUit();
        QCOMPARE(geschiedenis.Spellen().size(), gered.size() + 1);
        QCOMPARE(Integriteit(pad), QStringLiteral("ok"));
        QCOMPARE(LeesBytes(QString::fromStdString(opzij)), beschadigd);
        QCOMPARE(meldingen.size(), size_t(1));
    }

    // Another program holding the file: the game does not wait for it; the
    // finished game waits in the queue, unannounced, and goes in once the
    // file is free, once. A write lock still lets the list be read.
    void eenVastgehoudenGeschiedenisLaatHetSpelWachten_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("leesbaar");
        QTest::newRow("schrijfslot") << "schrijf" << true;
        QTest::newRow("alleen voor zichzelf") << "alles" << false;
    }

    void eenVastgehoudenGeschiedenisLaatHetSpelWachten()
    {
        QFETCH(QString, slot);
        QFETCH(bool, leesbaar);
        QTemporaryDir map;
        const QString pad = map.filePath(GeschiedenisNaam);
        std::vector<GespeeldSpel> spellen = VeelSpellen(pad, 3);
        QCOMPARE(spellen.size(), size_t(3));

        QProcess houder;
        houder.start(QStringLiteral(SCHRIJVER), {pad, QStringLiteral("houd"), slot});
        QVERIFY(houder.waitForReadyRead(30000));
        QCOMPARE(houder.readLine(), QByteArray("vast\n"));

        std::vector<std::string> meldingen;
        Geschiedenis geschiedenis(Std(pad), [&](const std::string& tekst, const std::string&) { meldingen.push_back(tekst); });
        const std::string wachtrij = Std(map.filePath(WachtrijNaam));
        geschiedenis.ZetWachtrij(wachtrij);
        QVERIFY(SpelWachtrij(wachtrij).Voeg({"sleutel-1", spellen.back()}));
        QVERIFY(!geschiedenis.Verwerk());
        QVERIFY(geschiedenis.Bezig());
        QVERIFY(geschiedenis.Wachtend());
        QCOMPARE(geschiedenis.Spellen().size(), leesbaar ? size_t(3) : size_t(0));
        QCOMPARE(geschiedenis.Bezig(), !leesbaar);
        QVERIFY(!geschiedenis.Verwerk());

        houder.closeWriteChannel();
        QVERIFY(houder.waitForFinished(30000));
        QCOMPARE(houder.exitCode(), 0);
        QVERIFY(geschiedenis.Verwerk());
        QVERIFY(!geschiedenis.Wachtend());
        QVERIFY(!geschiedenis.Bezig());
        QCOMPARE(geschiedenis.Spellen().size(), size_t(4));
        // Offered again (a kill before the queue was emptied): still one.
        QVERIFY(SpelWachtrij(wachtrij).Voeg({"sleutel-1", spellen.back()}));
        QVERIFY(geschiedenis.Verwerk());
        QCOMPARE(geschiedenis.Spellen().size(), size_t(4));
        QVERIFY(meldingen.empty());
        QCOMPARE(Integriteit(pad), QStringLiteral("ok"));
    }

    // Without a history the start makes none.
    void zonderGeschiedenisBlijftHetZonder()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(GeschiedenisNaam);
        Geschiedenis geschiedenis(Std(pad));
        geschiedenis.OpenBestaand();
        QVERIFY(!QFile::exists(pad));
        QVERIFY(geschiedenis.Verwerk());
        QVERIFY(!QFile::exists(pad));
    }

    // A file of a later version is left alone: read by that version only.
    void eenNieuwereGeschiedenisBlijftOnaangeroerd()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(GeschiedenisNaam);
        VeelSpellen(pad, 2);
        QVERIFY(Tel(pad, QStringLiteral("PRAGMA user_version=99")) == -1);
        const QByteArray voor = LeesBytes(pad);
        std::vector<std::string> meldingen;
        Geschiedenis geschiedenis(Std(pad), [&](const std::string& tekst, const std::string&) { meldingen.push_back(tekst); });
        Partij partij(geschiedenis, 9);
        partij.SpeelUit();
        QVERIFY(geschiedenis.OpzijGezet().empty());
        QCOMPARE(meldingen.size(), size_t(1));
        QVERIFY(meldingen[0].find("nieuwere versie") != std::string::npos);
        QCOMPARE(LeesBytes(pad), voor);
    }
};

QTEST_MAIN(TstGeschiedenis)
#include "tst_geschiedenis.moc"
