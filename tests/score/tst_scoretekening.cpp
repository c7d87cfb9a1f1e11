// SPDX-License-Identifier: GPL-3.0-or-later
// The scoreblock's cells and the highscore list on screen, as computed
// texts: where they fall, how they are padded, their colours and
// strike-through. The font is replaced by a plain one of 6 pixels a
// character so every position can be worked out by hand.
#include "core/hiscore.h"
#include "score/scoretekening.h"

#include <QtTest>

#include <optional>

using namespace wippel;

namespace {

// At this height the rounds are 360 / 19, or about 18.9, pixels apart. Positions written out as
// numbers below, such as 385 for the totals, rest on it.
constexpr int H = 400;

int Breedte(const QString& tekst)
{
    return 6 * static_cast<int>(tekst.size());
}

// A game in round `ronde` with results in the rounds before it.
SpelStaat Staat(int ronde)
{
    SpelStaat s;
    // This has to come before the loop, which reads KaartenPerRonde to give the players the full
    // hand of the round.
    VulKaartenPerRonde(s);
    s.RondeNr = static_cast<int16_t>(ronde);
    const char* namen[] = {"", "Speler", "Henk", "Truus", "Kees"};
    for (int p = 1; p <= AantalSpelers; ++p) {
        Speler& sp = s.Spelers[p];
        sp.Naam = namen[p];
        // Rank and total run in step: seats 1 to 4 have ranks 1 to 4 and totals 40, 30, 20 and 10,
        // so seat 1 is the sole leader until a test changes that.
        sp.Rang = static_cast<int16_t>(p);
        sp.Totaal = static_cast<int16_t>(50 - 10 * p);
        sp.KaartenInHand = static_cast<int16_t>(s.KaartenPerRonde[ronde]);
        // Player p scores 10 + p in each finished round, so a value found in the wrong column
        // shows up. Round `ronde` itself gets no score here.
        for (int r = 1; r < ronde; ++r)
            sp.Score[r] = static_cast<int16_t>(10 + p);
    }
    return s;
}

ScoreTekening Teken(const SpelStaat& s, bool toonVoorspelling)
{
    return TekenScoreblok(s, toonVoorspelling, H, Breedte);
}

// The text of player p's cell in row r: it ends on the line x = 40p.
std::optional<ScoreTekst> Cel(const ScoreTekening& t, int rij, int p)
{
    // A cell is found by where its text ends and not by what it says. Cells of four characters are
    // 24 wide and start at 40p - 24; the numbers in the left column are 12 wide, end at x = 13 and
    // are never taken for a cell.
    for (const ScoreTekst& tekst : t.teksten)
        if (tekst.plek.y() == RijY(rij, H) && tekst.plek.x() + Breedte(tekst.tekst) == 40 * p)
            return tekst;
    return std::nullopt;
}

// A missing text compares as one nobody draws.
ScoreTekst Of(const std::optional<ScoreTekst>& tekst)
{
    return tekst.value_or(ScoreTekst{QStringLiteral("<ontbreekt>"), QPoint(-99, -99), 0});
}

// The drawn text has to equal the whole name, so a name that was cut to fit its column is not
// found here.
std::optional<ScoreTekst> Naam(const ScoreTekening& t, const SpelStaat& s, int p)
{
    for (const ScoreTekst& tekst : t.teksten)
        if (tekst.plek.y() == 1 && tekst.tekst == QString::fromStdString(s.Spelers[p].Naam))
            return tekst;
    return std::nullopt;
}

} // namespace

class TstScoreTekening : public QObject {
    Q_OBJECT

private slots:
    void rijen_data()
    {
        QTest::addColumn<int>("hoogte");
        QTest::addColumn<int>("rij");
        QTest::addColumn<int>("y");
        QTest::newRow("names at the top") << 400 << 0 << 0;
        QTest::newRow("totals 15 above the bottom") << 400 << 20 << 385;
        // Rounds follow rij * (hoogte - 40) / 19 + 6, rounded to the nearest pixel: 24.9 becomes
        // 25 here, and 195.47 becomes 195 in the next row.
        QTest::newRow("round 1: 360/19 + 6 = 24.9") << 400 << 1 << 25;
        QTest::newRow("round 10: 3600/19 + 6 = 195.47") << 400 << 10 << 195;
        QTest::newRow("round 19 ends 34 above the bottom") << 400 << 19 << 366;
        QTest::newRow("low box, round 1: 260/19 + 6 = 19.7") << 300 << 1 << 20;
        QTest::newRow("low box, round 7: 1820/19 + 6 = 101.8") << 300 << 7 << 102;
        // The totals hang 15 above the bottom and do not follow the formula of the rounds. At
        // height 400 that formula would also give 385 for row 20, but at 300 it would give 280, so
        // this row tells the two apart.
        QTest::newRow("low box, totals") << 300 << 20 << 285;
    }

    void rijen()
    {
        QFETCH(int, hoogte);
        QFETCH(int, rij);
        QFETCH(int, y);
        QCOMPARE(RijY(rij, hoogte), y);
    }

    // Texts of up to three characters get one space behind them and are then filled up to four
    // from the left: "-3" becomes "-3 " and then " -3 ". A text that already has four characters
    // gives up the space behind it, so the width stays the same.
    void celtekst_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("cel");
        QTest::newRow("one digit") << "5" << "  5 ";
        QTest::newRow("two digits") << "12" << " 12 ";
        QTest::newRow("negative") << "-3" << " -3 ";
        QTest::newRow("three digits") << "100" << "100 ";
        QTest::newRow("empty") << "" << "    ";
        QTest::newRow("four digits stay") << "1234" << "1234";
        QTest::newRow("negative three digits stay") << "-150" << "-150";
    }

    void celtekst()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, cel);
        QCOMPARE(CelTekst(tekst), cel);
    }

    void kolommen()
    {
        QCOMPARE(CelX(0, 99), 1);
        // The right end of a column is fixed at 40p, so a width of 24 starts at 40 - 24 = 16.
        // Column 0 starts at x = 1 whatever the width.
        QCOMPARE(CelX(1, 24), 16);
        QCOMPARE(CelX(4, 24), 136);
        // A padded and an unpadded text end on the same line.
        const ScoreTekst kort = SchrijfCel("7", 3, 2, FelGroen, false, H, Breedte);
        // Both texts are four characters after padding, 24 wide, and so both start at 80 - 24 =
        // 56.
        const ScoreTekst lang = SchrijfCel("1234", TotalenRij, 2, FelGroen, false, H, Breedte);
        QCOMPARE(kort.tekst, QString("  7 "));
        QCOMPARE(kort.plek, QPoint(56, RijY(3, H)));
        QCOMPARE(lang.tekst, QString("1234"));
        QCOMPARE(lang.plek, QPoint(56, 385));
        // The left column is not padded.
        const ScoreTekst links = SchrijfCel(" 9", 9, 0, FelGroen, false, H, Breedte);
        QCOMPARE(links.tekst, QString(" 9"));
        QCOMPARE(links.plek, QPoint(1, RijY(9, H)));
    }

    void kaartenKolomEnLijnen()
    {
        const SpelStaat s = Staat(1);
        const ScoreTekening t = Teken(s, true);
        QCOMPARE(t.modus, ModusScoreblok);
        QStringList links;
        // The left column is recognised by x = 1. The size of the list after adding a text is also
        // the row expected for it, so this checks that the numbers run from top to bottom without
        // a gap.
        for (const ScoreTekst& tekst : t.teksten)
            if (tekst.plek.x() == 1) {
                links << tekst.tekst;
                QCOMPARE(tekst.plek.y(), RijY(static_cast<int>(links.size()), H));
            }
        QCOMPARE(links, QStringList({" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", " 9", " 8", " 7",
                                     " 6", " 5", " 4", " 3", " 2", " 1"}));
        QCOMPARE(t.lijnen.size(), size_t(3));
        QCOMPARE(t.lijnen[0].rechthoek, QRect(0, 16, ScoreBlokBreedte, 1));
        // Starting at 16 with a height of H - 32, the vertical line ends on pixel 383, right above
        // the lower line at 384.
        QCOMPARE(t.lijnen[1].rechthoek, QRect(16, 16, 1, H - 32));
        QCOMPARE(t.lijnen[2].rechthoek, QRect(0, H - 16, ScoreBlokBreedte, 1));
    }

    void namenGecentreerd()
    {
        const SpelStaat s = Staat(2);
        const ScoreTekening t = Teken(s, true);
        // x = (40p − 15) − width/2 + width("10")/2
        QCOMPARE(Of(Naam(t, s, 1)).plek.x(), 25 - 18 + 6);
        // Henk is 24 wide, so the name starts at 65 - 12 + 6 = 59. The wider Truus starts at 105 -
        // 15 + 6 = 96.
        QCOMPARE(Of(Naam(t, s, 2)).plek.x(), 65 - 12 + 6);
        QCOMPARE(Of(Naam(t, s, 3)).plek.x(), 105 - 15 + 6);
        QCOMPARE(Of(Naam(t, s, 4)).plek.x(), 145 - 12 + 6);
    }

    void biedingenInHetGeel()
    {
        SpelStaat s = Staat(5);
        ScoreTekening t = Teken(s, true);
        // Before the first bid the round's row is empty.
        for (int p = 1; p <= 4; ++p)
            QVERIFY(!Cel(t, 5, p));

        // A bid of 0 is a real bid and has to be drawn, unlike the untouched value of players 1
        // and 2, who have not bid yet and keep an empty cell.
        s.Spelers[3].Voorspelling = 0;
        s.Spelers[4].Voorspelling = 2;
        // A drawing is worked out once from the state, so it has to be made again after the bids
        // change.
        t = Teken(s, true);
        QVERIFY(!Cel(t, 5, 1));
        QVERIFY(!Cel(t, 5, 2));
        QCOMPARE(Of(Cel(t, 5, 3)).tekst, QString("  0 "));
        QCOMPARE(Of(Cel(t, 5, 3)).kleur, Geel);
        QCOMPARE(Of(Cel(t, 5, 4)).tekst, QString("  2 "));
        QCOMPARE(Of(Cel(t, 5, 4)).kleur, Geel);
        QVERIFY(!Of(Cel(t, 5, 4)).doorgestreept);
        // Earlier rounds show their results in green, later rows are empty.
        QCOMPARE(Of(Cel(t, 4, 2)).tekst, QString(" 12 "));
        QCOMPARE(Of(Cel(t, 4, 2)).kleur, FelGroen);
        // Round 6 lies ahead, so its row is empty although the players do have a bid for the
        // current round.
        QVERIFY(!Cel(t, 6, 2));
    }

    void uitslagVervangtBiedingen()
    {
        SpelStaat s = Staat(5);
        for (int p = 1; p <= 4; ++p)
            s.Spelers[p].Voorspelling = 1;
        s.Spelers[2].Doorgestreept[5] = true; // failed bid scored 0: the bid, struck
        s.Spelers[2].Score[5] = 1;
        // This strike belongs to an earlier round. It has to show in that one cell and must not
        // spread to player 3's name, total or cell in round 5.
        s.Spelers[3].Doorgestreept[2] = true;
        s.Spelers[3].Score[2] = 3;
        // With `false` the current round shows its results in place of the bids: green for all
        // four players, and struck out just for player 2.
        const ScoreTekening t = Teken(s, false);
        for (int p = 1; p <= 4; ++p) {
            QCOMPARE(Of(Cel(t, 5, p)).kleur, FelGroen);
            QCOMPARE(Of(Cel(t, 5, p)).doorgestreept, p == 2);
        }
        QCOMPARE(Of(Cel(t, 5, 2)).tekst, QString("  1 "));
        QVERIFY(Of(Cel(t, 2, 3)).doorgestreept);
        QVERIFY(!Of(Cel(t, 2, 2)).doorgestreept);
        // Neither the names nor the totals take a strike from a round.
        QVERIFY(!Of(Naam(t, s, 3)).doorgestreept);
        QVERIFY(!Of(Cel(t, TotalenRij, 3)).doorgestreept);
    }

    void totalenEnLeider_data()
    {
        QTest::addColumn<bool>("optellen");
        QTest::addColumn<int>("ronde");
        QTest::addColumn<int>("inHand");
        QTest::addColumn<bool>("toonVoorspelling");
        QTest::addColumn<bool>("totalen");
        QTest::addColumn<bool>("leiderWit");
        QTest::newRow("running totals, mid-game") << true << 8 << 3 << true << true << true;
        QTest::newRow("no running totals, mid-game") << false << 8 << 3 << true << false << false;
        QTest::newRow("no running totals, last round still played") << false << 19 << 1 << true << false << false;
        // The totals and the white leader are decided separately. Without running totals the
        // totals appear as soon as round 19 is played and seat 1 has no cards left, but the leader
        // turns white only when the bids are no longer shown either, as in the next row.
        QTest::newRow("no running totals, last trick taken, not scored") << false << 19 << 0 << true << true << false;
        QTest::newRow("no running totals, game over") << false << 19 << 0 << false << true << true;
        QTest::newRow("running totals, game over") << true << 19 << 0 << false << true << true;
    }

    void totalenEnLeider()
    {
        QFETCH(bool, optellen);
        QFETCH(int, ronde);
        QFETCH(int, inHand);
        QFETCH(bool, toonVoorspelling);
        QFETCH(bool, totalen);
        QFETCH(bool, leiderWit);

        SpelStaat s = Staat(ronde);
        s.opties.Optellen = optellen;
        // Staat gives the players a full hand. Seat 1 is the one changed here, so this seat alone
        // must be enough to tell that the last trick has been taken.
        s.Spelers[1].KaartenInHand = static_cast<int16_t>(inHand);
        const ScoreTekening t = Teken(s, toonVoorspelling);

        QCOMPARE(Of(Naam(t, s, 1)).kleur, leiderWit ? Wit : FelGroen);
        for (int p = 2; p <= 4; ++p)
            QCOMPARE(Of(Naam(t, s, p)).kleur, FelGroen);
        for (int p = 1; p <= 4; ++p) {
            const auto totaal = Cel(t, TotalenRij, p);
            QCOMPARE(totaal.has_value(), totalen);
            // The check above already fails when the presence is wrong; this test keeps the text
            // from being read in the rows where no total is expected.
            if (totaal) {
                QCOMPARE(totaal->tekst, CelTekst(QString::number(s.Spelers[p].Totaal)));
                // The total takes the colour of the name.
                QCOMPARE(totaal->kleur, Of(Naam(t, s, p)).kleur);
            }
        }
    }

    void gedeeldeEerstePlaats()
    {
        SpelStaat s = Staat(8);
        // The totals stay 40 and 30, so a white name for player 2 shows that the colour follows
        // Rang and is not worked out from the totals.
        s.Spelers[2].Rang = 1;
        s.Spelers[3].Rang = 3;
        const ScoreTekening t = Teken(s, true);
        QCOMPARE(Of(Naam(t, s, 1)).kleur, Wit);
        QCOMPARE(Of(Naam(t, s, 2)).kleur, Wit);
        QCOMPARE(Of(Naam(t, s, 3)).kleur, FelGroen);
    }

    void langeTotalen()
    {
        SpelStaat s = Staat(12);
        s.Spelers[1].Totaal = 1234;
        s.Spelers[2].Totaal = -150;
        s.Spelers[3].Totaal = 999;
        s.Spelers[4].Totaal = -5;
        const ScoreTekening t = Teken(s, true);
        QCOMPARE(Of(Cel(t, TotalenRij, 1)).tekst, QString("1234"));
        // Four characters are 24 wide and still end at 40. They start at 16, where a padded
        // shorter total starts too.
        QCOMPARE(Of(Cel(t, TotalenRij, 1)).plek.x(), 40 - 24);
        QCOMPARE(Of(Cel(t, TotalenRij, 2)).tekst, QString("-150"));
        QCOMPARE(Of(Cel(t, TotalenRij, 3)).tekst, QString("999 "));
        QCOMPARE(Of(Cel(t, TotalenRij, 4)).tekst, QString(" -5 "));
    }

    void beginVanHetSpel()
    {
        // Drawn before the first round: only names, the left column and,
        // with running totals, the zeros.
        SpelStaat s = Staat(1);
        // The state is built for round 1 and set back afterwards. Staat(1) fills in no scores,
        // since its loop runs over the rounds before the first, so nothing is left that a row
        // could show.
        s.RondeNr = 0;
        const ScoreTekening t = Teken(s, false);
        for (int p = 1; p <= 4; ++p) {
            for (int r = 1; r <= 19; ++r)
                QVERIFY(!Cel(t, r, p));
        }
        // The left column has 19 texts, and there are 4 names and 4 totals. The count also catches
        // a text at a position where the loop above does not look.
        QCOMPARE(t.teksten.size(), size_t(19 + 4 + 4));
    }

    void highscoreNaEenSpel()
    {
        HiScoreLijst lijst;
        lijst.StandaardLijst(Datum{15, 3, 2024});
        SpelersRij spelers{};
        const int totalen[] = {0, 145, 20, 200, 5};
        for (int p = 1; p <= 4; ++p) {
            spelers[p].Naam = StandaardNamen[p];
            spelers[p].Soort = p == 1 ? 1 : 0;
            spelers[p].Totaal = static_cast<int16_t>(totalen[p]);
        }
        Opties opties;
        // TestHiScore changes both the list and the players: whoever gets in finds the place in
        // HiScorePlaats. Truus goes in first with 200, and Speler's 145 comes third, below the
        // standard 150 that moved down to second.
        lijst.TestHiScore(spelers, opties, Datum{15, 3, 2024});
        QCOMPARE(spelers[3].HiScorePlaats, int16_t(1));
        QCOMPARE(spelers[1].HiScorePlaats, int16_t(3));

        const ScoreTekening t = TekenHiScore(lijst, Breedte);
        QCOMPARE(t.modus, ModusHighscore);
        QVERIFY(t.lijnen.empty());
        QCOMPARE(t.teksten.front().tekst, QString("Highscore"));
        QCOMPARE(t.teksten.front().plek, QPoint(4, 5));
        QVERIFY(t.teksten.front().vet);
        QCOMPARE(t.teksten.front().kleur, FelGroen);
        // The title plus fifteen entries of four texts makes 61. Four texts each means that no
        // entry here carries an "NR" or "S".
        QCOMPARE(t.teksten.size(), size_t(1 + 15 * 4));

        for (int i = 1; i <= 15; ++i) {
            const int y = 16 * i + 5;
            const QRgb kleur = (i == 1 || i == 3) ? Wit : FelGroen;
            // This points to the first of the entry's four texts: entry 1 starts at index 1, right
            // after the title, and entry 3 at 1 + 4 * 2 = 9.
            const ScoreTekst* regel = &t.teksten[1 + 4 * (i - 1)];
            const QString namen[] = {QString::number(i), QString::fromStdString(lijst.HiScore[i].Naam), "03-24",
                                     QString::number(lijst.HiScore[i].Punten)};
            const int xs[] = {4, 22, 105, 139};
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(regel[k].tekst, namen[k]);
                QCOMPARE(regel[k].plek, QPoint(xs[k], y));
                QCOMPARE(regel[k].kleur, kleur);
                QVERIFY(!regel[k].vet);
            }
        }
        QCOMPARE(t.teksten[1 + 4 * 0 + 1].tekst, QString("Truus (comp)"));
        QCOMPARE(t.teksten[1 + 4 * 2 + 1].tekst, QString("Speler"));
        QCOMPARE(t.teksten[1 + 4 * 2 + 3].tekst, QString("145"));
    }

    void kader()
    {
        const auto lijnen = ScoreKader(177, 300);
        QCOMPARE(lijnen.size(), size_t(4));
        QCOMPARE(lijnen[0].rechthoek, QRect(0, 0, 177, 1));
        QCOMPARE(lijnen[0].kleur, Zwart);
        QCOMPARE(lijnen[1].rechthoek, QRect(0, 0, 1, 300));
        QCOMPARE(lijnen[1].kleur, Zwart);
        // The frame lies within the block: with a width of 177 and a height of 300 the right line
        // is on the last column, 176, and the lower one on the last row, 299. The lines overlap in
        // the corners, so their order decides the colour there when they are painted one after
        // another.
        QCOMPARE(lijnen[2].rechthoek, QRect(176, 0, 1, 300));
        QCOMPARE(lijnen[2].kleur, FelGroen);
        QCOMPARE(lijnen[3].rechthoek, QRect(0, 299, 177, 1));
        QCOMPARE(lijnen[3].kleur, FelGroen);
    }
};

QTEST_APPLESS_MAIN(TstScoreTekening)
#include "tst_scoretekening.moc"
