// SPDX-License-Identifier: GPL-3.0-or-later
// The game's files from start to close: the files taken over from an
// earlier place, with the note in the status bar, and a game that has
// nowhere to write: it says so once and plays on without saving.
#include "controls/ctlstatusbar.h"
#include "core/spel.h"
#include "score/modaal.h"
#include "table/frmmain.h"
#include "table/toepassing.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

using namespace wippel;
using namespace wippel::test;

namespace {

// The 41 sessions are a starting point: a game that starts on this file counts 42.
const QByteArray Ini = "[Statistiek]\r\nSessies = 41\r\n\r\n[Opties]\r\nNaam1 = Anna\r\nSpelsnelheid = 6\r\n"
                       "Animatiesnelheid = 6\r\nSpelhulp = 0\r\n";

// A file that cannot be opened gives empty bytes, which is how a file that has been moved away is
// recognised below.
QByteArray Lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failing QVERIFY leaves only this helper; the test is marked as failed but its own code runs
// on. The file closes on return, so the bytes are on disk before the game reads them.
void Schrijf(const QString& pad, const QByteArray& bytes)
{
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Hidden entries count too, so a stray temporary file would be noticed.
QStringList Inhoud(const QString& map)
{
    return QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestBestanden : public QObject {
    Q_OBJECT

private slots:
    // Sends the standard folders to test locations, away from the player's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void overgenomenBestanden_data()
    {
        QTest::addColumn<bool>("verhuizen");
        QTest::addColumn<QString>("notitie");
        QTest::newRow("copied") << false << "Je Wippel-bestanden zijn gekopieerd naar %1: wippel.ini.";
        QTest::newRow("moved") << true << "Je Wippel-bestanden zijn verhuisd naar %1: wippel.ini.";
    }

    void overgenomenBestanden()
    {
        QFETCH(bool, verhuizen);
        QFETCH(QString, notitie);
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkpath("programma") && QDir(tmp.path()).mkpath("eigen"));
        Schrijf(tmp.filePath("programma/wippel.ini"), Ini);
        Bestandsplaatsen plaatsen = BestandsplaatsenIn(tmp.filePath("eigen").toStdString());
        plaatsen.overnemenUit = tmp.filePath("programma").toStdString();
        plaatsen.verhuizen = verhuizen;
        bool gestopt = false;
        Toepassing app(plaatsen);
        app.ZetStop([&] { gestopt = true; });

        app.Main(1280);
        QCOMPARE(app.venster().StatusBar()->SimpleText(), notitie.arg(tmp.filePath("eigen")));
        QCOMPARE(app.spel().Spelers[1].Naam, std::string("Anna"));
        // The 41 from the old folder plus this start, so the file was taken over before the record
        // was read.
        QCOMPARE(app.spel().statistiek.Sessies, 42);
        app.venster().close();
        QVERIFY(gestopt);
        QVERIFY(Lees(tmp.filePath("eigen/wippel.ini")).contains("Sessies = 42\r\n"));
        // After a move nothing is left at the old place; after a copy the old file still says 41,
        // since only the new one is written.
        QCOMPARE(Lees(tmp.filePath("programma/wippel.ini")), verhuizen ? QByteArray() : Ini);
    }

    void zonderOpslaan()
    {
        QTemporaryDir map;
        Schrijf(map.filePath("wippel.ini"), Ini);
        Bestandsplaatsen plaatsen = BestandsplaatsenIn(map.path().toStdString());
        plaatsen.opslaan = false;
        QList<Box> boxen;
        // In place before Main, because the box appears during the start and would otherwise wait
        // for a click.
        Beantwoorder antwoord([&](QWidget* modaal) { boxen << KlikOpBox(modaal, QMessageBox::Ok); });
        bool gestopt = false;
        Toepassing app(plaatsen);
        app.ZetStop([&] { gestopt = true; });

        app.Main(1280);
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen[0].titel, QStringLiteral("Wippel"));
        QCOMPARE(boxen[0].icoon, QMessageBox::Warning);
        QVERIFY(boxen[0].tekst.contains("niet bewaard"));
        // What there was is read and played with.
        QCOMPARE(app.spel().Spelers[1].Naam, std::string("Anna"));
        app.venster().close();
        QVERIFY(gestopt);
        // Still the one box from the start: closing does not repeat the message.
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(Lees(map.filePath("wippel.ini")), Ini);
        // Not even another file, such as the scores, may have appeared in the folder.
        QCOMPARE(Inhoud(map.path()), QStringList{"wippel.ini"});
    }
};

QTEST_MAIN(TestBestanden)
#include "test_bestanden.moc"
