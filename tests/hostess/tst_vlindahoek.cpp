// SPDX-License-Identifier: GPL-3.0-or-later
// The hostess's corner in a window: where the bubble shows and how long,
// clicks on her face, the bubble and its point, her menu, the face between
// remarks, the blinking arrow, the offer to replay a round, and the wait for "Doorgaan" ending by its
// button, by switching help off and by a new game, also with a wait inside
// a wait. Pictures of the corner are saved to look at.
#include "controls/twips.h"
#include "core/willekeur.h"
#include "hostess/ctlpraatwolkje.h"
#include "hostess/vlindabeeld.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace wippel;

namespace {

// At 15 twips to a pixel; opmerking() writes this width as 9000, so the two must change together.
constexpr int Breedte = 600; // pixels: 9000 twips
constexpr int Hoogte = 400;

// The order of the members matters. vlinda is built from spel and rnd, so they come first, and
// since members are destroyed in reverse, hoek goes before vlinda and the widgets it was given,
// and tafel goes last.
struct Hoek {
    QWidget tafel;
    SpelStaat spel;
    Willekeur rnd{Willekeur::VasteReeks(5)};
    clsVlinda vlinda{spel, rnd};
    // The plain pointers are children of tafel, the arrow by way of biedPaneel, and are deleted
    // with it.
    CtlPraatwolkje* wolkje;
    PraatwolkjePunt* punt;
    VlindaBeeld* beeld;
    QWidget* biedPaneel;
    Pijltje* pijltje;
    std::unique_ptr<VlindaHoek> hoek;

    Hoek()
    {
        tafel.resize(Breedte, Hoogte);
        QPalette groen = tafel.palette();
        groen.setColor(QPalette::Window, QColor(0, 128, 0));
        tafel.setPalette(groen);
        tafel.setAutoFillBackground(true);
        // Help starts switched off; tests that need instructions turn it on themselves.
        spel.opties.Spelhulp = false;
        spel.RondeNr = 1;

        // Placed as the table's layout does.
        const int w = PixelsNaarTwips(Breedte);
        const int h = PixelsNaarTwips(Hoogte);
        beeld = new VlindaBeeld(&tafel);
        // The window is 9000 by 6000 twips, so her face lands at 8310 / 15 = 554 and 5310 / 15 =
        // 354. It is 38 pixels wide and high and so ends 8 pixels from the right and bottom edges.
        beeld->move(TwipsNaarPixels(w - 570 - 120), TwipsNaarPixels(h - 570 - 120));
        punt = new PraatwolkjePunt(&tafel);
        // This gives x = 8400 / 15 = 560 and y = 354 - 12 = 342. The point is 11 pixels high,
        // which leaves one pixel between it and the face.
        punt->move(TwipsNaarPixels(w - 600), beeld->y() - TwipsNaarPixels(180));
        // An explicit hide() keeps the point, and the bubble below, from appearing when the window
        // is shown; Qt shows the other children along with it.
        punt->hide();
        wolkje = new CtlPraatwolkje(&tafel);
        wolkje->SetCaption("Hallo!");
        wolkje->hide();
        biedPaneel = new QWidget(&tafel);
        biedPaneel->setGeometry(200, 150, 129, 89);
        pijltje = new Pijltje(biedPaneel);
        // Made after the widgets, since it takes references to them.
        hoek = std::make_unique<VlindaHoek>(vlinda, *wolkje, *punt, *beeld, *pijltje);
        tafel.show();
    }
};

} // namespace

class TstVlindaHoek : public QObject {
    Q_OBJECT

    std::unique_ptr<Hoek> h;

private slots:
    void init() { h = std::make_unique<Hoek>(); }
    // Destroying the corner after each test keeps its timers from ticking on into the next one.
    void cleanup() { h.reset(); }

    void beginstand()
    {
        QCOMPARE(h->beeld->Plaatje(), 300);
        QCOMPARE(h->beeld->size(), QSize(38, 38));
        // The timer for her face must run from the start, before anything has been said.
        QVERIFY(h->beeld->TimVrouw().isActive());
        QCOMPARE(h->beeld->TimVrouw().interval(), 3000);
        QCOMPARE(h->pijltje->size(), QSize(10, 10));
        // isHidden() asks about the arrow itself, whatever the state of the panel it sits on.
        QVERIFY(h->pijltje->isHidden());
        QCOMPARE(h->pijltje->TimSpelhulp().isActive(), false);
        QCOMPARE(h->beeld->toolTip(), QString("Ik ben Vlinda, en ik hou je in de gaten!"));
    }

    void opmerking()
    {
        h->vlinda.CommentaarTekst = "Pech.";
        // With false the bubble shows CommentaarTekst as a remark; with true it shows HulpTekst as
        // an instruction.
        h->vlinda.ToonPraatwolkje(false);
        CtlPraatwolkje& w = *h->wolkje;
        QVERIFY(w.isVisible());
        QVERIFY(h->punt->isVisible());
        QCOMPARE(w.Caption(), QString("Pech."));
        QCOMPARE(w.width(), TwipsNaarPixels(850));
        // The right side of the bubble stays 60 twips, 4 pixels, from the window's edge, so a
        // wider bubble grows to the left.
        QCOMPARE(w.x(), TwipsNaarPixels(9000 - 60 - 850));
        // Its bottom lies 30 twips over the point.
        QCOMPARE(w.geometry().bottom() + 1, h->punt->y() + TwipsNaarPixels(30));
        QCOMPARE(w.IsHulp(), false);
        QCOMPARE(h->beeld->Plaatje(), 304);
        QVERIFY(h->beeld->TimVrouw().isActive());
        // The time a remark stays up grows with its text: "Pech." has 5 characters, which gives
        // 2400 + 400 = 2800 ms.
        QCOMPARE(h->beeld->TimVrouw().interval(), 2400 + 80 * 5);
    }

    // The offer keeps the bubble on her face with its button under the text;
    // the button names the round, a later remark drops the button.
    void terugblikAanbod()
    {
        h->spel.opties.Commentaar = true;
        QSignalSpy gekozen(h->hoek.get(), &VlindaHoek::TerugblikGekozen);
        h->vlinda.BiedTerugblikAan(6);
        CtlPraatwolkje& w = *h->wolkje;
        QVERIFY(w.isVisible());
        QVERIFY(w.cmdAanbod()->isVisible());
        // The offer has a button of its own and is no instruction, so neither of the help buttons
        // may come up with it.
        QVERIFY(!w.cmdDoorgaan()->isVisible() && !w.cmdStopHulp()->isVisible());
        QCOMPARE(w.geometry().bottom() + 1, h->punt->y() + TwipsNaarPixels(30));
        QVERIFY(w.lblTekst()->geometry().bottom() < w.cmdAanbod()->y());
        QVERIFY(w.rect().contains(w.cmdAanbod()->geometry()));
        QVERIFY(h->beeld->TimVrouw().isActive());
        QVERIFY(!w.cmdAanbod()->hasFocus()); // the player may be bidding

        QTest::mouseClick(w.cmdAanbod(), Qt::LeftButton);
        QCOMPARE(gekozen.size(), 1);
        // The signal carries the round that was passed to BiedTerugblikAan(), so the receiver need
        // not remember it.
        QCOMPARE(gekozen.at(0).at(0).toInt(), 6);
        QVERIFY(w.isHidden());

        // A second offer, this time not clicked, so that its button is still up when the remark
        // comes.
        h->vlinda.BiedTerugblikAan(7);
        h->vlinda.CommentaarTekst = "Pech.";
        h->vlinda.ToonPraatwolkje(false);
        QVERIFY(!w.cmdAanbod()->isVisible());
    }

    void hulpZonderDoorgaan()
    {
        h->spel.opties.Spelhulp = true;
        // The least that this instruction needs here: player 1 leads and holds one card in a round
        // of one card. The arrays are used from index 1.
        h->spel.Opkomer = 1;
        h->spel.KaartenPerRonde[1] = 1;
        h->spel.Spelers[1].KaartenInHand = 1;
        h->spel.Spelers[1].Kaart[1] = {12, Harten};
        // This moment has no "Doorgaan", so the call returns at once and leaves the bubble up.
        h->vlinda.ZegHulp(HulpMoment::KiesEenKaart);
        CtlPraatwolkje& w = *h->wolkje;
        QVERIFY(w.isVisible());
        QCOMPARE(w.IsHulp(), true);
        QCOMPARE(w.ToonDoorgaan(), false);
        QVERIFY(w.cmdStopHulp()->isVisible());
        QCOMPARE(w.width(), TwipsNaarPixels(2400));
        // A tick of this timer would take the bubble away, so it must stand still while an
        // instruction is up.
        QCOMPARE(h->beeld->TimVrouw().isActive(), false);
        QCOMPARE(h->hoek->OpenWachten(), 0);
        QCOMPARE(h->vlinda.WachtOpDoorgaan(), false);
    }

    void klikOpGezicht()
    {
        QTest::mouseClick(h->beeld, Qt::LeftButton);
        QVERIFY(h->wolkje->isVisible());
        QCOMPARE(h->wolkje->Caption(), QString("Hallo!"));
        // A click while she speaks only takes the remark away.
        QTest::mouseClick(h->beeld, Qt::LeftButton);
        QVERIFY(h->wolkje->isHidden());
        QVERIFY(h->punt->isHidden());
        // Taking the bubble away sets a short wait of 500 ms before her face changes again.
        QCOMPARE(h->beeld->TimVrouw().interval(), 500);
        // Two clicks and a count of 1: the click that closes the bubble is not counted.
        QCOMPARE(h->vlinda.KlikTeller(), 1);
        // Both presses of a double click count. The window system sends
        // the second one as the double click alone.
        QTest::mouseClick(h->beeld, Qt::LeftButton);
        // The click before this one brings up a new remark and raises the count to 2; the double
        // click then closes it. Were it not taken as a press, the bubble would still be up.
        QTest::mouseDClick(h->beeld, Qt::LeftButton);
        QTest::mouseRelease(h->beeld, Qt::LeftButton);
        QVERIFY(h->wolkje->isHidden());
        QCOMPARE(h->vlinda.KlikTeller(), 2);
        // The third counted click. Her answer depends on the count, so it is no longer "Hallo!".
        QTest::mouseClick(h->beeld, Qt::LeftButton);
        QCOMPARE(h->wolkje->Caption(), QString("Hoe maak je het?"));
    }

    void klikkenTijdensHulp_data()
    {
        QTest::addColumn<bool>("spelhulp");
        QTest::newRow("hulp uit") << false;
        QTest::newRow("hulp aan") << true;
    }

    // While she explains, clicks on her, the bubble or its point leave the
    // bubble up; otherwise each takes it away.
    void klikkenTijdensHulp()
    {
        QFETCH(bool, spelhulp);
        h->spel.opties.Spelhulp = spelhulp;
        QWidget* doelen[] = {h->beeld, h->wolkje, h->punt};
        for (QWidget* doel : doelen) {
            // The bubble is put up again for each target, because with help off the click before
            // has taken it away.
            h->vlinda.HulpTekst = "Kies een kaart.";
            h->vlinda.ToonPraatwolkje(true);
            // (5, 5) falls inside all three targets; the smallest, the point, is 11 by 11.
            QTest::mouseClick(doel, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(h->wolkje->isVisible(), spelhulp);
        }
    }

    void menu()
    {
        QSignalSpy hulp(h->hoek.get(), &VlindaHoek::BegeleidendeHulpGekozen);
        QSignalSpy commentaar(h->hoek.get(), &VlindaHoek::CommentaarGekozen);
        // The call has to return with the menu still open, so the menu may not block until a
        // choice is made.
        QTest::mouseClick(h->beeld, Qt::RightButton);
        QMenu& menu = h->hoek->Menu();
        QVERIFY(menu.isVisible());
        QStringList items;
        for (QAction* a : menu.actions())
            items << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(items, (QStringList{"&Begeleidende hulp", "&Commentaar aan", "&Herhaal commentaar", "-",
                                     "&Wat is dit?"}));
        QCOMPARE(h->hoek->ActieBegeleidendeHulp()->isChecked(), false);
        QCOMPARE(h->hoek->ActieCommentaar()->isChecked(), true);
        QCOMPARE(h->hoek->ActieBegeleidendeHulp()->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
        // Nothing said yet: nothing to repeat.
        QCOMPARE(h->hoek->ActieHerhaal()->isEnabled(), false);
        menu.close();

        h->vlinda.CommentaarTekst = "Mis.";
        h->spel.opties.Spelhulp = true;
        // The ticks and the enabled state are set when the menu opens, so it is opened again after
        // the changes above.
        h->hoek->ToonMenu(QPoint(10, 10));
        QCOMPARE(h->hoek->ActieHerhaal()->isEnabled(), true);
        QCOMPARE(h->hoek->ActieBegeleidendeHulp()->isChecked(), true);
        h->hoek->ActieHerhaal()->trigger();
        QVERIFY(h->wolkje->isVisible());
        QCOMPARE(h->wolkje->Caption(), QString("Mis."));
        // What is repeated stays a remark, also now that help is switched on.
        QCOMPARE(h->wolkje->IsHulp(), false);

        h->hoek->ActieBegeleidendeHulp()->trigger();
        h->hoek->ActieCommentaar()->trigger();
        QCOMPARE(hulp.count(), 1);
        QCOMPARE(commentaar.count(), 1);
        menu.close();
    }

    void gezichtTussenOpmerkingen()
    {
        h->vlinda.CommentaarTekst = "Haha.";
        h->vlinda.ToonPraatwolkje(false);
        for (int i = 0; i < 50; ++i) {
            // Ticks are called directly instead of waiting for the timer; 50 of them give the
            // choice by chance room to vary.
            h->hoek->GezichtTik();
            // The first tick takes the remark away, and the later ones must not bring it back.
            QVERIFY(h->wolkje->isHidden());
            QVERIFY(h->punt->isHidden());
            const int plaatje = h->beeld->Plaatje();
            const int interval = h->beeld->TimVrouw().interval();
            QVERIFY(h->beeld->TimVrouw().isActive());
            // Two faces have a fixed time, 150 ms for 302 and 2000 ms for 303. The other two get
            // one by chance, where 1000 is allowed and 2500 is not.
            if (plaatje == 302)
                QCOMPARE(interval, 150);
            else if (plaatje == 303)
                QCOMPARE(interval, 2000);
            else
                QVERIFY((plaatje == 300 || plaatje == 301) && interval >= 1000 && interval < 2500);
        }
    }

    void pijltje()
    {
        h->spel.opties.Spelhulp = true;
        // This instruction does not wait for "Doorgaan". It only starts the timer; the arrow
        // itself first shows at a tick.
        h->vlinda.ZegHulp(HulpMoment::Voorspellen);
        QVERIFY(h->pijltje->isHidden());
        QVERIFY(h->pijltje->TimSpelhulp().isActive());
        h->hoek->PijltjeTik();
        QCOMPARE(h->pijltje->isHidden(), false);
        h->hoek->PijltjeTik();
        QCOMPARE(h->pijltje->isHidden(), true);

        // Not while "Doorgaan" is up.
        h->vlinda.HulpToonDoorgaanknop = true;
        // The arrow is hidden at this point, so the next tick would show it if "Doorgaan" did not
        // hold it back.
        h->wolkje->SetToonDoorgaan(true);
        h->hoek->PijltjeTik();
        QCOMPARE(h->pijltje->isHidden(), true);
        h->wolkje->SetToonDoorgaan(false);

        // The bid: the arrow goes, and the timer stops at its next tick.
        h->vlinda.VerbergPraatwolkje(true);
        QVERIFY(h->pijltje->isHidden());
        h->hoek->PijltjeTik();
        QCOMPARE(h->pijltje->TimSpelhulp().isActive(), false);
    }

    void doorgaanKlik()
    {
        h->spel.opties.Spelhulp = true;
        bool wachtte = false;
        // ZegHulp() below does not return until "Doorgaan" is clicked, so the click must be
        // planned first. The timer fires from within that wait.
        QTimer::singleShot(0, &h->tafel, [&] {
            wachtte = h->vlinda.WachtOpDoorgaan() && h->wolkje->isVisible() && h->wolkje->cmdDoorgaan()->isVisible();
            QTest::mouseClick(h->wolkje->cmdDoorgaan(), Qt::LeftButton);
        });
        h->vlinda.ZegHulp(HulpMoment::Welkom);
        // Also fails when ZegHulp() returns without waiting, because then the timer has not fired
        // yet.
        QVERIFY(wachtte);
        QCOMPARE(h->vlinda.WachtOpDoorgaan(), false);
        QCOMPARE(h->hoek->OpenWachten(), 0);
        QVERIFY(h->wolkje->isHidden());
        QCOMPARE(h->beeld->TimVrouw().interval(), 500);
    }

    void stopUitleggen()
    {
        h->spel.opties.Spelhulp = true;
        // Here the test does what the window does with this signal: it changes the option first
        // and then tells vlinda.
        connect(h->hoek.get(), &VlindaHoek::StopHulpGekozen, &h->tafel, [&] {
            h->spel.opties.Spelhulp = false;
            h->vlinda.SpelhulpAanUit(h->spel.HulpSlagen);
        });
        QTimer::singleShot(0, &h->tafel, [&] { QTest::mouseClick(h->wolkje->cmdStopHulp(), Qt::LeftButton); });
        // Set to 4 so that the 1 checked below can only come from switching help off.
        h->spel.HulpSlagen = 4;
        h->spel.Spelers[1].Voorspelling = 1;
        // Comes back only after the click on "Stop uitleggen" has ended the wait, so the checks
        // after it see the final state.
        h->vlinda.ZegHulp(HulpMoment::SlagNaarHoogste);
        QCOMPARE(h->spel.HulpSlagen, 1);
        QCOMPARE(h->vlinda.WachtOpDoorgaan(), false);
        QCOMPARE(h->hoek->OpenWachten(), 0);
        // Her farewell, as a remark.
        QVERIFY(h->wolkje->isVisible());
        QVERIFY(h->wolkje->Caption().startsWith("Ik zal je niet meer helpen."));
        QCOMPARE(h->wolkje->IsHulp(), false);
    }

    // A new game while an instruction waits: the old wait is told to end,
    // the new game's own wait inside it still waits for its click, and the
    // old one returning afterwards leaves the new game's bubble alone.
    void nieuwSpelTijdensWacht()
    {
        h->spel.opties.Spelhulp = true;
        h->spel.Spelers[1].Voorspelling = 2;
        bool binnenGeklikt = false;
        bool binnenWachtteOpKlik = false;
        QTimer::singleShot(0, &h->tafel, [&] {
            // Ends the old wait, but its call is still on the stack and can return only once this
            // whole lambda is done.
            h->vlinda.BreekWachtAf();
            // Planned before the inner ZegHulp(), for the same reason as the outer one: that call
            // blocks until the click.
            QTimer::singleShot(0, &h->tafel, [&] {
                // Two waits are open here, the broken one underneath and the new game's own. The
                // old one being told to end must not have ended the new one.
                binnenWachtteOpKlik = h->vlinda.WachtOpDoorgaan() && h->hoek->OpenWachten() == 2;
                binnenGeklikt = true;
                QTest::mouseClick(h->wolkje->cmdDoorgaan(), Qt::LeftButton);
            });
            h->vlinda.ZegHulp(HulpMoment::Welkom);
            // QVERIFY returns from the lambda only, not from the test; a failure is still
            // recorded.
            QVERIFY(binnenGeklikt);
            h->spel.Opkomer = 1;
            h->spel.KaartenPerRonde[1] = 1;
            h->spel.Spelers[1].KaartenInHand = 1;
            h->spel.Spelers[1].Kaart[1] = {12, Harten};
            // The last bubble of the new game, without a wait. The old call returns after this and
            // must not hide or replace it.
            h->vlinda.ZegHulp(HulpMoment::KiesEenKaart);
        });
        h->vlinda.ZegHulp(HulpMoment::Voorspeld);

        QVERIFY(binnenWachtteOpKlik);
        QCOMPARE(h->hoek->OpenWachten(), 0);
        QCOMPARE(h->vlinda.WachtOpDoorgaan(), false);
        QVERIFY(h->wolkje->isVisible());
        // Still the text for KiesEenKaart, so the outer ZegHulp() left the bubble as it found it.
        QVERIFY(h->wolkje->Caption().startsWith("Je moet nu uitkomen"));
        QCOMPARE(h->wolkje->ToonDoorgaan(), false);
    }

    void herhaalNietTijdensWacht()
    {
        h->spel.opties.Spelhulp = true;
        // There is a remark to repeat, so if the menu item is off it must be because of the wait.
        h->vlinda.CommentaarTekst = "Pech.";
        // Starts as true, so the test fails if the lambda never runs.
        bool herhaalbaar = true;
        QTimer::singleShot(0, &h->tafel, [&] {
            h->hoek->ToonMenu(QPoint(10, 10));
            herhaalbaar = h->hoek->ActieHerhaal()->isEnabled();
            h->hoek->Menu().close();
            // Ends the wait without the button; without this ZegHulp() below would not return.
            h->vlinda.Doorgaan();
        });
        h->vlinda.ZegHulp(HulpMoment::Welkom);
        QCOMPARE(herhaalbaar, false);
    }

    // Pictures to look at, beside the test program: the corner with a
    // remark, with an instruction and both buttons, and with the offer.
    void plaatjes_data()
    {
        QTest::addColumn<int>("soort"); // 0 remark, 1 instruction, 2 offer
        QTest::addColumn<QString>("bestand");
        QTest::newRow("opmerking") << 0 << "hostess_hoek_opmerking.png";
        QTest::newRow("instructie") << 1 << "hostess_hoek_instructie.png";
        QTest::newRow("aanbod") << 2 << "hostess_hoek_aanbod.png";
    }

    void plaatjes()
    {
        QFETCH(int, soort);
        QFETCH(QString, bestand);
        if (soort == 2) {
            h->spel.opties.Commentaar = true;
            h->vlinda.BiedTerugblikAan(3);
        } else if (soort == 1) {
            h->vlinda.HulpTekst = "Je hebt 1 slag voorspeld. Dat kun je zien aan het rondje boven je kaarten. Zo "
                                  "kun je ook zien wat de andere spelers voorspellen. Klik op 'Doorgaan'.";
            h->vlinda.HulpToonDoorgaanknop = true;
            h->wolkje->hide();
            // Goes straight to the corner, because ZegHulp() would wait here for a click that does
            // not come.
            h->hoek->ToonPraatwolkje(h->vlinda.HulpTekst, clsVlinda::PraatwolkjeBreedte(h->vlinda.HulpTekst, true),
                                     true, true, 0);
        } else {
            h->vlinda.CommentaarTekst = "Ik zit toch ook niet de hele tijd in jouw gezicht te klikken?";
            h->vlinda.ToonPraatwolkje(false);
        }
        const QRect hoek = h->wolkje->geometry().united(h->beeld->geometry()).adjusted(-12, -12, 12, 12);
        // Her face ends 8 pixels from the window's edges, so the 12 pixels added round it would
        // reach outside; the cut keeps the picture within the window.
        const QImage beeld = h->tafel.grab(hoek.intersected(h->tafel.rect())).toImage();
        QVERIFY(beeld.save(bestand));
        QVERIFY(!beeld.isNull());
    }
};

QTEST_MAIN(TstVlindaHoek)
#include "tst_vlindahoek.moc"
