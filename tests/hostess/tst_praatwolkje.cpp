// SPDX-License-Identifier: GPL-3.0-or-later
// The speech bubble: its layout with and without buttons, the height that
// follows the text, the smallest size, the tie between "Doorgaan" and help,
// its events, and pictures of it to look at.
#include "controls/twips.h"
#include "hostess/ctlpraatwolkje.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace wippel;

namespace {

// The tests work out the expected layout from these two numbers instead of asking the bubble for
// them, so another margin or button height there has to be set here as well.
constexpr int Marge = 8; // pixels: 120 twips
constexpr int Knop = 25; // pixels: 375 twips

// Long enough to wrap over several lines at the widths used here; the height test and the picture
// of an instruction share it.
const QString LangeTekst =
    "De eerste kaart op tafel is de ruitenheer. Nu moet jij kleur bekennen (ook een ruiten opleggen). Je hebt "
    "geen ruiten; klik met de muis op een willekeurige kaart. Klik op 'Doorgaan'.";

} // namespace

class TstPraatwolkje : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> tafel;
    // Owned by tafel as its child widget, so it dies with the window and must not be deleted here.
    CtlPraatwolkje* wolkje = nullptr;

private slots:
    // Qt Test calls this before each test function and each data row, so a row starts with a new
    // bubble and no buttons left from the one before.
    void init()
    {
        // Assigning the new window destroys the old one, and the previous bubble along with it.
        tafel = std::make_unique<QWidget>();
        tafel->resize(400, 300);
        QPalette groen = tafel->palette();
        groen.setColor(QPalette::Window, QColor(0, 128, 0));
        tafel->setPalette(groen);
        tafel->setAutoFillBackground(true);
        wolkje = new CtlPraatwolkje(tafel.get());
        // At 15 twips to a pixel 2400 twips is 160 pixels; the height is passed back as it was.
        wolkje->resize(TwipsNaarPixels(2400), wolkje->height());
        // isVisible() of a child is true only when its window is shown too, and the checks on the
        // buttons rely on that.
        tafel->show();
    }

    // The last column is the number of buttons expected: 1 is "Stop uitleggen" alone, 2 adds
    // "Doorgaan". The last row asks for no help and still expects 2.
    void schikking_data()
    {
        QTest::addColumn<bool>("isHulp");
        QTest::addColumn<bool>("doorgaan");
        QTest::addColumn<int>("knoppen");

        QTest::newRow("opmerking") << false << false << 0;
        QTest::newRow("hulp") << true << false << 1;
        QTest::newRow("hulp met doorgaan") << true << true << 2;
        QTest::newRow("doorgaan maakt er hulp van") << false << true << 2;
    }

    void schikking()
    {
        QFETCH(bool, isHulp);
        QFETCH(bool, doorgaan);
        QFETCH(int, knoppen);
        wolkje->SetCaption("Hallo!");
        // Help goes first: the other way round, SetIsHulp(false) in the last row would take
        // "Doorgaan" away again.
        wolkje->SetIsHulp(isHulp);
        wolkje->SetToonDoorgaan(doorgaan);
        wolkje->show();

        QLabel* tekst = wolkje->lblTekst();
        const int hoogte = tekst->heightForWidth(wolkje->width() - 2 * Marge);
        QCOMPARE(tekst->geometry(), QRect(Marge, Marge, wolkje->width() - 2 * Marge, hoogte));
        // Each button adds 25 + 8 = 33 pixels to the text and its two margins: 16 over the text
        // height without buttons, 49 with one, 82 with two.
        QCOMPARE(wolkje->height(), hoogte + knoppen * (Knop + Marge) + 2 * Marge);

        QPushButton* stop = wolkje->cmdStopHulp();
        QPushButton* verder = wolkje->cmdDoorgaan();
        QCOMPARE(stop->isVisible(), knoppen >= 1);
        QCOMPARE(verder->isVisible(), knoppen == 2);
        // From here to the check that "Doorgaan" lies above "Stop uitleggen", the places are
        // compared in every row, so a hidden button must be laid out too.
        QCOMPARE(stop->size(), QSize(81, Knop));
        QCOMPARE(verder->size(), QSize(81, Knop));
        // Centred, from the bottom: margin, "Stop uitleggen", margin, "Doorgaan".
        QCOMPARE(stop->x(), (wolkje->width() - 81) / 2);
        // QRect::bottom() is y + height - 1, hence the + 1 to get the edge itself.
        QCOMPARE(stop->geometry().bottom() + 1, wolkje->height() - Marge);
        QCOMPARE(verder->x(), stop->x());
        QCOMPARE(verder->geometry().bottom() + 1 + Marge, stop->y());
        // The topmost visible button lies one margin under the text. Without buttons there is
        // nothing to compare.
        if (knoppen == 2)
            QCOMPARE(tekst->geometry().bottom() + 1 + Marge, verder->y());
        if (knoppen == 1)
            QCOMPARE(tekst->geometry().bottom() + 1 + Marge, stop->y());
        QCOMPARE(wolkje->IsHulp(), knoppen >= 1);
        QCOMPARE(wolkje->Knippert(), knoppen == 2);
    }

    void hulpUitNeemtDoorgaanMee()
    {
        wolkje->SetToonDoorgaan(true);
        QVERIFY(wolkje->IsHulp());
        // The tie works both ways: "Doorgaan" switched help on above, and help going off must take
        // "Doorgaan" and its blinking along.
        wolkje->SetIsHulp(false);
        QCOMPARE(wolkje->ToonDoorgaan(), false);
        QCOMPARE(wolkje->Knippert(), false);
        // The button has to be back in the bubble's own button colour, not just stop blinking.
        QCOMPARE(wolkje->cmdDoorgaan()->palette().color(QPalette::Button),
                 wolkje->palette().color(QPalette::Button));
        wolkje->show();
        QCOMPARE(wolkje->cmdStopHulp()->isVisible(), false);
        QCOMPARE(wolkje->cmdDoorgaan()->isVisible(), false);
    }

    void hoogteVolgtTekst()
    {
        wolkje->SetCaption("Hup");
        const int kort = wolkje->height();
        wolkje->SetCaption(LangeTekst);
        // Setting the caption must be enough to make the bubble grow, without a call to
        // Herschik().
        QVERIFY(wolkje->height() > kort + wolkje->lblTekst()->fontMetrics().height());
        QVERIFY(wolkje->lblTekst()->wordWrap());
        // Narrower is taller.
        const int breed = wolkje->height();
        // 1455 twips is 97 pixels; less two margins that leaves 81, just the width of a button.
        wolkje->resize(TwipsNaarPixels(1455), wolkje->height());
        // A plain resize fits the text into the height given, so this call is needed to let the
        // height follow the text again.
        wolkje->Herschik(true);
        QVERIFY(wolkje->height() > breed);
    }

    // Resized by its container, the text gets what the buttons leave; too
    // small a height grows back to room for the buttons alone.
    void groottenDoorContainer()
    {
        wolkje->SetCaption("Hallo!");
        wolkje->SetToonDoorgaan(true);
        wolkje->show();
        wolkje->resize(200, 200);
        // 200 - 66 for two buttons - 16 for the margins leaves 118 pixels for the text.
        QCOMPARE(wolkje->lblTekst()->height(), 200 - 2 * (Knop + Marge) - 2 * Marge);
        QCOMPARE(wolkje->lblTekst()->width(), 200 - 2 * Marge);

        // 40 is less than the 82 that two buttons and the margins need, so the height becomes 82
        // and the text gets nothing.
        wolkje->resize(200, 40);
        QCOMPARE(wolkje->height(), 2 * (Knop + Marge) + 2 * Marge);
        QCOMPARE(wolkje->lblTekst()->height(), 0);

        // Help off removes both buttons, so only the two margins of 8 are left as the smallest
        // size, in width and in height.
        wolkje->SetIsHulp(false);
        wolkje->resize(5, 5);
        QCOMPARE(wolkje->size(), QSize(16, 16));
    }

    void gebeurtenissen()
    {
        wolkje->SetCaption("Hallo!");
        wolkje->SetToonDoorgaan(true);
        wolkje->show();
        QSignalSpy klik(wolkje, &CtlPraatwolkje::Click);
        QSignalSpy neer(wolkje, &CtlPraatwolkje::MouseDown);
        QSignalSpy op(wolkje, &CtlPraatwolkje::MouseUp);
        QSignalSpy verder(wolkje, &CtlPraatwolkje::Doorgaan);
        QSignalSpy stop(wolkje, &CtlPraatwolkje::StopHulp);

        // On the text and on the body alike.
        QTest::mouseClick(wolkje, Qt::LeftButton, {}, wolkje->lblTekst()->geometry().center());
        // The point lies in the margin, beside the text. The signals give twips: 3 * 15 = 45 and 4
        // * 15 = 60.
        QTest::mouseClick(wolkje, Qt::RightButton, Qt::ShiftModifier, QPoint(3, 4));
        QCOMPARE(klik.count(), 2);
        QCOMPARE(neer.count(), 2);
        QCOMPARE(op.count(), 2);
        QCOMPARE(neer.at(1).at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(neer.at(1).at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
        QCOMPARE(neer.at(1).at(2).toFloat(), 45.0f);
        QCOMPARE(neer.at(1).at(3).toFloat(), 60.0f);

        QTest::mouseClick(wolkje->cmdDoorgaan(), Qt::LeftButton);
        QCOMPARE(verder.count(), 1);
        QTest::mouseClick(wolkje->cmdStopHulp(), Qt::LeftButton);
        QCOMPARE(stop.count(), 1);
        // Still 2: a click on a button must not count as a click on the bubble as well.
        QCOMPARE(klik.count(), 2);

        // "Doorgaan" is the first stop for the keyboard.
        tafel->activateWindow();
        // A widget has the application's focus only in the active window, so the check has to wait
        // for that.
        QVERIFY(QTest::qWaitForWindowActive(tafel.get()));
        wolkje->NeemFocus();
        QCOMPARE(QApplication::focusWidget(), wolkje->cmdDoorgaan());
        QCOMPARE(wolkje->cmdDoorgaan()->nextInFocusChain(), wolkje->cmdStopHulp());
    }

    // Pictures to look at, beside the test program: a remark and an
    // instruction with both buttons, on the table's green.
    void plaatjes_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("doorgaan");
        QTest::addColumn<int>("breedte");
        QTest::addColumn<QString>("bestand");
        QTest::newRow("opmerking") << "Pech." << false << 850 << "hostess_opmerking.png";
        QTest::newRow("instructie") << LangeTekst << true << 2400 << "hostess_instructie.png";
    }

    void plaatjes()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, doorgaan);
        QFETCH(int, breedte);
        QFETCH(QString, bestand);
        // The width comes before the caption, because the height is worked out from the text at
        // the current width.
        wolkje->resize(TwipsNaarPixels(breedte), wolkje->height());
        wolkje->SetCaption(tekst);
        wolkje->SetToonDoorgaan(doorgaan);
        wolkje->move(10, 10);
        wolkje->show();
        // The grab takes 10 pixels round the bubble, so (10, 10) in the picture is the bubble's
        // own top left corner.
        const QImage beeld = tafel->grab(wolkje->geometry().adjusted(-10, -10, 10, 10)).toImage();
        QVERIFY(beeld.save(bestand));
        // The corners show the table; the body is white.
        QCOMPARE(beeld.pixelColor(10, 10), QColor(0, 128, 0));
        // Halfway across and 5 pixels down is above the text, which starts at 8, so no letter can
        // colour this pixel.
        QCOMPARE(beeld.pixelColor(10 + wolkje->width() / 2, 10 + 5), QColor(Qt::white));
    }

    void puntKlik()
    {
        // On the stack though it has a parent: it goes before tafel does and takes itself off the
        // list of children, so it is not deleted twice.
        PraatwolkjePunt punt(tafel.get());
        QCOMPARE(punt.size(), QSize(11, 11));
        QSignalSpy klik(&punt, &PraatwolkjePunt::Click);
        punt.show();
        QTest::mouseClick(&punt, Qt::LeftButton);
        QCOMPARE(klik.count(), 1);
    }
};

QTEST_MAIN(TstPraatwolkje)
#include "tst_praatwolkje.moc"
