// SPDX-License-Identifier: GPL-3.0-or-later
// The podium at the end of a game: places with ties, the winner's picture,
// the focus and the buttons, the layout for the playing area's size, and
// pictures of it after a whole game (saved as PNGs).
#include "controls/twips.h"
#include "core/automaat.h"
#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "core/hiscore.h"
#include "score/podium.h"
#include "score/scoretekening.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace wippel;

namespace {

// Both lists count from 0 in seat order while Spelers counts from 1, so element p - 1 goes to seat
// p and a list needs AantalSpelers entries. The ranks are taken as given and not worked out from
// the totals: a caller has to pass two lists that agree, such as totals 30, 20, 20, 20 with ranks
// 1, 2, 2, 2.
SpelStaat Einde(QList<int> totalen, QList<int> rangen)
{
    SpelStaat s;
    for (int p = 1; p <= AantalSpelers; ++p) {
        s.Spelers[p].Naam = StandaardNamen[p];
        s.Spelers[p].Totaal = static_cast<int16_t>(totalen[p - 1]);
        s.Spelers[p].Rang = static_cast<int16_t>(rangen[p - 1]);
    }
    return s;
}

// The podium's lines are numbered from 0, unlike the seats. Collecting the four lines in one list
// lets a single QCOMPARE also catch a name that landed on the wrong line.
QStringList Namen(const Podium& podium)
{
    QStringList namen;
    for (int i = 0; i < 4; ++i)
        namen << podium.RanglijstNaam(i);
    return namen;
}

QStringList Scores(const Podium& podium)
{
    QStringList scores;
    for (int i = 0; i < 4; ++i)
        scores << podium.RanglijstScore(i);
    return scores;
}

// Left, top, width and height are converted one by one, so a layout that converted the right or
// bottom edge instead could differ from this rectangle by a rounding step.
QRect InTwips(int links, int boven, int breedte, int hoogte)
{
    return {TwipsNaarPixels(links), TwipsNaarPixels(boven), TwipsNaarPixels(breedte), TwipsNaarPixels(hoogte)};
}

// The image gets size times ratio real pixels. The ratio has to be set before render(), because it
// makes the painter scale the widget's coordinates; without it a picture at ratio 2 would fill
// just the upper left quarter.
QImage Afbeelding(QWidget& widget, qreal ratio)
{
    QImage beeld(widget.size() * ratio, QImage::Format_ARGB32);
    beeld.setDevicePixelRatio(ratio);
    widget.render(&beeld);
    return beeld;
}

} // namespace

class TstPodium : public QObject {
    Q_OBJECT

private slots:
    void ranglijst_data()
    {
        QTest::addColumn<QList<int>>("totalen");
        QTest::addColumn<QList<int>>("rangen");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("scores");
        QTest::addColumn<bool>("gewonnen");
        QTest::newRow("three share the first place")
            << QList<int>{60, 60, 60, 10} << QList<int>{1, 1, 1, 4}
            << QStringList{"Speler, Henk, Truus", "", "", "Kees"} << QStringList{"60", "", "", "10"} << true;
        QTest::newRow("three share the second place")
            << QList<int>{30, 20, 20, 20} << QList<int>{1, 2, 2, 2}
            << QStringList{"Speler", "Henk, Truus, Kees", "", ""} << QStringList{"30", "20", "", ""} << true;
        QTest::newRow("the human last, two winners")
            << QList<int>{10, 60, 60, 30} << QList<int>{4, 1, 1, 3}
            << QStringList{"Henk, Truus", "", "Kees", "Speler"} << QStringList{"60", "", "30", "10"} << false;
        // A total of 0 must appear as "0" and a negative one with its sign, since an empty text
        // already means that the line has no player of its own.
        QTest::newRow("all different, negative")
            << QList<int>{-4, 12, 0, 7} << QList<int>{4, 1, 3, 2}
            << QStringList{"Henk", "Kees", "Truus", "Speler"} << QStringList{"12", "7", "0", "-4"} << false;
    }

    void ranglijst()
    {
        QFETCH(QList<int>, totalen);
        QFETCH(QList<int>, rangen);
        QFETCH(QStringList, namen);
        QFETCH(QStringList, scores);
        QFETCH(bool, gewonnen);

        const SpelStaat s = Einde(totalen, rangen);
        QWidget tafel;
        tafel.resize(640, 480);
        Podium podium(s, &tafel);
        podium.setGeometry(0, 0, 460, 460);
        // Showing a parent also shows its children, unless they were hidden explicitly. Hiding the
        // podium here means that the visibility checked below can come from ToonRanglijst alone.
        podium.hide();
        tafel.show();
        QSignalSpy status(&podium, &Podium::StatusTekst);

        podium.ToonRanglijst();
        QCOMPARE(Namen(podium), namen);
        QCOMPARE(Scores(podium), scores);
        QCOMPARE(podium.GewonnenZichtbaar(), gewonnen);
        QVERIFY(podium.isVisible());
        // focusWidget() on the parent tells which child last asked for the focus, so this check
        // holds even when the test window is not the active one.
        QCOMPARE(tafel.focusWidget(), podium.NieuwSpelKnop());
        QCOMPARE(status.size(), 1);
        QCOMPARE(status[0][0].toString(), QString("Het spel is afgelopen."));
        // A screen reader hears each place whole; an empty place says nothing.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QAccessible::queryAccessibleInterface(podium.RanglijstLabel(i))->text(QAccessible::Name),
                     namen[i].isEmpty() ? QString()
                                        : QStringLiteral("%1e plaats: %2, %3 punten").arg(i + 1).arg(namen[i], scores[i]));

        // A second ending fills in afresh.
        podium.ToonRanglijst();
        QCOMPARE(Namen(podium), namen);
    }

    // A name of 40 characters stays left of the scores, cut short with "…",
    // whole in its tooltip; also after the podium is made narrower.
    void langeNaamBlijftInZijnPlaats()
    {
        SpelStaat s = Einde({10, 60, 30, 20}, {4, 1, 2, 3});
        const QString lang = QStringLiteral("Bartholomeus Wilhelmus van Oldenbarnevelt");
        QCOMPARE(lang.size(), 41);
        s.Spelers[2].Naam = lang.toStdString();
        Podium podium(s);
        podium.resize(460, 460);
        podium.ToonRanglijst();
        // ToonRanglijst is not called again inside the loop, so the resize itself has to fit the
        // name anew. The widths go from the starting one to wider and then to narrower, and the
        // tooltip must still hold the whole name after each step.
        for (const int breedte : {460, 640, 300}) {
            podium.resize(breedte, 460);
            const QLabel* naam = podium.RanglijstLabel(0);
            QVERIFY(naam->text().endsWith(QChar(0x2026)));
            QVERIFY(naam->fontMetrics().horizontalAdvance(naam->text()) <= naam->width());
            // The scores start 615 + 480 twips from the right edge, which is 73 pixels at 15 twips
            // a pixel. right() is the last pixel inside the label, so the strict comparison keeps
            // the name clear of the first pixel of the scores.
            QVERIFY(naam->geometry().right() < podium.width() - TwipsNaarPixels(615 + 480));
            QCOMPARE(naam->toolTip(), lang);
            QCOMPARE(podium.RanglijstLabel(1)->toolTip(), QString());
        }
    }

    void winnaarsplaatjeBlijftTotEenNieuwSpel()
    {
        SpelStaat s = Einde({30, 20, 10, 0}, {1, 2, 3, 4});
        Podium podium(s);
        podium.ToonRanglijst();
        QVERIFY(podium.GewonnenZichtbaar());
        // Seat 1 is no longer first, yet the picture has to survive the second ToonRanglijst.
        // Filling in the list may turn the picture on but not off; that is left to
        // VerbergGewonnen, which has to be called before a game whose end should not show it.
        s.Spelers[1].Rang = 2;
        podium.ToonRanglijst();
        QVERIFY(podium.GewonnenZichtbaar());
        podium.VerbergGewonnen();
        QVERIFY(!podium.GewonnenZichtbaar());
    }

    void schikken_data()
    {
        QTest::addColumn<QSize>("grootte");
        QTest::newRow("smallest table") << QSize(362, 393);
        QTest::newRow("wide") << QSize(760, 600);
        QTest::newRow("odd") << QSize(613, 451);
    }

    void schikken()
    {
        QFETCH(QSize, grootte);
        const SpelStaat s = Einde({1, 2, 3, 4}, {4, 3, 2, 1});
        Podium podium(s);
        podium.resize(grootte);
        podium.Schik();
        // The size goes to twips first, the distances are subtracted there, and the result goes
        // back to pixels. At 15 twips a pixel a width of 760 is 11400 twips, and the buttons start
        // at 11400 - 1455 - 480 = 9465 twips, or pixel 631. Subtracting in pixels could round
        // differently.
        const int w = PixelsNaarTwips(grootte.width());
        const int h = PixelsNaarTwips(grootte.height());

        QCOMPARE(podium.AfsluitenKnop()->geometry(), InTwips(w - 1455 - 480, h - 375 - 120, 1455, 375));
        // This button stands one button height and one gap above the other: 375 + 120 = 495 twips,
        // or 33 pixels at 15 twips a pixel.
        QCOMPARE(podium.NieuwSpelKnop()->geometry(), InTwips(w - 1455 - 480, h - 375 - 120 - 375 - 120, 1455, 375));
        const QList<QLabel*> labels = podium.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        int scores = 0;
        // The score labels are recognised by their width alone, so no other direct child label may
        // be 615 twips wide. The count after the loop makes sure that the position check really
        // ran for four labels.
        for (const QLabel* label : labels)
            if (label->width() == TwipsNaarPixels(615)) {
                QCOMPARE(label->x(), TwipsNaarPixels(w - 615 - 480));
                ++scores;
            }
        QCOMPARE(scores, 4);

        // The fixed parts do not move.
        for (const QLabel* label : labels)
            if (label->text() == "Het podium")
                QCOMPARE(label->geometry(), InTwips(480, 600, 1695, 375));
    }

    void knoppen()
    {
        const SpelStaat s = Einde({30, 20, 10, 0}, {1, 2, 3, 4});
        Podium podium(s);
        podium.resize(500, 400);
        QCOMPARE(podium.NieuwSpelKnop()->text(), QString("&Nieuw Spel"));
        QCOMPARE(podium.AfsluitenKnop()->text(), QString("&Afsluiten"));
        QVERIFY(podium.NieuwSpelKnop()->isDefault());
        QSignalSpy nieuw(&podium, &Podium::NieuwSpel);
        QSignalSpy afsluiten(&podium, &Podium::Afsluiten);

        podium.ToonRanglijst();
        // Mouse clicks count at once, right after the list is shown; the short waiting time is for
        // keys. The counters run on, so the keys below bring each of them from 1 to 2.
        QTest::mouseClick(podium.AfsluitenKnop(), Qt::LeftButton);
        QTest::mouseClick(podium.NieuwSpelKnop(), Qt::LeftButton);
        QCOMPARE(afsluiten.size(), 1);
        QCOMPARE(nieuw.size(), 1);
        // Keys count a moment after the podium showed.
        QTest::qWait(1100);
        // The keys go to the podium itself and not to a button, so it has to turn Escape into
        // Afsluiten and Return into NieuwSpel on its own.
        QTest::keyClick(&podium, Qt::Key_Escape);
        QCOMPARE(afsluiten.size(), 2);
        QTest::keyClick(&podium, Qt::Key_Return);
        QCOMPARE(nieuw.size(), 2);
    }

    // The last card played with Space or Enter: a key still down, repeating
    // or pressed again at once must not start a new game or close.
    void toetsenVanHetSpelTellenNiet()
    {
        const SpelStaat s = Einde({30, 20, 10, 0}, {1, 2, 3, 4});
        Podium podium(s);
        podium.resize(500, 400);
        QSignalSpy nieuw(&podium, &Podium::NieuwSpel);
        QSignalSpy afsluiten(&podium, &Podium::Afsluiten);
        podium.ToonRanglijst();
        QWidget* knop = podium.NieuwSpelKnop();

        // These three arrive directly after the podium showed and must all be swallowed. They go
        // to the button as well as to the podium, because the button has the focus and would
        // otherwise handle Return and Space itself.
        QTest::keyClick(knop, Qt::Key_Return);
        QTest::keyClick(knop, Qt::Key_Space);
        QTest::keyClick(&podium, Qt::Key_Escape);
        QTest::qWait(1100);
        // Released now, pressed before: the button's click comes on release.
        QTest::keyRelease(knop, Qt::Key_Space);
        // The last argument of the event marks it as auto-repeat, which is what a key held down
        // since before the waiting time keeps sending. Even after that time such a press or
        // release must not start a game.
        for (const auto soort : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent herhaald(soort, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(knop, &herhaald);
        }
        QCOMPARE(nieuw.size(), 0);
        QCOMPARE(afsluiten.size(), 0);

        // A fresh press with its own release does count, which shows that the ignored events above
        // left neither the button nor the podium stuck.
        QTest::keyClick(knop, Qt::Key_Space);
        QCOMPARE(nieuw.size(), 1);
    }

    void schermafdrukNaEenSpel()
    {
        OpnameWeergave view;
        view.opnemen = false;
        HiScoreLijst score;
        score.StandaardLijst(Datum{15, 3, 2024});
        GeenOpslag opslag;
        Willekeur rnd(Willekeur::VasteReeks(11));
        ComputerSpeler spelers;
        Spel spel(view, score, opslag, rnd, spelers);
        for (int p = 1; p <= AantalSpelers; ++p)
            spel.Spelers[p].Naam = StandaardNamen[p];
        // The clock is fixed so that nothing dated in the game depends on the day the test runs.
        spel.ZetKlok([] { return Datum{15, 3, 2024}; });
        spel.InitVars();
        spel.NieuwSpel();
        QVERIFY(SpeelSpelUit(spel));

        // The playing area of an 800 × 600 window.
        Podium podium(spel);
        // This is 9225 twips, or 615 pixels at 15 twips a pixel.
        podium.resize(TwipsNaarPixels(12000 - 2655 - 120), 566);
        podium.ToonRanglijst();
        int winnaar = 1;
        for (int p = 1; p <= AantalSpelers; ++p)
            if (spel.Spelers[p].Rang == 1)
                winnaar = p;
        QVERIFY(podium.RanglijstNaam(0).contains(QString::fromStdString(spel.Spelers[winnaar].Naam)));
        QCOMPARE(podium.RanglijstScore(0), QString::number(spel.Spelers[winnaar].Totaal));

        const QImage beeld = Afbeelding(podium, 1);
        QVERIFY(beeld.save(QDir::current().filePath("score_podium.png")));
        QVERIFY(Afbeelding(podium, 2).save(QDir::current().filePath("score_podium@2x.png")));
        // Two pixels below each other pin the lower edge of the grey part: row 72 still has its
        // colour and row 73 is already the table's green. Shifting the layout by one pixel breaks
        // one of the two checks.
        QCOMPARE(beeld.pixel(100, 72), qRgb(0xE0, 0xE0, 0xE0));
        QCOMPARE(beeld.pixel(100, 73), TafelGroen);

        // And a shared win of the human, with the hostess's picture.
        const SpelStaat gelijk = Einde({60, 60, 60, 10}, {1, 1, 1, 4});
        Podium tweede(gelijk);
        tweede.resize(podium.size());
        tweede.ToonRanglijst();
        QVERIFY(Afbeelding(tweede, 2).save(QDir::current().filePath("score_podium_gelijk@2x.png")));
    }
};

// Widgets, focus and key events need a running QApplication, which this macro creates before the
// tests start.
QTEST_MAIN(TstPodium)
#include "tst_podium.moc"
