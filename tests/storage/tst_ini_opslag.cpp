// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ini_opslag.h"
#include "storage/records.h"
#include "storage/testbestanden.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace wippel;
using namespace wippel::test;

using Regels = std::vector<std::string>;

namespace {

// Checks that IniOpslag writes the live settings, statistics and highscores to wippel.ini and
// hiscore.dat, and how often it reports a failed save. Opstelling writes a settings file, loads it
// and fills the records from it; a test then changes those records, calls a Bewaar method and
// reads the files back. The records must exist before the IniOpslag and be changed in place, since
// it saves what they hold at the moment of the call.
std::string IniMet(const QTemporaryDir& map, const QByteArray& tekst)
{
    SchrijfBytes(map.filePath("wippel.ini"), tekst);
    return Std(map.filePath("wippel.ini"));
}

// A settings file with this text, read as at start-up, and the saving over it.
struct Opstelling {
    // The order of the members matters: map has to exist before ini gets its path from it, and
    // opslag comes last because it is built on the others. Its callback captures this, so an
    // Opstelling must not be copied or moved.
    QTemporaryDir map;
    IniBestand ini;
    Opties opties;
    Statistiek statistiek;
    SpelersRij spelers{};
    HiScoreLijst hiscore;
    Regels meldingen;
    IniOpslag opslag;

    explicit Opstelling(const QByteArray& tekst)
        : ini(IniMet(map, tekst)),
          opslag(ini, opties, statistiek, spelers, hiscore, Std(map.filePath("hiscore.dat")),
                 [this](const std::string& regel, const std::string&) { meldingen.push_back(regel); })
    {
        ini.LeesIniBestand();
        LeesOpties(ini, opties, spelers);
        LeesStatistiek(ini, statistiek);
    }
};

} // namespace

class TstIniOpslag : public QObject {
    Q_OBJECT

private slots:
    void bewaartBeideBestanden()
    {
        Opstelling o("; mijn opmerking\r\n[Opties]\r\nGeluid = 0\r\n");
        const QTemporaryDir& map = o.map;
        auto& meldingen = o.meldingen;

        // These changes come after opslag was built, so finding them in the files shows that it
        // works on the records themselves.
        o.opties.Spelsnelheid = 8;
        o.spelers[1].Naam = "Anna";
        o.statistiek.Sessies = 3;
        o.opslag.BewaarInstellingen();
        o.hiscore.HiScore[1].Naam = "Anna";
        o.opslag.BewaarHiScore();

        IniBestand terug(Std(map.filePath("wippel.ini")));
        terug.LeesIniBestand();
        // The player's own comment has to survive a save, still as the first line.
        QCOMPARE(terug.Tekstregels().at(0), std::string("; mijn opmerking"));
        QCOMPARE(terug.LeesIniWaarde("Opties", "Geluid", ""), std::string("0"));
        QCOMPARE(terug.LeesIniWaarde("Opties", "Spelsnelheid", ""), std::string("8"));
        QCOMPARE(terug.LeesIniWaarde("Opties", "Naam1", ""), std::string("Anna"));
        QCOMPARE(terug.LeesIniWaarde("Statistiek", "Sessies", ""), std::string("3"));
        QVERIFY(LeesBytes(map.filePath("hiscore.dat")).startsWith("Anna\r\n"));
        QVERIFY(meldingen.empty());
    }

    // A folder that refuses the files: one message per file while it keeps
    // refusing, and a new one after it has worked again in between.
    void misluktSchrijvenEenKeerGemeld()
    {
        QTemporaryDir tmp;
        const QString map = tmp.filePath("map");
        // A plain file where the folder should be makes each save below it fail.
        QVERIFY(SchrijfBytes(map, "een bestand waar een map hoort"));
        IniBestand ini(Std(map + "/wippel.ini"));
        ini.LeesIniBestand();
        Opties opties;
        Statistiek statistiek;
        SpelersRij spelers{};
        HiScoreLijst hiscore;
        Regels meldingen;
        IniOpslag opslag(ini, opties, statistiek, spelers, hiscore, Std(map + "/hiscore.dat"),
                         [&](const std::string& tekst, const std::string& titel) {
                             QCOMPARE(titel, std::string("Fout"));
                             meldingen.push_back(tekst);
                         });
        const std::string iniFout = "Het bestand " + Std(map) + "/wippel.ini kon niet worden opgeslagen.";
        const std::string hiscoreFout = "Het bestand " + Std(map) + "/hiscore.dat kon niet worden opgeslagen.";

        // Five saves fail but two messages come: settings and statistics share wippel.ini, so
        // those three count as one file.
        opslag.BewaarInstellingen();
        opslag.BewaarHiScore();
        opslag.BewaarInstellingen();
        opslag.BewaarStatistiek();
        opslag.BewaarHiScore();
        QCOMPARE(meldingen, (Regels{iniFout, hiscoreFout}));

        QVERIFY(QFile::remove(map));
        QVERIFY(QDir(tmp.path()).mkdir("map"));
        // This save succeeds, which ends the silence for wippel.ini; the next failure is reported
        // anew. The highscores are not saved again, so their message stays single.
        opslag.BewaarInstellingen();
        QVERIFY(QFile::exists(map + "/wippel.ini"));
        QVERIFY(QDir(map).removeRecursively());
        QVERIFY(SchrijfBytes(map, "weer een bestand"));
        opslag.BewaarInstellingen();
        QCOMPARE(meldingen, (Regels{iniFout, hiscoreFout, iniFout}));
    }

    // Nowhere to write: the game plays on, writes nothing and does not
    // complain at every save.
    void zonderOpslaan()
    {
        Opstelling o("[Opties]\r\nNaam1 = Anna\r\n");
        o.opslag.ZetZonderOpslaan();

        o.spelers[1].Naam = "Bert";
        o.opslag.BewaarInstellingen();
        o.opslag.BewaarStatistiek();
        o.opslag.BewaarHiScore();
        // Even the spacing and the old name are untouched, although the record now says Bert.
        QCOMPARE(LeesBytes(o.map.filePath("wippel.ini")), QByteArray("[Opties]\r\nNaam1 = Anna\r\n"));
        // Hidden entries are listed too, so a temporary file left behind would show up here.
        QCOMPARE(QDir(o.map.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"wippel.ini"});
        QVERIFY(o.meldingen.empty());
    }
};

QTEST_APPLESS_MAIN(TstIniOpslag)
#include "tst_ini_opslag.moc"
