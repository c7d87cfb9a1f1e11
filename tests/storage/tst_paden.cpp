// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/paden.h"
#include "storage/testbestanden.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace wippel;
using namespace wippel::test;

// Checks which folder is chosen for the settings and the highscore, and where the game's own data
// is looked up, using real folders on disk. Tests that need a folder tree build it in their own
// QTemporaryDir and pass its paths to the lookup as arguments, so they share no state and need no
// order. A function ending in _data fills a table, and Qt Test runs the test of the same name once
// for each row. Where a program folder must refuse new files, /proc plays that part.
class TstPaden : public QObject {
    Q_OBJECT

private slots:
    // The rows fix the joining rule: a slash is put between folder and file unless the folder
    // already ends in / or \, so "/" gives "/x.ini" and not "//x.ini". An empty folder gives the
    // bare file name, since a leading slash would point at the root.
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

    // A program folder that can be written wins over both the home and the XDG folder, although
    // both are passed in.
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
        // Only /proc is absolute here; "xdg" and the expected paths are placed inside the
        // temporary folder by the test.
        QTest::newRow("XDG_DATA_HOME") << "/proc" << "xdg" << "xdg/Wippel";
        QTest::newRow("no XDG_DATA_HOME") << "/proc" << "" << "home/.local/share/Wippel";
        QTest::newRow("relative XDG_DATA_HOME ignored") << "/proc" << "relatief" << "home/.local/share/Wippel";
        // The test writes "bestand" as a plain file, so "bestand/bin" cannot exist or be made,
        // whatever rights the user has.
        QTest::newRow("folder under a file") << "bestand/bin" << "xdg" << "xdg/Wippel";
    }

    void eigenMapAlsHetNietKan()
    {
        QFETCH(QString, programma);
        QFETCH(QString, xdg);
        QFETCH(QString, verwacht);
        QTemporaryDir tmp;
        QVERIFY(SchrijfBytes(tmp.filePath("bestand"), "x"));
        // Puts a row's path inside the temporary folder: "xdg" becomes <tmp>/xdg. Empty text,
        // "relatief" and absolute paths must pass unchanged, because a row with "relatief" is only
        // of use if the lookup really receives a relative path.
        const auto inTmp = [&](const QString& s) {
            return s.isEmpty() || s == "relatief" || s.startsWith('/') ? s : tmp.filePath(s);
        };

        const Bestandsplaatsen p =
            ZoekBestandsplaatsen(Std(inTmp(programma)), Std(tmp.filePath("home")), Std(inTmp(xdg)));
        QCOMPARE(p.map, Std(tmp.filePath(verwacht)));
        QCOMPARE(p.ini, Std(tmp.filePath(verwacht + "/wippel.ini")));
        QCOMPARE(p.hiscore, Std(tmp.filePath(verwacht + "/hiscore.dat")));
        // Neither "home" nor "xdg" was made beforehand, so the lookup itself must have created the
        // whole chain of folders.
        QVERIFY(QFileInfo(tmp.filePath(verwacht)).isDir());
        QVERIFY(p.opslaan);
        // What the player kept beside the program is copied, never moved.
        QCOMPARE(p.overnemenUit, Std(inTmp(programma)));
        // Compare geinstalleerd, where the flag is true: there the files are moved out of the
        // program folder.
        QVERIFY(!p.verhuizen);
    }

    // An installed program keeps the player's files in his own folder even
    // when it could write beside itself, and moves what an older version
    // left there.
    void geinstalleerd_data()
    {
        QTest::addColumn<QString>("gedeeld");
        QTest::newRow("share/wippel") << "share/wippel";
        QTest::newRow("share/games/wippel") << "share/games/wippel";
    }

    void geinstalleerd()
    {
        QFETCH(QString, gedeeld);
        QTemporaryDir prefix;
        // A bin folder with one of the shared folders next to it under the same prefix is what
        // counts as installed; the shared folder may be empty.
        QVERIFY(QDir(prefix.path()).mkpath("bin") && QDir(prefix.path()).mkpath(gedeeld));
        const QString bin = prefix.filePath("bin");
        QVERIFY(IsGeinstalleerd(Std(bin)));

        // The empty last argument means no XDG_DATA_HOME, so the folder is derived from the home
        // folder "thuis", which does not exist yet.
        const Bestandsplaatsen p = ZoekBestandsplaatsen(Std(bin), Std(prefix.filePath("thuis")), "");
        QCOMPARE(p.map, Std(prefix.filePath("thuis/.local/share/Wippel")));
        QCOMPARE(p.ini, Std(prefix.filePath("thuis/.local/share/Wippel/wippel.ini")));
        QVERIFY(QFileInfo(prefix.filePath("thuis/.local/share/Wippel")).isDir());
        QVERIFY(p.opslaan);
        QCOMPARE(p.overnemenUit, Std(bin));
        QVERIFY(p.verhuizen);
        // The program folder here can be written, so this shows that nothing, not even a trial
        // file, stays behind in it.
        QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // The game's own data (the manual, the sounds' folder, a picture) is
    // found in either shared layout, and beside the program before that.
    void gegevenGevonden_data()
    {
        QTest::addColumn<QString>("gedeeld");
        QTest::newRow("share/wippel") << "share/wippel";
        QTest::newRow("share/games/wippel") << "share/games/wippel";
    }

    void gegevenGevonden()
    {
        QFETCH(QString, gedeeld);
        QTemporaryDir prefix;
        QDir d(prefix.path());
        // "geluiden" is made as a folder and the other two names as files, so that both kinds can
        // be asked for rightly and wrongly below.
        QVERIFY(d.mkpath("bin") && d.mkpath(gedeeld + "/geluiden"));
        QVERIFY(SchrijfBytes(d.filePath(gedeeld + "/wippel.hlp.html"), "<html>"));
        QVERIFY(SchrijfBytes(d.filePath(gedeeld + "/vlinda.png"), "png"));
        const std::string bin = Std(d.filePath("bin"));
        // The full path of a name in the shared folder of this row.
        const auto daar = [&](const QString& naam) { return Std(d.filePath(gedeeld + "/" + naam)); };

        QCOMPARE(GedeeldeMap(bin), Std(d.filePath(gedeeld)));
        QCOMPARE(ZoekGegeven(bin, "wippel.hlp.html", Gegeven::Bestand), daar("wippel.hlp.html"));
        QCOMPARE(ZoekGegeven(bin, "geluiden", Gegeven::Map), daar("geluiden"));
        QCOMPARE(ZoekGegeven(bin, "vlinda.png", Gegeven::Bestand), daar("vlinda.png"));
        // The wrong kind or a missing name is not found.
        QCOMPARE(ZoekGegeven(bin, "geluiden", Gegeven::Bestand), std::string());
        QCOMPARE(ZoekGegeven(bin, "wippel.hlp.html", Gegeven::Map), std::string());
        QCOMPARE(ZoekGegeven(bin, "Whatsnew.txt", Gegeven::Bestand), std::string());

        // A game in its build folder: what lies beside the program wins.
        QVERIFY(d.mkpath("bin/geluiden"));
        QVERIFY(SchrijfBytes(d.filePath("bin/wippel.hlp.html"), "<html>"));
        QCOMPARE(ZoekGegeven(bin, "geluiden", Gegeven::Map), Std(d.filePath("bin/geluiden")));
        QCOMPARE(ZoekGegeven(bin, "wippel.hlp.html", Gegeven::Bestand), Std(d.filePath("bin/wippel.hlp.html")));
        // The choice is made for each name apart: bin now holds the manual and the sounds but not
        // this picture, so it still comes from the shared folder.
        QCOMPARE(ZoekGegeven(bin, "vlinda.png", Gegeven::Bestand), daar("vlinda.png"));
    }

    // With both shared layouts present, share/wippel comes before share/games/wippel. It is made
    // last here, so being the first one made does not decide it.
    void gedeeldeMapVoorkeur()
    {
        QTemporaryDir prefix;
        QDir d(prefix.path());
        QVERIFY(d.mkpath("bin") && d.mkpath("share/games/wippel"));
        const std::string bin = Std(d.filePath("bin"));
        QVERIFY(d.mkpath("share/wippel"));
        QCOMPARE(GedeeldeMap(bin), Std(d.filePath("share/wippel")));
    }

    // Having a share folder is not enough: one with another name does not count, nor does a plain
    // file called share/wippel. The prefix itself is refused as well.
    void nietGeinstalleerd()
    {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin") && QDir(prefix.path()).mkpath("share/andere"));
        QVERIFY(SchrijfBytes(prefix.filePath("share/wippel"), "geen map"));
        QVERIFY(!IsGeinstalleerd(Std(prefix.filePath("bin"))));
        QVERIFY(!IsGeinstalleerd(Std(prefix.path())));
    }

    // Nowhere to write: the game reads from the program folder and saves
    // nothing.
    void nergensTeSchrijven_data()
    {
        QTest::addColumn<QString>("xdg");
        // The test turns "bestand/xdg" into a path below a plain file, so making the folder fails
        // for root too.
        QTest::newRow("own folder cannot be made") << "bestand/xdg";
        QTest::newRow("own folder under /proc") << "/proc/wippel";
    }

    void nergensTeSchrijven()
    {
        QFETCH(QString, xdg);
        QTemporaryDir tmp;
        QVERIFY(SchrijfBytes(tmp.filePath("bestand"), "x"));
        const QString xdgPad = xdg.startsWith('/') ? xdg : tmp.filePath(xdg);
        // The program folder and the player's folder both refuse files here, which leaves only the
        // fallback.
        const Bestandsplaatsen p = ZoekBestandsplaatsen("/proc", Std(tmp.filePath("thuis")), Std(xdgPad));
        QVERIFY(!p.opslaan);
        // The paths are still filled in when saving is off, so that reading can go on from the
        // program folder.
        QCOMPARE(p.map, std::string("/proc"));
        QCOMPARE(p.ini, std::string("/proc/wippel.ini"));
    }

    // The player's own folder that cannot be written but holds his files is
    // read rather than the program folder.
    void eigenMapAlleenLezen()
    {
        // Root passes over permission bits, so taking away the write bit below would have no
        // effect and the folder would count as writable.
        if (::geteuid() == 0)
            QSKIP("root may write in any folder; the script with the real program covers this as nobody");
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkpath("xdg/Wippel"));
        QVERIFY(SchrijfBytes(tmp.filePath("xdg/Wippel/wippel.ini"), "[Opties]\r\n"));
        // Read and execute without write: the ini file can be found and read, but nothing can be
        // created in the folder.
        QVERIFY(QFile::setPermissions(tmp.filePath("xdg/Wippel"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const Bestandsplaatsen p = ZoekBestandsplaatsen("/proc", Std(tmp.filePath("thuis")), Std(tmp.filePath("xdg")));
        // The rights are restored before the checks, because a failing QVERIFY returns at once.
        // Without the write bit QTemporaryDir could not delete the ini file when it cleans up.
        QFile::setPermissions(tmp.filePath("xdg/Wippel"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!p.opslaan);
        QCOMPARE(p.map, Std(tmp.filePath("xdg/Wippel")));
    }

    void programmaMapIsDitProgramma()
    {
        QCOMPARE(QString::fromStdString(ProgrammaMap()), QCoreApplication::applicationDirPath());
    }
};

// Makes a QCoreApplication without a GUI; applicationDirPath in the last test needs one.
QTEST_GUILESS_MAIN(TstPaden)
#include "tst_paden.moc"
