// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/records.h"
#include "storage/testbestanden.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace wippel;
using namespace wippel::test;

using Regels = std::vector<std::string>;

namespace {

// Checks how settings, statistics and player names pass between their structs and the text of an
// ini file: defaults, accepted spellings, ranges and the way back. A typical path is LeesIniRegels
// or LeesIniBestand to get the lines, LeesOpties and LeesStatistiek to fill the structs, then the
// two Schrijf functions to put them back into the lines. On disk nothing changes until
// SchrijfIniBestand is called. This fixed day is handed to LeesStatistiek as today, so the dates
// that serve as defaults are the same on whatever day the tests run.
const Datum Vandaag{15, 6, 2024};

// Both records as the file would hold them: a comparison of every field.
Regels AlsTekst(const Opties& opties, const Statistiek& statistiek, const SpelersRij& spelers)
{
    // This object has no path and stays in memory. The statistics go in first because new sections
    // are laid out in the order of writing, and the expected text in the first test starts with
    // [Statistiek].
    IniBestand ini;
    SchrijfStatistiek(ini, statistiek);
    SchrijfOpties(ini, opties, spelers);
    return ini.Tekstregels();
}

} // namespace

// The tests share only the constant day and AlsTekst; each makes its own structs and, where it
// needs a file, its own temporary folder.
class TstRecords : public QObject {
    Q_OBJECT

private slots:
    // Without a file every key takes its default, and the first save lays
    // out the file with the statistics first, every key in its order.
    void eersteKeerZonderBestand()
    {
        IniBestand ini;
        ini.LeesIniRegels({});
        Opties opties;
        // Geluid and Sessies get values other than their defaults, to show that reading overwrites
        // what a struct already held: they come out as 1 and 0.
        opties.Geluid = false;
        Statistiek statistiek;
        statistiek.Sessies = 9;
        SpelersRij spelers{};
        LeesOpties(ini, opties, spelers);
        LeesStatistiek(ini, statistiek, Vandaag);

        // Players are counted from 1, in step with the keys Naam1 to Naam4.
        QCOMPARE(spelers[1].Naam, std::string("Speler"));
        QCOMPARE(spelers[4].Naam, std::string("Kees"));
        // The list has no Voorkant line, since that key is left out as long as nothing was chosen.
        // Both dates are the day passed in, and DagenGespeeld starts at 1 because the first day
        // counts.
        QCOMPARE(AlsTekst(opties, statistiek, spelers),
                 (Regels{"[Statistiek]",
                         "Gemiddelde = 0",
                         "PCGemiddelde = 0",
                         "Freq1 = 0",
                         "Freq2 = 0",
                         "Freq3 = 0",
                         "Freq4 = 0",
                         "Sessies = 0",
                         "SpellenBegonnen = 0",
                         "SpellenVoltooid = 0",
                         "TotaalVoorspeld = 0",
                         "TotaalVoorspeldMax = 0",
                         "GoedAant = 0",
                         "FoutAant = 0",
                         "FoutSaldo = 0",
                         "Rondgemaakt = 0",
                         "NietRondgemaakt = 0",
                         "Totaalduur = 0",
                         "LaatstGespeeld = 15-06-2024",
                         "DagenGespeeld = 1",
                         "InstallDate = 15-06-2024",
                         "",
                         "[Opties]",
                         "Animatiesnelheid = 4",
                         "Aflopend = 0",
                         "BreedUitspreiden = 0",
                         "Commentaar = 1",
                         "ComputersInHighScore = 1",
                         "Geluid = 1",
                         "Optellen = 1",
                         "Rondmaken = 1",
                         "Spelhulp = 1",
                         "Spelsnelheid = 4",
                         "IntroevenVerplicht = 0",
                         "GroteKaarten = 0",
                         "AutomatischeKaarten = 1",
                         "PuntenPerSlag = 1",
                         "StrafpuntenPerSlag = 3",
                         "FoutVoorspeldNulPunten = 1",
                         "NegatieveScores = 0",
                         "Achterkant = wippel.gif",
                         "Computersterkte = 0",
                         "HintOpSterkte = 0",
                         "Naam1 = Speler",
                         "Naam2 = Henk",
                         "Naam3 = Truus",
                         "Naam4 = Kees"}));
    }

    // The text a key holds, and what is written back after reading it: the
    // value read in its own text form, or the default when it did not convert.
    void tekstvormen_data()
    {
        QTest::addColumn<QString>("sectie");
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("gelezen");
        QTest::addColumn<QString>("geschreven");
        QTest::newRow("boolean 0") << "Opties" << "Geluid" << "0" << "0";
        // Every whole number other than 0 reads as true and is written back as 1, so -1 and 7 both
        // lose their own spelling.
        QTest::newRow("boolean -1 is True") << "Opties" << "Aflopend" << "-1" << "1";
        QTest::newRow("boolean 7 is True") << "Opties" << "Aflopend" << "7" << "1";
        // Geluid is 1 by default, so a 0 here proves that "00" was converted as a number and did
        // not fall back.
        QTest::newRow("boolean 00 is False") << "Opties" << "Geluid" << "00" << "0";
        // The counterpart of the row above: "nee" is not a number, so the default 1 is kept and
        // the word is not taken as false.
        QTest::newRow("boolean text: default") << "Opties" << "Geluid" << "nee" << "1";
        QTest::newRow("boolean empty: default") << "Opties" << "Aflopend" << "" << "0";
        QTest::newRow("16-bit") << "Opties" << "Spelsnelheid" << "6" << "6";
        QTest::newRow("16-bit negative") << "Statistiek" << "FoutSaldo" << "-12" << "-12";
        QTest::newRow("16-bit plus sign") << "Opties" << "PuntenPerSlag" << "+2" << "2";
        // 32768 is one more than a signed 16-bit number can hold. It must neither wrap round to
        // -32768 nor be cut down to the maximum.
        QTest::newRow("16-bit too large: default") << "Opties" << "Spelsnelheid" << "32768" << "4";
        QTest::newRow("16-bit real: default") << "Opties" << "Spelsnelheid" << "4.5" << "4";
        // The largest signed 32-bit number is kept; one more, in the next row, gives the default.
        QTest::newRow("32-bit largest") << "Statistiek" << "Sessies" << "2147483647" << "2147483647";
        QTest::newRow("32-bit too large: default") << "Statistiek" << "Sessies" << "2147483648" << "0";
        // The whole text has to convert: "12abc" does not count as 12.
        QTest::newRow("32-bit trailing text: default") << "Statistiek" << "Freq2" << "12abc" << "0";
        QTest::newRow("real with point") << "Statistiek" << "Gemiddelde" << "123.5" << "123.5";
        // A comma and a point are both read as the decimal mark, but a point is always written, so
        // 123,5 becomes 123.5 at the next save.
        QTest::newRow("real with comma") << "Statistiek" << "Gemiddelde" << "123,5" << "123.5";
        QTest::newRow("real negative") << "Statistiek" << "PCGemiddelde" << "-2,25" << "-2.25";
        QTest::newRow("real whole") << "Statistiek" << "Gemiddelde" << "87" << "87";
        // With both marks in it the text is refused, since no grouping of thousands is read.
        QTest::newRow("real grouped: default") << "Statistiek" << "Gemiddelde" << "1.234,5" << "0";
        QTest::newRow("real infinite: default") << "Statistiek" << "Gemiddelde" << "inf" << "0";
        // 1e99 lies far beyond the largest float, about 3.4e38, so it fails as a conversion.
        QTest::newRow("real too large: default") << "Statistiek" << "Gemiddelde" << "1e99" << "0";
        QTest::newRow("date") << "Statistiek" << "InstallDate" << "09-03-2005" << "09-03-2005";
        QTest::newRow("date short") << "Statistiek" << "InstallDate" << "9-3-2005" << "09-03-2005";
        // 2005 is not a leap year. The date does not roll over to 1 March but becomes the day
        // passed in as today; 29-02-2004 two lines down does exist and is kept.
        QTest::newRow("date no such day: default") << "Statistiek" << "InstallDate" << "29-02-2005" << "15-06-2024";
        QTest::newRow("date leap day") << "Statistiek" << "LaatstGespeeld" << "29-02-2004" << "29-02-2004";
        // The year needs its four digits: 05 is not taken as 2005 or as the year 5.
        QTest::newRow("date two-digit year: default")
            << "Statistiek" << "LaatstGespeeld" << "09-03-05" << "15-06-2024";
        QTest::newRow("date year first: default")
            << "Statistiek" << "LaatstGespeeld" << "2005-03-09" << "15-06-2024";
        QTest::newRow("string unchanged") << "Opties" << "Achterkant" << "mijn kaart.jpg" << "mijn kaart.jpg";
        QTest::newRow("name empty: the usual one") << "Opties" << "Naam1" << "" << "Speler";
        // Only the first equals sign parts key from value, so a name may contain one.
        QTest::newRow("name with equals sign") << "Opties" << "Naam3" << "a=b" << "a=b";
    }

    void tekstvormen()
    {
        QFETCH(QString, sectie);
        QFETCH(QString, sleutel);
        QFETCH(QString, gelezen);
        QFETCH(QString, geschreven);
        IniBestand ini;
        ini.LeesIniRegels({"[" + Std(sectie) + "]", Std(sleutel) + " = " + Std(gelezen)});
        Opties opties;
        Statistiek statistiek;
        SpelersRij spelers{};
        LeesOpties(ini, opties, spelers);
        LeesStatistiek(ini, statistiek, Vandaag);

        // Until the next save the line stays as it was.
        QCOMPARE(ini.Tekstregels().at(1), Std(sleutel) + " = " + Std(gelezen));
        SchrijfStatistiek(ini, statistiek);
        SchrijfOpties(ini, opties, spelers);
        // The "?" would come back if the key were missing, so a lost key cannot pass for a right
        // value.
        QCOMPARE(ini.LeesIniWaarde(Std(sectie), Std(sleutel), "?"), Std(geschreven));
    }

    // A value outside its key's range takes the default, just as text that
    // does not convert: a speed beyond the slider would freeze the window,
    // a negative count would divide by zero.
    void buitenBereik_data()
    {
        QTest::addColumn<QString>("sectie");
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("gelezen");
        QTest::addColumn<QString>("geschreven");
        // Both speeds run from 0 to 6 with 4 as default. The bounds themselves are kept, and a
        // value outside is not moved to the nearest bound: 7 gives 4, not 6.
        QTest::newRow("animation slowest") << "Opties" << "Animatiesnelheid" << "0" << "0";
        QTest::newRow("animation fastest") << "Opties" << "Animatiesnelheid" << "6" << "6";
        QTest::newRow("animation -1000") << "Opties" << "Animatiesnelheid" << "-1000" << "4";
        QTest::newRow("animation -1") << "Opties" << "Animatiesnelheid" << "-1" << "4";
        QTest::newRow("animation 7") << "Opties" << "Animatiesnelheid" << "7" << "4";
        QTest::newRow("animation 32767") << "Opties" << "Animatiesnelheid" << "32767" << "4";
        QTest::newRow("game speed -32768") << "Opties" << "Spelsnelheid" << "-32768" << "4";
        QTest::newRow("game speed 0") << "Opties" << "Spelsnelheid" << "0" << "0";
        QTest::newRow("game speed 7") << "Opties" << "Spelsnelheid" << "7" << "4";
        // The highest points value is 9; 10 and -1 both give the default 1.
        QTest::newRow("points 9") << "Opties" << "PuntenPerSlag" << "9" << "9";
        QTest::newRow("points 10") << "Opties" << "PuntenPerSlag" << "10" << "1";
        QTest::newRow("points -1") << "Opties" << "PuntenPerSlag" << "-1" << "1";
        QTest::newRow("penalty 0") << "Opties" << "StrafpuntenPerSlag" << "0" << "0";
        // 32767 fits in 16 bits, so it converts well and is turned down by the range alone, giving
        // the default 3.
        QTest::newRow("penalty 32767") << "Opties" << "StrafpuntenPerSlag" << "32767" << "3";
        QTest::newRow("games completed -1") << "Statistiek" << "SpellenVoltooid" << "-1" << "0";
        QTest::newRow("sessions -2147483648") << "Statistiek" << "Sessies" << "-2147483648" << "0";
        QTest::newRow("first places -5") << "Statistiek" << "Freq1" << "-5" << "0";
        QTest::newRow("minutes -1") << "Statistiek" << "Totaalduur" << "-1" << "0";
        // The days played start at 1, so 0 is already out of range here while it is fine for the
        // other counts.
        QTest::newRow("days 0") << "Statistiek" << "DagenGespeeld" << "0" << "1";
        QTest::newRow("days -7") << "Statistiek" << "DagenGespeeld" << "-7" << "1";
        // The balance may be negative and uses the full 16-bit range, so -32768 stays. 40000 does
        // not fit and gives 0.
        QTest::newRow("balance lowest") << "Statistiek" << "FoutSaldo" << "-32768" << "-32768";
        QTest::newRow("balance beyond 16 bits") << "Statistiek" << "FoutSaldo" << "40000" << "0";
        QTest::newRow("average negative game") << "Statistiek" << "Gemiddelde" << "-12.5" << "-12.5";
        // 1e30 is a valid float, unlike 1e99 in the table before, so this row tests the range and
        // not the conversion.
        QTest::newRow("average beyond a game") << "Statistiek" << "Gemiddelde" << "1e30" << "0";
        QTest::newRow("computer average -40000") << "Statistiek" << "PCGemiddelde" << "-40000" << "0";
    }

    void buitenBereik()
    {
        QFETCH(QString, sectie);
        QFETCH(QString, sleutel);
        QFETCH(QString, gelezen);
        QFETCH(QString, geschreven);
        QTemporaryDir map;
        const QString pad = map.filePath("wippel.ini");
        // Unlike tekstvormen this goes through a real file, with CRLF line ends, so the carriage
        // return must not end up in the value.
        QVERIFY(SchrijfBytes(pad, ("[" + sectie + "]\r\n" + sleutel + " = " + gelezen + "\r\n").toUtf8()));
        IniBestand ini(Std(pad));
        ini.LeesIniBestand();
        Opties opties;
        Statistiek statistiek;
        SpelersRij spelers{};
        LeesOpties(ini, opties, spelers);
        LeesStatistiek(ini, statistiek, Vandaag);
        SchrijfStatistiek(ini, statistiek);
        SchrijfOpties(ini, opties, spelers);
        QVERIFY(ini.SchrijfIniBestand());

        // A second object reads the file afresh, so the value comes from disk and not from the
        // lines still held by the first.
        IniBestand terug(Std(pad));
        terug.LeesIniBestand();
        QCOMPARE(terug.LeesIniWaarde(Std(sectie), Std(sleutel), "?"), Std(geschreven));
    }

    // Everything a player has, through the file and back.
    void heenEnTerugViaHetBestand()
    {
        Opties opties;
        // The values differ from the defaults, 0 against 4 here, because a key that got lost on
        // the way would otherwise come back looking right.
        opties.Animatiesnelheid = 0;
        opties.Aflopend = true;
        opties.Geluid = false;
        opties.StrafpuntenPerSlag = 9;
        opties.Achterkant = "Achterkant/kat.jpg";
        Statistiek statistiek;
        // Neither 101.37 nor 0.1 has an exact binary form, so a text with too few digits would
        // give back another number.
        statistiek.Gemiddelde = 101.37f;
        statistiek.PCGemiddelde = 0.1f;
        // Index 0 has no key in the file; Freq1 to Freq4 belong to 1 to 4. The last one sits at
        // the limit of its type, as does the balance below.
        statistiek.Freq = {0, 5, 4, 3, std::numeric_limits<int32_t>::max()};
        statistiek.FoutSaldo = std::numeric_limits<int16_t>::min();
        statistiek.Totaalduur = 12345;
        statistiek.LaatstGespeeld = {1, 1, 2001};
        statistiek.DagenGespeeld = 77;
        statistiek.InstallDate = {31, 12, 1999};
        SpelersRij spelers{};
        // This name and the third are not plain ASCII, to show that their UTF-8 bytes survive the
        // file.
        spelers[1].Naam = "Zoë";
        spelers[2].Naam = "Henk";
        spelers[3].Naam = "李";
        spelers[4].Naam = "Ans";

        QTemporaryDir map;
        const std::string pad = Std(map.filePath("wippel.ini"));
        IniBestand ini(pad);
        // The file does not exist yet; reading it then has to leave an empty object that can be
        // filled and saved.
        ini.LeesIniBestand();
        SchrijfStatistiek(ini, statistiek);
        SchrijfOpties(ini, opties, spelers);
        QVERIFY(ini.SchrijfIniBestand());

        IniBestand terug(pad);
        terug.LeesIniBestand();
        Opties optiesTerug;
        Statistiek statistiekTerug;
        SpelersRij spelersTerug{};
        LeesOpties(terug, optiesTerug, spelersTerug);
        LeesStatistiek(terug, statistiekTerug, Vandaag);
        // Compares all written keys in one go. Both sides pass through the same writer, though, so
        // a value it changed the same way twice would not show; the direct checks that follow look
        // at the structs themselves.
        QCOMPARE(AlsTekst(optiesTerug, statistiekTerug, spelersTerug), AlsTekst(opties, statistiek, spelers));
        QCOMPARE(statistiekTerug.Gemiddelde, 101.37f);
        QCOMPARE(statistiekTerug.InstallDate, (Datum{31, 12, 1999}));
        QCOMPARE(spelersTerug[3].Naam, std::string("李"));
    }

    // The deck of the faces is written once chosen, read back, and emptied
    // in the file when the player goes back to the usual deck.
    void voorkantAlleenAlsGekozen()
    {
        QTemporaryDir map;
        const std::string pad = Std(map.filePath("wippel.ini"));
        SpelersRij spelers{};
        // Saves one choice and returns what a fresh read gives. It first loads the present file,
        // so the calls build on each other and their order below matters.
        const auto schrijfEnLees = [&](const std::string& voorkant) {
            IniBestand ini(pad);
            ini.LeesIniBestand();
            Opties opties;
            opties.Voorkant = voorkant;
            SchrijfOpties(ini, opties, spelers);
            // QVERIFY cannot be used in a lambda that returns a value, so a failed save returns a
            // text that no comparison below expects.
            if (!ini.SchrijfIniBestand())
                return std::string("(niet geschreven)");
            IniBestand terug(pad);
            terug.LeesIniBestand();
            Opties gelezen;
            LeesOpties(terug, gelezen, spelers);
            return gelezen.Voorkant;
        };
        // Looks at the raw line in the file, since reading the key back as empty cannot tell an
        // absent line from an empty one. It gives "(geen)" when there is no such line, and empty
        // text when the file does not open.
        const auto regel = [&pad]() -> std::string {
            QFile bestand(QString::fromStdString(pad));
            if (!bestand.open(QIODevice::ReadOnly))
                return {};
            // Splitting on the line feed can leave a carriage return at the end; trimmed removes
            // it, along with a space after the equals sign.
            for (const QByteArray& r : bestand.readAll().split('\n'))
                if (r.startsWith("Voorkant"))
                    return r.trimmed().toStdString();
            return "(geen)";
        };
        QCOMPARE(schrijfEnLees(""), std::string());
        QCOMPARE(regel(), std::string("(geen)"));
        QCOMPARE(schrijfEnLees("aisleriot/cards/tango.svgz"), std::string("aisleriot/cards/tango.svgz"));
        QCOMPARE(regel(), std::string("Voorkant = aisleriot/cards/tango.svgz"));
        QCOMPARE(schrijfEnLees(""), std::string());
        // The line stays with an empty value, whereas the first save, with the same empty choice,
        // added no line at all.
        QCOMPARE(regel(), std::string("Voorkant ="));
    }

    // The text form of a real reads back as the very same number.
    void reelsKomenExactTerug()
    {
        // A fixed seed gives the same numbers in every run, so a failure can be repeated.
        std::mt19937 rnd(7);
        std::uniform_real_distribution<float> getal(-1000.0f, 1000.0f);
        for (int n = 0; n < 2000; ++n) {
            // Zero is put in by hand as the first case, because the random draw would hardly ever
            // hit it.
            const float x = n == 0 ? 0.0f : getal(rnd);
            const std::string tekst = TekstVorm(x);
            // A comma would mean that the text follows the language settings of the system. The
            // text itself is shown when the check fails.
            QVERIFY2(tekst.find(',') == std::string::npos, tekst.c_str());
            float terug = -1;
            QVERIFY(LeesTekst(tekst, terug));
            QCOMPARE(terug, x);
        }
    }

    void dagenSindsEersteSessie_data()
    {
        QTest::addColumn<int>("verschil");
        QTest::addColumn<int>("dagen");
        // The first day counts as day 1, so a difference of 39 days gives 40. A negative
        // difference, from a clock set back, stays at 1 and never gives zero or less.
        QTest::newRow("first day") << 0 << 1;
        QTest::newRow("39 days later") << 39 << 40;
        QTest::newRow("clock set back a day") << -1 << 1;
        QTest::newRow("clock set back years") << -2000 << 1;
    }

    void dagenSindsEersteSessie()
    {
        QFETCH(int, verschil);
        QFETCH(int, dagen);
        // The day before a leap day, so counting on passes 29 February: 39 days later is 7 April
        // 2024.
        const Datum install{28, 2, 2024};
        // The shifted date is made through day numbers, which leaves month lengths to Datum. The
        // expected int is widened because QCOMPARE wants the same type on both sides.
        QCOMPARE(DagenSindsEersteSessie(install, Datum::UitDagNummer(install.DagNummer() + verschil)), int64_t{dagen});
    }
};

// No application object is made; the files and temporary folders used here work without one.
QTEST_APPLESS_MAIN(TstRecords)
#include "tst_records.moc"
