// SPDX-License-Identifier: GPL-3.0-or-later
// The layout's arithmetic: the minimum size, the corners, the cross of the
// table cards, the fans, the names and the bid markers.
#include "table/tafelindeling.h"

#include <QtTest>

using namespace wippel;

// Feeds fixed sizes to the layout's free functions and compares the rectangles that come back, so
// no window is needed. Lengths are in twips, 15 to the pixel. Each `_data` slot fills a table that
// the slot of the same name reads row by row with QFETCH. The slots share no state, so their order
// doesn't matter.
class TestTafelindeling : public QObject {
    Q_OBJECT

private slots:
    void minimaleMaat();
    void hoekenEnKruis();
    void waaiers_data();
    void waaiers();
    void namen();
    void rondjesPlaats();
    void rondjesBeeld_data();
    void rondjesBeeld();
    void groeiendeSchaal_data();
    void groeiendeSchaal();
    void kruisToontHoeken_data();
    void kruisToontHoeken();
};

void TestTafelindeling::minimaleMaat()
{
    // Both calls must end at the same floor: 3000 x 2000 is raised to 8200 x 5895, and the second
    // asks for exactly that. The height passed in includes the status bar's 300, `H` does not.
    const Indeling klein = BerekenIndeling(3000, 2000, 300, NormaleKaartBreedte, NormaleKaartHoogte);
    const Indeling minimaal = BerekenIndeling(8200, 5895 + 300, 300, NormaleKaartBreedte, NormaleKaartHoogte);
    QCOMPARE(klein.W, 8200);
    QCOMPARE(klein.H, 5895);
    QCOMPARE(klein.fraSpelen, minimaal.fraSpelen);
    QCOMPARE(klein.opTafel, minimaal.opTafel);
    QCOMPARE(klein.statusBar.boven, 5895.0);
}

void TestTafelindeling::hoekenEnKruis()
{
    // 6600 less the status bar's 300 leaves H = 6300. `H` and `fw` are doubles to keep halves:
    // (6300 - 1335) / 2 is 2482.5, which integer division would cut to 2482.
    const Indeling in = BerekenIndeling(9720, 6600, 300, NormaleKaartBreedte, NormaleKaartHoogte);
    const double W = 9720;
    const double H = 6300;
    QCOMPARE(in.picScore.links, W - 2655 - 120);
    QCOMPARE(in.picScore.hoogte, H - 1575 - 240);
    QCOMPARE(in.fraTroef.boven, H - 1575 - 120);
    QCOMPARE(in.imgVrouw.links, W - 570 - 120);
    QCOMPARE(in.cmdHelp.boven, in.imgVrouw.boven - 375 - 180);
    QCOMPARE(in.fraSpelen.breedte, in.picScore.links);
    const double fw = in.fraSpelen.breedte;
    // Bottom and top cards overlap by 580; left and right keep 120 apart.
    QCOMPARE(in.opTafel[2].onder() - in.opTafel[0].boven, 580.0);
    // `opTafel` counts from 0: 0 lies at the bottom, 1 left, 2 at the top and 3 right.
    QCOMPARE(in.opTafel[3].links - in.opTafel[1].rechts(), 120.0);
    QCOMPARE(in.opTafel[0].links, (fw - 1065) / 2);
    QCOMPARE(in.fraVoorspellen.links, (fw - 1935) / 2);
    QCOMPARE(in.fraVoorspellen.boven, (H - 1335) / 2);
}

void TestTafelindeling::waaiers_data()
{
    QTest::addColumn<int>("stap");
    QTest::addColumn<int>("kaartB");
    QTest::addColumn<double>("breedte");
    // Ten cards span nine steps and one full card: 9 * 225 + 1065 = 3090, or with the wider step 9
    // * 300 + 1065 = 3765. In the last row the card doubles but the step doesn't, so 1065 is added
    // to 3090.
    QTest::newRow("smal") << KaartAfstand << NormaleKaartBreedte << 3090.0;
    QTest::newRow("breed") << BreedUitgespreid << NormaleKaartBreedte << 3765.0;
    QTest::newRow("grote kaarten") << KaartAfstand << 2 * NormaleKaartBreedte << 4155.0;
}

void TestTafelindeling::waaiers()
{
    QFETCH(int, stap);
    QFETCH(int, kaartB);
    QFETCH(double, breedte);
    const int kaartH = kaartB * 1440 / 1065;
    const double fw = 6000;
    const double fh = 6000;
    const Rechthoek eerste = HandKaart(1, 1, 10, stap, kaartB, kaartH, fw, fh);
    const Rechthoek laatste = HandKaart(1, 10, 10, stap, kaartB, kaartH, fw, fh);
    QCOMPARE(laatste.rechts() - eerste.links, breedte);
    // Half a twip of slack is needed for odd widths: a fan of 3765 in 6000 would start at 1117.5,
    // which a whole-twip position can't hit.
    QVERIFY(std::abs(eerste.links + (laatste.rechts() - eerste.links) / 2 - fw / 2) <= 0.5); // centred to the twip
    QCOMPARE(eerste.onder(), fh - 120);                                     // 120 above the bottom, any size
    // Player 3 runs right to left, player 4 upwards.
    QVERIFY(HandKaart(3, 2, 10, stap, kaartB, kaartH, fw, fh).links < HandKaart(3, 1, 10, stap, kaartB, kaartH, fw, fh).links);
    QVERIFY(HandKaart(4, 2, 10, stap, kaartB, kaartH, fw, fh).boven < HandKaart(4, 1, 10, stap, kaartB, kaartH, fw, fh).boven);
    // One card is centred on its edge.
    QCOMPARE(HandKaart(2, 1, 1, stap, kaartB, kaartH, fw, fh).boven, std::nearbyint(fh / 2 - kaartH / 2.0));
}

void TestTafelindeling::namen()
{
    const Rechthoek c1{1000, 4000, 1065, 1440};
    // The brackets around `Rechthoek{...}` keep the preprocessor from taking its commas as macro
    // argument separators. Label 1 ends 15 left of the card, at 985; its left edge of -110 is
    // expected without clamping.
    QCOMPARE(NaamLabel(1, c1), (Rechthoek{1000 - 1095 - 15, 4000 + 1440 - 255, 1095, 255}));
    QCOMPARE(NaamLabel(2, c1), (Rechthoek{1000, 4000 - 255, 1095, 255}));
    QCOMPARE(NaamLabel(3, c1), (Rechthoek{1000 + 1065, 4000, 1095, 255}));
    QCOMPARE(NaamLabel(4, c1), (Rechthoek{1000 + 1065 - 1095 - 15, 4000 + 1440, 1095, 255}));
    QVERIFY(NaamRechts(1) && NaamRechts(4) && !NaamRechts(2) && !NaamRechts(3));
}

void TestTafelindeling::rondjesPlaats()
{
    // A bid of 2 is centred above the hand; an extra trick continues to the right.
    const Rechthoek c1{2000, 4000, 1065, 1440};
    const double fw = 6000;
    // Two markers of 180 make 360, so the row starts at 2820. The third lands at 3180 and leaves
    // the first two in place, because the centring goes by the bid.
    QCOMPARE(Rondje(1, 1, 2, c1, fw, 6000).links, (fw - 360) / 2);
    QCOMPARE(Rondje(1, 3, 2, c1, fw, 6000).links, (fw - 360) / 2 + 360);
    QCOMPARE(Rondje(1, 1, 2, c1, fw, 6000).boven, 4000.0 - 180 - 30);
    QCOMPARE(Rondje(3, 1, 2, c1, fw, 6000).links, (360 + fw) / 2 - 180);
    // A bid of 0 still takes the room of one marker: (6000 - 180) / 2 = 2910.
    QCOMPARE(Rondje(2, 1, 0, c1, fw, 6000).boven, (6000.0 - 180) / 2);
}

void TestTafelindeling::rondjesBeeld_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("bod");
    QTest::addColumn<int>("slagen");
    QTest::addColumn<int>("over");
    QTest::addColumn<int>("plaatje");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("groene ring") << 2 << 2 << 0 << 4 << 400 << "Een voorspelde slag";
    QTest::newRow("gehaald") << 1 << 2 << 1 << 3 << 401 << "Een voorspelde en gehaalde slag";
    QTest::newRow("extra slag") << 3 << 2 << 3 << 1 << 403 << "Een onvoorspelde slag";
    // Marker 2 can't be reached with nothing taken and one trick left, as 2 > 0 + 1. Marker 1 in
    // the next row still can.
    QTest::newRow("rode ring") << 2 << 3 << 0 << 1 << 402 << "Een onhaalbare voorspelde slag";
    QTest::newRow("nog haalbaar") << 1 << 3 << 0 << 1 << 400 << "Een voorspelde slag";
    QTest::newRow("kruis") << 1 << 0 << 0 << 3 << 404 << "0 slagen voorspeld";
    QTest::newRow("kruis wordt bal") << 1 << 0 << 1 << 2 << 403 << "Een onvoorspelde slag";
    QTest::newRow("nog geen bod") << 1 << -1 << 0 << 3 << 0 << "";
    QTest::newRow("voorbij alles") << 4 << 2 << 1 << 2 << 0 << "";
}

void TestTafelindeling::rondjesBeeld()
{
    QFETCH(int, i);
    QFETCH(int, bod);
    QFETCH(int, slagen);
    QFETCH(int, over);
    QFETCH(int, plaatje);
    QFETCH(QString, tooltip);
    const RondjeBeeld beeld = KiesRondje(i, bod, slagen, over);
    QCOMPARE(beeld.plaatje, plaatje);
    QCOMPARE(QString::fromStdString(beeld.tooltip), tooltip);
}

void TestTafelindeling::groeiendeSchaal_data()
{
    // The window's inside, less the menu bar, in twips; the status bar 300.
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<double>("schaal");
    QTest::newRow("start window") << 648 * 15 << 440 * 15 << 1.0;
    QTest::newRow("smaller") << 500 * 15 << 380 * 15 << 1.0;
    QTest::newRow("only wider") << 1920 * 15 << 440 * 15 << 1.0;
    QTest::newRow("only higher") << 648 * 15 << 1000 * 15 << 1.0;
    // The scale is the smaller of width / 648 and height / 450, but at least 1. Here 2.96 and 2.29
    // make the height decide; in the portrait row the width does, with 1.67. Growing one side
    // alone leaves the other ratio at 1 or less.
    QTest::newRow("1920 x 1050") << 1920 * 15 << 1030 * 15 << 1030.0 / 450;
    QTest::newRow("portrait") << 1080 * 15 << 1900 * 15 << 1080.0 / 648;
}

void TestTafelindeling::groeiendeSchaal()
{
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(double, schaal);
    const double s = AutomatischeSchaal(breedte, hoogte, 300);
    QCOMPARE(s, schaal);
    // The grown start table fits: the right column beside the playing
    // area, the grown status bar under it.
    const Indeling in = BerekenIndeling(breedte, hoogte, GeschaaldeAfstand(300, s), 1065, 1440, {}, s);
    // At scale 1 these floors don't hold: the start window has H = 6300, less than 430 * 15 =
    // 6450. The 1 twip of slack covers rounding to whole twips.
    if (s > 1) {
        QVERIFY(in.fraSpelen.breedte >= (648 * 15 - 2775) * s - 1);
        QVERIFY(in.H >= 430 * 15 * s - 1);
    }
    QCOMPARE(in.picScore.breedte, double(GeschaaldeAfstand(2655, s)));
}

void TestTafelindeling::kruisToontHoeken_data()
{
    QTest::addColumn<double>("schaal");
    QTest::newRow("1920 x 1080") << 2.39;
    QTest::newRow("2560 x 1440") << 3.2;
    QTest::newRow("3840 x 2160") << 4.95;
}

void TestTafelindeling::kruisToontHoeken()
{
    // Whoever leads, every card of the trick keeps one of its two corner
    // indexes, top left or bottom right, clear of the cards laid after it.
    QFETCH(double, schaal);
    const KaartTwips kaart = GeschaaldeKaart(schaal);
    // The cast to int drops fractions, so 15 twips are added to keep the window from falling short
    // of the scaled size: 9720 * 2.39 = 23230.8 becomes 23245.
    const Indeling in = BerekenIndeling(int(9720 * schaal) + 15, int((6450 + 300) * schaal) + 15,
                                        GeschaaldeAfstand(300, schaal), kaart.breedte, kaart.hoogte, {}, schaal);
    const auto hoek = [&](const Rechthoek& r, bool linksBoven) {
        const double w = r.breedte * HoekIndexAandeel;
        const double h = r.hoogte * HoekIndexHoogte;
        return linksBoven ? QRectF(r.links, r.boven, w, h) : QRectF(r.rechts() - w, r.onder() - h, w, h);
    };
    const auto vlak = [](const Rechthoek& r) { return QRectF(r.links, r.boven, r.breedte, r.hoogte); };
    for (int opkomer = 0; opkomer < 4; ++opkomer)
        for (int i = 0; i < 4; ++i) {
            const int p = (opkomer + i) % 4;
            bool zichtbaar = false;
            for (const bool linksBoven : {true, false}) {
                // A corner has to be clear of every later card, but one such corner is enough. For
                // the last card, i = 3, the inner loop doesn't run and both corners count as free.
                bool vrij = true;
                for (int j = i + 1; j < 4; ++j)
                    vrij = vrij && !hoek(in.opTafel[p], linksBoven).intersects(vlak(in.opTafel[(opkomer + j) % 4]));
                zichtbaar = zichtbaar || vrij;
            }
            QVERIFY2(zichtbaar, qPrintable(QStringLiteral("player %1 after %2 led").arg(p + 1).arg(opkomer + 1)));
        }
}

QTEST_APPLESS_MAIN(TestTafelindeling)
#include "test_tafelindeling.moc"
