// SPDX-License-Identifier: GPL-3.0-or-later
// Twips to pixels: the table and the controls place everything through it,
// so a wrong rounding shifts whole rows by a pixel.
#include "controls/twips.h"

#include <QTest>

using namespace wippel;

class TstTwips : public QObject {
    Q_OBJECT

private slots:
    void naarPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");

        QTest::newRow("nul") << 0 << 0;
        QTest::newRow("handvat") << 255 << 17;
        QTest::newRow("statusbalk") << 7095 << 473;
        QTest::newRow("net onder een half") << 7 << 0;
        QTest::newRow("net boven een half") << 8 << 1;
        QTest::newRow("negatief, onder een half") << -7 << 0;
        QTest::newRow("negatief, boven een half") << -8 << -1;
        QTest::newRow("negatief, hele pixels") << -240 << -16;
    }

    void naarPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(TwipsNaarPixels(twips), pixels);
    }

    void heenEnWeer()
    {
        for (int pixels = -50; pixels <= 50; ++pixels)
            QCOMPARE(TwipsNaarPixels(PixelsNaarTwips(pixels)), pixels);
    }

    // Halves go to the even neighbour, as the slider's handle and the status
    // bar's centred texts were always placed; rounding halves away from zero
    // would move them a pixel.
    void afgerond_data()
    {
        QTest::addColumn<double>("waarde");
        QTest::addColumn<int>("heel");

        QTest::newRow("heel") << 3.0 << 3;
        QTest::newRow("onder een half") << 2.4 << 2;
        QTest::newRow("boven een half") << 2.6 << 3;
        QTest::newRow("half naar even omlaag") << 2.5 << 2;
        QTest::newRow("half naar even omhoog") << 3.5 << 4;
        QTest::newRow("een half naar nul") << 0.5 << 0;
        QTest::newRow("negatief half naar even") << -1.5 << -2;
        QTest::newRow("negatief een half naar nul") << -0.5 << 0;
    }

    void afgerond()
    {
        QFETCH(double, waarde);
        QFETCH(int, heel);
        QCOMPARE(Afgerond(waarde), heel);
    }
};

QTEST_MAIN(TstTwips)
#include "tst_twips.moc"
