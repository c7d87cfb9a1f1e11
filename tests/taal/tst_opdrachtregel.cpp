// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's command line: --help and --version print and stop in
// the language in force (--taal, else the key Taal of the settings, else
// the desktop's), and what it does not know ends the run with status 2
// and a message that says what was wrong.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one run left behind. The status stays -1 when the settings could not be written, the run
// timed out or the program crashed; the table expects 0 or 2, so such a run can never pass.
struct Uitkomst {
    int status = -1;
    QString uit;
    QString fout;
};

} // namespace

class TstOpdrachtregel : public QObject {
    Q_OBJECT

    QTemporaryDir map;
    // Path of the copy inside `map`, filled in by initTestCase before the first Start.
    QString programma;

    // Runs the copy beside `map`, whose settings file holds `taal` (none
    // when empty), on a desktop in `bureaublad`.
    Uitkomst Start(const QStringList& argumenten, const QString& taal, const QString& bureaublad)
    {
        // The rows share one directory, so the settings of the row before would otherwise decide
        // the language of a row that wants none.
        QFile::remove(map.filePath(QStringLiteral("wippel.ini")));
        if (!taal.isEmpty()) {
            // `ini` lives in this block alone: leaving it closes the file, so the text is on disk
            // before the program starts.
            QFile ini(map.filePath(QStringLiteral("wippel.ini")));
            if (!ini.open(QIODevice::WriteOnly))
                return {};
            ini.write("[Opties]\r\nTaal = " + taal.toUtf8() + "\r\n");
        }
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        // These variables take precedence over LANG. Left over from the environment the test runs
        // in, they would overrule `bureaublad`.
        for (const char* naam : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            omgeving.remove(QString::fromLatin1(naam));
        omgeving.insert(QStringLiteral("LANG"), bureaublad);
        // Keeps the home directory of whoever runs the test out of the outcome.
        omgeving.insert(QStringLiteral("HOME"), map.path());
        // Lets the program run on a machine without a display.
        omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess proces;
        proces.setProcessEnvironment(omgeving);
        proces.start(programma, argumenten);
        // An option that is not understood must not start the game: a
        // window that stays would run into this.
        if (!proces.waitForFinished(60000)) {
            // Waiting again after the kill lets the process really end before `proces` is
            // destroyed. The default Uitkomst then reports the failure through its -1.
            proces.kill();
            proces.waitForFinished();
            return {};
        }
        // An exit code means something only after a normal exit, so a crash is turned into -1.
        return {proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
                QString::fromLocal8Bit(proces.readAllStandardOutput()),
                QString::fromLocal8Bit(proces.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        // A copy of its own keeps its settings beside it.
        programma = map.filePath(QStringLiteral("wippel"));
        QVERIFY(QFile::copy(QStringLiteral(WIPPEL_PROGRAMMA), programma));
    }

    // Each row is one launch of the program. `uit` and `fout` list lines that must be present, not
    // the full output, so usage headers and other options may change freely. An empty `uit` does
    // demand that standard output stays empty; an empty `fout` demands nothing.
    void opdrachtregel_data()
    {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<QString>("instelling"); // the key Taal; empty: none
        QTest::addColumn<QString>("bureaublad"); // LANG
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("uit");    // lines standard output holds
        QTest::addColumn<QStringList>("fout");   // lines standard error holds

        // A locale that names no language, so rows with it and no setting or --taal expect Dutch.
        const QString c = QStringLiteral("C.UTF-8");
        // The spaces count, as whole lines are compared. The descriptions line up two spaces after
        // the longest option shown here: "--taal <taal>" has 13 characters, so "-h, --help" with
        // its 10 gets 5 spaces. In English "--taal <language>" has 17, which makes that 9.
        const QStringList hulpNl{"  -h, --help     Toont deze hulp en stopt.",
                                 "  --taal <taal>  Speelt deze keer in de taal <taal>: nl of en."};
        const QStringList hulpEn{"  -h, --help         Shows this help and stops.",
                                 "  --taal <language>  Plays this time in the language <language>: nl or en."};
        const QStringList versie{QStringLiteral("Wippel " WIPPEL_VERSIE)};
        QTest::newRow("help") << QStringList{"--help"} << "" << c << 0 << hulpNl << QStringList{};
        QTest::newRow("-h") << QStringList{"-h"} << "" << c << 0 << hulpNl << QStringList{};
        QTest::newRow("help in English") << QStringList{"--taal", "en", "--help"} << "" << c << 0 << hulpEn
                                         << QStringList{};
        // The language holds for the whole command line, also when it comes after --help.
        QTest::newRow("--taal=en after help") << QStringList{"--help", "--taal=en"} << "" << c << 0 << hulpEn
                                              << QStringList{};
        QTest::newRow("version") << QStringList{"--version"} << "" << c << 0 << versie << QStringList{};
        QTest::newRow("version in English") << QStringList{"--taal", "en", "-v"} << "" << c << 0 << versie
                                            << QStringList{};

        // Without --taal: the settings, then the desktop, then Dutch.
        QTest::newRow("settings en") << QStringList{"--help"} << "en" << c << 0 << hulpEn << QStringList{};
        QTest::newRow("settings nl on an English desktop") << QStringList{"--help"} << "nl" << "en_GB.UTF-8" << 0
                                                           << hulpNl << QStringList{};
        QTest::newRow("English desktop") << QStringList{"--help"} << "" << "en_US.UTF-8" << 0 << hulpEn
                                         << QStringList{};
        QTest::newRow("German desktop") << QStringList{"--help"} << "" << "de_DE.UTF-8" << 0 << hulpNl
                                        << QStringList{};
        // A language the program does not have counts as no setting: "fr" is passed over and en_GB
        // decides.
        QTest::newRow("unknown setting follows the desktop") << QStringList{"--help"} << "fr" << "en_GB.UTF-8" << 0
                                                             << hulpEn << QStringList{};
        QTest::newRow("--taal over the settings") << QStringList{"--taal", "nl", "--help"} << "en" << "en_GB.UTF-8"
                                                  << 0 << hulpNl << QStringList{};

        const QString nogmaals = QStringLiteral("Typ 'wippel --help' voor de mogelijkheden.");
        QTest::newRow("unknown option") << QStringList{"--bla"} << "" << c << 2 << QStringList{}
                                        << QStringList{"Onbekende optie: 'bla'.", nogmaals};
        // The complaint too must follow --taal, although the command line as a whole is refused.
        QTest::newRow("unknown option in English") << QStringList{"--taal", "en", "--bla"} << "" << c << 2
                                                   << QStringList{}
                                                   << QStringList{"Unknown option 'bla'.",
                                                                  "Type 'wippel --help' to see what it can do."};
        QTest::newRow("unknown language") << QStringList{"--taal", "de"} << "" << c << 2 << QStringList{}
                                          << QStringList{"Onbekende taal 'de': kies nl of en.", nogmaals};
        // Just the closing hint is pinned down here, not the line that names the missing value.
        QTest::newRow("language missing") << QStringList{"--taal"} << "" << c << 2 << QStringList{}
                                          << QStringList{nogmaals};
        QTest::newRow("an argument") << QStringList{"spel.ini"} << "" << c << 2 << QStringList{}
                                     << QStringList{"Onbekend argument 'spel.ini'.", nogmaals};
        // An error wins over --help: status 2, and with `uit` empty no help may appear on standard
        // output.
        QTest::newRow("help with an unknown option") << QStringList{"--help", "--bla"} << "" << c << 2
                                                     << QStringList{} << QStringList{"Onbekende optie: 'bla'."};
    }

    void opdrachtregel()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(QString, instelling);
        QFETCH(QString, bureaublad);
        QFETCH(int, status);
        QFETCH(QStringList, uit);
        QFETCH(QStringList, fout);
        const Uitkomst u = Start(argumenten, instelling, bureaublad);
        QCOMPARE(u.status, status);
        // Splitting first makes `contains` compare whole lines, so a text that is merely part of a
        // longer line does not count.
        const QStringList uitRegels = u.uit.split(QLatin1Char('\n'));
        const QStringList foutRegels = u.fout.split(QLatin1Char('\n'));
        // On failure the message shows all the program wrote, not just the line that was missed.
        for (const QString& regel : uit)
            QVERIFY2(uitRegels.contains(regel), qPrintable(u.uit));
        for (const QString& regel : fout)
            QVERIFY2(foutRegels.contains(regel), qPrintable(u.fout));
        // Only an answer to --help or --version goes to standard output.
        QCOMPARE(u.uit.isEmpty(), uit.isEmpty());
    }
};

// The test itself opens no windows, so it needs no QApplication; the program under test runs in
// its own process.
QTEST_GUILESS_MAIN(TstOpdrachtregel)
#include "tst_opdrachtregel.moc"
