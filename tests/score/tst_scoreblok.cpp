// SPDX-License-Identifier: GPL-3.0-or-later
// The scoreblock as a widget: switching between the score sheet and the
// highscore list, redrawing after a resize, its context menus, clearing the
// list, and how it looks in the middle of a real game (saved as PNGs).
#include "modaal.h"

#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "core/hiscore.h"
#include "storage/hiscore_bestand.h"
#include "score/scoreblok.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace wippel;
using namespace wippel::test;

namespace {

// The list, the game's clock and the clearing of the list share this date, so the results do not
// change with the day of the run.
const Datum Vandaag{15, 3, 2024};

// The table's calls reach the scoreblock as the main window passes them on.
struct BlokWeergave : OpnameWeergave {
    // The three overrides use this pointer without a test for null, so it has to be set before the
    // game makes its first call to the view. Partij does so in its constructor, before InitVars.
    ScoreBlok* blok = nullptr;
    void ToonScore() override { blok->ToonScore(); }
    void ToonVoorspelling(bool aan) override { blok->ToonVoorspelling(aan); }
    void ToonHiScore() override { blok->ToonHiScore(); }
};

// Members are built in the order in which they stand here, and that order matters: spel is made
// from the five members above it and blok from spel and score. They are destroyed in reverse, so
// the widget goes before the game it shows. A copy would keep a view that points to the block of
// the original.
struct Partij {
    BlokWeergave view;
    HiScoreLijst score;
    GeenOpslag opslag;
    Willekeur rnd{Willekeur::VasteReeks(7)};
    ComputerSpeler spelers;
    Spel spel{view, score, opslag, rnd, spelers};
    ScoreBlok blok{spel, score};

    Partij()
    {
        view.opnemen = false;
        view.blok = &blok;
        score.StandaardLijst(Vandaag);
        for (int p = 1; p <= AantalSpelers; ++p)
            spel.Spelers[p].Naam = StandaardNamen[p];
        spel.ZetKlok([] { return Vandaag; });
        spel.InitVars();
        // The height of 420 is the base of the numbers in the tests: the lowest line is expected
        // at 420 - 16 = 404, and rows are looked up with RijY(rij, 420).
        blok.resize(ScoreBlok::Breedte, 420);
    }

    // Plays the human's seat by the hint until he is to bid in `ronde`.
    void SpeelTotBieden(int ronde)
    {
        spel.NieuwSpel();
        // The condition is tested before a move is made, so the human's bid in `ronde` itself is
        // still open when the loop ends. The same BerekenAdvies serves as bid or as card,
        // depending on the state. `ronde` must be a round in which the game will still ask for a
        // bid, or the loop finds no end.
        while (!(spel.RondeNr == ronde && spel.toestand == Toestand::Voorspel)) {
            if (spel.toestand == Toestand::Voorspel)
                spel.VoorspeldMens(spel.BerekenAdvies());
            else
                spel.KaartGekozenMens(spel.BerekenAdvies());
        }
    }
};

// Separators are left out, so the tests fix the order of the entries but not how they are grouped.
QStringList Teksten(const QMenu* menu)
{
    QStringList teksten;
    for (const QAction* actie : menu->actions())
        if (!actie->isSeparator())
            teksten << actie->text();
    return teksten;
}

QImage Afbeelding(QWidget& widget, qreal ratio)
{
    QImage beeld(widget.size() * ratio, QImage::Format_ARGB32);
    beeld.setDevicePixelRatio(ratio);
    widget.render(&beeld);
    return beeld;
}

// Text is smoothed into its background: a pixel near the colour counts.
bool HeeftKleur(const QImage& beeld, QRect gebied, QRgb kleur)
{
    // Each channel may differ by at most 47, so 208 still counts as 255. All three channels of one
    // pixel have to be near, which keeps green text from passing for yellow or white.
    const auto dichtbij = [](int a, int b) { return std::abs(a - b) < 48; };
    // bottom() and right() of a QRect are its last pixels and not one past them, hence <=. The
    // area counts in image pixels, so it matches widget coordinates only for a picture at ratio 1,
    // and it has to lie within the image.
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int x = gebied.left(); x <= gebied.right(); ++x) {
            const QRgb pixel = beeld.pixel(x, y);
            if (dichtbij(qRed(pixel), qRed(kleur)) && dichtbij(qGreen(pixel), qGreen(kleur))
                && dichtbij(qBlue(pixel), qBlue(kleur)))
                return true;
        }
    return false;
}

// A failing QVERIFY leaves only the function it stands in. The failure is recorded here, but the
// calling test goes on with its next check.
void Bewaar(const QImage& beeld, const QString& naam)
{
    QVERIFY(beeld.save(QDir::current().filePath(naam)));
}

} // namespace

class TstScoreBlok : public QObject {
    Q_OBJECT

private slots:
    void wisselTussenDeTweeBeelden()
    {
        Partij partij;
        ScoreBlok& blok = partij.blok;
        QSignalSpy titels(&blok, &ScoreBlok::ScoreblokMenuTitel);
        // Before anything is shown the block has neither of the two modes, and the first switch
        // from there leads to the highscore list.
        QCOMPARE(blok.Modus(), ModusGeen);

        blok.ScoreblokMenuKlik();
        QCOMPARE(blok.Modus(), ModusHighscore);
        QCOMPARE(blok.toolTip(), QString("Highscore"));
        blok.ScoreblokMenuKlik();
        QCOMPARE(blok.Modus(), ModusScoreblok);
        QCOMPARE(blok.toolTip(), QString("Scoreblok"));
        blok.ScoreblokMenuKlik();
        QCOMPARE(blok.Modus(), ModusHighscore);

        // The title names what the next click will bring and not what is on screen, so after the
        // switch to the highscore list it offers the scoreblok.
        QCOMPARE(titels.size(), 3);
        QCOMPARE(titels[0][0].toString(), QString("Toon score&blok"));
        QCOMPARE(titels[1][0].toString(), QString("Toon &highscore"));
        QCOMPARE(titels[2][0].toString(), QString("Toon score&blok"));
    }

    void eenNieuweHoogteTekentAlleenHetScoreblokOpnieuw()
    {
        Partij partij;
        ScoreBlok& blok = partij.blok;
        // Qt holds back the resize event of a hidden widget until it is shown, so without show()
        // the new height would not reach the drawing.
        blok.show();
        blok.ToonScore();
        QCOMPARE(blok.Tekening().lijnen.back().rechthoek.y(), 420 - 16);

        blok.resize(ScoreBlok::Breedte, 300);
        QCoreApplication::processEvents();
        QCOMPARE(blok.Tekening().lijnen.back().rechthoek.y(), 300 - 16);

        // The highscore list has no lines and the score sheet has three, so an empty list of lines
        // proves that neither the resize nor Update() brought the sheet back.
        blok.ToonHiScore();
        blok.resize(ScoreBlok::Breedte, 360);
        QCoreApplication::processEvents();
        blok.Update();
        QCOMPARE(blok.Modus(), ModusHighscore);
        QVERIFY(blok.Tekening().lijnen.empty());
    }

    void contextmenus()
    {
        Partij partij;
        ScoreBlok& blok = partij.blok;
        QCOMPARE(Teksten(blok.PassendMenu()), QStringList{"Toon &highscore"});

        QAction tussenstand("Toon &tussenstand");
        QAction afdrukken("Highscore &afdrukken");
        QAction wissen("Highscore &wissen...");
        QAction computers("&Computers in highscore aan");
        // The place in this list decides the menu: the first action goes to the score sheet's
        // menu, the next three to that of the highscore list. A fifth and sixth are optional and
        // close the first and the second menu, as the longer list below shows.
        blok.ZetMenuActies({&tussenstand, &afdrukken, &wissen, &computers});

        blok.ToonScore();
        QCOMPARE(blok.PassendMenu()->title(), QString("Scoreblok"));
        QCOMPARE(Teksten(blok.PassendMenu()), (QStringList{"Toon &highscore", "Toon &tussenstand"}));

        QAction watScore("&Wat is dit?");
        QAction watHigh("Wat is dit?");
        blok.ZetMenuActies({&tussenstand, &afdrukken, &wissen, &computers, &watScore, &watHigh});
        QCOMPARE(Teksten(blok.PassendMenu()), (QStringList{"Toon &highscore", "Toon &tussenstand", "&Wat is dit?"}));
        QCOMPARE(blok.PassendMenu()->actions().first()->shortcut(), QKeySequence("Ctrl+T"));

        // The first entry switches the mode, and PassendMenu() depends on the mode. The menu
        // therefore has to be asked for again after each trigger.
        blok.PassendMenu()->actions().first()->trigger();
        QCOMPARE(blok.Modus(), ModusHighscore);
        QCOMPARE(blok.PassendMenu()->title(), QString("Highscore"));
        QCOMPARE(Teksten(blok.PassendMenu()),
                 (QStringList{"Toon &scoreblok", "Highscore &afdrukken", "Highscore &wissen...",
                              "&Computers in highscore aan", "Wat is dit?"}));
        blok.PassendMenu()->actions().first()->trigger();
        QCOMPARE(blok.Modus(), ModusScoreblok);
    }

    void rechtsKlikOpentHetMenu()
    {
        Partij partij;
        ScoreBlok& blok = partij.blok;
        blok.show();
        blok.ToonHiScore();
        QTest::mouseClick(&blok, Qt::RightButton, {}, QPoint(50, 50));
        QMenu* menu = blok.PassendMenu();
        // The click has already returned while the menu is open, so the block must open it without
        // waiting for a choice; a menu that blocks would keep the test from getting here.
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->title(), QString("Highscore"));
        menu->close();
    }

    // A name of 40 characters in the header and in the list stays in its
    // place, cut short, and shows whole as tooltip.
    void langeNaamBlijftInZijnPlaats()
    {
        const QString lang = QStringLiteral("Bartholomeus Wilhelmus van Oldenbarnevelt");
        Partij partij;
        partij.spel.Spelers[3].Naam = lang.toStdString();
        partij.score.HiScore[2].Naam = lang.toStdString();
        ScoreBlok& blok = partij.blok;
        const QFontMetrics maat(blok.font());

        blok.ToonScore();
        const ScoreTekst* kop = nullptr;
        // Names in the header have y = 1, and `volledig` is filled when a name was cut, so this
        // finds the one long name. The pointer leads into the block's current drawing and is used
        // up before ToonHiScore replaces that.
        for (const ScoreTekst& t : blok.Tekening().teksten)
            if (t.plek.y() == 1 && !t.volledig.isEmpty())
                kop = &t;
        QVERIFY(kop);
        QCOMPARE(kop->volledig, lang);
        QVERIFY(kop->tekst.endsWith(QChar(0x2026)));
        // Centred over its own column: clear of the names beside it.
        const int midden = 40 * 3 - 15 + maat.horizontalAdvance("10") / 2;
        // The extra pixel on both sides allows for the halves that integer division drops.
        QVERIFY(kop->plek.x() >= midden - NaamRuimteScoreblok / 2 - 1);
        QVERIFY(kop->plek.x() + maat.horizontalAdvance(kop->tekst) <= midden + NaamRuimteScoreblok / 2 + 1);
        QCOMPARE(blok.VolledigeNaamOp(kop->plek + QPoint(3, 3)), lang);
        // This point lies in the left column with the numbers of cards, where no name was cut, so
        // there is nothing to show.
        QCOMPARE(blok.VolledigeNaamOp(QPoint(3, 60)), QString());

        blok.ToonHiScore();
        // The title comes first and then four texts for each entry: number, name, date and points.
        // The name of entry 2 is at 1 + 4 + 1 = 6. This holds as long as no entry before it
        // carries an extra text such as "NR".
        const ScoreTekst& regel = blok.Tekening().teksten[1 + 4 * (2 - 1) + 1];
        QCOMPARE(regel.volledig, lang);
        QCOMPARE(regel.plek.x(), 22);
        QVERIFY(regel.plek.x() + maat.horizontalAdvance(regel.tekst) < 105);
        QCOMPARE(blok.VolledigeNaamOp(regel.plek + QPoint(3, 3)), lang);
        QCOMPARE(blok.Tekening().teksten[1 + 4 * (1 - 1) + 1].volledig, QString());
    }

    void highscoreWissen()
    {
        QTemporaryDir map;
        const std::string pad = QDir(map.path()).filePath("hiscore.dat").toStdString();
        Partij partij;
        // An entry that differs from the standard list makes it visible whether the list was
        // cleared. Saving it creates the file that has to survive "Nee" and vanish after "Ja".
        partij.score.HiScore[1] = {"Henk", "03-02", 187, true, 0};
        QVERIFY(OpslaanHiScore(partij.score, pad));
        partij.blok.ToonScore();

        Box box;
        QString standaard;
        {
            // The message box holds up MenuHighscoreWissen until it is answered, so the answerer
            // has to exist before the call, and the braces end it before the next one is made. The
            // default button is read before the click, while the box is still open.
            Beantwoorder nee([&box, &standaard](QWidget* w) {
                if (auto* vraag = qobject_cast<QMessageBox*>(w); vraag && vraag->defaultButton())
                    standaard = vraag->defaultButton()->text();
                box = KlikOpBox(w, QMessageBox::No);
            });
            QVERIFY(!MenuHighscoreWissen(nullptr, partij.score, pad, partij.blok, Vandaag));
        }
        // "Ja" deletes the list, so Enter means "Nee".
        QCOMPARE(standaard, QString("&Nee"));
        QCOMPARE(box.titel, QString("Highscore wissen"));
        QCOMPARE(box.tekst, QString("Weet je zeker dat je de highscore wilt wissen?"));
        QCOMPARE(box.icoon, QMessageBox::Question);
        QCOMPARE(box.knoppen, (QStringList{"&Ja", "&Nee"}));
        // Refusing must leave three things as they were: the file, the entries in memory and the
        // mode of the block.
        QVERIFY(QFile::exists(QString::fromStdString(pad)));
        QCOMPARE(partij.score.HiScore[1].Naam, std::string("Henk"));
        QCOMPARE(partij.blok.Modus(), ModusScoreblok);

        {
            Beantwoorder ja([](QWidget* w) { KlikOpBox(w, QMessageBox::Yes); });
            QVERIFY(MenuHighscoreWissen(nullptr, partij.score, pad, partij.blok, Vandaag));
        }
        QVERIFY(!QFile::exists(QString::fromStdString(pad)));
        QCOMPARE(partij.blok.Modus(), ModusHighscore);
        // After the title at index 0, the first entry takes indexes 1 to 4, so 2 is its name and 4
        // its points. Both belong to the standard list, which has replaced Henk's 187.
        QCOMPARE(partij.blok.Tekening().teksten[2].tekst, QString("Wippel"));
        QCOMPARE(partij.blok.Tekening().teksten[4].tekst, QString("150"));
    }

    void schermafdrukMiddenInEenSpel()
    {
        Partij partij;
        partij.SpeelTotBieden(8);
        ScoreBlok& blok = partij.blok;
        QCOMPARE(blok.Modus(), ModusScoreblok);
        QVERIFY(blok.ToontVoorspelling());

        const QImage gewoon = Afbeelding(blok, 1);
        const QImage scherp = Afbeelding(blok, 2);
        Bewaar(gewoon, "score_scoreblok.png");
        Bewaar(scherp, "score_scoreblok@2x.png");

        // Someone has bid before the human: yellow in round 8's row.
        const int y8 = RijY(8, 420);
        // With a height of 420 the rows are 380 / 19 = 20 pixels apart: row 8 starts at 166 and
        // row 9 at 186. An area of 13 high therefore stays within one row, and starting at x = 17
        // keeps it clear of the vertical line.
        QVERIFY(HeeftKleur(gewoon, QRect(17, y8, 160, 13), Geel));
        QVERIFY(!HeeftKleur(gewoon, QRect(17, RijY(9, 420), 160, 13), Geel));
        // Running totals are on: the leader's name is white.
        QVERIFY(HeeftKleur(gewoon, QRect(0, 0, 177, 15), Wit));

        // One-pixel lines cover whole device pixels at twice the density.
        QCOMPARE(scherp.pixel(100, 32), QColor(Zwart).rgb());
        // The line at y = 16 covers device rows 32 and 33 at ratio 2, and row 34 is background
        // again. The vertical line at x = 16 is checked in the same way below.
        QCOMPARE(scherp.pixel(100, 33), QColor(Zwart).rgb());
        QCOMPARE(scherp.pixel(100, 34), QColor(TafelGroen).rgb());
        QCOMPARE(scherp.pixel(32, 100), QColor(Zwart).rgb());
        QCOMPARE(scherp.pixel(33, 100), QColor(Zwart).rgb());
        QCOMPARE(scherp.pixel(34, 100), QColor(TafelGroen).rgb());
        // The right edge of the frame is at x = 176, the last of the 177 pixels, and covers device
        // columns 352 and 353. Column 351 lies just inside it.
        QCOMPARE(scherp.pixel(353, 100), QColor(FelGroen).rgb());
        QCOMPARE(scherp.pixel(351, 100), QColor(TafelGroen).rgb());
    }

    void schermafdrukHighscoreNaEenSpel()
    {
        Partij partij;
        // Element 0 is a filler, because the seats count from 1. With 200 and 145 seats 3 and 1
        // reach places 1 and 3 of the standard list, while 20 and 5 fall short.
        const int totalen[] = {0, 145, 20, 200, 5};
        for (int p = 1; p <= 4; ++p) {
            partij.spel.Spelers[p].Soort = p == 1 ? 1 : 0;
            partij.spel.Spelers[p].Totaal = static_cast<int16_t>(totalen[p]);
        }
        partij.score.TestHiScore(partij.spel.Spelers, partij.spel.opties, Vandaag);
        partij.blok.ToonHiScore();

        const QImage beeld = Afbeelding(partij.blok, 1);
        Bewaar(beeld, "score_highscore.png");
        Bewaar(Afbeelding(partij.blok, 2), "score_highscore@2x.png");
        // Entries are 16 pixels apart and the area is 12 high, so one entry's colour cannot count
        // for its neighbour. Only the two places won in this game may be white.
        for (int i = 1; i <= 15; ++i)
            QCOMPARE(HeeftKleur(beeld, QRect(2, 16 * i + 5, 170, 12), Wit), i == 1 || i == 3);
    }
};

QTEST_MAIN(TstScoreBlok)
#include "tst_scoreblok.moc"
