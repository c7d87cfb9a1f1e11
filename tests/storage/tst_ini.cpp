// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/bestand.h"
#include "storage/ini.h"
#include "storage/testbestanden.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace wippel;
using namespace wippel::test;

using Regels = std::vector<std::string>;
// Exercises IniBestand, partly in memory through LeesIniRegels and partly over real files in a
// temporary folder, and compares both the resulting table and the messages it gives. Meldingen
// collects those messages. NaOpslaan restates the rewriting rules separately, so that random lines
// can be checked against it, and Kringloop repeats encoding, decoding and parsing to show that the
// text settles. Slots ending in _data fill the rows for the slot of the same name; the metatype
// declared here lets those rows hold whole lists of lines.
Q_DECLARE_METATYPE(Regels)

namespace {

// The callback captures this, so a Meldingen must stay where it is and outlive the IniBestand that
// uses it. Declared before it in the tests, it is destroyed after it.
struct Meldingen {
    std::vector<std::string> teksten;
    IniBestand::Melding Callback()
    {
        // On a wrong title QCOMPARE leaves just this lambda: the text is not collected, and the
        // test function runs on, already marked as failed.
        return [this](const std::string& tekst, const std::string& titel) {
            QCOMPARE(titel, std::string("Fout"));
            teksten.push_back(tekst);
        };
    }
};

// The model of a line after a load and a save: trimmed; settings as
// key = value; lines without a key or "=" blank; headers closed.
std::string NaOpslaan(std::string regel)
{
    // The model knows no white space but the space, which is enough while the pool of random
    // pieces has no tab. IniBestand trims tabs too, as the line with MijnSleutel shows.
    const auto begin = regel.find_first_not_of(' ');
    if (begin == std::string::npos)
        return "";
    regel = regel.substr(begin, regel.find_last_not_of(' ') - begin + 1);
    // "[" becomes "[]" and "[a" becomes "[a]", while "[a]]" stays as it is. Spaces between the
    // brackets are kept.
    if (regel[0] == '[')
        return regel.size() > 1 && regel.back() == ']' ? regel : regel + "]";
    if (regel[0] == ';')
        return regel;
    // The first "=" splits, so "a=b=c" becomes "a = b=c". A line without a key turns blank instead
    // of disappearing, which keeps the later lines at their numbers.
    const auto is = regel.find('=');
    if (is == std::string::npos || is == 0)
        return "";
    std::string sleutel = regel.substr(0, is);
    sleutel.erase(sleutel.find_last_not_of(' ') + 1);
    // The whole line is trimmed already, so spaces can be left at the front of the value but not
    // at its end. A bare "a=" gives "a = "; the next load trims that last space and the next save
    // puts it back.
    const std::string waarde = regel.substr(is + 1);
    const auto w = waarde.find_first_not_of(' ');
    return sleutel + " = " + (w == std::string::npos ? "" : waarde.substr(w));
}

// A save to disk and a load again.
Regels Kringloop(const Regels& tekst)
{
    // No file is involved: the lines go to bytes and back in memory. The result is the normalised
    // text, so a first pass may differ from its input.
    IniBestand ini;
    ini.LeesIniRegels(DecodeerRegels(CodeerRegels(tekst)));
    return ini.Tekstregels();
}

} // namespace

class TstIni : public QObject {
    Q_OBJECT

private slots:
    // A file as players leave it: comments, odd spacing, a header without
    // "]", a key without a value, a line without "=", a section twice.
    void echtBestandHeenEnTerug()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("wippel.ini");
        QVERIFY(SchrijfBytes(pad, "; Instellingen van Wippel\r\n"
                                  "[Statistiek]\r\n"
                                  "Sessies=3\r\n"
                                  "\r\n"
                                  "[opties\r\n"
                                  "  GELUID   =   1  \r\n"
                                  "Naam1 =\r\n"
                                  "Geluid 1\r\n"
                                  "=5\r\n"
                                  "Achterkant = a=b.gif\r\n"
                                  "\tMijnSleutel\t= iets\r\n"
                                  "\r\n"
                                  "[Eigen]\r\n"
                                  ";commentaar\r\n"
                                  "[Opties]\r\n"
                                  "Spelsnelheid = 7\r\n"));
        Meldingen meldingen;
        IniBestand ini(Std(pad), meldingen.Callback());
        ini.LeesIniBestand();

        QCOMPARE(meldingen.teksten, (Regels{"Er zijn syntaxfouten in het bestand " + Std(pad)
                                             + ":\n\nregelnummer 8: Het teken '=' ontbreekt.\n"
                                               "regelnummer 9: De variabelenaam ontbreekt."}));
        QCOMPARE(ini.AantalIniRegels(), 16);
        QCOMPARE(ini.LeesIniWaarde("Opties", "Geluid", "x"), std::string("1"));
        // A key that is there with an empty value gives that empty value, not the default.
        QCOMPARE(ini.LeesIniWaarde("OPTIES", "naam1", "x"), std::string(""));
        QCOMPARE(ini.LeesIniWaarde("Opties", "Achterkant", "x"), std::string("a=b.gif"));
        QCOMPARE(ini.LeesIniWaarde("Opties", "Spelsnelheid", "x"), std::string("7"));
        QCOMPARE(ini.LeesIniWaarde("Opties", "MijnSleutel", "x"), std::string("iets"));
        // Geluid exists, but in another section, so the default comes back.
        QCOMPARE(ini.LeesIniWaarde("Statistiek", "Geluid", "geen"), std::string("geen"));

        QVERIFY(ini.SchrijfIniBestand());
        QCOMPARE(LeesBytes(pad), QByteArray("; Instellingen van Wippel\r\n"
                                            "[Statistiek]\r\n"
                                            "Sessies = 3\r\n"
                                            "\r\n"
                                            "[opties]\r\n"
                                            "GELUID = 1\r\n"
                                            "Naam1 = \r\n"
                                            "\r\n"
                                            "\r\n"
                                            "Achterkant = a=b.gif\r\n"
                                            "MijnSleutel = iets\r\n"
                                            "\r\n"
                                            "[Eigen]\r\n"
                                            ";commentaar\r\n"
                                            "[Opties]\r\n"
                                            "Spelsnelheid = 7\r\n"));
    }

    void koppen_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("fout");
        QTest::newRow("closed") << "[Opties]" << "Opties" << false;
        QTest::newRow("without ]") << "[Opties" << "Opties" << false;
        QTest::newRow("spaces inside kept") << "[ Opties ]" << " Opties " << false;
        // Both spellings of a header without a name count as a fault, yet the line stays in the
        // table with an empty name.
        QTest::newRow("only [") << "[" << "" << true;
        QTest::newRow("only []") << "[]" << "" << true;
        QTest::newRow("one ] removed") << "[a]]" << "a]" << false;
    }

    void koppen()
    {
        QFETCH(QString, regel);
        QFETCH(QString, naam);
        QFETCH(bool, fout);
        Meldingen meldingen;
        IniBestand ini("x.ini", meldingen.Callback());
        // The empty first line puts the header at index 1, which is number 2 in the message: the
        // table counts from 0, the messages from 1.
        ini.LeesIniRegels({"", Std(regel)});
        // A header is kept as an IniRegel with "[" in the place of the key and the section name in
        // the place of the value.
        QCOMPARE(ini.Regels().at(1), (IniRegel{"[", Std(naam)}));
        // A single fault gets this one-line wording; the list with a reason for each line appears
        // from two faults on, as in echtBestandHeenEnTerug.
        QCOMPARE(meldingen.teksten,
                 fout ? Regels{"Er is een syntaxfout in het bestand x.ini op regelnummer 2."} : Regels{});
    }

    void zoekIniRegel_data()
    {
        QTest::addColumn<QString>("sectie");
        QTest::addColumn<QString>("sleutel");
        // A positive result is the line of the key, counted from 1. A negative one means that the
        // section exists without the key, and gives the line of its header. Zero means that there
        // is no such section.
        QTest::addColumn<int>("regel");
        // 1 [A]  2 x=1  3 ;c  4 [B]  5 y=2  6 (blank)  7 [a]  8 z=3
        QTest::newRow("key") << "A" << "x" << 2;
        QTest::newRow("any case") << "b" << "Y" << 5;
        QTest::newRow("key of the second [A]") << "A" << "z" << 8;
        QTest::newRow("missing key: the later header") << "A" << "q" << -7;
        QTest::newRow("key of another section") << "B" << "x" << -4;
        QTest::newRow("no such section") << "C" << "x" << 0;
        QTest::newRow("a comment is no key") << "A" << ";" << -7;
    }

    void zoekIniRegel()
    {
        QFETCH(QString, sectie);
        QFETCH(QString, sleutel);
        QFETCH(int, regel);
        IniBestand ini;
        ini.LeesIniRegels({"[A]", "x=1", ";c", "[B]", "y=2", "", "[a]", "z=3"});
        QCOMPARE(ini.ZoekIniRegel(Std(sectie), Std(sleutel)), regel);
    }

    void invoegen_data()
    {
        // Each row writes K = w into the section. The other settings also appear with spaces
        // around "=" in the expected lines, because loading normalises them.
        QTest::addColumn<Regels>("voor");
        QTest::addColumn<QString>("sectie");
        QTest::addColumn<Regels>("na");
        QTest::newRow("before the blank lines that end a section")
            << Regels{"[Opties]", "Geluid=1", "", "", "[Eigen]", "a=b"} << "Opties"
            << Regels{"[Opties]", "Geluid = 1", "K = w", "", "", "[Eigen]", "a = b"};
        // A comment counts as content of the section, so the new key goes below it; the blank line
        // after it stays last.
        QTest::newRow("after a comment at the end")
            << Regels{"[Opties]", "Geluid=1", ";over", ""} << "Opties"
            << Regels{"[Opties]", "Geluid = 1", ";over", "K = w", ""};
        QTest::newRow("empty section: right after the header")
            << Regels{"[Opties]", "", "[Eigen]"} << "Opties" << Regels{"[Opties]", "K = w", "", "[Eigen]"};
        QTest::newRow("blank line inside a section")
            << Regels{"[Opties]", "a=1", "", "b=2", ""} << "opties"
            << Regels{"[Opties]", "a = 1", "", "b = 2", "K = w", ""};
        // This agrees with zoekIniRegel, where a missing key yields the later header.
        QTest::newRow("section twice: the later one")
            << Regels{"[Opties]", "a=1", "[Opties]", "b=2"} << "Opties"
            << Regels{"[Opties]", "a = 1", "[Opties]", "b = 2", "K = w"};
        QTest::newRow("new section after one blank line")
            << Regels{"[Eigen]", "a=1"} << "Opties" << Regels{"[Eigen]", "a = 1", "", "[Opties]", "K = w"};
        // With nothing above it, the new section gets no blank line in front.
        QTest::newRow("first write into an empty table") << Regels{} << "Opties" << Regels{"[Opties]", "K = w"};
        QTest::newRow("existing key replaced, spelling kept")
            << Regels{"[opties]", "k = oud"} << "Opties" << Regels{"[opties]", "k = w"};
    }

    void invoegen()
    {
        QFETCH(Regels, voor);
        QFETCH(QString, sectie);
        QFETCH(Regels, na);
        IniBestand ini;
        ini.LeesIniRegels(voor);
        ini.SchrijfIniWaarde(Std(sectie), "K", "w");
        QCOMPARE(ini.Tekstregels(), na);
        // Written as "K" and read as "k": the lookup has to find it in either case, also in the
        // row where the old spelling was kept.
        QCOMPARE(ini.LeesIniWaarde(Std(sectie), "k", ""), std::string("w"));
    }

    // Random lines, loaded and saved unchanged, come back line for line but
    // for what a save rewrites; a second load and save changes nothing.
    void willekeurigeRegelsHeenEnTerug()
    {
        QTemporaryDir map;
        const std::string pad = Std(map.filePath("wippel.ini"));
        const std::vector<std::string_view> pool = {" ", " ", "[", "]", ";", "=", "a", "B", "7", "é", "€", "中", "~"};
        // The fixed seed makes a failing round repeatable with the same standard library.
        std::mt19937 rnd(20050309);
        for (int n = 0; n < 300; ++n) {
            Regels regels(std::uniform_int_distribution<int>(0, 25)(rnd));
            for (auto& regel : regels)
                regel = WillekeurigeRegel(rnd, pool, 10);
            Regels verwacht;
            for (const auto& regel : regels)
                verwacht.push_back(NaOpslaan(regel));

            IniBestand ini(pad);
            ini.LeesIniRegels(regels);
            // A header without a name stays, so its fault is remembered.
            const std::string gemeld = ini.LeesIniWaarde("Opties", "GemeldeFouten", "");
            // No piece of the pool can spell "Opties", so the remembered fault always needs a new
            // section at the end. Its value is taken from the table itself, so this checks where
            // it lands and not what it holds.
            if (std::find(verwacht.begin(), verwacht.end(), "[]") != verwacht.end())
                verwacht.insert(verwacht.end(), {"", "[Opties]", "GemeldeFouten = " + gemeld});
            else
                QCOMPARE(gemeld, std::string());
            QCOMPARE(ini.Tekstregels(), verwacht);
            // One round in ten, 30 of the 300, also goes through a real file; the others stop at
            // the table in memory.
            if (n % 10 != 0)
                continue;
            QVERIFY(ini.SchrijfIniBestand());
            IniBestand terug(pad);
            terug.LeesIniBestand();
            QCOMPARE(terug.Regels(), ini.Regels());
        }
    }

    // Any bytes at all: no crash, and once saved a file reads back as it
    // was written.
    void willekeurigeBytes()
    {
        std::mt19937 rnd(42);
        for (int n = 0; n < 3000; ++n) {
            const std::string bytes = WillekeurigeBytes(rnd, "[]=; \t\r\nOptiesGeluid1", 200);
            // Random bytes give plenty of faults; this callback drops the messages, as they are
            // not what is tested here.
            IniBestand ini("x.ini", [](const std::string&, const std::string&) {});
            ini.LeesIniRegels(DecodeerRegels(bytes));
            ini.SchrijfIniWaarde("Opties", "Geluid", "1");
            // Section, key and value are hostile on purpose: up to three random bytes, a bare "="
            // and the whole input, line breaks included. Three bytes cannot name "Opties", so
            // Geluid must still read 1 afterwards.
            ini.SchrijfIniWaarde(std::string(bytes, 0, 3), "=", bytes);
            QCOMPARE(ini.LeesIniWaarde("opties", "GELUID", ""), std::string("1"));

            // The first pass may still rewrite the text; from then on it must not change any more.
            const Regels eens = Kringloop(ini.Tekstregels());
            QCOMPARE(Kringloop(eens), eens);
        }
    }

    // However many lines are wrong: one box, the first five with their
    // numbers and how many more.
    void veleFoutenEenMelding()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("wippel.ini");
        QByteArray bytes = "[Opties]\r\nGeluid = 0\r\n";
        // The twelve faulty lines are numbers 3 to 14, with the one lacking a name at i = 2, so
        // number 5. Five are listed, which leaves 12 - 5 = 7 for the last line of the message.
        for (int i = 0; i < 12; ++i)
            bytes += i == 2 ? "=7\r\n" : "rommel\r\n";
        QVERIFY(SchrijfBytes(pad, bytes));
        Meldingen meldingen;
        IniBestand ini(Std(pad), meldingen.Callback());
        ini.LeesIniBestand();
        QCOMPARE(meldingen.teksten, Regels{"Er zijn syntaxfouten in het bestand " + Std(pad)
                                           + ":\n\n"
                                             "regelnummer 3: Het teken '=' ontbreekt.\n"
                                             "regelnummer 4: Het teken '=' ontbreekt.\n"
                                             "regelnummer 5: De variabelenaam ontbreekt.\n"
                                             "regelnummer 6: Het teken '=' ontbreekt.\n"
                                             "regelnummer 7: Het teken '=' ontbreekt.\n"
                                             "en 7 andere regels."});
        QCOMPARE(ini.LeesIniWaarde("Opties", "Geluid", ""), std::string("0"));

        // Saved, the lines are blank and nothing is reported any more.
        QVERIFY(ini.SchrijfIniBestand());
        // The same Meldingen is used again, so a size that stays at 1 shows that the second load
        // was silent.
        IniBestand terug(Std(pad), meldingen.Callback());
        terug.LeesIniBestand();
        QCOMPARE(meldingen.teksten.size(), size_t(1));
        QCOMPARE(terug.LeesIniWaarde("Opties", "GemeldeFouten", "geen"), std::string("geen"));
    }

    // A header without a name is saved as it is: reported at the first
    // start only, again when a new one appears after it was mended.
    void koplozeSectieEenKeerGemeld()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("wippel.ini");
        QVERIFY(SchrijfBytes(pad, "[Opties]\r\nGeluid = 0\r\n[\r\nEigen = 1\r\n"));
        // One call stands for one run of the program: load, set, save. Meldingen is new in each
        // call, so the result holds the messages of that run alone.
        const auto start = [&] {
            Meldingen meldingen;
            IniBestand ini(Std(pad), meldingen.Callback());
            ini.LeesIniBestand();
            ini.SchrijfIniWaarde("Opties", "Geluid", "0");
            ini.SchrijfIniBestand();
            return meldingen.teksten;
        };
        const Regels eerste{"Er is een syntaxfout in het bestand " + Std(pad) + " op regelnummer 3."};
        QCOMPARE(start(), eerste);
        // The save closes the bracket but leaves the header nameless, so the fault is still in the
        // file at the next start.
        QVERIFY(LeesBytes(pad).contains("\r\n[]\r\nEigen = 1\r\n"));
        QCOMPARE(start(), Regels{});
        QCOMPARE(start(), Regels{});

        // "[]" is the same fault as "[": still nothing; a second one neither.
        QByteArray bytes = LeesBytes(pad);
        bytes += "[]\r\n";
        QVERIFY(SchrijfBytes(pad, bytes));
        QCOMPARE(start(), Regels{});

        // Mended: the remembered fault goes too, and a new one is reported.
        bytes = LeesBytes(pad).replace("\r\n[]\r\n", "\r\n[Eigen]\r\n");
        // replace() changes every match, so both nameless headers get a name here and no fault is
        // left.
        QVERIFY(SchrijfBytes(pad, bytes));
        QCOMPARE(start(), Regels{});
        // Were the entry to stay, the header added below would pass as reported before.
        QVERIFY(!LeesBytes(pad).contains("GemeldeFouten"));
        bytes = LeesBytes(pad) + "[]\r\n";
        QVERIFY(SchrijfBytes(pad, bytes));
        QCOMPARE(start().size(), size_t(1));
    }

    // Larger than 4 MB: one message, nothing read, and never written over.
    void teGrootBestand()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("wippel.ini");
        QByteArray bytes;
        // Each line is 8 bytes, so the loop stops at 4194312 bytes, the first size above the limit
        // of 4194304.
        while (bytes.size() <= 4 * 1024 * 1024)
            bytes += "rommel\r\n";
        QVERIFY(SchrijfBytes(pad, bytes));
        Meldingen meldingen;
        IniBestand ini(Std(pad), meldingen.Callback());
        ini.LeesIniBestand();
        QCOMPARE(meldingen.teksten, Regels{"Het bestand " + Std(pad)
                                           + " is groter dan 4 MB en wordt daarom niet gelezen. Instellingen en "
                                             "statistiek worden niet opgeslagen."});
        QCOMPARE(ini.AantalIniRegels(), 0);
        // The table in memory still takes the value; it is the save that refuses and returns
        // false.
        ini.SchrijfIniWaarde("Opties", "Geluid", "1");
        QVERIFY(!ini.SchrijfIniBestand());
        QCOMPARE(LeesBytes(pad), bytes);
    }

    void bestandOntbreektOfIsOnleesbaar()
    {
        QTemporaryDir map;
        Meldingen meldingen;
        IniBestand ini(Std(map.filePath("wippel.ini")), meldingen.Callback());
        ini.LeesIniBestand();
        QCOMPARE(ini.AantalIniRegels(), 0);
        QCOMPARE(ini.LeesIniWaarde("Opties", "Geluid", "standaard"), std::string("standaard"));
        // A missing file is no fault: the table is empty, the defaults apply and nothing is
        // reported.
        QVERIFY(meldingen.teksten.empty());

        // A folder with the name of the file cannot be read as a file, whatever rights the test
        // runs with.
        QVERIFY(QDir(map.path()).mkdir("map.ini"));
        IniBestand onleesbaar(Std(map.filePath("map.ini")), meldingen.Callback());
        onleesbaar.LeesIniBestand();
        QCOMPARE(meldingen.teksten,
                 Regels{"Het bestand " + Std(map.filePath("map.ini"))
                        + " kon niet worden gelezen. Instellingen en statistiek worden niet opgeslagen."});
        onleesbaar.SchrijfIniWaarde("Opties", "Geluid", "1");
        QVERIFY(!onleesbaar.SchrijfIniBestand());
        QVERIFY(QFileInfo(map.filePath("map.ini")).isDir());
    }
};

QTEST_APPLESS_MAIN(TstIni)
#include "tst_ini.moc"
