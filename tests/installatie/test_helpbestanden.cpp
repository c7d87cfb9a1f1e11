// SPDX-License-Identifier: GPL-3.0-or-later
// The manual and the list of changes are found beside the program, or in the
// shared data folder of an installed game.
#include "table/helpbestanden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wippel;

namespace {

// Makes the missing folders first, since opening a QFile for writing does not create them. A
// failed QVERIFY returns from this helper only, so the calling test runs on with the failure
// recorded.
void Schrijf(const QString& pad)
{
    QVERIFY(QDir().mkpath(QFileInfo(pad).absolutePath()));
    QFile bestand(pad);
    QVERIFY(bestand.open(QIODevice::WriteOnly));
    bestand.write("Wippel\n");
}

} // namespace

// Each test builds its own installation in a temporary folder, with bin as the program's folder,
// so no files left by one can affect another.
class TestHelpBestanden : public QObject
{
    Q_OBJECT

private slots:
    void EerstNaastHetProgramma()
    {
        QTemporaryDir map;
        QVERIFY(map.isValid());
        const QString bin = map.filePath("bin");
        Schrijf(bin + "/wippel.hlp.html");
        // With the manual in both places, only the right search order gives the path in bin.
        Schrijf(map.filePath("share/wippel/wippel.hlp.html"));
        QCOMPARE(HelpBestand(bin, "wippel.hlp.html"), QDir(bin).filePath("wippel.hlp.html"));
    }

    void GeinstalleerdInShare_data()
    {
        QTest::addColumn<QString>("gedeeld");
        QTest::newRow("share/wippel") << "share/wippel";
        QTest::newRow("share/games/wippel") << "share/games/wippel";
    }

    void GeinstalleerdInShare()
    {
        QFETCH(QString, gedeeld);
        QTemporaryDir map;
        QVERIFY(map.isValid());
        const QString bin = map.filePath("bin");
        QVERIFY(QDir().mkpath(bin));
        Schrijf(map.filePath(gedeeld + "/Whatsnew.txt"));
        const QString gevonden = HelpBestand(bin, "Whatsnew.txt");
        // Compared in canonical form, as the found path may be spelled differently, for instance
        // with "..". A missing file would give an empty string and fail.
        QCOMPARE(QFileInfo(gevonden).canonicalFilePath(),
                 QFileInfo(map.filePath(gedeeld + "/Whatsnew.txt")).canonicalFilePath());
        // The other file is not installed: its missing-file message names
        // the place beside the program.
        QCOMPARE(HelpBestand(bin, "wippel.hlp.html"), QDir(bin).filePath("wippel.hlp.html"));
    }

    void EenMapMetDeNaamTeltNiet()
    {
        QTemporaryDir map;
        QVERIFY(map.isValid());
        const QString bin = map.filePath("bin");
        // A folder bearing the manual's name: a search that only asks whether the path exists
        // would stop here.
        QVERIFY(QDir().mkpath(bin + "/wippel.hlp.html"));
        Schrijf(map.filePath("share/wippel/wippel.hlp.html"));
        QCOMPARE(QFileInfo(HelpBestand(bin, "wippel.hlp.html")).canonicalFilePath(),
                 QFileInfo(map.filePath("share/wippel/wippel.hlp.html")).canonicalFilePath());
    }

    void NergensDanNaastHetProgramma()
    {
        QTemporaryDir map;
        QVERIFY(map.isValid());
        const QString bin = map.filePath("bin");
        QVERIFY(QDir().mkpath(bin));
        // Nothing is installed, yet the answer is a full path in bin and not an empty string.
        QCOMPARE(HelpBestand(bin, "Whatsnew.txt"), QDir(bin).filePath("Whatsnew.txt"));
    }
};

QTEST_GUILESS_MAIN(TestHelpBestanden)
#include "test_helpbestanden.moc"
