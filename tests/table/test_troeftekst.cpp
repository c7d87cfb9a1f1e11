// SPDX-License-Identifier: GPL-3.0-or-later
// The word TROEF beside the trump card: 10 × 25 pixels that must read as
// five letters, sharp on a screen with one or two device pixels a pixel.
#include "table/beeld.h"

#include <QtTest>

#include <set>

using namespace wippel;

class TestTroefTekst : public QObject {
    Q_OBJECT

private slots:
    void letters_data();
    void letters();
};

void TestTroefTekst::letters_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
}

void TestTroefTekst::letters()
{
    QFETCH(int, ratio);
    TroefTekst troef;
    troef.resize(10, 25);
    QImage beeld(10 * ratio, 25 * ratio, QImage::Format_RGB32);
    beeld.setDevicePixelRatio(ratio);
    beeld.fill(QColor(TafelGroen));
    troef.render(&beeld, {}, {}, QWidget::DrawChildren);

    // Looked at enlarged, as the player's eye would need it.
    const QString pad = QStringLiteral("%1/troef-%2.png").arg(QCoreApplication::applicationDirPath()).arg(ratio);
    QVERIFY(beeld.scaled(beeld.size() * (12 / ratio)).save(pad));

    // Only the table, the letters and their shadow: no blurred edges.
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const QRgb kleur = beeld.pixel(x, y);
            QVERIFY2(kleur == QColor(TafelGroen).rgb() || kleur == QColor(FelGroen).rgb() || kleur == QColor(Zwart).rgb(),
                     qPrintable(QStringLiteral("kleur %1 op %2,%3").arg(kleur, 0, 16).arg(x).arg(y)));
            // Each pixel of the word fills its device pixels whole.
            QCOMPARE(kleur, beeld.pixel(x - x % ratio, y - y % ratio));
        }

    // Five letters, each in its own fifth, none like another, with a row
    // between them where no letter stands.
    std::set<QString> vormen;
    for (int letter = 0; letter < 5; ++letter) {
        QString vorm;
        for (int rij = 0; rij < 5; ++rij)
            for (int x = 0; x < 10; ++x) {
                const bool groen = beeld.pixel(x * ratio, (letter * 5 + rij) * ratio) == QColor(FelGroen).rgb();
                QVERIFY(!(groen && rij == 4));
                vorm += groen ? '#' : '.';
            }
        QVERIFY(vorm.contains('#'));
        vormen.insert(vorm);
    }
    QCOMPARE(vormen.size(), size_t(5));
}

QTEST_MAIN(TestTroefTekst)
#include "test_troeftekst.moc"
