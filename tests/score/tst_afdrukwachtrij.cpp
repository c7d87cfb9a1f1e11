// SPDX-License-Identifier: GPL-3.0-or-later
// Printing to a real CUPS queue that refuses jobs: a cupsd of the test's
// own, on a socket in a temporary folder, with one queue that throws its
// pages away. When cupsd is not installed the test is skipped.
#include "modaal.h"

#include "score/afdrukken.h"
#include "score/afdrukwachtrij.h"
#include "core/hiscore.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace wippel;
using namespace wippel::test;

namespace {

// Runs the print command against a private print server in both states of its queue: taking jobs,
// where no box may appear, and refusing them, where the PDF offer must. The server class writes
// its settings, starts the daemon and waits for its socket. Only then can CUPS_SERVER point this
// process to it, and that must happen before the first question about printers. The queue is
// switched with the ordinary CUPS commands, and its name returns in the settings, in those
// commands and in the expected box text.
const QString Wachtrij = QStringLiteral("Wippeltest");
// Daemons often live in folders that are not on an ordinary user's PATH.
const QStringList SysteemMappen = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")};

// Looks on the PATH first, then in the system folders. An empty result means not found, on which
// the test is skipped.
QString Programma(const QString& naam)
{
    QString pad = QStandardPaths::findExecutable(naam);
    return pad.isEmpty() ? QStandardPaths::findExecutable(naam, SysteemMappen) : pad;
}

// Compares bytes, not characters, so a partial write counts as failure. The file is closed on
// return, before cupsd reads it.
bool Schrijf(const QString& pad, const QString& tekst)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(tekst.toUtf8()) == tekst.toUtf8().size();
}

// A cupsd that knows only the queue Wippeltest, the default, printing to
// /dev/null; it listens on a socket in its own folder only.
class EigenCups {
public:
    // Folders and settings come first, because cupsd reads them as it starts. Gives false at the
    // first step that fails.
    bool Start()
    {
        if (!map_.isValid())
            return false;
        // cupsd started as root hands its work to the user lp.
        QFile::setPermissions(map_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadOther | QFileDevice::ExeOther
                                               | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        const QDir d(map_.path());
        for (const char* sub : {"conf", "spool", "spool/temp", "cache", "state", "log"})
            if (!d.mkpath(QString::fromLatin1(sub)))
                return false;
        socket_ = d.filePath(QStringLiteral("cups.sock"));
        // One arg() call fills in every %1. FileDevice Yes is needed for the queue's file:
        // address; cupsd refuses such devices by default.
        const QString bestanden = QStringLiteral(
                                      "ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/spool/temp\n"
                                      "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                                      "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                      "Printcap %1/state/printcap\nFileDevice Yes\n")
                                      .arg(d.path());
        // The policy allows all operations without a login, so cupsreject and cupsaccept can run
        // without asking for a password.
        const QString server = QStringLiteral("Listen %1\nBrowsing No\nLogLevel warn\nWebInterface No\n"
                                              "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                              "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n"
                                              "</Limit>\n</Policy>\n")
                                   .arg(socket_);
        // DefaultPrinter makes this queue the one that QPrinterInfo reports as default. It begins
        // by accepting jobs, as the first half of the test needs.
        const QString printers = QStringLiteral("<DefaultPrinter %1>\nInfo Wippel\nDeviceURI file:///dev/null\n"
                                                "State Idle\nAccepting Yes\n</DefaultPrinter>\n")
                                     .arg(Wachtrij);
        if (!Schrijf(d.filePath(QStringLiteral("cups-files.conf")), bestanden)
            || !Schrijf(d.filePath(QStringLiteral("conf/cupsd.conf")), server)
            || !Schrijf(d.filePath(QStringLiteral("conf/printers.conf")), printers))
            return false;

        cupsd_.setProcessChannelMode(QProcess::ForwardedChannels);
        // With -f cupsd stays in the foreground, so cupsd_ is the daemon itself. Otherwise the
        // started process would soon end, and the state checks and terminate() would miss the real
        // one.
        cupsd_.start(Programma(QStringLiteral("cupsd")),
                     {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath(QStringLiteral("conf/cupsd.conf")),
                      QStringLiteral("-s"), d.filePath(QStringLiteral("cups-files.conf"))});
        if (!cupsd_.waitForStarted())
            return false;
        // cupsd listens once its socket is there.
        for (int poging = 0; poging < 200; ++poging) {
            // 200 tries of 50 ms give cupsd about ten seconds.
            if (QFile::exists(socket_))
                return true;
            // A daemon that stopped, for example over its settings, will not make a socket any
            // more, so waiting on is useless.
            if (cupsd_.state() == QProcess::NotRunning)
                return false;
            // qWait keeps the event loop running, through which QProcess notices that cupsd has
            // ended.
            QTest::qWait(50);
        }
        return false;
    }

    // Asks cupsd to stop and gives it five seconds before killing it. This happens before the
    // members, and with them the folder, are cleaned up.
    ~EigenCups()
    {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(5000))
                cupsd_.kill();
        }
    }

    // cupsreject or cupsaccept on the queue.
    bool Opdracht(const QString& programma)
    {
        // Without -h the command would go to the machine's usual CUPS server. A command that
        // cannot start or crashes gives a negative number, so it counts as failed too.
        return QProcess::execute(Programma(programma), {QStringLiteral("-h"), socket_, Wachtrij}) == 0;
    }

    // Serves as the message when Start fails; empty if cupsd never came as far as writing its log.
    QString Fouten() const
    {
        QFile log(QDir(map_.path()).filePath(QStringLiteral("log/error_log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    QString Socket() const { return socket_; }

private:
    // Declared before cupsd_, so destroyed after it: the folder outlives the process that uses it.
    QTemporaryDir map_;
    QString socket_;
    QProcess cupsd_;
};

} // namespace

class TstAfdrukwachtrij : public QObject {
    Q_OBJECT

private slots:
    void geweigerdeOpdrachtGeeftDeBox()
    {
        // Checked before anything is started; the skip message names the first program that is
        // missing.
        for (const char* nodig : {"cupsd", "cupsreject", "cupsaccept"})
            if (Programma(QString::fromLatin1(nodig)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (package cups-daemon, cups-client): no CUPS "
                                                "queue to refuse a job")
                                     .arg(QString::fromLatin1(nodig))));
        EigenCups cups;
        QVERIFY2(cups.Start(), qPrintable(cups.Fouten()));
        // libcups, ours and Qt's, asks this server only.
        qputenv("CUPS_SERVER", cups.Socket().toUtf8());
        // Waits until Qt sees the queue as default. Without a default printer the command would
        // show its other box, about no printer being found.
        QTRY_COMPARE_WITH_TIMEOUT(QPrinterInfo::defaultPrinter().printerName(), Wachtrij, 5000);

        HiScoreLijst lijst;
        lijst.StandaardLijst(Datum{5, 3, 2024});
        QStringList status = {"Rondes over: 3"};
        const StatusRegel regel{[&status] { return status.last(); },
                                [&status](const QString& tekst) { status << tekst; }};

        // Taking jobs: the page goes, and no box appears.
        QVERIFY(WachtrijNeemtAan(Wachtrij));
        // A box here is an error, but it is still answered, so that the test fails on the count
        // instead of hanging in the box.
        int boxen = 0;
        {
            Beantwoorder geen([&boxen](QWidget* w) {
                ++boxen;
                KlikOpBox(w, QMessageBox::No);
            });
            MenuAfdrukken(nullptr, lijst, "Henk", regel, Datum{5, 3, 2024});
        }
        QCOMPARE(boxen, 0);

        // Refusing jobs: the same box as a failed print, with the PDF offer.
        QVERIFY(cups.Opdracht(QStringLiteral("cupsreject")));
        // Confirms that the refusal has taken effect before the menu command relies on it.
        QVERIFY(!WachtrijNeemtAan(Wachtrij));
        Box box;
        {
            Beantwoorder nee([&box](QWidget* w) { box = KlikOpBox(w, QMessageBox::No); });
            MenuAfdrukken(nullptr, lijst, "Henk", regel, Datum{5, 3, 2024});
        }
        QCOMPARE(box.titel, QString("Highscore afdrukken"));
        // The text names the queue, which sets this case apart from having no printer at all.
        QCOMPARE(box.tekst, QString("De printer Wippeltest neemt op dit moment geen afdrukopdrachten aan.\n\n"
                                    "Wil je de highscore als PDF-bestand bewaren?"));
        QCOMPARE(box.icoon, QMessageBox::Warning);
        QCOMPARE(box.knoppen, (QStringList{"&Ja", "&Nee"}));
        // status holds the texts of both runs by now; what counts is that the original one is
        // back.
        QCOMPARE(status.last(), QString("Rondes over: 3"));

        QVERIFY(cups.Opdracht(QStringLiteral("cupsaccept")));
        // The answer must change back as well, so it has to come from the server each time and not
        // from an earlier question.
        QVERIFY(WachtrijNeemtAan(Wachtrij));
    }
};

QTEST_MAIN(TstAfdrukwachtrij)
#include "tst_afdrukwachtrij.moc"
