// SPDX-License-Identifier: GPL-3.0-or-later
// The value of cards and hands, the bids made from them, and the text of
// the tricks still unclaimed.
#include "core/spel.h"
#include "players/beslissing.h"
#include "players/handwaardering.h"
#include "support/situatie.h"

#include <QtTest>

using namespace wippel;
using namespace wippel::test;

namespace {

// Compares card values, trick expectations, bids and the text on unclaimed tricks with numbers
// worked out beforehand. A slot ending in _data fills a table, and Qt Test runs the slot of the
// same name once per row, fetching the columns by name. Each test builds its own SpelStaat, mostly
// by describing a Situatie and passing it through ZetOp, then overwrites the bidding fields it
// depends on. Card chances go through a Beslissing made for that single call, so nothing carries
// over between checks.
float SlagKans(const Positie& s, int p, int k, bool metTroefBonus)
{
    return Beslissing(s, p).SlagKans(k, metTroefBonus);
}

} // namespace

class TestHandwaardering : public QObject {
    Q_OBJECT

private slots:
    void waardeKansTabel();
    void slagKans_data();
    void slagKans();
    void eenKaartRonde();
    void verwachtingVanLaatsteBieder();
    void bepaalVoorspelling_data();
    void bepaalVoorspelling();
    void slagenOverTekst_data();
    void slagenOverTekst();
};

void TestHandwaardering::waardeKansTabel()
{
    SpelStaat s;
    VulWaardeKans(s);
    // The expected chances are rounded to five decimals, hence a tolerance of half a unit in the
    // fifth.
    const std::pair<int, float> rijen[] = {{2, 0.00301f}, {5, 0.03918f}, {8, 0.14608f}, {10, 0.27286f},
                                           {11, 0.35632f}, {12, 0.45462f}, {13, 0.56883f}, {14, 0.7f}};
    for (auto [waarde, kans] : rijen)
        QVERIFY2(std::abs(s.WaardeKans[waarde] - kans) < 5e-6f, qPrintable(QString::number(waarde)));
}

void TestHandwaardering::slagKans_data()
{
    QTest::addColumn<int>("opkomer");
    QTest::addColumn<QString>("kaart");
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<double>("verwacht");

    // Player 2 holds schoppen aas and vijf, harten aas; harten is trump;
    // ten tricks to play and nothing led yet.
    QTest::newRow("aas met kleine kaart") << 1 << "s14" << true << 0.2 * 0.7 + 0.8 * 0.039177;
    QTest::newRow("de kleine kaart zelf") << 1 << "s5" << true << 0.039177;
    QTest::newRow("zelfde hand als opkomer") << 2 << "s14" << true << 0.2 * 0.7 + 0.8 * 0.039177;
    QTest::newRow("troefaas met bonus") << 1 << "h14" << true << 1.11;
    QTest::newRow("troefaas zonder bonus") << 1 << "h14" << false << 0.7;
}

void TestHandwaardering::slagKans()
{
    QFETCH(int, opkomer);
    QFETCH(QString, kaart);
    QFETCH(bool, bonus);
    QFETCH(double, verwacht);

    SpelStaat s;
    Situatie z;
    z.opkomer = opkomer;
    z.speler = 2;
    z.hand = {"s14", "s5", "h14", "k9", "k10", "r3", "r4", "r6", "r8", "r11"};
    // With player 1 leading, a klaver lies on the table before player 2's turn; when player 2
    // leads, it stays empty.
    if (opkomer == 1)
        z.tafel = {"k2"};
    ZetOp(s, z);
    // Set after ZetOp, so that these values hold whatever the setup filled in.
    s.AantalKaarten = 10;
    s.KeerOpgekomen = {};
    // The card is looked up rather than assumed to sit where z.hand lists it. Slots count from 1,
    // so 0 means not found.
    int slot = 0;
    for (int k = 1; k <= 10; ++k)
        if (s.Spelers[2].Kaart[k].ZelfdeKaart(K(kaart.toStdString())))
            slot = k;
    QCOMPARE_LT(std::abs(SlagKans(s, 2, slot, bonus) - verwacht), 1e-4);
}

void TestHandwaardering::eenKaartRonde()
{
    // One card each, the first bidder: a trump ace is capped at one trick,
    // a side ace is worth too little to bid.
    for (const auto& [kaart, kans, bod] : {std::tuple{"h14", 1.3764, 1}, std::tuple{"s14", 0.322, 0}}) {
        SpelStaat s;
        Situatie z;
        z.ronde = 1;
        z.opkomer = z.speler = 1;
        z.hand = {kaart};
        ZetOp(s, z);
        s.AantalVoorspeld = 0;
        s.SomVoorspeld = 0;
        s.SlagenOver = 1;
        s.Voorspeller = 1;
        for (int p = 1; p <= 4; ++p)
            s.Spelers[p].Voorspelling = -1;
        // The chance of a single card may exceed one, as 1.3764 does; the cap is applied in
        // VerwachtAantalSlagen.
        QCOMPARE_LT(std::abs(SlagKans(s, 1, 1, true) - kans), 1e-4);
        const float v = VerwachtAantalSlagen(s, 1);
        QCOMPARE_LE(v, 1.0f);
        QCOMPARE(BepaalVoorspelling(s, Regels::Van(s.opties), v), bod);
    }
}

void TestHandwaardering::verwachtingVanLaatsteBieder()
{
    SpelStaat s;
    Situatie z;
    z.ronde = 5;
    z.opkomer = 2;
    z.speler = 2;
    z.hand = {"s14", "k3", "r7", "h10", "k12"};
    ZetOp(s, z);
    s.Voorspeller = 1;
    s.AantalVoorspeld = 0;
    // Taken before any bids are counted, this is the estimate from the hand alone, the base for
    // the blend below.
    const float eigen = VerwachtAantalSlagen(s, 2);

    s.AantalVoorspeld = 3;
    s.SomVoorspeld = 1; // 4 tricks unclaimed for one bidder
    const float laatste = VerwachtAantalSlagen(s, 2);
    // The last bidder's own estimate weighs 0.79 and the unclaimed tricks 0.21. An estimate of 2
    // would become 1.58 + 0.84 = 2.42.
    QCOMPARE_LT(std::abs(laatste - (0.79 * eigen + 0.21 * 4.0)), 1e-5);
}

void TestHandwaardering::bepaalVoorspelling_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("laatste");
    QTest::addColumn<bool>("rondmaken");
    QTest::addColumn<int>("slagenOver");
    QTest::addColumn<int>("bod");

    QTest::newRow("half naar even omlaag") << 2.5 << false << false << 0 << 2;
    QTest::newRow("half naar even omhoog") << 3.5 << false << false << 0 << 4;
    // A last bidder may not bid exactly slagenOver, so he moves to the other side of his estimate:
    // 2.4 rounds to 2, which is taken, and becomes 3.
    QTest::newRow("naar beneden afgerond, een meer") << 2.4 << true << false << 2 << 3;
    QTest::newRow("naar boven afgerond, een minder") << 2.6 << true << false << 3 << 2;
    QTest::newRow("nul zou rond maken") << 0.2 << true << false << 0 << 1;
    QTest::newRow("precies nul zou rond maken") << 0.0 << true << false << 0 << 1;
    QTest::newRow("alle slagen, een minder") << 9.3 << true << false << 9 << 10;
    // 9.7 rounds to the forbidden 10 and can only step down, just as a forbidden 0 can only step
    // up.
    QTest::newRow("boven het maximum kan niet") << 9.7 << true << false << 10 << 9;
    QTest::newRow("rondmaken mag") << 2.4 << true << true << 2 << 2;
    QTest::newRow("niet de laatste bieder") << 2.4 << false << false << 2 << 2;
    QTest::newRow("al te veel geboden") << 0.4 << true << false << -1 << 0;
}

void TestHandwaardering::bepaalVoorspelling()
{
    QFETCH(double, x);
    QFETCH(bool, laatste);
    QFETCH(bool, rondmaken);
    QFETCH(int, slagenOver);
    QFETCH(int, bod);

    SpelStaat s;
    VulKaartenPerRonde(s);
    s.RondeNr = 10;
    s.Opkomer = 3;
    // Bidding starts at the leader and runs 3, 4, 1, 2, so seat 2 is last and seat 4 is not.
    s.Voorspeller = static_cast<int16_t>(laatste ? 2 : 4);
    s.opties.Rondmaken = rondmaken;
    s.SlagenOver = static_cast<int16_t>(slagenOver);
    // 2.5 and 3.5 are exact in a float, so the narrowing leaves the ties intact.
    QCOMPARE(BepaalVoorspelling(s, Regels::Van(s.opties), static_cast<float>(x)), bod);
}

void TestHandwaardering::slagenOverTekst_data()
{
    QTest::addColumn<int>("slagenOver");
    QTest::addColumn<bool>("derdeGeboden");
    QTest::addColumn<QString>("tekst");

    QTest::newRow("te weinig") << -2 << true << "2 te weinig";
    QTest::newRow("over") << 3 << true << "3 over";
    QTest::newRow("rond") << 0 << true << "Rond";
    // Brackets mark a balance that is still provisional because the third bid has not been made.
    QTest::newRow("rond voor het derde bod") << 0 << false << "(Rond)";
    QTest::newRow("over voor het derde bod") << 5 << false << "(5 over)";
}

void TestHandwaardering::slagenOverTekst()
{
    QFETCH(int, slagenOver);
    QFETCH(bool, derdeGeboden);
    QFETCH(QString, tekst);

    SpelStaat s;
    s.Opkomer = 2;
    // A bid of -1 means none yet, since 0 is a real bid. Seats 2 and 3 keep it in every row, so
    // the third bidder alone decides the brackets.
    for (int p = 1; p <= 4; ++p)
        s.Spelers[p].Voorspelling = -1;
    s.Spelers[4].Voorspelling = static_cast<int16_t>(derdeGeboden ? 1 : -1); // the third bidder after 2, 3
    s.SlagenOver = static_cast<int16_t>(slagenOver);
    QCOMPARE(QString::fromStdString(SlagenOverTekst(s)), tekst);
}

// These tests need no application object or event loop. The moc output is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestHandwaardering)
#include "test_handwaardering.moc"
