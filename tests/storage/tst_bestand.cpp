// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/bestand.h"
#include "storage/testbestanden.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace wippel;
using namespace wippel::test;

using Regels = std::vector<std::string>;
// The data tables carry Regels through addColumn and QFETCH, which need the type known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(Regels)

// HOME points elsewhere while it lives.
class ThuisIn {
public:
    // HOME belongs to the whole process, so the old value is saved in the initializer before the
    // body overwrites it.
    explicit ThuisIn(const QString& map) : oud_(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(map)); }
    // Runs also when a failing QVERIFY returns early from a test, so later tests get the old HOME
    // back.
    ~ThuisIn() { qputenv("HOME", oud_); }

private:
    QByteArray oud_;
};

// A slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once for each row. The tests that write files each make their own temporary folder, so none
// depends on what another left behind.
class TstBestand : public QObject {
    Q_OBJECT

    // Files the test did not make itself: a failed write must leave none.
    static QStringList Inhoud(const QString& map)
    {
        // Hidden entries count, because the temporary files of a save start with a dot and a
        // leftover would otherwise go unseen. Sorting by name lets the result be compared with a
        // fixed list.
        return QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void regelsLezen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Regels>("regels");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << Regels{"a", "b"};
        QTest::newRow("LF, last line without end") << QByteArray("a\nb") << Regels{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << Regels{"a", "b"};
        // The first CR LF ends "a", the second CR LF and the lone LF each end an empty line: two
        // blanks between "a" and "b".
        QTest::newRow("blank lines kept") << QByteArray("a\r\n\r\n\nb\r\n") << Regels{"a", "", "", "b"};
        QTest::newRow("CR CR LF is two ends") << QByteArray("a\r\r\nb") << Regels{"a", "", "b"};
        QTest::newRow("empty file") << QByteArray() << Regels{};
        // A line end closes a line and does not open a new one, so this gives one empty line,
        // where the empty file above gives none.
        QTest::newRow("one empty line") << QByteArray("\r\n") << Regels{""};
        // E9 before a CR and a lone 80 are not valid UTF-8, so both lines fall back to
        // Windows-1252, where they are é and €.
        QTest::newRow("Windows-1252") << QByteArray("Andr\xE9\r\n\x80 5\r\n") << Regels{"André", "€ 5"};
        QTest::newRow("UTF-8") << QByteArray("Andr\xC3\xA9\r\n\xE4\xB8\xAD\r\n") << Regels{"André", "中"};
        QTest::newRow("one bad byte spoils only its own line")
            << QByteArray("J\xC3\xBCrgen\r\n\xE9\r\nZo\xC3\xAB\r\n") << Regels{"Jürgen", "é", "Zoë"};
        // FF never occurs in UTF-8, so the whole first line is read byte by byte: C3 becomes Ã, BC
        // becomes ¼ and FF becomes ÿ. The second line is judged on its own and stays UTF-8.
        QTest::newRow("a stray byte in a UTF-8 line: that line Windows-1252")
            << QByteArray("J\xC3\xBCrgen\xFF\r\nZo\xC3\xAB") << Regels{"JÃ¼rgenÿ", "Zoë"};
        // Windows-1252 has no character for 81; it becomes U+0081, which is C2 81 in UTF-8, so the
        // byte is not lost.
        QTest::newRow("undefined Windows-1252 byte kept") << QByteArray("\x81\xE9") << Regels{"\xC2\x81\xC3\xA9"};
        QTest::newRow("UTF-8 byte order mark dropped") << QByteArray("\xEF\xBB\xBF[Opties]\r\n") << Regels{"[Opties]"};
        // The trailing E9 makes the line invalid as UTF-8, so the first three bytes are no byte
        // order mark here but three ordinary characters.
        QTest::newRow("the same bytes in Windows-1252 are text")
            << QByteArray("\xEF\xBB\xBF\xE9") << Regels{"ï»¿é"};
        QTest::newRow("byte order mark only at the start")
            << QByteArray("a\r\n\xEF\xBB\xBF") << Regels{"a", "\xEF\xBB\xBF"};
        QTest::newRow("overlong UTF-8 is no UTF-8") << QByteArray("\xC0\xAF") << Regels{"À¯"};
        // ED A0 80 would be U+D800, half of a surrogate pair, which UTF-8 forbids. Byte by byte it
        // reads as í, a no-break space and €.
        QTest::newRow("surrogate is no UTF-8") << QByteArray("\xED\xA0\x80") << Regels{"í\xC2\xA0€"};
    }

    void regelsLezen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Regels, regels);
        QCOMPARE(DecodeerRegels(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))), regels);
    }

    void regelsCoderen_data()
    {
        QTest::addColumn<Regels>("regels");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << Regels{"[Opties]", "Geluid = 1"} << QByteArray("[Opties]\r\nGeluid = 1\r\n");
        QTest::newRow("fits Windows-1252") << Regels{"André", "€"} << QByteArray("Andr\xE9\r\n\x80\r\n");
        // One encoding holds for all lines: 中 has no place in Windows-1252, so é is written as C3
        // A9 too instead of E9.
        QTest::newRow("one character beyond: all UTF-8")
            << Regels{"André", "中"} << QByteArray("Andr\xC3\xA9\r\n\xE4\xB8\xAD\r\n");
        // In Windows-1252 this text would be the bytes C3 A9, which the reader takes for a UTF-8
        // é. Written as UTF-8 it comes back unchanged.
        QTest::newRow("Windows-1252 that reads as UTF-8 stays UTF-8")
            << Regels{"Ã©"} << QByteArray("\xC3\x83\xC2\xA9\r\n");
        QTest::newRow("one such line among others: all UTF-8")
            << Regels{"é", "Ã©"} << QByteArray("\xC3\xA9\r\n\xC3\x83\xC2\xA9\r\n");
        // A CR or LF inside an entry becomes a space; kept as it is, this one entry would be read
        // back as three lines.
        QTest::newRow("line breaks inside a line") << Regels{"a\nb\rc"} << QByteArray("a b c\r\n");
        // The reader drops one mark at the start of a file, so a second one is put in front and
        // the text keeps its own.
        QTest::newRow("text starting with a byte order mark")
            << Regels{"\xEF\xBB\xBFx"} << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n");
        QTest::newRow("no lines") << Regels{} << QByteArray();
    }

    void regelsCoderen()
    {
        QFETCH(Regels, regels);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(CodeerRegels(regels)), bytes);
    }

    // Whatever a player types comes back from disk as it was.
    void willekeurigeTekstKomtTerug()
    {
        QTemporaryDir map;
        QVERIFY(map.isValid());
        const std::string pad = Std(map.filePath("tekst.txt"));
        // The pool aims at the hard cases: Ã followed by © looks like UTF-8 when stored as
        // Windows-1252, 中 forces UTF-8, and a byte order mark can land at the start. CR and LF are
        // left out, since they come back as spaces.
        const std::vector<std::string_view> pool = {"a", "Z", " ", "=", "[", "é", "€", "ü", "Ã", "©", "中", "\xC2\x81",
                                                    "\xEF\xBB\xBF", "\xF0\x9F\x83\x8F", "\t", "*"};
        // A fixed seed, so that a failing round can be repeated.
        std::mt19937 rnd(1234);
        for (int n = 0; n < 60; ++n) {
            // Zero lines is a case too: the empty file must read as Gelezen with no lines. Each
            // round also replaces the file of the round before, which may have been longer.
            Regels regels(std::uniform_int_distribution<int>(0, 6)(rnd));
            for (auto& regel : regels)
                regel = WillekeurigeRegel(rnd, pool, 12);
            QVERIFY(SchrijfTekstBestand(pad, regels));
            const GelezenTekst gelezen = LeesTekstBestand(pad);
            QCOMPARE(gelezen.uitkomst, LeesUitkomst::Gelezen);
            QCOMPARE(gelezen.regels, regels);
        }
    }

    void lezenZonderBestand()
    {
        QTemporaryDir map;
        QVERIFY(SchrijfBytes(map.filePath("gewoon"), "x"));
        QVERIFY(QDir(map.path()).mkdir("map"));
        QCOMPARE(LeesTekstBestand(Std(map.filePath("nergens.ini"))).uitkomst, LeesUitkomst::Ontbreekt);
        // A path that runs through a regular file counts as missing, just like a name that does
        // not exist. The folder below does exist but cannot be read as text, hence Mislukt.
        QCOMPARE(LeesTekstBestand(Std(map.filePath("gewoon/wippel.ini"))).uitkomst, LeesUitkomst::Ontbreekt);
        QCOMPARE(LeesTekstBestand(Std(map.filePath("map"))).uitkomst, LeesUitkomst::Mislukt);
    }

    // A player's own link inside his home is followed; the file behind it
    // keeps its permissions.
    void schrijvenVervangtEnBehoudtRechten()
    {
        QTemporaryDir map;
        // Makes the temporary folder the home, so that the link and its target both lie inside it.
        const ThuisIn thuis(map.path());
        const QString echt = map.filePath("echt.ini");
        const QString link = map.filePath("wippel.ini");
        QVERIFY(SchrijfBytes(echt, "oud\r\n"));
        QVERIFY(QFile::setPermissions(echt, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(QFile::link(echt, link));

        QVERIFY(SchrijfTekstBestand(Std(link), {"nieuw"}));
        QCOMPARE(LeesBytes(echt), QByteArray("nieuw\r\n"));
        QVERIFY(QFileInfo(link).isSymLink());
        struct stat info {};
        QCOMPARE(::stat(echt.toLocal8Bit().constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);
        // Only the file and its link remain; a temporary file left by the save would show up here.
        QCOMPARE(Inhoud(map.path()), (QStringList{"echt.ini", "wippel.ini"}));
    }

    // Any other link is never written through: the link itself becomes the
    // new file and what it pointed at stays as it was.
    void linkNaarBuitenWordtVervangen_data()
    {
        // The target is relative to the test's folder, in which "thuis" serves as the home and
        // "buiten" lies beside it.
        QTest::addColumn<QString>("doel");
        QTest::addColumn<bool>("vanIemandAnders");
        QTest::newRow("a copy of /etc/passwd outside the home") << "buiten/passwd" << false;
        // The first link stays within the home, but the second leads out of it, so the final
        // target is what counts.
        QTest::newRow("outside the home through a second link") << "thuis/tussen" << false;
        QTest::newRow("a file of someone else in the home") << "thuis/vreemd" << true;
        QTest::newRow("a link to nothing") << "buiten/nergens" << false;
        QTest::newRow("a link to a folder") << "thuis/map" << false;
    }

    void linkNaarBuitenWordtVervangen()
    {
        QFETCH(QString, doel);
        QFETCH(bool, vanIemandAnders);
        if (vanIemandAnders && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkpath("thuis/map") && QDir(tmp.path()).mkpath("buiten"));
        const ThuisIn thuis(tmp.filePath("thuis"));
        const QByteArray passwd = LeesBytes("/etc/passwd");
        // An empty original would make the comparisons further down meaningless.
        QVERIFY(!passwd.isEmpty());
        QVERIFY(SchrijfBytes(tmp.filePath("buiten/passwd"), passwd));
        QVERIFY(SchrijfBytes(tmp.filePath("thuis/vreemd"), passwd));
        QVERIFY(QFile::link(tmp.filePath("buiten/passwd"), tmp.filePath("thuis/tussen")));
        // This row runs as root only, so an id other than 0 makes the file someone else's.
        if (vanIemandAnders)
            QCOMPARE(::chown(QFile::encodeName(tmp.filePath(doel)).constData(), 65534, 65534), 0);
        const QString link = tmp.filePath("thuis/wippel.ini");
        QVERIFY(QFile::link(tmp.filePath(doel), link));

        QVERIFY(SchrijfTekstBestand(Std(link), {"[Opties]", "Naam1 = Anna"}));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(LeesBytes(link), QByteArray("[Opties]\r\nNaam1 = Anna\r\n"));
        QCOMPARE(LeesBytes(tmp.filePath("buiten/passwd")), passwd);
        QCOMPARE(LeesBytes(tmp.filePath("thuis/vreemd")), passwd);
        // Writing through the link to nothing would have created this file.
        QVERIFY(!QFileInfo::exists(tmp.filePath("buiten/nergens")));
        QVERIFY(QFileInfo(tmp.filePath("thuis/map")).isDir());
        // The link has become a regular file, so stat describes the new file itself: it must
        // belong to the user who saves, not to the owner of the old target.
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(link).constData(), &info), 0);
        QCOMPARE(info.st_uid, ::geteuid());
    }

    // A write that fails leaves the old file as it was and no stray file.
    void misluktSchrijvenVerliestNiets()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("hiscore.dat");
        QVERIFY(SchrijfBytes(pad, "Henk\r\n03-02\r\n187*\r\n"));
        QVERIFY(SchrijfBytes(map.filePath("blok"), "een gewoon bestand"));
        QVERIFY(QDir(map.path()).mkdir("wippel.ini"));
        // Taken after all the preparations, so that any difference at the end comes from the
        // failed writes.
        const QStringList voor = Inhoud(map.path());
        // 2000 lines of 40 characters plus CR LF make 84000 bytes, far beyond the limit of 1000
        // set below.
        const Regels veel(2000, std::string(40, 'x'));

        // A folder that is a regular file: the temporary file cannot be made.
        QVERIFY(!SchrijfTekstBestand(Std(map.filePath("blok/hiscore.dat")), veel));
        // A folder in the file's place: the rename fails.
        QVERIFY(!SchrijfTekstBestand(Std(map.filePath("wippel.ini")), veel));
        QVERIFY(QFileInfo(map.filePath("wippel.ini")).isDir());

        // A full disk: the file size limit stops the write half-way, also
        // for root.
        struct rlimit oud {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &oud), 0);
        // Must come before the limit: by default SIGXFSZ ends the process, and when it is ignored
        // the write returns an error instead.
        const auto vorigeHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; the hard limit stays, so the old value can be put back
        // without special rights.
        struct rlimit klein = oud;
        klein.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
        // The result is kept and checked only after the limit and the handler are restored. A
        // failing QVERIFY returns at once and would leave the limit on for the rest of the run.
        const bool gelukt = SchrijfTekstBestand(Std(pad), veel);
        setrlimit(RLIMIT_FSIZE, &oud);
        std::signal(SIGXFSZ, vorigeHandler);
        QVERIFY(!gelukt);

        QCOMPARE(LeesBytes(pad), QByteArray("Henk\r\n03-02\r\n187*\r\n"));
        QCOMPARE(Inhoud(map.path()), voor);
    }

    // What a save killed halfway left behind goes at the next start: only
    // our own temporary files and folders, never through a link, only when
    // they are older than a minute, so never one being written now.
    void tijdelijkeBestandenOpgeruimd()
    {
        QTemporaryDir tmp;
        const QString map = tmp.path();
        const QStringList oud = {".wippel.ini.tmp-4242-0", ".hiscore.dat.tmp-1-17"};
        // Each name misses one condition: too young, no leading dot, a letter in the first number,
        // no second number, no file name before ".tmp", or no temporary name at all.
        const QStringList blijft = {".wippel.ini.tmp-4242-1", // new
                                    "wippel.ini",
                                    "wippel.ini.tmp-4242-0", // not hidden
                                    ".wippel.ini.tmp-42x-0",
                                    ".wippel.ini.tmp-4242-",
                                    ".tmp-1-2",
                                    ".wippel.ini.bak"};
        const QDateTime uurGeleden = QDateTime::currentDateTime().addSecs(-3600);
        for (const QString& naam : oud + blijft) {
            QVERIFY(SchrijfBytes(map + "/" + naam, "x"));
            QFile bestand(map + "/" + naam);
            QVERIFY(bestand.open(QIODevice::ReadWrite));
            // This name has the right form, so only its fresh modification time protects it.
            if (naam != ".wippel.ini.tmp-4242-1")
                QVERIFY(bestand.setFileTime(uurGeleden, QFileDevice::FileModificationTime));
        }
        QVERIFY(QDir(map).mkdir(".map.tmp-3-3"));
        // Its target is an hour old, so the link would look old to code that followed it; both
        // must stay.
        QVERIFY(QFile::link(map + "/wippel.ini", map + "/.link.tmp-5-5"));
        // A copy of the card backs killed halfway: the folder goes with its files.
        QVERIFY(QDir(map).mkpath(".Achterkant.tmp-7-0/binnen"));
        QVERIFY(SchrijfBytes(map + "/.Achterkant.tmp-7-0/kat.gif", "x"));
        QVERIFY(QFile::link(map + "/wippel.ini", map + "/.Achterkant.tmp-7-0/link"));
        // Done last, because adding entries to a folder renews its modification time. UTIME_OMIT
        // leaves the access time alone.
        QVERIFY(utimensat(AT_FDCWD, Std(map + "/.Achterkant.tmp-7-0").c_str(),
                          std::array<timespec, 2>{timespec{0, UTIME_OMIT}, timespec{time(nullptr) - 3600, 0}}.data(), 0)
                == 0);

        RuimTijdelijkeBestandenOp(Std(map));
        // The old files and the .Achterkant folder are absent here. That wippel.ini is still
        // listed also shows that the link inside that folder was removed and not followed.
        QStringList verwacht = blijft + QStringList{".map.tmp-3-3", ".link.tmp-5-5"};
        verwacht.sort();
        QCOMPARE(Inhoud(map), verwacht);
    }

    // A stray byte spoils its own line only, also on disk and after a save.
    void eenVreemdeByteInHetBestand()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("wippel.ini");
        QVERIFY(SchrijfBytes(pad, "Naam1 = J\xC3\xBCrgen\r\nNaam2 = Andr\xE9\r\nNaam3 = Zo\xC3\xAB\r\n"));
        const GelezenTekst gelezen = LeesTekstBestand(Std(pad));
        const Regels regels{"Naam1 = Jürgen", "Naam2 = André", "Naam3 = Zoë"};
        QCOMPARE(gelezen.regels, regels);
        // The save puts all lines in one encoding, so the mix of the original file is gone while
        // the text stays the same.
        QVERIFY(SchrijfTekstBestand(Std(pad), gelezen.regels));
        QCOMPARE(LeesTekstBestand(Std(pad)).regels, regels);
    }

    // Larger than 4 MB: not read at all.
    void teGrootBestand()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("wippel.ini");
        // Exactly 4 MB, or 4194304 bytes, is still read; one byte more gives TeGroot and no lines,
        // not a cut-off text.
        QVERIFY(SchrijfBytes(pad, QByteArray(4 * 1024 * 1024, 'a')));
        QCOMPARE(LeesTekstBestand(Std(pad)).uitkomst, LeesUitkomst::Gelezen);
        QVERIFY(SchrijfBytes(pad, QByteArray(4 * 1024 * 1024 + 1, 'a')));
        const GelezenTekst gelezen = LeesTekstBestand(Std(pad));
        QCOMPARE(gelezen.uitkomst, LeesUitkomst::TeGroot);
        QVERIFY(gelezen.regels.empty());
    }

    void verwijderen()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("hiscore.dat");
        QVERIFY(SchrijfBytes(pad, "x"));
        QVERIFY(BestandBestaat(Std(pad)));
        QVERIFY(VerwijderBestand(Std(pad)));
        QVERIFY(!BestandBestaat(Std(pad)));
        // Removing a file that is already gone counts as success, so callers need not check first.
        QVERIFY(VerwijderBestand(Std(pad)));
        QVERIFY(QDir(map.path()).mkdir("map"));
        // A folder is refused, even an empty one.
        QVERIFY(!VerwijderBestand(Std(map.filePath("map"))));
        QVERIFY(QFileInfo(map.filePath("map")).isDir());
    }
};

// No application object is created; these tests need no event loop. The .moc include is required
// because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TstBestand)
#include "tst_bestand.moc"
