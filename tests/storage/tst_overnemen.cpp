// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the player's files over into his own data folder: copied from a
// program folder that cannot be written, moved from beside an installed
// program; whole, and never over anything he already has there.
#include "storage/overnemen.h"
#include "storage/testbestanden.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace wippel;
using namespace wippel::test;

namespace {

// Each constant holds different bytes, so a file that arrives under another's name, cut short or
// empty fails its comparison. They are compared as bytes only; the database need not be one that
// opens.
const QByteArray Ini = "[Statistiek]\r\nSessies = 41\r\n\r\n[Opties]\r\nNaam1 = Anna\r\n";
const QByteArray HiScore = "Anna\r\n03-24\r\n299\r\n";
const QByteArray Plaatje = "GIF89a\x01\x00\x01\x00";
const QByteArray Sterk = "Anna|03-24|299\r\n";
const QByteArray Geschiedenis = "SQLite format 3";
const QByteArray Logboek = "WAL";
const QByteArray Wachtrij = "wippel-spel 1\n";
const QByteArray Journaal = "wippel-journaal 1\n";
// Everything a player keeps, by name.
const QStringList Alles = {"Achterkant", "geschiedenis.sqlite", "geschiedenis.sqlite-wal", "geschiedenis.wachtrij",
                           "hiscore.dat", "hiscore.sterk", "spel-einde.journaal", "wippel.ini"};

// Hidden entries count too, so a leftover temporary file shows up in the comparison. The sort by
// name is case-sensitive, which is why Achterkant comes first in Alles; a new name must go in at
// its sorted place. A folder that does not exist gives an empty list, just like an empty one.
QStringList Inhoud(const QString& map)
{
    return QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A program folder with everything a player keeps, and an empty own folder.
struct Opstelling {
    // Must stay the first member: the paths below are built from it as members are initialised in
    // order of declaration. Its destructor removes both folders with all they hold.
    QTemporaryDir tmp;
    QString programma = tmp.filePath("programma");
    QString eigen = tmp.filePath("eigen/Wippel");

    explicit Opstelling(bool verhuizen)
    {
        QDir(tmp.path()).mkpath("programma/Achterkant");
        QDir(tmp.path()).mkpath("eigen/Wippel");
        SchrijfBytes(programma + "/wippel.ini", Ini);
        SchrijfBytes(programma + "/hiscore.dat", HiScore);
        SchrijfBytes(programma + "/hiscore.sterk", Sterk);
        SchrijfBytes(programma + "/geschiedenis.sqlite", Geschiedenis);
        SchrijfBytes(programma + "/geschiedenis.sqlite-wal", Logboek);
        SchrijfBytes(programma + "/geschiedenis.wachtrij", Wachtrij);
        SchrijfBytes(programma + "/spel-einde.journaal", Journaal);
        SchrijfBytes(programma + "/Achterkant/schaap.gif", Plaatje);
        SchrijfBytes(programma + "/Achterkant/zon.bmp", "BM");
        // The constructor body runs after all members are initialised, so plaatsen, though
        // declared further down, already points at the own folder here. Only the source and the
        // choice between moving and copying are still to be filled in.
        plaatsen.overnemenUit = Std(programma);
        plaatsen.verhuizen = verhuizen;
    }

    Bestandsplaatsen plaatsen = BestandsplaatsenIn(Std(eigen));
};

} // namespace

// Each test builds its own Opstelling, so none depends on what another left on disk. The slots
// ending in _data supply the rows for the slot of the same name.
class TstOvernemen : public QObject {
    Q_OBJECT

private slots:
    void alles_data()
    {
        QTest::addColumn<bool>("verhuizen");
        QTest::addColumn<QString>("notitie");
        QTest::newRow("copied from a read-only program folder") << false << "Je Wippel-bestanden zijn gekopieerd naar ";
        QTest::newRow("moved from beside an installed program") << true << "Je Wippel-bestanden zijn verhuisd naar ";
    }

    void alles()
    {
        QFETCH(bool, verhuizen);
        QFETCH(QString, notitie);
        Opstelling o(verhuizen);

        // The note names five things, though eight entries come over: the -wal file, the queue and
        // the journal travel along unmentioned. The checks below are what prove that they arrived.
        QCOMPARE(QString::fromStdString(NeemBestandenOver(o.plaatsen)),
                 notitie + o.eigen
                     + ": wippel.ini, hiscore.dat, hiscore.sterk, geschiedenis.sqlite en de map Achterkant.");
        QCOMPARE(LeesBytes(o.eigen + "/wippel.ini"), Ini);
        QCOMPARE(LeesBytes(o.eigen + "/hiscore.dat"), HiScore);
        QCOMPARE(LeesBytes(o.eigen + "/hiscore.sterk"), Sterk);
        QCOMPARE(LeesBytes(o.eigen + "/geschiedenis.sqlite"), Geschiedenis);
        QCOMPARE(LeesBytes(o.eigen + "/geschiedenis.sqlite-wal"), Logboek);
        QCOMPARE(LeesBytes(o.eigen + "/geschiedenis.wachtrij"), Wachtrij);
        QCOMPARE(LeesBytes(o.eigen + "/spel-einde.journaal"), Journaal);
        QCOMPARE(LeesBytes(o.eigen + "/Achterkant/schaap.gif"), Plaatje);
        QCOMPARE(LeesBytes(o.eigen + "/Achterkant/zon.bmp"), QByteArray("BM"));
        // Nothing half-done stays behind.
        QCOMPARE(Inhoud(o.eigen), Alles);
        QCOMPARE(Inhoud(o.eigen + "/Achterkant"), (QStringList{"schaap.gif", "zon.bmp"}));
        // After a move nothing may be left at the source, the Achterkant folder included; after a
        // copy all eight entries must still be there.
        QCOMPARE(Inhoud(o.programma), verhuizen ? QStringList() : Alles);

        // Once: the next start finds the files in their new place.
        QCOMPARE(NeemBestandenOver(o.plaatsen), std::string());
    }

    // The player already plays from his own folder: nothing is taken over,
    // nothing of his is replaced.
    void eigenBestandenBlijven_data()
    {
        // Either file alone is enough to stop the whole takeover, so the rows try each one with
        // both ways of taking over.
        QTest::addColumn<bool>("verhuizen");
        QTest::addColumn<QString>("eigenBestand");
        QTest::newRow("copy, own settings") << false << "wippel.ini";
        QTest::newRow("copy, own highscore only") << false << "hiscore.dat";
        QTest::newRow("move, own settings") << true << "wippel.ini";
        QTest::newRow("move, own highscore only") << true << "hiscore.dat";
    }

    void eigenBestandenBlijven()
    {
        QFETCH(bool, verhuizen);
        QFETCH(QString, eigenBestand);
        Opstelling o(verhuizen);
        QVERIFY(SchrijfBytes(o.eigen + "/" + eigenBestand, "van mij"));

        QCOMPARE(NeemBestandenOver(o.plaatsen), std::string());
        // The exact listing shows that not even files he lacks are added: with only his own
        // hiscore.dat there, wippel.ini stays away as well.
        QCOMPARE(Inhoud(o.eigen), QStringList{eigenBestand});
        QCOMPARE(LeesBytes(o.eigen + "/" + eigenBestand), QByteArray("van mij"));
        // Also when moving, a refused takeover must leave the source complete, since nothing was
        // brought across.
        QCOMPARE(Inhoud(o.programma), Alles);
    }

    // A card back folder the player made himself stays his; the files still
    // come.
    void eigenAchterkantMapBlijft()
    {
        for (const bool verhuizen : {false, true}) {
            Opstelling o(verhuizen);
            QVERIFY(QDir(o.eigen).mkdir("Achterkant"));
            QVERIFY(SchrijfBytes(o.eigen + "/Achterkant/eigen.gif", Plaatje));

            QVERIFY(!NeemBestandenOver(o.plaatsen).empty());
            QCOMPARE(Inhoud(o.eigen + "/Achterkant"), QStringList{"eigen.gif"});
            QCOMPARE(LeesBytes(o.eigen + "/wippel.ini"), Ini);
            // Holds for the move too: the two card backs were not taken over, so removing them
            // here would lose them.
            QCOMPARE(Inhoud(o.programma + "/Achterkant"), (QStringList{"schaap.gif", "zon.bmp"}));
        }
    }

    // Moving to another disk cannot be one rename: the files are copied
    // whole and the old ones removed.
    void verhuizenNaarAndereSchijf()
    {
        struct stat tmp {}, shm {};
        QTemporaryDir elders(QStringLiteral("/dev/shm/wippel-XXXXXX"));
        // Equal device numbers mean one file system, where a plain rename would do and the copying
        // would go untested. The program folder is made under the default temporary path, so that
        // is the one compared with /dev/shm.
        if (!elders.isValid() || ::stat("/dev/shm", &shm) != 0 || ::stat(QDir::tempPath().toLocal8Bit(), &tmp) != 0
            || shm.st_dev == tmp.st_dev)
            QSKIP("no second file system at /dev/shm");
        Opstelling o(true);
        // The target is the temporary folder on the other disk itself; of the Opstelling only the
        // program folder is used.
        Bestandsplaatsen plaatsen = BestandsplaatsenIn(Std(elders.path()));
        plaatsen.overnemenUit = Std(o.programma);
        plaatsen.verhuizen = true;

        QVERIFY(!NeemBestandenOver(plaatsen).empty());
        QCOMPARE(LeesBytes(elders.filePath("wippel.ini")), Ini);
        QCOMPARE(LeesBytes(elders.filePath("Achterkant/schaap.gif")), Plaatje);
        QCOMPARE(Inhoud(elders.path()), Alles);
        QCOMPARE(Inhoud(o.programma), QStringList());
    }

    // The note names only what there was to take.
    void alleenWatErWas()
    {
        Opstelling o(false);
        // With the folder below gone too, wippel.ini, the queue and the journal remain, and only
        // the first of these is named in the note.
        for (const char* naam : {"hiscore.dat", "hiscore.sterk", "geschiedenis.sqlite", "geschiedenis.sqlite-wal"})
            QVERIFY(QFile::remove(o.programma + "/" + naam));
        QVERIFY(QDir(o.programma + "/Achterkant").removeRecursively());
        QCOMPARE(QString::fromStdString(NeemBestandenOver(o.plaatsen)),
                 "Je Wippel-bestanden zijn gekopieerd naar " + o.eigen + ": wippel.ini.");
        // An own wippel.ini would stop the second takeover, as eigenBestandenBlijven shows.
        QVERIFY(QFile::remove(o.eigen + "/wippel.ini"));
        QVERIFY(SchrijfBytes(o.programma + "/hiscore.dat", HiScore));
        QVERIFY(SchrijfBytes(o.programma + "/geschiedenis.sqlite", Geschiedenis));
        // Three names show the joining: a comma after the first, "en" before the last. A single
        // name, as above, gets neither.
        QCOMPARE(QString::fromStdString(NeemBestandenOver(o.plaatsen)),
                 "Je Wippel-bestanden zijn gekopieerd naar " + o.eigen + ": wippel.ini, hiscore.dat en geschiedenis.sqlite.");
    }

    void nietsOmOverTeNemen()
    {
        Opstelling o(false);
        // Two ways of having no source: no path at all, then a path to a folder that does not
        // exist. Both give an empty note and leave the own folder empty.
        o.plaatsen.overnemenUit.clear();
        QCOMPARE(NeemBestandenOver(o.plaatsen), std::string());
        o.plaatsen.overnemenUit = Std(o.tmp.filePath("nergens"));
        QCOMPARE(NeemBestandenOver(o.plaatsen), std::string());
        QCOMPARE(Inhoud(o.eigen), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstOvernemen)
#include "tst_overnemen.moc"
