// SPDX-License-Identifier: GPL-3.0-or-later
// The two moves: a bid and a card change the position and say what they
// did; the game, the play-outs and the look back all rely on that alone.
#include "core/zetten.h"
#include "support/situatie.h"

#include <QTest>

using namespace wippel;
using namespace wippel::test;

Q_DECLARE_METATYPE(wippel::test::Situatie)

namespace {

Regels MetRegels(bool rondmaken, bool foutNul)
{
    Regels r;
    r.rondmaken = rondmaken;
    r.foutNulPunten = foutNul;
    r.puntenPerSlag = 2;
    r.strafpuntenPerSlag = 4;
    return r;
}

} // namespace

class TestZetten : public QObject {
    Q_OBJECT

private slots:
    // Three bids of 1 in a round of 3 cards leave the last bidder 0 over:
    // bidding 0 makes it round.
    void laatsteBod_data()
    {
        QTest::addColumn<bool>("rondmaken");
        QTest::addColumn<int>("bod");
        QTest::addColumn<bool>("geweigerd");
        QTest::newRow("rond, mag") << true << 0 << false;
        QTest::newRow("rond, mag niet") << false << 0 << true;
        QTest::newRow("niet rond, mag niet") << false << 1 << false;
    }
    void laatsteBod()
    {
        QFETCH(bool, rondmaken);
        QFETCH(int, bod);
        QFETCH(bool, geweigerd);
        Positie s;
        s.RondeNr = 3;
        s.KaartenPerRonde[3] = 3;
        s.SlagenOver = 3;
        s.Opkomer = s.Voorspeller = 2;
        const Regels r = MetRegels(rondmaken, true);
        for (int i = 0; i < 3; ++i) {
            const BodUitkomst zet = DoeBod(s, r, 1);
            QVERIFY(!zet.geweigerd && !zet.biedenKlaar);
        }
        QCOMPARE(s.Voorspeller, int16_t(1));
        const Positie voor = s;
        const BodUitkomst zet = DoeBod(s, r, bod);
        QCOMPARE(zet.speler, 1);
        QCOMPARE(zet.geweigerd, geweigerd);
        QCOMPARE(zet.biedenKlaar, !geweigerd);
        if (geweigerd) {
            // Nothing of the refused bid stays behind.
            QCOMPARE(s.Spelers[1].Voorspelling, voor.Spelers[1].Voorspelling);
            QCOMPARE(s.AantalVoorspeld, voor.AantalVoorspeld);
            QCOMPARE(s.Voorspeller, voor.Voorspeller);
            return;
        }
        QCOMPARE(s.Spelers[1].Voorspelling, int16_t(bod));
        QCOMPARE(s.SomVoorspeld, int16_t(3 + bod));
        QCOMPARE(s.SlagenOver, int16_t(-bod));
        QCOMPARE(s.AantalVoorspeld, int16_t(4));
        QCOMPARE(s.Voorspeller, s.Opkomer);
    }

    // The fourth card of a trick: its winner takes it and, unless it was
    // the round's last, leads the next; the cards are gone from the table.
    void slagKlaar_data()
    {
        QTest::addColumn<Situatie>("z");
        QTest::addColumn<int>("winnaar");
        QTest::addColumn<bool>("rondeKlaar");
        Situatie z;
        z.ronde = 2;
        z.opkomer = 2;
        z.speler = 1;
        z.tafel = {"k10", "k14", "h2"};
        z.hand = {"k5", "-"};
        z.handen = {{}, {}, {"s3"}, {"s4"}, {"s5"}};
        z.aantalKaarten = 2;
        QTest::newRow("ingetroefd, nog een slag") << z << 4 << false;
        Situatie laatste = z;
        laatste.ronde = 1;
        laatste.hand = {"k5"};
        laatste.handen = {{}, {}, {}, {}, {}};
        laatste.aantalKaarten = 1;
        QTest::newRow("laatste slag van de ronde") << laatste << 4 << true;
    }
    void slagKlaar()
    {
        QFETCH(Situatie, z);
        QFETCH(int, winnaar);
        QFETCH(bool, rondeKlaar);
        SpelStaat s;
        ZetOp(s, z);
        s.Spelers[4].Voorspelling = 1;
        s.Spelers[1].Voorspelling = 0;
        s.Spelers[2].Voorspelling = 1;
        s.Spelers[3].Voorspelling = 0;
        const Regels r = MetRegels(true, false);
        const Kaart gespeeld = s.Spelers[1].Kaart[1];
        const KaartUitkomst zet = LegKaart(s, r, 1);

        QCOMPARE(zet.speler, 1);
        QCOMPARE(zet.slot, 1);
        QVERIFY(zet.kaart.ZelfdeKaart(gespeeld));
        QVERIFY(zet.slagKlaar);
        QCOMPARE(zet.opkomer, 2);
        QCOMPARE(zet.winnaar, winnaar);
        QCOMPARE(zet.rondeKlaar, rondeKlaar);
        QCOMPARE(s.Spelers[winnaar].Slagen, int16_t(1));
        QCOMPARE(s.LaatsteSlagOpkomer, int16_t(2));
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(s.Plaats(s.OpTafel[p]), AlGespeeld);
        QVERIFY(!s.Spelers[1].Kaart[1].IsKaart());
        if (!rondeKlaar) {
            QCOMPARE(s.Opkomer, int16_t(winnaar));
            QCOMPARE(s.AanDeBeurt, int16_t(winnaar));
            return;
        }
        QCOMPARE(s.AantalKaarten, int16_t(0));
        // Each total gains what the rules give its bid and tricks.
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(zet.punten[p], int16_t(RondePunten(r, s.Spelers[p].Voorspelling, s.Spelers[p].Slagen)));
        QCOMPARE(zet.punten[4], int16_t(12));
        QCOMPARE(zet.punten[2], int16_t(6));
    }

    // A card before the fourth: the trick goes on, the next player moves.
    void slagGaatDoor()
    {
        Situatie z;
        z.ronde = 2;
        z.opkomer = 4;
        z.speler = 1;
        z.tafel = {"k10"};
        z.hand = {"k12", "s3"};
        SpelStaat s;
        ZetOp(s, z);
        const KaartUitkomst zet = LegKaart(s, Regels{}, 1);
        QVERIFY(!zet.slagKlaar && !zet.rondeKlaar);
        QCOMPARE(zet.winnaar, 1);
        QCOMPARE(s.AanDeBeurt, int16_t(2));
        QCOMPARE(s.Opkomer, int16_t(4));
        QCOMPARE(s.Plaats(zet.kaart), OpTafelNu);
        QCOMPARE(s.Spelers[1].KaartenInHand, int16_t(1));
    }
};

QTEST_GUILESS_MAIN(TestZetten)
#include "test_zetten.moc"
