// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar: its panels' layout, the panel count, its refusals, the
// mouse on its panels and the frames it draws.
#include "controls/controlfout.h"
#include "controls/ctlstatusbar.h"
#include "controls/twips.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace wippel;

namespace {

// Panel positions and widths below are in twips too, 15 to the pixel, and the expected lefts
// follow from this width. The height is in pixels and goes to resize() unconverted.
constexpr int Breedte = 7095; // twips: 473 pixels
constexpr int Hoogte = 25;    // pixels

using Handeling = std::function<void(CtlStatusBar&)>;

} // namespace

// The rows of weigert_data() carry callables, and std::function has no metatype until it is
// declared here, at global scope.
Q_DECLARE_METATYPE(Handeling)

class TstCtlStatusBar : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_balk = std::make_unique<CtlStatusBar>();
        m_balk->resize(TwipsNaarPixels(Breedte), Hoogte);
    }

    void nieuwePanelenVerborgenEnGelijk()
    {
        QCOMPARE(m_balk->NumPanels(), 0);
        m_balk->SetNumPanels(2);
        QCOMPARE(m_balk->NumPanels(), 2);
        QCOMPARE(m_balk->PanelVisible(0), false);
        QCOMPARE(m_balk->PanelVisible(1), false);
        QCOMPARE(m_balk->PanelWidth(1), m_balk->PanelWidth(0));
    }

    void schikking_data()
    {
        QTest::addColumn<bool>("zichtbaar0");
        QTest::addColumn<bool>("zichtbaar1");
        QTest::addColumn<int>("breedte0");
        QTest::addColumn<int>("breedte1");
        QTest::addColumn<int>("links0");
        QTest::addColumn<int>("links1");

        // Panels are placed from the right, with 300 twips free at the edge and 60 between them.
        // Panel 1 starts at 7095 - 300 - 1200 = 5595 and panel 0 at 5595 - 60 - 1200 = 4335.
        QTest::newRow("beide zichtbaar") << true << true << 1200 << 1200 << 4335 << 5595;
        // Panel 0 takes the place at the right, while the hidden panel 1 still reports the left it
        // had when visible.
        QTest::newRow("paneel 1 verborgen") << true << false << 1200 << 1200 << 5595 << 5595;
        QTest::newRow("paneel 0 verborgen") << false << true << 1200 << 1200 << 4335 << 5595;
        // The widths count separately: 7095 - 300 - 1500 = 5295, then 5295 - 60 - 900 = 4335.
        QTest::newRow("ongelijke breedtes") << true << true << 900 << 1500 << 4335 << 5295;
    }

    void schikking()
    {
        QFETCH(bool, zichtbaar0);
        QFETCH(bool, zichtbaar1);
        QFETCH(int, breedte0);
        QFETCH(int, breedte1);
        QFETCH(int, links0);
        QFETCH(int, links1);

        m_balk->SetNumPanels(2);
        // Both panels are shown and given their widths before a row hides one. New panels start
        // hidden, and a hidden panel keeps its last place, so without this step the left expected
        // for it would not have been set.
        m_balk->SetPanelVisible(0, true);
        m_balk->SetPanelVisible(1, true);
        m_balk->SetPanelWidth(0, breedte0);
        m_balk->SetPanelWidth(1, breedte1);
        m_balk->SetPanelVisible(0, zichtbaar0);
        m_balk->SetPanelVisible(1, zichtbaar1);
        QCOMPARE(m_balk->PanelLeft(0), links0);
        QCOMPARE(m_balk->PanelLeft(1), links1);
    }

    // The panels keep their distance to the right edge when the bar widens.
    void schiktOpnieuwBijNieuweBreedte()
    {
        ZetTweePanelenOp();
        // Qt holds back the resize event of a hidden widget until it is shown, so the bar must be
        // visible for the resize below to lay out the panels at once.
        m_balk->show();
        m_balk->resize(TwipsNaarPixels(Breedte) + 100, Hoogte);
        QCOMPARE(m_balk->PanelLeft(1), 5595 + PixelsNaarTwips(100));
        QCOMPARE(m_balk->PanelLeft(0), 4335 + PixelsNaarTwips(100));
    }

    // New panels are hidden copies of panel 0; panel 0 itself is never
    // removed, only hidden.
    void aantalPanelen()
    {
        m_balk->SetNumPanels(1);
        m_balk->SetPanelText(0, "Wippel");
        m_balk->SetPanelToolTip(0, "Het spel dat je speelt");
        m_balk->SetPanelWidth(0, 900);
        m_balk->SetPanelWhatsThisHelpID(0, 1006);
        m_balk->SetPanelVisible(0, true);

        // The new panels take over text, tooltip and width, but not the help number, which starts
        // at 0, nor the visibility.
        m_balk->SetNumPanels(3);
        for (int i : {1, 2}) {
            QCOMPARE(m_balk->PanelText(i), QString("Wippel"));
            QCOMPARE(m_balk->PanelToolTip(i), QString("Het spel dat je speelt"));
            QCOMPARE(m_balk->PanelWidth(i), 900);
            QCOMPARE(m_balk->PanelWhatsThisHelpID(i), 0);
            QCOMPARE(m_balk->PanelVisible(i), false);
        }

        // Shrinking to one panel discards panel 1 and its own text; growing again makes a new copy
        // of panel 0, so "Rond" does not come back.
        m_balk->SetPanelText(1, "Rond");
        m_balk->SetNumPanels(1);
        m_balk->SetNumPanels(2);
        QCOMPARE(m_balk->PanelText(1), QString("Wippel"));
        QCOMPARE(m_balk->PanelVisible(0), true);

        // At a count of 0 panel 0 is hidden but keeps its contents. Asking for one panel brings
        // back its text and help number, and the host has to make it visible again.
        m_balk->SetNumPanels(0);
        m_balk->SetNumPanels(1);
        QCOMPARE(m_balk->PanelVisible(0), false);
        QCOMPARE(m_balk->PanelText(0), QString("Wippel"));
        QCOMPARE(m_balk->PanelWhatsThisHelpID(0), 1006);
    }

    void weigert_data()
    {
        QTest::addColumn<Handeling>("handeling");
        QTest::addColumn<QString>("beschrijving");

        // The value's type must match the column's, so the lambda is wrapped in Handeling; a bare
        // lambda has a type of its own.
        QTest::newRow("NumPanels -1") << Handeling([](CtlStatusBar& b) { b.SetNumPanels(-1); })
                                      << "Invalid property value (NPanels = -1)";
        QTest::newRow("NumPanels -300") << Handeling([](CtlStatusBar& b) { b.SetNumPanels(-300); })
                                        << "Invalid property value (NPanels = -300)";
        // weigert() sets up two panels, so 2 is the first index past the end. Reading is checked
        // as strictly as setting.
        QTest::newRow("PanelText(2) lezen") << Handeling([](CtlStatusBar& b) { b.PanelText(2); })
                                            << "Invalid panel index (2)";
        QTest::newRow("PanelText(-1) zetten") << Handeling([](CtlStatusBar& b) { b.SetPanelText(-1, "x"); })
                                              << "Invalid panel index (-1)";
        QTest::newRow("PanelVisible(2)") << Handeling([](CtlStatusBar& b) { b.SetPanelVisible(2, false); })
                                         << "Invalid panel index (2)";
        QTest::newRow("PanelWidth(7)") << Handeling([](CtlStatusBar& b) { b.SetPanelWidth(7, 100); })
                                       << "Invalid panel index (7)";
        QTest::newRow("PanelToolTip(-2)") << Handeling([](CtlStatusBar& b) { b.PanelToolTip(-2); })
                                          << "Invalid panel index (-2)";
        QTest::newRow("PanelWhatsThisHelpID(2)")
            << Handeling([](CtlStatusBar& b) { b.SetPanelWhatsThisHelpID(2, 1); }) << "Invalid panel index (2)";
        QTest::newRow("PanelShowWhatsThis(3)") << Handeling([](CtlStatusBar& b) { b.PanelShowWhatsThis(3); })
                                               << "Invalid panel index (3)";
    }

    void weigert()
    {
        QFETCH(Handeling, handeling);
        QFETCH(QString, beschrijving);

        ZetTweePanelenOp();
        try {
            handeling(*m_balk);
            QFAIL("no error raised");
        } catch (const ControlFout& fout) {
            // Refused counts and refused indexes share this number and source; the description
            // tells them apart and names the offending value.
            QCOMPARE(fout.nummer, 10000);
            QCOMPARE(fout.bron, QString("ctlStatusBar"));
            QCOMPARE(fout.beschrijving, beschrijving);
        }
        // The refused call must have changed nothing, so the values are still those of
        // ZetTweePanelenOp().
        QCOMPARE(m_balk->NumPanels(), 2);
        for (int i : {0, 1}) {
            QCOMPARE(m_balk->PanelVisible(i), true);
            QCOMPARE(m_balk->PanelText(i), QString("paneel %1").arg(i));
            QCOMPARE(m_balk->PanelWidth(i), 1200);
        }
        QCOMPARE(m_balk->PanelLeft(0), 4335);
    }

    // No panel exists before the host asks for one.
    void geenPanelenNaAanmaken()
    {
        try {
            m_balk->PanelText(0);
            QFAIL("no error raised");
        } catch (const ControlFout& fout) {
            QCOMPARE(fout.beschrijving, QString("Invalid panel index (0)"));
        }
    }

    // A press reaches the host with the panel under the mouse and the point
    // in the panel's text; the simple text reports -1. The panels lie on top
    // of the simple text.
    void muisOpPanelen()
    {
        ZetTweePanelenOp();
        m_balk->SetSimpleText("Kies een kaart.");
        m_balk->show();
        // The clicks below enter through the QWindow, so that Qt itself picks the child under the
        // mouse, as in real use. That needs an exposed window, and windowHandle() is null before
        // the first show().
        QVERIFY(QTest::qWaitForWindowExposed(m_balk.get()));
        QSignalSpy omlaag(m_balk.get(), &CtlStatusBar::PanelMouseDown);
        QSignalSpy menu(m_balk.get(), &CtlStatusBar::PanelContextMenu);
        QWindow* venster = m_balk->windowHandle();

        const int paneel1 = TwipsNaarPixels(5595);
        QTest::mouseClick(venster, Qt::RightButton, Qt::ShiftModifier, QPoint(paneel1 + 10, Hoogte / 2));
        QTest::mouseClick(venster, Qt::LeftButton, {}, QPoint(TwipsNaarPixels(4335) + 40, Hoogte / 2));
        QTest::mouseClick(venster, Qt::LeftButton, {}, QPoint(20, Hoogte / 2));

        QCOMPARE(omlaag.count(), 3);
        QCOMPARE(omlaag[0][0].toInt(), 1);
        QCOMPARE(omlaag[0][1].value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(omlaag[0][2].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(omlaag[0][3].toInt(), 10 - 1); // the text sits one pixel inside the frame
        QCOMPARE(omlaag[1][0].toInt(), 0);
        QCOMPARE(omlaag[1][1].value<Qt::MouseButton>(), Qt::LeftButton);
        QCOMPARE(omlaag[2][0].toInt(), -1);
        // The simple text starts 45 twips, or 3 pixels, from the bar's left edge, so the click at
        // 20 is at 17 in its own coordinates.
        QCOMPARE(omlaag[2][3].toInt(), 20 - TwipsNaarPixels(45));

        // Of the three clicks the right one alone asks for a menu. Its point is in screen
        // coordinates, unlike that of PanelMouseDown.
        QCOMPARE(menu.count(), 1);
        QCOMPARE(menu[0][0].toInt(), 1);
        QCOMPARE(menu[0][1].toPoint(), m_balk->mapToGlobal(QPoint(paneel1 + 10, Hoogte / 2)));

        // A hidden panel leaves its place to the next one.
        m_balk->SetPanelVisible(1, false);
        // Panel 0 has moved to 5595, under the same point that reported panel 1 before.
        QTest::mouseClick(venster, Qt::LeftButton, {}, QPoint(paneel1 + 10, Hoogte / 2));
        QCOMPARE(omlaag.count(), 4);
        QCOMPARE(omlaag[3][0].toInt(), 0);
    }

    // Tooltip and what's-this help belong to the whole panel under the mouse.
    void hulpBijHetPaneel()
    {
        ZetTweePanelenOp();
        // The bar gets its help texts from this callback by number; here 1007 has a text and other
        // numbers give an empty string.
        m_balk->SetHelpTeksten([](int16_t onderwerp) {
            return onderwerp == 1007 ? QString("Zoveel slagen zijn nog niet voorspeld.") : QString();
        });
        m_balk->SetPanelToolTip(1, "Het aantal slagen dat over is");
        m_balk->SetPanelWhatsThisHelpID(1, 1007);

        // A point near the panel's top left corner, away from the middle of the text. childAt()
        // passes over hidden children, so the panel must be visible to be found.
        const QWidget* paneel = m_balk->childAt(TwipsNaarPixels(5595) + 2, 3);
        QVERIFY(paneel);
        QCOMPARE(paneel->toolTip(), QString("Het aantal slagen dat over is"));
        QCOMPARE(paneel->whatsThis(), QString("Zoveel slagen zijn nog niet voorspeld."));
        QCOMPARE(m_balk->PanelWhatsThisHelpID(1), 1007);
    }

    // Each visible panel is a sunken box: shadow along the top and left,
    // highlight along the bottom and right; a hidden one leaves no trace.
    void kaders()
    {
        ZetTweePanelenOp();
        m_balk->SetSimpleText("Kies een kaart.");
        const QImage beeld = m_balk->grab().toImage();
        beeld.save("controls_statusbar.png");
        const QPalette pal = m_balk->palette();
        const QRgb schaduw = pal.color(QPalette::Dark).rgb();
        const QRgb licht = pal.color(QPalette::Light).rgb();
        const QRgb vlak = pal.color(QPalette::Window).rgb();

        // 5595 twips is pixel 373, and a width of 1200 twips is 80 pixels, so the last column is
        // 452. The frame covers rows 2 to 22 of the 25.
        const int l = TwipsNaarPixels(5595);
        const int r = l + TwipsNaarPixels(1200) - 1;
        const int boven = 2;
        const int onder = Hoogte - 3;
        QCOMPARE(beeld.pixel(l, boven), schaduw);
        QCOMPARE(beeld.pixel(l + 40, boven), schaduw);
        QCOMPARE(beeld.pixel(l, boven + 10), schaduw);
        // Where the edges meet, the highlight wins: the top right and the bottom left corner are
        // both light.
        QCOMPARE(beeld.pixel(r, boven), licht);
        QCOMPARE(beeld.pixel(r, boven + 10), licht);
        QCOMPARE(beeld.pixel(l + 40, onder), licht);
        QCOMPARE(beeld.pixel(l, onder), licht);
        QCOMPARE(beeld.pixel(l - 1, boven + 10), vlak);
        QCOMPARE(beeld.pixel(l + 40, onder + 1), vlak);

        m_balk->SetPanelVisible(1, false);
        const QImage zonder = m_balk->grab().toImage();
        QCOMPARE(zonder.pixel(TwipsNaarPixels(4335), boven + 10), vlak);
        QCOMPARE(zonder.pixel(l, boven + 10), schaduw); // panel 0 moved here
    }

    // At twice the pixel density a frame line is two device pixels wide,
    // in its full colour: no smearing into the pixels beside it.
    void scherpBijDubbeleDichtheid()
    {
        ZetTweePanelenOp();
        QPixmap doek(m_balk->size() * 2);
        // With this ratio the bar keeps its logical size and fills the doubled pixmap; without it
        // the drawing would cover just the top left quarter.
        doek.setDevicePixelRatio(2);
        m_balk->render(&doek);
        const QImage beeld = doek.toImage();
        const QPalette pal = m_balk->palette();

        const int x = 2 * (TwipsNaarPixels(5595) + 40);
        // The frame's top line is logical row 2, so device rows 4 and 5. Rows 3 and 6 must be
        // plain background, since a line placed half a pixel off would blend into one of them.
        QCOMPARE(beeld.pixel(x, 3), pal.color(QPalette::Window).rgb());
        QCOMPARE(beeld.pixel(x, 4), pal.color(QPalette::Dark).rgb());
        QCOMPARE(beeld.pixel(x, 5), pal.color(QPalette::Dark).rgb());
        QCOMPARE(beeld.pixel(x, 6), pal.color(QPalette::Window).rgb());
        const int y = 2 * 10;
        const int l = 2 * TwipsNaarPixels(5595);
        QCOMPARE(beeld.pixel(l - 1, y), pal.color(QPalette::Window).rgb());
        QCOMPARE(beeld.pixel(l, y), pal.color(QPalette::Dark).rgb());
        QCOMPARE(beeld.pixel(l + 1, y), pal.color(QPalette::Dark).rgb());
        QCOMPARE(beeld.pixel(l + 2, y), pal.color(QPalette::Window).rgb());
    }

private:
    // As the main window sets the bar up, with texts to tell them apart.
    void ZetTweePanelenOp()
    {
        // Equal widths of 1200 put the panels at 4335 and 5595, the places the tests above count
        // on. New panels are hidden, so each has to be made visible.
        m_balk->SetNumPanels(2);
        for (int i : {0, 1}) {
            m_balk->SetPanelWidth(i, 1200);
            m_balk->SetPanelText(i, QString("paneel %1").arg(i));
            m_balk->SetPanelVisible(i, true);
        }
    }

    std::unique_ptr<CtlStatusBar> m_balk;
};

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included here,
// after the class, for the test to link.
QTEST_MAIN(TstCtlStatusBar)
#include "tst_ctlstatusbar.moc"
