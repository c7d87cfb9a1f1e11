// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game keeps the settings with their statistics, the
// highscore and the history in agreement: a game killed right after any of
// its writes is, at the next start, counted in all three or in none, under
// one name; and everything is on disk before the highscore asks the name.
#include "testbestanden.h"

#include "storage/eindejournaal.h"
#include "storage/geschiedenis.h"
#include "storage/hiscore_bestand.h"
#include "storage/paden.h"
#include "storage/records.h"
#include "storage/spelwachtrij.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace wippel;
using namespace wippel::test;

namespace {

// What a start in the folder finds of the last game.
struct Gevonden {
    int voltooid = 0;          // games finished by the statistics
    std::string iniNaam;       // Naam1
    std::string hiscoreNaam;   // the human's entry, empty without one
    long long spellen = 0;     // in the history
    std::string spelNaam;      // the human's name there
};

Gevonden Start(const QString& map)
{
    const Bestandsplaatsen plaatsen = BestandsplaatsenIn(Std(map));
    const std::string wachtrij = PadPlusBestand(plaatsen.map, WachtrijNaam);
    MaakJournaalAf(plaatsen.map, wachtrij);

    Gevonden stand;
    IniBestand ini(plaatsen.ini);
    ini.LeesIniBestand();
    Statistiek statistiek;
    LeesStatistiek(ini, statistiek);
    stand.voltooid = statistiek.SpellenVoltooid;
    stand.iniNaam = ini.LeesIniWaarde("Opties", "Naam1", "");
    HiScoreLijst hiscore;
    InlezenHiScore(hiscore, plaatsen.hiscore, Datum::Vandaag());
    for (int i = 1; i <= HiScoreGrootte; ++i)
        if (hiscore.HiScore[i].Naam == "Speler" || hiscore.HiScore[i].Naam == "Anna")
            stand.hiscoreNaam = hiscore.HiScore[i].Naam;

    Geschiedenis geschiedenis(PadPlusBestand(plaatsen.map, GeschiedenisNaam));
    geschiedenis.ZetWachtrij(wachtrij);
    geschiedenis.Verwerk();
    const std::vector<GespeeldSpel> spellen = geschiedenis.Spellen();
    stand.spellen = static_cast<long long>(spellen.size());
    if (!spellen.empty())
        stand.spelNaam = spellen.back().namen[1];
    return stand;
}

// The game in a child process, stopped after write `stopNa` (0: never).
std::unique_ptr<QProcess> Speel(const QString& map, int stopNa)
{
    auto kind = std::make_unique<QProcess>();
    kind->start(QStringLiteral(SPELAFLOOP), {map, QString::number(stopNa)});
    if (!kind->waitForFinished(120000))
        return nullptr;
    return kind;
}

} // namespace

class TstSpelEinde : public QObject {
    Q_OBJECT

private slots:
    void eenKillBijElkeSchrijfbeurtLaatDeDrieEens()
    {
        int schrijfbeurten = 0;
        {
            QTemporaryDir map;
            const auto kind = Speel(map.path(), 0);
            QVERIFY(kind);
            QCOMPARE(kind->exitCode(), 0);
            const QByteArray uitvoer = kind->readAllStandardOutput();
            QVERIFY(uitvoer.startsWith("geschreven "));
            schrijfbeurten = uitvoer.mid(11).trimmed().toInt();
            // Twice the journal, the highscore, its marks, the settings and
            // the queue; the history and the emptied queue after each.
            QVERIFY(schrijfbeurten >= 10);
            const Gevonden stand = Start(map.path());
            QCOMPARE(stand.voltooid, 1);
            QCOMPARE(stand.spellen, 1LL);
            QCOMPARE(stand.hiscoreNaam, std::string("Anna"));
            QCOMPARE(stand.spelNaam, std::string("Anna"));
        }
        for (int n = 1; n <= schrijfbeurten; ++n) {
            QTemporaryDir map;
            const auto kind = Speel(map.path(), n);
            QVERIFY(kind);
            QCOMPARE(kind->exitStatus(), QProcess::CrashExit);
            const Gevonden stand = Start(map.path());
            const QString bij = QStringLiteral("gestopt na schrijfbeurt %1").arg(n);
            // The journal is the first write: from then on the game is kept.
            QVERIFY2(stand.voltooid == 1, qPrintable(bij));
            QVERIFY2(stand.spellen == 1, qPrintable(bij));
            QVERIFY2(!stand.hiscoreNaam.empty(), qPrintable(bij));
            // And under one name everywhere: the proposed one or the new.
            QVERIFY2(stand.hiscoreNaam == stand.spelNaam, qPrintable(bij));
            QVERIFY2(stand.iniNaam == stand.spelNaam || (stand.iniNaam.empty() && stand.spelNaam == "Speler"), qPrintable(bij));
            // A second start changes nothing.
            const Gevonden weer = Start(map.path());
            QVERIFY2(weer.spellen == 1 && weer.voltooid == 1 && weer.hiscoreNaam == stand.hiscoreNaam, qPrintable(bij));
        }
    }

    // A logout while the highscore asks the name ends the process without
    // anything after the question: by then all three hold the game.
    void bijDeNaamvraagIsAllesAlBewaard()
    {
        QTemporaryDir map;
        QProcess kind;
        kind.start(QStringLiteral(SPELAFLOOP), {map.path(), QStringLiteral("-1")});
        QVERIFY(kind.waitForStarted());
        QByteArray uitvoer;
        QTRY_VERIFY_WITH_TIMEOUT((uitvoer += kind.readAllStandardOutput()).contains("naamvraag"), 60000);
        kind.kill();
        QVERIFY(kind.waitForFinished());
        const Gevonden gevonden = Start(map.path());
        QCOMPARE(gevonden.voltooid, 1);
        QCOMPARE(gevonden.spellen, 1LL);
        QCOMPARE(gevonden.hiscoreNaam, std::string("Speler"));
        QCOMPARE(gevonden.spelNaam, std::string("Speler"));
    }
};

QTEST_MAIN(TstSpelEinde)
#include "tst_spel_einde.moc"
