// SPDX-License-Identifier: GPL-3.0-or-later
// The card moves on the clock: seven speeds from slow to near instant, the
// default brisk, a way that eases in and out, and a deal that ends soon
// after it began however many cards it has.
#include "table/beweging.h"

#include <QtTest>

using namespace wippel;

class TestBeweging : public QObject {
    Q_OBJECT

private slots:
    void snelheden();
    void verloop();
    void deling_data();
    void deling();
};

void TestBeweging::snelheden()
{
    for (int a = 1; a <= 6; ++a)
        QVERIFY2(BewegingsDuur(a) < BewegingsDuur(a - 1), qPrintable(QString::number(a)));
    QVERIFY(BewegingsDuur(4) >= 0.25 && BewegingsDuur(4) <= 0.35);
    QVERIFY(BewegingsDuur(6) > 0 && BewegingsDuur(6) <= 0.1);
    // A settings file edited by hand keeps the slider's ends.
    QCOMPARE(BewegingsDuur(-3), BewegingsDuur(0));
    QCOMPARE(BewegingsDuur(9), BewegingsDuur(6));
}

void TestBeweging::verloop()
{
    QCOMPARE(Verloop(0), 0.0);
    QCOMPARE(Verloop(1), 1.0);
    QCOMPARE(Verloop(0.5), 0.5);
    QCOMPARE(Verloop(1.5), 1.0);
    // Slow off, quick in the middle, slow to land; never back.
    QVERIFY(Verloop(0.1) < 0.1 / 2);
    QVERIFY(1 - Verloop(0.9) < 0.1 / 2);
    for (int i = 1; i <= 100; ++i)
        QVERIFY(Verloop(i / 100.0) > Verloop((i - 1) / 100.0));
}

void TestBeweging::deling_data()
{
    QTest::addColumn<int>("aantal");
    QTest::addColumn<int>("snelheid");
    QTest::newRow("four cards, default") << 4 << 4;
    QTest::newRow("forty cards, default") << 40 << 4;
    QTest::newRow("forty cards, slowest") << 40 << 0;
    QTest::newRow("forty cards, fastest") << 40 << 6;
}

void TestBeweging::deling()
{
    QFETCH(int, aantal);
    QFETCH(int, snelheid);
    const double duur = DeelDuur(aantal, snelheid);
    if (snelheid == 6) {
        QCOMPARE(duur, 0.0); // not shown
        return;
    }
    // Every card flies, one after the other, and the last lands within
    // about two card moves.
    for (int i = 1; i < aantal; ++i)
        QVERIFY(DeelVertrek(i, aantal, snelheid) > DeelVertrek(i - 1, aantal, snelheid));
    QVERIFY(DeelVlucht(snelheid) > 0);
    QVERIFY2(duur <= 2 * BewegingsDuur(snelheid), qPrintable(QString::number(duur)));
    QCOMPARE(duur, DeelVertrek(aantal - 1, aantal, snelheid) + DeelVlucht(snelheid));
}

QTEST_APPLESS_MAIN(TestBeweging)
#include "test_beweging.moc"
