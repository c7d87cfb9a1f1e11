// SPDX-License-Identifier: GPL-3.0-or-later
// The transcript of simulated games: the same seed gives the same bytes,
// every line is JSON in the documented form, and a replay of the lines
// under the rules of play and scoring agrees with them and with the
// engine's own totals.
#include "naspeler.h"

#include "sim/simulatie.h"
#include "sim/transcript.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <vector>

using namespace wippel;

namespace {

// Notes every expectation as the bidder held it, to check its printed form.
class Verwachtingen : public Verslag {
public:
    // Holds one entry for each call of Bod, in the order of bidding and across all games of the
    // run; klopt compares by position, so that order matters.
    std::vector<float> waarden;
    void Bod(const SpelStaat& s, int speler, int) override { waarden.push_back(s.Spelers[speler].Verwachting); }
};

// Three records of one and the same run: the written lines, the standings after each game, and the
// expectation at each bid. The checks set them against each other.
struct Opname {
    QByteArray tekst;
    std::vector<Eindstand> eindstanden;
    std::vector<float> verwachtingen;
};

// Plays the games one after another on a single Simulatie, so the seed is given once and later
// games carry on from the state the earlier ones left. Writer and Verwachtingen listen through the
// same VerslagPaar, which makes text and expectations belong to the same games.
Opname SpeelOp(uint64_t zaad, const Opties& opties, int spellen)
{
    Simulatie sim(zaad, opties);
    TranscriptSchrijver schrijver(zaad);
    Verwachtingen verwachtingen;
    VerslagPaar verslag(&schrijver, &verwachtingen);
    Opname opname;
    for (int i = 0; i < spellen; ++i) {
        // qFatal ends the whole test program. QVERIFY is no use here, since on failure it returns
        // without a value and this function must return an Opname.
        if (!sim.SpeelSpel(&verslag))
            qFatal("spel %d stopte: %s", i + 1, sim.Fout().c_str());
        Eindstand e;
        // The standing is copied before the next SpeelSpel reuses the same sim. Players and rounds
        // count from 1, so index 0 is not filled in.
        for (int p = 1; p <= AantalSpelers; ++p) {
            const Speler& sp = sim.spel().Spelers[p];
            for (int r = 1; r <= MaxRondes; ++r) {
                e.score[p][r] = sp.Score[r];
                e.doorgestreept[p][r] = sp.Doorgestreept[r];
            }
            e.totaal[p] = sp.Totaal;
            e.rang[p] = sp.Rang;
        }
        opname.eindstanden.push_back(e);
    }
    opname.tekst = QByteArray::fromStdString(schrijver.Tekst());
    opname.verwachtingen = verwachtingen.waarden;
    return opname;
}

// Takes the rules in the column order of the table in klopt_data; options not named here keep
// their defaults. The two numbers are narrowed to 16 bits, which the values 0 to 9 used below fit.
Opties MetRegels(bool rondmaken, bool introeven, int punten, int straf, bool nul, bool negatief, bool aflopend)
{
    Opties o;
    o.Rondmaken = rondmaken;
    o.IntroevenVerplicht = introeven;
    o.PuntenPerSlag = static_cast<int16_t>(punten);
    o.StrafpuntenPerSlag = static_cast<int16_t>(straf);
    o.FoutVoorspeldNulPunten = nul;
    o.NegatieveScores = negatief;
    o.Aflopend = aflopend;
    return o;
}

} // namespace

// Lets Opties travel through a QVariant, which the data column in klopt_data and its QFETCH need.
// The macro has to stand outside any namespace and before that use.
Q_DECLARE_METATYPE(Opties)

class TstTranscript : public QObject {
    Q_OBJECT

private slots:
    void hetzelfdeZaadGeeftDezelfdeBytes()
    {
        // Two separate runs, so nothing can be shared between them but the seed and the options.
        // Without the check on emptiness, two empty texts would also count as equal.
        const Opname a = SpeelOp(7, Opties{}, 2);
        const Opname b = SpeelOp(7, Opties{}, 2);
        QVERIFY(!a.tekst.isEmpty());
        QCOMPARE(a.tekst, b.tekst);
        QVERIFY(SpeelOp(8, Opties{}, 2).tekst != a.tekst);
    }

    // The program writes its file in pieces; they must join up to exactly
    // what the writer makes in memory.
    void hetProgrammaSchrijftHetzelfde()
    {
        QTemporaryDir map;
        QVERIFY(map.isValid());
        const QString pad = map.filePath("spellen.jsonl");
        QProcess sim;
        sim.start(WIPPEL_SIM, {"--games", "3", "--seed", "11", "--regels", "boerenbridge", "--transcript", pad});
        QVERIFY(sim.waitForFinished(60000));
        QCOMPARE(sim.exitCode(), 0);
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        // Must spell out the same rules that the program takes from "--regels boerenbridge", or
        // the bytes differ.
        Opties boerenbridge = MetRegels(false, false, 3, 3, false, false, false);
        QCOMPARE(bestand.readAll(), SpeelOp(11, boerenbridge, 3).tekst);
    }

    // Each of the five switches is on in at least one row and off in another, and the points per
    // trick and the penalty both reach 0 and 9.
    void klopt_data()
    {
        QTest::addColumn<quint64>("zaad");
        QTest::addColumn<Opties>("opties");
        //                                      rondmaken introeven punten straf nul   negatief aflopend
        QTest::newRow("wippel") << quint64{1} << MetRegels(true, false, 1, 3, true, false, false);
        QTest::newRow("boerenbridge") << quint64{2} << MetRegels(false, false, 3, 3, false, false, false);
        QTest::newRow("introeven, negatief") << quint64{3} << MetRegels(false, true, 2, 5, false, true, false);
        QTest::newRow("aflopend, rondmaken") << quint64{4} << MetRegels(true, true, 0, 9, false, false, true);
        // This seed, 18446744073709551615, fits neither a signed 64-bit number nor a double
        // exactly, so it shows whether the full unsigned value survives.
        QTest::newRow("grootste zaad") << std::numeric_limits<quint64>::max() << MetRegels(true, false, 9, 0, true, false, true);
    }

    void klopt()
    {
        QFETCH(quint64, zaad);
        QFETCH(Opties, opties);
        constexpr int Spellen = 4;
        const Opname opname = SpeelOp(zaad, opties, Spellen);
        // chopped(1) below relies on this newline: it removes the last byte whatever it is, and
        // split would otherwise give an empty line at the end.
        QVERIFY(opname.tekst.endsWith('\n'));

        Naspeler naspeler(zaad, opties, opname.eindstanden);
        const QList<QByteArray> regels = opname.tekst.chopped(1).split('\n');
        for (int i = 0; i < regels.size(); ++i)
            naspeler.Regel(regels[i], i + 1);
        // Checked first because it carries a message. Lines without an error may still be too few,
        // which is why the number of games is compared as well.
        QVERIFY2(naspeler.fout.isEmpty(), qPrintable(naspeler.fout));
        QVERIFY(naspeler.Klaar());
        QCOMPARE(naspeler.spellen, Spellen);

        // Nine significant digits read back as the very float the bidder held.
        QCOMPARE(naspeler.verwachtingTeksten.size(), opname.verwachtingen.size());
        for (std::size_t i = 0; i < opname.verwachtingen.size(); ++i) {
            const QString& tekst = naspeler.verwachtingTeksten[i];
            QCOMPARE(tekst.toFloat(), opname.verwachtingen[i]);
            // The float comparison above allows a small relative difference; this one settles the
            // digits. For example, 0.1f must stand in the text as 0.100000001.
            QCOMPARE(tekst, QString::asprintf("%.9g", static_cast<double>(opname.verwachtingen[i])));
        }
    }

    // The replay above must see a transcript that breaks a rule: the first
    // number that matches is changed to another, or the text replaced.
    void deNaspelerZietFouten_data()
    {
        // Group 1 of the pattern is the only part of the text that gets replaced. An empty second
        // column means that group 1 is a number, and the test works out another one.
        QTest::addColumn<QString>("patroon");
        QTest::addColumn<QString>("wordt");
        QTest::newRow("slot") << R"("slot":(\d+))" << "";
        QTest::newRow("winnaar") << R"("winnaar":(\d))" << "";
        QTest::newRow("score") << R"("score":\[(\d+))" << "";
        QTest::newRow("bieder") << R"("event":"bod","ronde":\d+,"speler":(\d))" << "";
        QTest::newRow("eerste opkomer") << R"("ronde":2,"eersteOpkomer":(\d))" << "";
        QTest::newRow("sleutelvolgorde") << R"(("slag":\d+,"winnaar":\d))" << R"("winnaar":1,"slag":1)";
        QTest::newRow("einde weg") << R"(("event":"einde"))" << R"("event":"eind")";
    }

    void deNaspelerZietFouten()
    {
        QFETCH(QString, patroon);
        QFETCH(QString, wordt);
        const Opname opname = SpeelOp(1, Opties{}, 1);
        const QRegularExpressionMatch m = QRegularExpression(patroon).match(QString::fromUtf8(opname.tekst));
        QVERIFY(m.hasMatch());
        // The result lies between 1 and 4 and always differs from the number found: 0 becomes 1, 3
        // becomes 4, and 4 becomes 1.
        if (wordt.isEmpty())
            wordt = QString::number(m.captured(1).toInt() % 4 + 1);
        // The match positions count characters of the QString, so the replacement is made in a
        // QString too and only then turned back into bytes.
        const QByteArray vals = QString::fromUtf8(opname.tekst).replace(m.capturedStart(1), m.capturedLength(1), wordt).toUtf8();
        // Gets the same seed, options and standings as the recording, which leaves the changed
        // spot as the only difference.
        Naspeler naspeler(1, Opties{}, opname.eindstanden);
        const QList<QByteArray> regels = vals.chopped(1).split('\n');
        for (int i = 0; i < regels.size(); ++i)
            naspeler.Regel(regels[i], i + 1);
        QVERIFY(!naspeler.fout.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstTranscript)
#include "tst_transcript.moc"
