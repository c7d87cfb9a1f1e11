// SPDX-License-Identifier: GPL-3.0-or-later
// The figures per seat: spread and interval of the totals, and how exact
// bids, places and wins with shared places are counted.
#include "sim/statistiek.h"

#include <QTest>

#include <cmath>

using namespace wippel;

namespace {

// One finished round or game as the listener sees it.
void Ronde(SpelStatistiek& st, std::array<int, 4> bod, std::array<int, 4> slagen)
{
    // Only the bid and the tricks are filled in, as the rest is not needed to count exact bids.
    // Seats count from 1 and the arrays from 0, hence p - 1.
    SpelStaat s;
    for (int p = 1; p <= 4; ++p) {
        s.Spelers[p].Voorspelling = static_cast<int16_t>(bod[p - 1]);
        s.Spelers[p].Slagen = static_cast<int16_t>(slagen[p - 1]);
    }
    st.RondeGescoord(s);
}

// The ranks are handed over and not derived from the totals, so a test writes out shared places
// itself and has to keep both in step.
void Einde(SpelStatistiek& st, std::array<int, 4> totaal, std::array<int, 4> rang)
{
    SpelStaat s;
    for (int p = 1; p <= 4; ++p) {
        s.Spelers[p].Totaal = static_cast<int16_t>(totaal[p - 1]);
        s.Spelers[p].Rang = static_cast<int16_t>(rang[p - 1]);
    }
    st.SpelAfgelopen(s);
}

} // namespace

class TstStatistiek : public QObject {
    Q_OBJECT

private slots:
    void reeks()
    {
        Reeks r;
        // An empty series gives 0 and must not divide by its count.
        QCOMPARE(r.Standaardafwijking(), 0.0);
        for (double x : {2, 4, 4, 4, 5, 5, 7, 9})
            r.Voegtoe(x);
        QCOMPARE(r.Aantal(), 8LL);
        // The eight values add up to 40, so the mean is 5. Their squared distances from it add up
        // to 32, which gives the 32 / 7 below.
        QCOMPARE(r.Gemiddelde(), 5.0);
        // The sample's spread (n - 1), not the population's (2.0).
        QVERIFY(std::abs(r.Standaardafwijking() - std::sqrt(32.0 / 7)) < 1e-12);

        // Far from zero the one-pass sums keep their precision.
        Reeks ver;
        // The offsets 4, 7, 13 and 16 have mean 10 and squared distances 36 + 9 + 9 + 36 = 90, so
        // the variance is 90 / 3 = 30. Plain sums of squares near 1e18 would lose such small
        // differences in a double.
        for (double x : {1e9 + 4, 1e9 + 7, 1e9 + 13, 1e9 + 16})
            ver.Voegtoe(x);
        QVERIFY(std::abs(ver.Standaardafwijking() - std::sqrt(30.0)) < 1e-6);
    }

    // Two-sided 95% values of Student's t, rounded to three decimals. They fall towards the 1.960
    // of the normal distribution as the degrees of freedom grow.
    void tKwantiel_data()
    {
        QTest::addColumn<long long>("vrijheidsgraden");
        QTest::addColumn<double>("t");
        QTest::newRow("1") << 1LL << 12.706;
        QTest::newRow("7") << 7LL << 2.365;
        QTest::newRow("30") << 30LL << 2.042;
        QTest::newRow("40") << 40LL << 2.021;
        QTest::newRow("120") << 120LL << 1.980;
        QTest::newRow("miljoen") << 1000000LL << 1.960;
    }

    void tKwantiel()
    {
        QFETCH(long long, vrijheidsgraden);
        QFETCH(double, t);
        QVERIFY2(std::abs(TKwantiel95(vrijheidsgraden) - t) < 0.0015,
                 qPrintable(QString::number(TKwantiel95(vrijheidsgraden))));
    }

    void interval()
    {
        Reeks r;
        for (double x : {2, 4, 4, 4, 5, 5, 7, 9})
            r.Voegtoe(x);
        const Interval i = Betrouwbaarheid95(r);
        // Eight values leave 7 degrees of freedom, hence 2.365. The half width is about 1.79, so
        // the interval runs from about 3.21 to 6.79. The tolerance leaves room for the rounded
        // 2.365.
        const double half = 2.365 * std::sqrt(32.0 / 7) / std::sqrt(8.0);
        QVERIFY(std::abs(i.onder - (5 - half)) < 1e-3);
        QVERIFY(std::abs(i.boven - (5 + half)) < 1e-3);
    }

    void zitplaatsen()
    {
        SpelStatistiek st;
        // Two games of two rounds each.
        Ronde(st, {1, 0, 2, 3}, {1, 1, 2, 0});
        Ronde(st, {0, 0, 1, 1}, {0, 1, 1, 0});
        Einde(st, {60, 60, 60, 10}, {1, 1, 1, 4});
        Ronde(st, {2, 2, 2, 2}, {2, 2, 2, 2});
        Ronde(st, {1, 1, 1, 1}, {0, 0, 0, 3});
        Einde(st, {30, 20, 20, 40}, {2, 3, 3, 1});

        QCOMPARE(st.Spellen(), 2LL);
        const ZitplaatsCijfers een = st.Cijfers(1);
        // Seat 1 bid 1, 0, 2, 1 and took 1, 0, 2, 0: three of four rounds right. Exact bids are
        // counted per round, the other figures per game.
        QCOMPARE(een.goedVoorspeld, 0.75);
        QCOMPARE(een.gemiddeldTotaal, 45.0);
        QCOMPARE(een.gemiddeldeRang, 1.5);
        // A shared first place is a win.
        QCOMPARE(een.gewonnen, 0.5);
        QVERIFY(een.intervalBekend);
        // Seat 2 is right only in the third round, when it bid and took 2.
        QCOMPARE(st.Cijfers(2).goedVoorspeld, 0.25);
        QCOMPARE(st.Cijfers(3).gewonnen, 0.5);
        QCOMPARE(st.Cijfers(4).gewonnen, 0.5);
        // Seat 4 came fourth and then first, so (4 + 1) / 2 = 2.5.
        QCOMPARE(st.Cijfers(4).gemiddeldeRang, 2.5);
        QCOMPARE(st.Cijfers(4).goedVoorspeld, 0.25);
    }

    void eenSpelHeeftGeenInterval()
    {
        SpelStatistiek st;
        Einde(st, {10, 20, 30, 40}, {4, 3, 2, 1});
        // One game has no degrees of freedom left, so the interval is marked unknown while the
        // deviation stays 0.
        QVERIFY(!st.Cijfers(1).intervalBekend);
        QCOMPARE(st.Cijfers(1).standaardafwijking, 0.0);
    }
};

QTEST_GUILESS_MAIN(TstStatistiek)
#include "tst_statistiek.moc"
