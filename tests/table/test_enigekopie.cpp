// SPDX-License-Identifier: GPL-3.0-or-later
// One game per data folder, with real processes: a second start brings the
// running game to the front and ends without writing anything; a lock left
// by a game that was killed is taken over; a game that cannot be reached is
// reported.
#include "table/enigekopie.h"
#include "table/signaalwacht.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace wippel;

namespace {

// Generous: the test machine may be busy.
constexpr int Wachttijd = 30000;

// A copy of the program in a folder of its own, which is then its data
// folder.
struct Programma {
    QTemporaryDir map;
    QTemporaryDir thuis;
    QString pad = map.filePath("wippel");
    QString slot = map.filePath(".wippel.lock");

    Programma() { QFile::copy(QStringLiteral(WIPPEL_PROGRAMMA), pad); }

    std::unique_ptr<QProcess> Start() const
    {
        auto proces = std::make_unique<QProcess>();
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert("QT_QPA_PLATFORM", "offscreen");
        omgeving.insert("CANBERRA_DRIVER", "null");
        omgeving.insert("HOME", thuis.path());
        omgeving.remove("XDG_DATA_HOME");
        proces->setProcessEnvironment(omgeving);
        proces->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces->start(pad, {});
        return proces;
    }

    QStringList Inhoud() const
    {
        return QDir(map.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QByteArray Ini() const
    {
        QFile f(map.filePath("wippel.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The process whose lock is in the folder.
    qint64 Houder() const
    {
        QFile f(slot);
        return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed().toLongLong() : 0;
    }
};

// Ends the game as the system ends a session; it saves and stops cleanly.
void Beeindig(QProcess& proces)
{
    QCOMPARE(::kill(static_cast<pid_t>(proces.processId()), SIGTERM), 0);
    QVERIFY(proces.waitForFinished(Wachttijd));
    QCOMPARE(proces.exitStatus(), QProcess::NormalExit);
    QCOMPARE(proces.exitCode(), 0);
}

} // namespace

class TestEnigeKopie : public QObject {
    Q_OBJECT

private slots:
    // The test is the running game: the real program started a second time
    // brings its window up and ends.
    void tweedeStartHaaltSpelNaarVoren()
    {
        Programma p;
        Signaalwacht wacht;
        QSignalSpy naarVoren(&wacht, &Signaalwacht::NaarVoren);
        EnigeKopie eerste(p.map.path().toStdString());
        QCOMPARE(eerste.Claim(), Kopie::Enige);
        QWidget venster;
        venster.showMinimized();
        connect(&wacht, &Signaalwacht::NaarVoren, &venster, [&venster] { HaalNaarVoren(venster); });

        auto tweede = p.Start();
        QVERIFY(tweede->waitForFinished(Wachttijd));
        QCOMPARE(tweede->exitStatus(), QProcess::NormalExit);
        QCOMPARE(tweede->exitCode(), 0);
        QTRY_COMPARE(naarVoren.count(), 1);
        QVERIFY(!(venster.windowState() & Qt::WindowMinimized));
        QCOMPARE(p.Inhoud(), (QStringList{".wippel.lock", "wippel"}));
        eerste.LaatLos();
    }

    // Two real games on one folder: the second ends at once and writes
    // nothing, so the first one's session is the only one counted.
    void tweeSpellen()
    {
        Programma p;
        auto eerste = p.Start();
        QTRY_COMPARE_WITH_TIMEOUT(p.Houder(), eerste->processId(), Wachttijd);

        auto tweede = p.Start();
        QVERIFY(tweede->waitForFinished(Wachttijd));
        QCOMPARE(tweede->exitCode(), 0);
        QCOMPARE(eerste->state(), QProcess::Running);
        QCOMPARE(p.Inhoud(), (QStringList{".wippel.lock", "wippel"}));

        Beeindig(*eerste);
        QVERIFY(p.Ini().contains("Sessies = 1\r\n"));
        QCOMPARE(p.Inhoud(), (QStringList{"wippel", "wippel.ini"}));
    }

    // A game killed outright leaves its lock; the next start sees that its
    // holder is gone and plays.
    void slotVanGedodeSpelOvergenomen()
    {
        Programma p;
        auto gedood = p.Start();
        QTRY_COMPARE_WITH_TIMEOUT(p.Houder(), gedood->processId(), Wachttijd);
        gedood->kill();
        QVERIFY(gedood->waitForFinished(Wachttijd));
        QVERIFY(QFileInfo::exists(p.slot));

        auto volgende = p.Start();
        QTRY_COMPARE_WITH_TIMEOUT(p.Houder(), volgende->processId(), Wachttijd);
        QCOMPARE(volgende->state(), QProcess::Running);
        Beeindig(*volgende);
        QVERIFY(p.Ini().contains("Sessies = 1\r\n"));
    }

    // A lock of a game on another machine (a shared folder): it cannot be
    // asked to come forward, so this start says so; the lock stays.
    void onbereikbaar()
    {
        QTemporaryDir map;
        const QByteArray vreemd = "4242\nwippel\nergens-anders-" + QSysInfo::machineHostName().toUtf8() + "\n";
        QFile slot(map.filePath(".wippel.lock"));
        QVERIFY(slot.open(QIODevice::WriteOnly));
        slot.write(vreemd);
        slot.close();

        EnigeKopie kopie(map.path().toStdString());
        QCOMPARE(kopie.Claim(), Kopie::Onbereikbaar);
        QVERIFY(slot.open(QIODevice::ReadOnly));
        QCOMPARE(slot.readAll(), vreemd);
        QCOMPARE(QDir(map.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{".wippel.lock"});
        QVERIFY(AlGestartTekst("/thuis/Wippel").starts_with("Wippel is al gestart en speelt met de bestanden in "
                                                            "/thuis/Wippel."));
    }
};

QTEST_MAIN(TestEnigeKopie)
#include "test_enigekopie.moc"
