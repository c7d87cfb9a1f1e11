#include "storage/ini_opslag.h"
#include "storage/records.h"
#include "storage/testbestanden.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace wippel;
using namespace wippel::test;

using Regels = std::vector<std::string>;

class TstIniOpslag : public QObject {
    Q_OBJECT

private slots:
    void bewaartBeideBestanden()
    {
        QTemporaryDir map;
        QVERIFY(SchrijfBytes(map.filePath("wippel.ini"), "; mijn opmerking\r\n[Opties]\r\nGeluid = 0\r\n"));
        IniBestand ini(Std(map.filePath("wippel.ini")));
        ini.LeesIniBestand();
        Opties opties;
        Statistiek statistiek;
        SpelersRij spelers{};
        LeesOpties(ini, opties, spelers);
        LeesStatistiek(ini, statistiek);
        HiScoreLijst hiscore;
        Regels meldingen;
        IniOpslag opslag(ini, opties, statistiek, spelers, hiscore, Std(map.filePath("hiscore.dat")),
                         [&](const std::string& tekst, const std::string&) { meldingen.push_back(tekst); });

        opties.Spelsnelheid = 8;
        spelers[1].Naam = "Anna";
        statistiek.Sessies = 3;
        opslag.BewaarInstellingen();
        hiscore.HiScore[1].Naam = "Anna";
        opslag.BewaarHiScore();

        IniBestand terug(Std(map.filePath("wippel.ini")));
        terug.LeesIniBestand();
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

        opslag.BewaarInstellingen();
        opslag.BewaarHiScore();
        opslag.BewaarInstellingen();
        opslag.BewaarStatistiek();
        opslag.BewaarHiScore();
        QCOMPARE(meldingen, (Regels{iniFout, hiscoreFout}));

        QVERIFY(QFile::remove(map));
        QVERIFY(QDir(tmp.path()).mkdir("map"));
        opslag.BewaarInstellingen();
        QVERIFY(QFile::exists(map + "/wippel.ini"));
        QVERIFY(QDir(map).removeRecursively());
        QVERIFY(SchrijfBytes(map, "weer een bestand"));
        opslag.BewaarInstellingen();
        QCOMPARE(meldingen, (Regels{iniFout, hiscoreFout, iniFout}));
    }
};

QTEST_APPLESS_MAIN(TstIniOpslag)
#include "tst_ini_opslag.moc"
