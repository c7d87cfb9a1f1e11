// SPDX-License-Identifier: GPL-3.0-or-later
// Printing to a real CUPS queue: a cupsd of the test's own, on a socket in
// a temporary folder, with one queue that throws its pages away and keeps
// the documents it was sent. The highscore and the chart of a game go the
// same way: to a queue that takes jobs as a landscape page of vectors for the
// chart, to one that refuses them not at all, with the box that offers a
// PDF file. When cupsd is not installed the test is skipped.
#include "modaal.h"

#include "core/automaat.h"
#include "core/gespeeldspel.h"
#include "core/hiscore.h"
#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "score/afdrukken.h"
#include "score/afdrukwachtrij.h"
#include "score/frmverloop.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
        const QString bestanden = QStringLiteral(
                                      "ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/spool/temp\n"
                                      "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                                      "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                      "Printcap %1/state/printcap\nFileDevice Yes\n")
                                      .arg(d.path());
        const QString server = QStringLiteral("Listen %1\nBrowsing No\nLogLevel warn\nWebInterface No\nPreserveJobFiles Yes\n"
                                              "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                              "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n"
                                              "</Limit>\n</Policy>\n")
                                   .arg(socket_);
        const QString printers = QStringLiteral("<DefaultPrinter %1>\nInfo Wippel\nDeviceURI file:///dev/null\n"
                                                "State Idle\nAccepting Yes\n</DefaultPrinter>\n")
                                     .arg(Wachtrij);
        if (!Schrijf(d.filePath(QStringLiteral("cups-files.conf")), bestanden)
            || !Schrijf(d.filePath(QStringLiteral("conf/cupsd.conf")), server)
            || !Schrijf(d.filePath(QStringLiteral("conf/printers.conf")), printers))
            return false;

        cupsd_.setProcessChannelMode(QProcess::ForwardedChannels);
        cupsd_.start(Programma(QStringLiteral("cupsd")),
                     {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath(QStringLiteral("conf/cupsd.conf")),
                      QStringLiteral("-s"), d.filePath(QStringLiteral("cups-files.conf"))});
        if (!cupsd_.waitForStarted())
            return false;
        // cupsd listens once its socket is there.
        for (int poging = 0; poging < 200; ++poging) {
            if (QFile::exists(socket_))
                return true;
            if (cupsd_.state() == QProcess::NotRunning)
                return false;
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

    // The documents the queue was sent, oldest first, once cupsd has them.
    QStringList Documenten() const
    {
        QStringList paden;
        const QDir spool(QDir(map_.path()).filePath(QStringLiteral("spool")));
        for (const QString& naam : spool.entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name))
            paden << spool.filePath(naam);
        return paden;
    }

private:
    // Declared before cupsd_, so destroyed after it: the folder outlives the process that uses it.
    QTemporaryDir map_;
    QString socket_;
    QProcess cupsd_;
};

// A whole game of a fixed seed, as the history keeps it.
GespeeldSpel Uitgespeeld()
{
    OpnameWeergave view;
    view.opnemen = false;
    HiScoreLijst score;
    GeenOpslag opslag;
    Willekeur rnd(Willekeur::VasteReeks(5));
    ComputerSpeler spelers;
    Spel spel(view, score, opslag, rnd, spelers);
    spel.InitVars();
    for (int p = 1; p <= AantalSpelers; ++p)
        spel.Spelers[p].Naam = StandaardNamen[p];
    spel.NieuwSpel();
    SpeelSpelUit(spel);
    return NeemSpelOp(spel, "2024-03-15 14:05:09");
}

QString Uitvoer(const QString& programma, const QStringList& argumenten)
{
    QProcess p;
    p.start(programma, argumenten);
    return p.waitForFinished(-1) && p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

} // namespace

class TstAfdrukwachtrij : public QObject {
    Q_OBJECT

    std::unique_ptr<EigenCups> cups;

private slots:
    void initTestCase()
    {
        for (const char* nodig : {"cupsd", "cupsreject", "cupsaccept"})
            if (Programma(QString::fromLatin1(nodig)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (package cups-daemon, cups-client): no CUPS "
                                                "queue to refuse a job")
                                     .arg(QString::fromLatin1(nodig))));
        cups = std::make_unique<EigenCups>();
        QVERIFY2(cups->Start(), qPrintable(cups->Fouten()));
        // libcups, ours and Qt's, asks this server only.
        qputenv("CUPS_SERVER", cups->Socket().toUtf8());
        QTRY_COMPARE_WITH_TIMEOUT(QPrinterInfo::defaultPrinter().printerName(), Wachtrij, 5000);
    }

    void cleanupTestCase() { cups.reset(); }

    void geweigerdeOpdrachtGeeftDeBox()
    {
        EigenCups& cups = *this->cups;
        HiScoreLijst lijst;
        lijst.StandaardLijst(Datum{5, 3, 2024});
        QStringList status = {"Rondes over: 3"};
        const StatusRegel regel{[&status] { return status.last(); },
                                [&status](const QString& tekst) { status << tekst; }};

        // Taking jobs: the page goes, and no box appears.
        QVERIFY(WachtrijNeemtAan(Wachtrij));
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
        QVERIFY(!WachtrijNeemtAan(Wachtrij));
        Box box;
        {
            Beantwoorder nee([&box](QWidget* w) { box = KlikOpBox(w, QMessageBox::No); });
            MenuAfdrukken(nullptr, lijst, "Henk", regel, Datum{5, 3, 2024});
        }
        QCOMPARE(box.titel, QString("Highscore afdrukken"));
        QCOMPARE(box.tekst, QString("De printer Wippeltest neemt op dit moment geen afdrukopdrachten aan.\n\n"
                                    "Wil je de highscore als PDF-bestand bewaren?"));
        QCOMPARE(box.icoon, QMessageBox::Warning);
        QCOMPARE(box.knoppen, (QStringList{"&Ja", "&Nee"}));
        QCOMPARE(status.last(), QString("Rondes over: 3"));

        QVERIFY(cups.Opdracht(QStringLiteral("cupsaccept")));
        QVERIFY(WachtrijNeemtAan(Wachtrij));
    }

    // "Verloop van het spel" goes to the queue as one landscape A4 page of
    // text and lines, the drawing across the page; a queue that refuses it
    // gives the box that offers a PDF file.
    void hetVerloopOpPapier()
    {
        frmVerloop venster(Uitgespeeld());
        venster.show();
        const int eerder = cups->Documenten().size();
        int boxen = 0;
        {
            test::Beantwoorder geen([&boxen](QWidget* w) {
                ++boxen;
                KlikOpBox(w, QMessageBox::No);
            });
            venster.cmdAfdrukken->click();
        }
        QCOMPARE(boxen, 0);
        QTRY_VERIFY_WITH_TIMEOUT(cups->Documenten().size() > eerder, 10000);
        const QString job = cups->Documenten().last();
        // Kept beside the test, as a picture too, to be looked at.
        const QString pdf = QDir::current().filePath(QStringLiteral("verloop-afdruk.pdf"));
        QFile::remove(pdf);
        QVERIFY(QFile::copy(job, pdf));
        QFile bestand(pdf);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QCOMPARE(bestand.read(5), QByteArray("%PDF-"));
        if (Programma(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdfinfo is not installed (package poppler-utils): the page is not looked into");
        const QString info = Uitvoer(Programma(QStringLiteral("pdfinfo")), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595"))),
                 qPrintable(info));
        // Vectors: the names and figures are text, and no picture is in it.
        const QString tekst = Uitvoer(Programma(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
        QVERIFY2(tekst.contains(QStringLiteral("Verloop van het spel")), qPrintable(tekst));
        QVERIFY2(tekst.contains(QStringLiteral("Henk")), qPrintable(tekst));
        const QStringList plaatjes = Uitvoer(Programma(QStringLiteral("pdfimages")), {QStringLiteral("-list"), pdf})
                                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(plaatjes.size() == 2, qPrintable(plaatjes.join('\n'))); // the header and its rule: no picture
        // Across the page: words near its left and its right edge.
        double links = 1000;
        double rechts = 0;
        static const QRegularExpression woord(QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)")re"));
        auto it = woord.globalMatch(Uitvoer(Programma(QStringLiteral("pdftotext")), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
        while (it.hasNext()) {
            const auto m = it.next();
            links = std::min(links, m.captured(1).toDouble());
            rechts = std::max(rechts, m.captured(2).toDouble());
        }
        QVERIFY2(links < 80 && rechts > 700, qPrintable(QStringLiteral("%1 .. %2").arg(links).arg(rechts)));
        if (!Programma(QStringLiteral("pdftoppm")).isEmpty())
            Uitvoer(Programma(QStringLiteral("pdftoppm")),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"), pdf,
                     QDir::current().filePath(QStringLiteral("verloop-afdruk"))});

        QVERIFY(cups->Opdracht(QStringLiteral("cupsreject")));
        test::Box box;
        {
            test::Beantwoorder nee([&box](QWidget* w) { box = KlikOpBox(w, QMessageBox::No); });
            venster.cmdAfdrukken->click();
        }
        QVERIFY(cups->Opdracht(QStringLiteral("cupsaccept")));
        QCOMPARE(box.titel, QString("Verloop van het spel"));
        QCOMPARE(box.tekst, QString("De printer Wippeltest neemt op dit moment geen afdrukopdrachten aan.\n\n"
                                    "Wil je het verloop van het spel als PDF-bestand bewaren?"));
        QCOMPARE(box.icoon, QMessageBox::Warning);
        QCOMPARE(box.knoppen, (QStringList{"&Ja", "&Nee"}));
    }
};

QTEST_MAIN(TstAfdrukwachtrij)
#include "tst_afdrukwachtrij.moc"
