#include "storage/paden.h"
#include "storage/testbestanden.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace wippel;
using namespace wippel::test;

class TstPaden : public QObject {
    Q_OBJECT

private slots:
    void padPlusBestand_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("pad");
        QTest::newRow("folder") << "/opt/wippel" << "/opt/wippel/x.ini";
        QTest::newRow("folder ending in /") << "/opt/wippel/" << "/opt/wippel/x.ini";
        QTest::newRow("root") << "/" << "/x.ini";
        QTest::newRow("folder ending in \\") << "C:\\Spel\\" << "C:\\Spel\\x.ini";
        QTest::newRow("no folder") << "" << "x.ini";
    }

    void padPlusBestand()
    {
        QFETCH(QString, map);
        QFETCH(QString, pad);
        QCOMPARE(PadPlusBestand(Std(map), "x.ini"), Std(pad));
    }

    void naastHetProgramma()
    {
        QTemporaryDir programma;
        const Bestandsplaatsen p = ZoekBestandsplaatsen(Std(programma.path()), "/home/iemand", "/tmp/xdg");
        QCOMPARE(p.map, Std(programma.path()));
        QCOMPARE(p.ini, Std(programma.filePath("wippel.ini")));
        QCOMPARE(p.hiscore, Std(programma.filePath("hiscore.dat")));
        QCOMPARE(p.achterkant, Std(programma.filePath("Achterkant")));
        // The check leaves nothing behind.
        QVERIFY(QDir(programma.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }

    // A program folder that takes no files (even for root): the player's own
    // data folder, made when missing.
    void eigenMapAlsHetNietKan_data()
    {
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("XDG_DATA_HOME") << "/proc" << "xdg" << "xdg/Wippel";
        QTest::newRow("no XDG_DATA_HOME") << "/proc" << "" << "home/.local/share/Wippel";
        QTest::newRow("relative XDG_DATA_HOME ignored") << "/proc" << "relatief" << "home/.local/share/Wippel";
        QTest::newRow("folder under a file") << "bestand/bin" << "xdg" << "xdg/Wippel";
    }

    void eigenMapAlsHetNietKan()
    {
        QFETCH(QString, programma);
        QFETCH(QString, xdg);
        QFETCH(QString, verwacht);
        QTemporaryDir tmp;
        QVERIFY(SchrijfBytes(tmp.filePath("bestand"), "x"));
        const auto inTmp = [&](const QString& s) {
            return s.isEmpty() || s == "relatief" || s.startsWith('/') ? s : tmp.filePath(s);
        };

        const Bestandsplaatsen p =
            ZoekBestandsplaatsen(Std(inTmp(programma)), Std(tmp.filePath("home")), Std(inTmp(xdg)));
        QCOMPARE(p.map, Std(tmp.filePath(verwacht)));
        QCOMPARE(p.ini, Std(tmp.filePath(verwacht + "/wippel.ini")));
        QCOMPARE(p.hiscore, Std(tmp.filePath(verwacht + "/hiscore.dat")));
        QVERIFY(QFileInfo(tmp.filePath(verwacht)).isDir());
    }

    void programmaMapIsDitProgramma()
    {
        QCOMPARE(QString::fromStdString(ProgrammaMap()), QCoreApplication::applicationDirPath());
    }
};

QTEST_GUILESS_MAIN(TstPaden)
#include "tst_paden.moc"
