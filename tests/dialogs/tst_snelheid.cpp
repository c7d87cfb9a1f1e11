// SPDX-License-Identifier: GPL-3.0-or-later
// The speed window: the sliders show the two options, "&Ok" stores them
// rounded, "&Annuleren" changes nothing.
#include "controls/ctlslider.h"
#include "core/opties.h"
#include "dialogs/frmsnelheid.h"
#include "schermafdruk.h"

#include <QPushButton>
#include <QTest>

using namespace wippel;

namespace {

// Drags the slider's handle to a share of its track.
void Sleep(CtlSlider& slider, double deel)
{
    // The press has to land on the handle, so it starts at the handle's left edge plus half its
    // width, halfway up the slider.
    const int y = slider.height() / 2;
    const int start = slider.HandvatLinks() + CtlSlider::HandvatBreedte / 2;
    // The handle's left edge can travel over the slider's width minus the handle. A share of 0
    // aims at the far left and 1 at the far right, and half a handle is added because the mouse
    // holds its middle.
    const int doel = static_cast<int>(deel * (slider.width() - CtlSlider::HandvatBreedte)) + CtlSlider::HandvatBreedte / 2;
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(start, y));
    QTest::mouseMove(&slider, QPoint(doel, y));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(doel, y));
}

} // namespace

// The window works on a reference to the options: the sliders take their values from it on
// opening, and only OK writes back.
class TstSnelheid : public QObject {
    Q_OBJECT

private slots:
    void opening_data()
    {
        QTest::addColumn<int>("animatie");
        QTest::addColumn<int>("spel");
        QTest::addColumn<float>("aniSlider");
        QTest::addColumn<float>("spelSlider");
        QTest::newRow("standaard") << 4 << 4 << 4.0f << 4.0f;
        QTest::newRow("uitersten") << 0 << 6 << 0.0f << 6.0f;
        // Values outside 0 to 6 are shown at the nearest end, so 9 becomes 6 and -2 becomes 0.
        QTest::newRow("buiten het bereik") << 9 << -2 << 6.0f << 0.0f;
    }

    void opening()
    {
        QFETCH(int, animatie);
        QFETCH(int, spel);
        QFETCH(float, aniSlider);
        QFETCH(float, spelSlider);
        Opties opties;
        opties.Animatiesnelheid = static_cast<int16_t>(animatie);
        opties.Spelsnelheid = static_cast<int16_t>(spel);
        frmSnelheid venster(opties);
        for (CtlSlider* slider : {venster.sldAniSnelheid, venster.sldSpelSnelheid}) {
            QCOMPARE(slider->Min(), 0.0f);
            QCOMPARE(slider->Max(), 6.0f);
            // Not continuous means that a dragged handle comes to rest on a whole number.
            QVERIFY(!slider->Continuous());
        }
        QCOMPARE(venster.sldAniSnelheid->Value(), aniSlider);
        QCOMPARE(venster.sldSpelSnelheid->Value(), spelSlider);
    }

    void annulerenNaSlepenVeranderNiets()
    {
        Opties opties;
        opties.Animatiesnelheid = 1;
        opties.Spelsnelheid = 5;
        frmSnelheid venster(opties);
        venster.show();
        // 0.9 of the track is 5.4 and settles on 5; 0.1 is 0.6 and settles on 1. Both differ from
        // the stored 1 and 5, so a drag without effect would show up.
        Sleep(*venster.sldAniSnelheid, 0.9);
        Sleep(*venster.sldSpelSnelheid, 0.1);
        QCOMPARE(venster.sldAniSnelheid->Value(), 5.0f);
        QCOMPARE(venster.sldSpelSnelheid->Value(), 1.0f);
        // Moving a slider alone changes nothing yet.
        QCOMPARE(opties.Animatiesnelheid, int16_t{1});
        venster.cmdAnnuleren->click();
        QCOMPARE(venster.result(), int(QDialog::Rejected));
        QCOMPARE(opties.Animatiesnelheid, int16_t{1});
        QCOMPARE(opties.Spelsnelheid, int16_t{5});
    }

    void okNaSlepen()
    {
        Opties opties;
        frmSnelheid venster(opties);
        venster.show();
        Sleep(*venster.sldAniSnelheid, 0.4); // 2.4 on the track: 2
        Sleep(*venster.sldSpelSnelheid, 1.0);
        venster.cmdOk->click();
        QCOMPARE(venster.result(), int(QDialog::Accepted));
        QCOMPARE(opties.Animatiesnelheid, int16_t{2});
        QCOMPARE(opties.Spelsnelheid, int16_t{6});
    }

    void okRondtAf_data()
    {
        QTest::addColumn<float>("waarde");
        QTest::addColumn<int>("opgeslagen");
        // A half goes to the nearest even number: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves
        // up would store 3 for the first, and cutting off would store 3 for the second.
        QTest::newRow("2.5 naar even") << 2.5f << 2;
        QTest::newRow("3.5 naar even") << 3.5f << 4;
        QTest::newRow("4.4") << 4.4f << 4;
        QTest::newRow("0.6") << 0.6f << 1;
    }

    void okRondtAf()
    {
        // Value set from outside is stored unrounded, also in discrete mode.
        QFETCH(float, waarde);
        QFETCH(int, opgeslagen);
        Opties opties;
        frmSnelheid venster(opties);
        venster.sldAniSnelheid->SetValue(waarde);
        venster.sldSpelSnelheid->SetValue(waarde);
        // The sliders still hold the broken value here, so the rounding happens when OK stores it.
        venster.cmdOk->click();
        QCOMPARE(int{opties.Animatiesnelheid}, opgeslagen);
        QCOMPARE(int{opties.Spelsnelheid}, opgeslagen);
    }

    void schermafdruk()
    {
        Opties opties;
        opties.Animatiesnelheid = 2;
        frmSnelheid venster(opties);
        venster.show();
        QVERIFY(QFile::exists(test::BewaarSchermafdruk(venster, QStringLiteral("snelheid"))));
    }
};

QTEST_MAIN(TstSnelheid)
#include "tst_snelheid.moc"
