// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's command line: rule sets with single rules on top, refusals
// that name the argument and end with status 2, and the summary as JSON.
#include "sim/argumenten.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <vector>

// Tests the command line along two paths. Lees hands arguments to the parser within the test and
// looks at the settings that come out, which suits rule sets and levels per seat. Draai starts the
// simulator itself and keeps its exit status and both output streams, for refusals, help and
// summaries. The tables of rows feed one or the other, and their texts are what the error or the
// settings must show. Declaring Niveaus as a metatype lets it be a column of such a table.
Q_DECLARE_METATYPE(wippel::Niveaus)

using namespace wippel;

namespace {

struct Uitkomst {
    // Remains -1 when the program did not start, did not finish in time or crashed, so a
    // comparison with 0 or 2 fails.
    int status = -1;
    QByteArray uit;
    QByteArray fout;
};

Uitkomst Draai(const QStringList& argumenten)
{
    QProcess sim;
    sim.start(WIPPEL_SIM, argumenten);
    Uitkomst u;
    // waitForFinished gives up after 60 seconds and also returns false when the program could not
    // start. The exit code means something only after a normal exit, hence the second test.
    if (!sim.waitForFinished(60000) || sim.exitStatus() != QProcess::NormalExit)
        return u;
    u.status = sim.exitCode();
    u.uit = sim.readAllStandardOutput();
    u.fout = sim.readAllStandardError();
    return u;
}

GelezenArgumenten Lees(const QStringList& argumenten)
{
    // All strings are stored before the first view is made. The views point into them, and a
    // vector that still grows would move its strings and leave the views dangling.
    std::vector<std::string> teksten;
    for (const QString& a : argumenten)
        teksten.push_back(a.toStdString());
    const std::vector<std::string_view> views(teksten.begin(), teksten.end());
    return LeesArgumenten(views);
}

// The rules as one line: R(ondmaken) I(ntroeven) P S N(ul) G (negatief) A(flopend).
QString RegelTekst(const Opties& o)
{
    // The switches print as 0 or 1, so one comparison covers seven rules and a failure shows them
    // side by side. The plain Wippel rules give "R1 I0 P1 S3 N1 G0 A0".
    return QString("R%1 I%2 P%3 S%4 N%5 G%6 A%7")
        .arg(o.Rondmaken)
        .arg(o.IntroevenVerplicht)
        .arg(o.PuntenPerSlag)
        .arg(o.StrafpuntenPerSlag)
        .arg(o.FoutVoorspeldNulPunten)
        .arg(o.NegatieveScores)
        .arg(o.Aflopend);
}

} // namespace

class TstArgumenten : public QObject {
    Q_OBJECT

private slots:
    void regels_data()
    {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<QString>("regels");
        QTest::newRow("niets: wippel") << QStringList{} << "R1 I0 P1 S3 N1 G0 A0";
        // Compared with no arguments, the set changes three things: R from 1 to 0, P from 1 to 3
        // and N from 1 to 0.
        QTest::newRow("boerenbridge") << QStringList{"--regels", "boerenbridge"} << "R0 I0 P3 S3 N0 G0 A0";
        // The set gives R0 and P3, and the single rules then put R1 and P5 on top; N0 stays from
        // the set.
        QTest::newRow("losse regel na de set")
            << QStringList{"--regels=boerenbridge", "--rondmaken", "--punten-per-slag", "5"} << "R1 I0 P5 S3 N0 G0 A0";
        // A single rule wins even when it comes before the set: I1 and S0 survive, while R0, P3
        // and N0 come from the set.
        QTest::newRow("losse regel voor de set")
            << QStringList{"--introeven-verplicht", "--strafpunten-per-slag=0", "--regels", "boerenbridge"}
            << "R0 I1 P3 S0 N0 G0 A0";
        // Naming wippel last does not bring back its own N1: the explicit N0, G1 and A1 stand.
        QTest::newRow("wippel over losse strafregels")
            << QStringList{"--fout-strafpunten", "--negatieve-scores", "--aflopend", "--regels", "wippel"}
            << "R1 I0 P1 S3 N0 G1 A1";
        QTest::newRow("geen rondmaken, fout nul") << QStringList{"--geen-rondmaken", "--fout-nul-punten"}
                                                  << "R0 I0 P1 S3 N1 G0 A0";
    }

    void regels()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(QString, regels);
        const GelezenArgumenten g = Lees(argumenten);
        // Checked first, with the parser's own message, as the settings say little after a
        // refusal.
        QVERIFY2(g.fout.empty(), g.fout.c_str());
        QCOMPARE(RegelTekst(g.instellingen.opties), regels);
    }

    void aantalEnZaad()
    {
        // Both numbers are the largest accepted; the rows with 1000000001 and 18446744073709551616
        // in the refusal table are one higher.
        const GelezenArgumenten g = Lees({"--games", "1000000000", "--seed", "18446744073709551615", "--json",
                                          "--transcript", "t.jsonl"});
        QVERIFY2(g.fout.empty(), g.fout.c_str());
        QCOMPARE(g.instellingen.spellen, 1000000000LL);
        // 2^64 - 1 does not fit in a signed 64-bit number, so the seed has to be read as unsigned
        // all the way.
        QCOMPARE(g.instellingen.zaad, std::numeric_limits<uint64_t>::max());
        QVERIFY(g.instellingen.json);
        QCOMPARE(g.instellingen.transcript, std::string("t.jsonl"));
    }

    void foutGeeftStatusTwee_data()
    {
        QTest::addColumn<QStringList>("argumenten");
        // The text that the error must contain. Where two options clash it is the one the message
        // has to name.
        QTest::addColumn<QString>("genoemd");
        QTest::newRow("onbekend") << QStringList{"--snel"} << "--snel";
        QTest::newRow("los woord") << QStringList{"100"} << "100";
        QTest::newRow("games nul") << QStringList{"--games", "0"} << "--games";
        QTest::newRow("games te groot") << QStringList{"--games", "1000000001"} << "--games";
        QTest::newRow("games geen getal") << QStringList{"--games", "tien"} << "--games";
        // The digits in front may not be taken for 10 with the rest ignored.
        QTest::newRow("games half getal") << QStringList{"--games", "10x"} << "--games";
        // The test adds "--games 1" behind each row, so here the word after the first --games is
        // another option and not a number.
        QTest::newRow("games zonder waarde") << QStringList{"--games"} << "--games";
        QTest::newRow("seed negatief") << QStringList{"--seed", "-1"} << "--seed";
        QTest::newRow("seed te groot") << QStringList{"--seed", "18446744073709551616"} << "--seed";
        QTest::newRow("regels onbekend") << QStringList{"--regels", "klaverjassen"} << "--regels";
        QTest::newRow("punten 10") << QStringList{"--punten-per-slag", "10"} << "--punten-per-slag";
        // An equals sign with nothing behind it is an empty value, which is refused and not read
        // as 0.
        QTest::newRow("straf leeg") << QStringList{"--strafpunten-per-slag="} << "--strafpunten-per-slag";
        // Opposite switches are not settled by the last one winning: the pair is refused, and the
        // second of them is named.
        QTest::newRow("rondmaken beide") << QStringList{"--rondmaken", "--geen-rondmaken"} << "--geen-rondmaken";
        QTest::newRow("fout beide") << QStringList{"--fout-strafpunten", "--fout-nul-punten"} << "--fout-nul-punten";
        QTest::newRow("vlag met waarde") << QStringList{"--json=ja"} << "--json";
        QTest::newRow("transcript leeg") << QStringList{"--transcript="} << "--transcript";
        // The directory does not exist, so the file cannot be opened; that too counts as a wrong
        // argument, with status 2.
        QTest::newRow("transcript onschrijfbaar") << QStringList{"--transcript", "/geen/map/t.jsonl"}
                                                  << "--transcript";
        QTest::newRow("sterk speler 5") << QStringList{"--sterk", "2,5"} << "--sterk";
        QTest::newRow("sterk dubbel") << QStringList{"--sterk", "2,2"} << "--sterk";
        // The comma at the end leaves an empty place after seat 2.
        QTest::newRow("sterk lege plek") << QStringList{"--sterk", "2,"} << "--sterk";
        QTest::newRow("monsters nul") << QStringList{"--monsters", "0"} << "--monsters";
        // A comparison in duplicate needs exactly two levels at the table. This row has only
        // ordinary players and the next only strong ones.
        QTest::newRow("duplicaat zonder sterk") << QStringList{"--duplicaat"} << "--duplicaat";
        QTest::newRow("duplicaat allen sterk") << QStringList{"--duplicaat", "--sterk", "1,2,3,4"} << "--sterk";
        QTest::newRow("duplicaat met json") << QStringList{"--duplicaat", "--sterk", "2", "--json"} << "--json";
        QTest::newRow("niveau onbekend") << QStringList{"--niveau", "2=meester"} << "--niveau";
        QTest::newRow("niveau zonder plaats") << QStringList{"--niveau", "expert"} << "--niveau";
        // Naming a seat twice is refused even within one list, so neither level silently wins.
        QTest::newRow("niveau plaats dubbel") << QStringList{"--niveau", "2=sterk,2=expert"} << "--niveau";
        // Seats 1 and 4 keep the ordinary level, which makes three levels with the strong and the
        // expert seat.
        QTest::newRow("duplicaat drie niveaus") << QStringList{"--duplicaat", "--niveau", "2=sterk,3=expert"}
                                                << "--duplicaat";
        QTest::newRow("zonder onbekend") << QStringList{"--zonder", "denken"} << "--zonder";
        QTest::newRow("spreiding te groot") << QStringList{"--spreiding", "101"} << "--spreiding";
    }

    void foutGeeftStatusTwee()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(QString, genoemd);
        // The single game keeps the run short should a row be accepted by mistake.
        const Uitkomst u = Draai(argumenten << "--games" << "1");
        QCOMPARE(u.status, 2);
        QVERIFY2(u.fout.contains(genoemd.toUtf8()), u.fout.constData());
        // A refusal leaves standard output empty, so a script that reads the summary from it gets
        // nothing instead of half a result.
        QVERIFY(u.uit.isEmpty());
    }

    void hulpNoemtElkeOptie()
    {
        const Uitkomst u = Draai({"--help"});
        QCOMPARE(u.status, 0);
        // The list is kept by hand: an option added to the simulator is checked here only once it
        // is added to this list as well.
        for (const char* optie : {"--games", "--seed", "--regels", "--rondmaken", "--geen-rondmaken",
                                  "--introeven-verplicht", "--punten-per-slag", "--strafpunten-per-slag",
                                  "--fout-nul-punten", "--fout-strafpunten", "--negatieve-scores", "--aflopend",
                                  "--transcript", "--json", "--sterk", "--niveau", "--monsters", "--trekkingen",
                                  "--zonder", "--spreiding", "--duplicaat", "--help"})
            QVERIFY2(u.uit.contains(optie), optie);
    }

    void sterkePlaatsen()
    {
        const GelezenArgumenten g = Lees({"--sterk", "4,2", "--monsters", "16"});
        QVERIFY(g.fout.empty());
        using N = Niveau;
        // The order in which seats are named makes no difference: "4,2" marks 2 and 4. Index 0 is
        // no seat and keeps the ordinary level.
        QCOMPARE(g.instellingen.niveau, (std::array<N, 5>{N::Gewoon, N::Gewoon, N::Sterk, N::Gewoon, N::Sterk}));
        QCOMPARE(g.instellingen.monsters, 16);
    }

    void niveauPerPlaats_data()
    {
        using N = Niveau;
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<Niveaus>("niveau");
        // Seat 1 is not named and so stays ordinary.
        QTest::newRow("drie niveaus") << QStringList{"--niveau", "2=expert,3=sterk,4=gewoon"}
                                      << Niveaus{N::Gewoon, N::Gewoon, N::Expert, N::Sterk, N::Gewoon};
        // Only the first equals sign parts the option from its value; the second belongs to the
        // value "1=sterk".
        QTest::newRow("met is-teken") << QStringList{"--niveau=1=sterk"}
                                      << Niveaus{N::Gewoon, N::Sterk, N::Gewoon, N::Gewoon, N::Gewoon};
        // A later --niveau replaces the whole table and does not add to it: seat 3, made strong by
        // --sterk, is ordinary again.
        QTest::newRow("sterk en dan niveau") << QStringList{"--sterk", "3", "--niveau", "2=expert"}
                                             << Niveaus{N::Gewoon, N::Gewoon, N::Expert, N::Gewoon, N::Gewoon};
    }
    void niveauPerPlaats()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(Niveaus, niveau);
        const GelezenArgumenten g = Lees(argumenten);
        QVERIFY2(g.fout.empty(), g.fout.c_str());
        QCOMPARE(g.instellingen.niveau, niveau);
    }

    // Two levels on the same deals, whichever they are; the lower one
    // also plays the deals at all four seats.
    void duplicaatVergelijktTweeNiveaus()
    {
        // Seat 1 is the expert and the other three are strong, so strong is the lower level that
        // is also played at all four seats.
        const Uitkomst u = Draai({"--games", "2", "--duplicaat", "--niveau", "1=expert,2=sterk,3=sterk,4=sterk",
                                  "--monsters", "4"});
        QCOMPARE(u.status, 0);
        // No --seed is given, so the heading also shows that the seed is 1 by default.
        QVERIFY2(u.uit.startsWith("2 delingen Wippel in duplicaat, zaad 1; expert op 1, 4 monsters\n"),
                 u.uit.constData());
        // Only fixed pieces of text are looked for, as the figures between them are not the point
        // here. A leading line break ties a piece to the start of a line.
        for (const char* regel : {"Voorsprong expert op sterk: ", "Winst op dezelfde plaatsen met vier keer sterk: ",
                                  "\n   1: ", "\n  10: ", "\nexpert ", "\nsterk "})
            QVERIFY2(u.uit.contains(regel), regel);
    }

    void duplicaatGeeftDeVoorsprong()
    {
        // The three seats that are not named play at the ordinary level, which makes the second
        // level of the comparison.
        const Uitkomst u = Draai({"--games", "2", "--duplicaat", "--sterk", "3", "--monsters", "4"});
        QCOMPARE(u.status, 0);
        QVERIFY2(u.uit.startsWith("2 delingen Wippel in duplicaat, zaad 1; sterk op 3, 4 monsters\n"),
                 u.uit.constData());
        // The thinking time differs from run to run, so the test asks for its label and not for a
        // value.
        for (const char* regel : {"Voorsprong sterk op gewoon: ", "(95%: ", "\nsterk ", "\ngewoon ",
                                  "Denktijd per beslissing: gemiddeld "})
            QVERIFY2(u.uit.contains(regel), regel);
    }

    void samenvattingAlsJson()
    {
        // With 30 games there is a spread to measure, which the interval and the deviation below
        // need.
        const Uitkomst u = Draai({"--games", "30", "--seed", "5", "--json", "--regels", "boerenbridge"});
        QCOMPARE(u.status, 0);
        // Not a terminal: no progress line.
        QVERIFY(u.fout.isEmpty());
        QJsonParseError parse{};
        const QJsonObject j = QJsonDocument::fromJson(u.uit, &parse).object();
        QCOMPARE(parse.error, QJsonParseError::NoError);
        QCOMPARE(j["spellen"].toInt(), 30);
        QCOMPARE(j["seed"].toInt(), 5);
        QCOMPARE(j["spelType"].toString(), QString("Boerenbridge"));
        // A missing field would read as -1 and fail, where the usual default of 0 would pass
        // unnoticed.
        QVERIFY(j["seconden"].toDouble(-1) >= 0);
        const QJsonArray spelers = j["spelers"].toArray();
        QCOMPARE(spelers.size(), 4);
        double gewonnen = 0;
        // Adds up the average places of the four seats. Without ties a game gives 1 + 2 + 3 + 4 =
        // 10, a shared second place 1 + 2 + 2 + 4 = 9, and four equal totals 4.
        double plaatsen = 0;
        for (int p = 0; p < 4; ++p) {
            const QJsonObject s = spelers[p].toObject();
            // The array counts from 0 and the seats in it from 1.
            QCOMPARE(s["speler"].toInt(), p + 1);
            const double gemiddeld = s["gemiddeldTotaal"].toDouble();
            const QJsonArray interval = s["interval95"].toArray();
            QCOMPARE(interval.size(), 2);
            // Strictly inside, so an interval without any width fails as well.
            QVERIFY(interval[0].toDouble() < gemiddeld && gemiddeld < interval[1].toDouble());
            QVERIFY(s["standaardafwijking"].toDouble() > 0);
            QVERIFY(s["goedVoorspeld"].toDouble() > 0 && s["goedVoorspeld"].toDouble() < 1);
            // Each value is a share of the games, so the four add up to 1 when no first place is
            // shared. The margin of 1e-9 in the check below takes up rounding.
            gewonnen += s["gewonnen"].toDouble();
            plaatsen += s["gemiddeldePlaats"].toDouble();
        }
        // Shared first places count for each: at least one winner a game.
        QVERIFY(gewonnen >= 1 - 1e-9);
        // Places 1..4, or fewer when tied: they never add up to more than 10.
        QVERIFY(plaatsen <= 10 + 1e-9 && plaatsen >= 4);
    }

    void eenSpelHeeftGeenInterval()
    {
        const Uitkomst u = Draai({"--games", "1", "--json"});
        QCOMPARE(u.status, 0);
        const QJsonObject speler = QJsonDocument::fromJson(u.uit).object()["spelers"].toArray()[0].toObject();
        // The key has to be there with the value null: a missing key reads as undefined, for which
        // isNull is false.
        QVERIFY(speler["interval95"].isNull());
        // The default of -1 tells a field that is missing from a real deviation of 0.
        QCOMPARE(speler["standaardafwijking"].toDouble(-1), 0.0);
    }

    void samenvattingAlsTabel()
    {
        const Uitkomst u = Draai({"--games", "3"});
        QCOMPARE(u.status, 0);
        const QList<QByteArray> regels = u.uit.split('\n');
        for (const char* naam : {"1 Speler", "2 Henk", "3 Truus", "4 Kees"}) {
            // Looks for a line that begins with the seat number and name, wherever it stands; the
            // order of the lines is not tested.
            const bool gevonden =
                std::any_of(regels.begin(), regels.end(), [&](const QByteArray& r) { return r.startsWith(naam); });
            QVERIFY2(gevonden, naam);
        }
        // The heading names the rule set and the seed even though neither was given on the command
        // line.
        QVERIFY(u.uit.contains("3 spellen Wippel, zaad 1"));
    }
};

QTEST_GUILESS_MAIN(TstArgumenten)
#include "tst_argumenten.moc"
