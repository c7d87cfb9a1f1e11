// SPDX-License-Identifier: GPL-3.0-or-later
// The slider: its refusals, the rounding of discrete mode, dragging with
// the mouse and what it draws.
#include "controls/controlfout.h"
#include "controls/ctlslider.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace wippel;

namespace {

using Instellingen = CtlSlider::Instellingen;

// 300 pixels of track for the handle's left edge.
constexpr int Breedte = 300 + CtlSlider::HandvatBreedte;
constexpr int Hoogte = 21;

// Lets one table of rows reach four setters by name. A name other than the three tested here ends
// at SetContinuous, where 0 means discrete, so the rows must spell the names exactly.
void Stel(CtlSlider& slider, const QString& eigenschap, float nieuw)
{
    if (eigenschap == "Value")
        slider.SetValue(nieuw);
    else if (eigenschap == "Min")
        slider.SetMin(nieuw);
    else if (eigenschap == "Max")
        slider.SetMax(nieuw);
    else
        slider.SetContinuous(nieuw != 0);
}

} // namespace

// addColumn and QFETCH find a column's type through Qt's metatype system, which needs this
// declaration at global scope, ahead of the first use.
Q_DECLARE_METATYPE(Instellingen)

class TstCtlSlider : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each data row, so a row may change
    // its slider freely. The _data functions run ahead of init() for their own rows and must not
    // use m_slider.
    void init()
    {
        m_slider = std::make_unique<CtlSlider>();
        // At this width the handle's left edge runs from 0 to 300, so the positions expected below
        // are 300 * (Value - Min) / (Max - Min).
        m_slider->resize(Breedte, Hoogte);
    }

    void weigertBuitenBereik_data()
    {
        QTest::addColumn<Instellingen>("begin");
        QTest::addColumn<QString>("eigenschap");
        QTest::addColumn<float>("nieuw");
        QTest::addColumn<QString>("bron");
        QTest::addColumn<QString>("beschrijving");

        // The fields are Min, Max, Value and Continuous: a discrete slider from 0 to 6, standing
        // at 2.
        const Instellingen nulTotZes{0, 6, 2, false};
        QTest::newRow("Value boven Max") << nulTotZes << "Value" << 7.0f << "SliderControl" << "New Value is above Max";
        QTest::newRow("Value onder Min") << nulTotZes << "Value" << -0.5f << "SliderControl" << "New Value is below Min";
        QTest::newRow("Min boven Value") << nulTotZes << "Min" << 3.0f << "SliderControl" << "New Min is above Value";
        QTest::newRow("Max onder Value") << nulTotZes << "Max" << 1.0f << "SliderControl" << "New Max is below Value";
        // Stored settings come in unchecked, so Value may lie outside the
        // range; then the range itself is what is wrong.
        QTest::newRow("Min boven Max") << Instellingen{0, 5, 8, true} << "Min" << 6.0f << "SliderControl"
                                       << "New Min is above Max";
        // Max 3 passes the check against Value 2, so it is Min 5 that makes the call fail and that
        // the message must name.
        QTest::newRow("Max onder Min") << Instellingen{5, 10, 2, true} << "Max" << 3.0f << "SliderControl"
                                       << "New Max is below Min";

        const QString geenHeleGetallen =
            "Discrete range is not possible because there are no round numbers between Min and Max";
        // From 0 to 0.8 the range holds the whole number 0; with Min at 0.2 it holds none. Value
        // 0.5 is still inside, so the range checks pass and the check for whole numbers refuses,
        // under a source name of its own.
        QTest::newRow("discreet, Min zonder heel getal") << Instellingen{0, 0.8f, 0.5f, false} << "Min" << 0.2f
                                                         << "ctlSlider" << geenHeleGetallen;
        QTest::newRow("discreet, Max zonder heel getal") << Instellingen{0.2f, 5, 0.5f, false} << "Max" << 0.8f
                                                         << "ctlSlider" << geenHeleGetallen;
        QTest::newRow("naar discreet zonder heel getal") << Instellingen{0.2f, 0.8f, 0.5f, true} << "Continuous"
                                                         << 0.0f << "ctlSlider" << geenHeleGetallen;
    }

    void weigertBuitenBereik()
    {
        QFETCH(Instellingen, begin);
        QFETCH(QString, eigenschap);
        QFETCH(float, nieuw);
        QFETCH(QString, bron);
        QFETCH(QString, beschrijving);

        m_slider->LeesInstellingen(begin);
        const int handvat = m_slider->HandvatLinks();
        QSignalSpy change(m_slider.get(), &CtlSlider::Change);
        try {
            Stel(*m_slider, eigenschap, nieuw);
            // QFAIL records the failure and returns, so a setter that accepts the value does not
            // go on to the checks below.
            QFAIL("no error raised");
        } catch (const ControlFout& fout) {
            QCOMPARE(fout.nummer, 1000);
            QCOMPARE(fout.bron, bron);
            QCOMPARE(fout.beschrijving, beschrijving);
        }
        // A refusal leaves no trace in the settings, the handle or the Change count, so a setter
        // has to check before it stores.
        const Instellingen na = m_slider->OpgeslagenInstellingen();
        QCOMPARE(na.Min, begin.Min);
        QCOMPARE(na.Max, begin.Max);
        QCOMPARE(na.Value, begin.Value);
        QCOMPARE(na.Continuous, begin.Continuous);
        QCOMPARE(m_slider->HandvatLinks(), handvat);
        QCOMPARE(change.count(), 0);
    }

    void naarDiscreetRondtAf_data()
    {
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("verwacht");

        QTest::newRow("2,5 naar even 2") << 0.0f << 6.0f << 2.5f << 2.0f;
        QTest::newRow("3,5 naar even 4") << 0.0f << 6.0f << 3.5f << 4.0f;
        QTest::newRow("0,5 naar even 0") << 0.0f << 6.0f << 0.5f << 0.0f;
        QTest::newRow("2,6 naar 3") << 0.0f << 6.0f << 2.6f << 3.0f;
        QTest::newRow("Min is het enige hele getal") << 0.0f << 0.5f << 0.3f << 0.0f;
        // 0.5 rounds to the even 0, which is below Min, so one is added.
        QTest::newRow("onder Min, een erbij") << 0.5f << 6.0f << 0.5f << 1.0f;
        // 5.5 rounds to the even 6, which is above Max, so one is taken off.
        QTest::newRow("boven Max, een eraf") << 0.0f << 5.5f << 5.5f << 5.0f;
    }

    void naarDiscreetRondtAf()
    {
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(float, value);
        QFETCH(float, verwacht);

        m_slider->LeesInstellingen({min, max, value, true});
        QSignalSpy change(m_slider.get(), &CtlSlider::Change);
        m_slider->SetContinuous(false);
        QCOMPARE(m_slider->Value(), verwacht);
        QCOMPARE(m_slider->Continuous(), false);
        QCOMPARE(change.count(), 1);
        // qRound sends halves away from zero, while the handle is placed with halves to even. The
        // two agree here because no row lands on half a pixel: 300 * 0.5 / 5.5 is 27.3 and 300 * 5
        // / 5.5 is 272.7.
        QCOMPARE(m_slider->HandvatLinks(), qRound(300 * (verwacht - min) / (max - min)));
    }

    // Only the switch to discrete rounds; setting Value never does, and
    // only the switch and Value raise Change.
    void alleenDeOvergangNaarDiscreetRondt()
    {
        m_slider->LeesInstellingen({0, 6, 0, false});
        QSignalSpy change(m_slider.get(), &CtlSlider::Change);
        m_slider->SetValue(2.5f);
        QCOMPARE(m_slider->Value(), 2.5f);
        QCOMPARE(m_slider->HandvatLinks(), 125);
        // The slider is discrete already, so this is no switch: 2.5 stays and Change is not
        // raised.
        m_slider->SetContinuous(false);
        QCOMPARE(m_slider->Value(), 2.5f);
        m_slider->SetContinuous(true);
        QCOMPARE(change.count(), 1);

        // 2.5 stays inside the wider range, so Value and Change are untouched. The handle does
        // move, because its place depends on the range as well.
        m_slider->SetMax(12);
        m_slider->SetMin(-3);
        QCOMPARE(change.count(), 1);
        QCOMPARE(m_slider->HandvatLinks(), 110); // 5.5 / 15 of the track
    }

    void standaardInstellingen()
    {
        const Instellingen s = CtlSlider().OpgeslagenInstellingen();
        QCOMPARE(s.Min, 0.0f);
        QCOMPARE(s.Max, 10.0f);
        QCOMPARE(s.Value, 0.0f);
        QCOMPARE(s.Continuous, true);
    }

    // The speed window's slider dragged to 40 % of its track.
    void slepenDiscreet()
    {
        m_slider->LeesInstellingen({0, 6, 0, false});
        QSignalSpy scroll(m_slider.get(), &CtlSlider::Scroll);
        QSignalSpy change(m_slider.get(), &CtlSlider::Change);

        // The press takes the handle, which stands at 0, five pixels from its left edge. The moves
        // put that edge at 60 and 120, or 1.2 and 2.4 on a range of 6. Each move raises Scroll;
        // Change waits for the release.
        QTest::mousePress(m_slider.get(), Qt::LeftButton, {}, QPoint(5, 10));
        QTest::mouseMove(m_slider.get(), QPoint(65, 10));
        QTest::mouseMove(m_slider.get(), QPoint(125, 12));
        QCOMPARE(scroll.count(), 2);
        QCOMPARE(change.count(), 0);
        QCOMPARE(m_slider->Value(), 2.0f); // 2.4 while dragging
        QCOMPARE(m_slider->HandvatLinks(), 120); // follows the mouse, not the value

        // Letting go takes the handle from the mouse's place, 120, to that of the rounded value,
        // 300 * 2 / 6.
        QTest::mouseRelease(m_slider.get(), Qt::LeftButton, {}, QPoint(125, 12));
        QCOMPARE(change.count(), 1);
        QCOMPARE(scroll.count(), 2);
        QCOMPARE(m_slider->Value(), 2.0f);
        QCOMPARE(m_slider->HandvatLinks(), 100); // one third of the track
    }

    void slepenContinuEnVoorbijHetEind()
    {
        m_slider->LeesInstellingen({0, 10, 5, true});
        QSignalSpy change(m_slider.get(), &CtlSlider::Change);

        // Grabbed 10 pixels into the handle, which then keeps that offset.
        QTest::mousePress(m_slider.get(), Qt::LeftButton, {}, QPoint(160, 5));
        // The edge goes to 130 - 10 = 120, and 120 / 300 of a range of 10 is 4.
        QTest::mouseMove(m_slider.get(), QPoint(130, 5));
        QCOMPARE(m_slider->Value(), 4.0f);
        QTest::mouseRelease(m_slider.get(), Qt::LeftButton, {}, QPoint(130, 5));
        QCOMPARE(m_slider->HandvatLinks(), 120);
        QCOMPARE(change.count(), 1);

        // The handle now stands at 120, so 125 is on it. Past the ends of the track the edge is
        // held at 300 and 0 and the value at Max and Min, and the drag goes on after reaching an
        // end. The whole drag adds one Change.
        QTest::mousePress(m_slider.get(), Qt::LeftButton, {}, QPoint(125, 5));
        QTest::mouseMove(m_slider.get(), QPoint(900, 5));
        QCOMPARE(m_slider->Value(), 10.0f);
        QCOMPARE(m_slider->HandvatLinks(), 300);
        QTest::mouseMove(m_slider.get(), QPoint(-400, 5));
        QCOMPARE(m_slider->Value(), 0.0f);
        QCOMPARE(m_slider->HandvatLinks(), 0);
        QTest::mouseRelease(m_slider.get(), Qt::LeftButton, {}, QPoint(-400, 5));
        QCOMPARE(change.count(), 2);
    }

    // Clicks without a move, the track and the other buttons leave the
    // slider alone.
    void watNietSleept_data()
    {
        QTest::addColumn<Qt::MouseButton>("knop");
        QTest::addColumn<int>("vanX");
        QTest::addColumn<int>("naarX");

        QTest::newRow("klik op het handvat") << Qt::LeftButton << 155 << 155;
        QTest::newRow("rechts slepen") << Qt::RightButton << 155 << 60;
        QTest::newRow("middelste knop slepen") << Qt::MiddleButton << 155 << 60;
        QTest::newRow("slepen vanaf de baan") << Qt::LeftButton << 40 << 60;
        // Value 3 puts the handle's left edge at 150, so this is the first pixel beyond it: the
        // right bound is exclusive.
        QTest::newRow("net rechts van het handvat") << Qt::LeftButton << 150 + CtlSlider::HandvatBreedte << 60;
    }

    void watNietSleept()
    {
        QFETCH(Qt::MouseButton, knop);
        QFETCH(int, vanX);
        QFETCH(int, naarX);

        m_slider->LeesInstellingen({0, 6, 3, false});
        QSignalSpy scroll(m_slider.get(), &CtlSlider::Scroll);
        QSignalSpy change(m_slider.get(), &CtlSlider::Change);
        QTest::mousePress(m_slider.get(), knop, {}, QPoint(vanX, 10));
        // In the click row both positions are equal, and the release follows the press without a
        // move event in between.
        if (naarX != vanX)
            QTest::mouseMove(m_slider.get(), QPoint(naarX, 10));
        QTest::mouseRelease(m_slider.get(), knop, {}, QPoint(naarX, 10));
        QCOMPARE(scroll.count(), 0);
        QCOMPARE(change.count(), 0);
        QCOMPARE(m_slider->Value(), 3.0f);
        QCOMPARE(m_slider->HandvatLinks(), 150);
    }

    // With the focus the keys move the value; every change is a Change, a
    // key at the end of the track is none.
    void toetsen_data()
    {
        QTest::addColumn<Instellingen>("begin");
        QTest::addColumn<QList<int>>("toetsen");
        QTest::addColumn<float>("waarde");
        QTest::addColumn<int>("changes");

        const Instellingen drie{0, 6, 3, false};
        QTest::newRow("rechts") << drie << QList<int>{Qt::Key_Right} << 4.0f << 1;
        QTest::newRow("links, omlaag") << drie << QList<int>{Qt::Key_Left, Qt::Key_Down} << 1.0f << 2;
        // 3 goes to 4, 5 and 6; the fourth Up finds the value at Max and raises no Change.
        QTest::newRow("omhoog tot voorbij het eind") << drie << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}
                                                     << 6.0f << 3;
        QTest::newRow("Home") << drie << QList<int>{Qt::Key_Home} << 0.0f << 1;
        QTest::newRow("End") << drie << QList<int>{Qt::Key_End} << 6.0f << 1;
        QTest::newRow("Home aan het begin") << Instellingen{0, 6, 0, false} << QList<int>{Qt::Key_Home} << 0.0f << 0;
        // A value between whole numbers goes to the next one that way.
        QTest::newRow("van 2,5 naar rechts") << Instellingen{0, 6, 2.5f, false} << QList<int>{Qt::Key_Right} << 3.0f << 1;
        QTest::newRow("van 2,5 naar links") << Instellingen{0, 6, 2.5f, false} << QList<int>{Qt::Key_Left} << 2.0f << 1;
        // The whole numbers in this range are 1, 2 and 3. Left finds none below 0.5, yet the value
        // leaves 0.5 and that counts as a change. End stops at 3, not at Max.
        QTest::newRow("discreet tussen gebroken grenzen")
            << Instellingen{0.5f, 3.5f, 0.5f, false} << QList<int>{Qt::Key_Left, Qt::Key_End} << 3.0f << 2;
        // A continuous step is a tenth of the range, here 10 / 10.
        QTest::newRow("continu een tiende") << Instellingen{0, 10, 5, true} << QList<int>{Qt::Key_Right} << 6.0f << 1;
        QTest::newRow("andere toetsen") << drie << QList<int>{Qt::Key_Space, Qt::Key_A} << 3.0f << 0;
    }

    void toetsen()
    {
        QFETCH(Instellingen, begin);
        QFETCH(QList<int>, toetsen);
        QFETCH(float, waarde);
        QFETCH(int, changes);

        m_slider->LeesInstellingen(begin);
        QSignalSpy change(m_slider.get(), &CtlSlider::Change);
        // The keys go straight to the widget, so it needs neither a visible window nor the focus
        // here; focusMetTab() tests how the focus arrives.
        for (int toets : toetsen)
            QTest::keyClick(m_slider.get(), static_cast<Qt::Key>(toets));
        QCOMPARE(m_slider->Value(), waarde);
        QCOMPARE(change.count(), changes);
        QCOMPARE(m_slider->HandvatLinks(), qRound(300 * (waarde - begin.Min) / (begin.Max - begin.Min)));
    }

    // Tab reaches the slider; a click does not take the focus from elsewhere.
    void focusMetTab()
    {
        QWidget venster;
        // Tab order follows creation, so knop is made before the slider. Both are children of
        // venster, which deletes them.
        auto* knop = new QWidget(&venster);
        knop->setFocusPolicy(Qt::StrongFocus);
        auto* slider = new CtlSlider(&venster);
        slider->setGeometry(0, 30, Breedte, Hoogte);
        venster.show();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        knop->setFocus();
        // A new slider has its handle at the left end, so this click lands on the handle itself,
        // and even then knop must keep the focus.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(knop->hasFocus());
        QTest::keyClick(&venster, Qt::Key_Tab);
        QVERIFY(slider->hasFocus());
    }

    // The handle is drawn where it stands, and leaves the groove behind it
    // when it moves.
    void tekening()
    {
        m_slider->LeesInstellingen({0, 6, 3, false});
        const QPalette pal = m_slider->palette();
        // grab() draws the widget without showing it. The coordinates below count image pixels, so
        // they match the widget's own at a device pixel ratio of 1.
        QImage voor = m_slider->grab().toImage();
        voor.save("controls_slider.png");

        const int l = 150;
        const int midden = Hoogte / 2;
        // The handle is a raised box: light along the top and left, the button colour inside, then
        // a dark line at 15 and the shadow at 16, its last column.
        QCOMPARE(voor.pixel(l, 0), pal.color(QPalette::Light).rgb());
        QCOMPARE(voor.pixel(l, midden), pal.color(QPalette::Light).rgb());
        QCOMPARE(voor.pixel(l + 5, midden), pal.color(QPalette::Button).rgb());
        QCOMPARE(voor.pixel(l + 15, midden), pal.color(QPalette::Dark).rgb());
        QCOMPARE(voor.pixel(l + 16, midden), pal.color(QPalette::Shadow).rgb());
        QCOMPARE(voor.pixel(l + 5, Hoogte - 1), pal.color(QPalette::Shadow).rgb());
        QCOMPARE(voor.pixel(40, midden), pal.color(QPalette::Dark).rgb());
        QCOMPARE(voor.pixel(40, midden + 1), pal.color(QPalette::Light).rgb());
        QCOMPARE(voor.pixel(40, midden + 2), pal.color(QPalette::Window).rgb());

        // With the handle at 0, the spot it covered shows the groove on the middle row and bare
        // background on the top row.
        m_slider->SetValue(0);
        const QImage na = m_slider->grab().toImage();
        QCOMPARE(na.pixel(l + 5, midden), pal.color(QPalette::Dark).rgb());
        QCOMPARE(na.pixel(l + 5, 0), pal.color(QPalette::Window).rgb());
        QCOMPARE(na.pixel(0, 0), pal.color(QPalette::Light).rgb());
    }

private:
    // The next init() frees the slider by assigning a new one. The last goes with the test object,
    // which QTEST_MAIN destroys before the QApplication; widgets may not outlive that.
    std::unique_ptr<CtlSlider> m_slider;
};

QTEST_MAIN(TstCtlSlider)
#include "tst_ctlslider.moc"
