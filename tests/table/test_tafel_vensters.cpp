// SPDX-License-Identifier: GPL-3.0-or-later
// The table's small windows and texts in the running game: the chosen card
// back whatever its capitals, the game's yes/no questions, names trimmed
// and cut short where they do not fit, and the order of closing.
#include "opstelling.h"
#include "score/modaal.h"

#include "dialogs/frmachterkant.h"
#include "dialogs/uitgave.h"
#include "sound/geluidsysteem.h"
#include "score/frmterugblik.h"
#include "score/podium.h"
#include "score/scoreblok.h"
#include "table/beeld.h"
#include "table/menus.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>

#include <array>

using namespace wippel;
using wippel::test::Beantwoorder;
using wippel::test::Opstelling;

namespace {

const std::string LangeNaam = "Wilhelmina Theodora van Oranje-Nassau-Dietz"; // 43 characters

// The box a command opens, and the button Enter would press.
struct Vraag {
    QStringList knoppen;
    QString standaard;
};

Vraag BeantwoordMetNee(QWidget* modaal)
{
    Vraag vraag;
    auto* box = qobject_cast<QMessageBox*>(modaal);
    if (!box) {
        modaal->close();
        return vraag;
    }
    for (QAbstractButton* knop : box->buttons())
        vraag.knoppen << knop->text();
    vraag.knoppen.sort();
    if (box->defaultButton())
        vraag.standaard = box->defaultButton()->text();
    box->button(QMessageBox::No)->click();
    return vraag;
}

// The texts of one line of the highscore list as the scoreblock draws it.
QStringList HighscoreRegel(const ScoreBlok& blok, int plaats)
{
    QStringList regel;
    for (const ScoreTekst& t : blok.Tekening().teksten)
        if (t.plek.y() == 16 * plaats + 5)
            regel << t.tekst;
    return regel;
}

// Answers the save dialog with `pad`, and any question with Ja.
void BewaarOnder(QWidget* modaal, const QString& pad)
{
    if (auto* dialoog = qobject_cast<QFileDialog*>(modaal)) {
        test::KiesBestand(dialoog, pad);
        QMetaObject::invokeMethod(dialoog, "accept", Qt::QueuedConnection);
    } else if (auto* box = qobject_cast<QMessageBox*>(modaal)) {
        box->button(box->buttons().contains(box->button(QMessageBox::Yes)) ? QMessageBox::Yes : QMessageBox::Ok)
            ->click();
    } else {
        modaal->close();
    }
}

// The item of this name in these menus or their submenus.
QAction* Item(const QList<QAction*>& acties, const QString& tekst)
{
    for (QAction* actie : acties) {
        if (actie->text() == tekst)
            return actie;
        if (actie->menu())
            if (QAction* binnen = Item(actie->menu()->actions(), tekst))
                return binnen;
    }
    return nullptr;
}

// The options that stand in the main menu and in a context menu.
const std::array<bool Opties::*, 6> TweeMenuOpties{&Opties::Aflopend,   &Opties::BreedUitspreiden,
                                                   &Opties::GroteKaarten, &Opties::AutomatischeKaarten,
                                                   &Opties::Commentaar, &Opties::Spelhulp};

} // namespace

class TestTafelVensters : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // "FOTO.JPG" in the settings and foto.jpg in the folder: the table shows
    // the picture the chooser frames.
    void achterkantInAndereLetters()
    {
        Opstelling o("Achterkant = FOTO.JPG\r\n", [](const QString& map) {
            QDir(map).mkpath("Achterkant");
            QImage rood(71, 96, QImage::Format_RGB32);
            rood.fill(Qt::red);
            QVERIFY(rood.save(map + "/Achterkant/foto.jpg", "JPG"));
        });
        QTRY_VERIFY(o.venster().Tafel().HandBeeld(2, 1) && o.venster().Tafel().HandBeeld(2, 1)->isVisible());
        const QImage kaart = o.venster().Tafel().HandBeeld(2, 1)->grab().toImage();
        const QColor midden = kaart.pixelColor(kaart.width() / 2, kaart.height() / 2);
        QVERIFY2(midden.red() > 200 && midden.green() < 60 && midden.blue() < 60, qPrintable(midden.name()));

        frmAchterkant kiezer(o.spel().opties, o.map.filePath("Achterkant"));
        kiezer.show();
        QCOMPARE(kiezer.Label(kiezer.GekozenAchterkant()), QString("foto.jpg"));
    }

    // The game's own questions and the highscore's have the same buttons;
    // Enter answers "Nee" where "Ja" would delete the list.
    void jaNeeVragen()
    {
        Opstelling o;
        const Menus& m = o.venster().MenuItems();
        const int begonnen = o.spel().statistiek.SpellenBegonnen;
        Vraag nieuwSpel;
        {
            Beantwoorder nee([&](QWidget* w) { nieuwSpel = BeantwoordMetNee(w); });
            m.mnuSpelNieuwSpelWippel->trigger();
        }
        QCOMPARE(nieuwSpel.knoppen, (QStringList{"&Ja", "&Nee"}));
        QCOMPARE(nieuwSpel.standaard, QString("&Ja"));
        QCOMPARE(o.spel().statistiek.SpellenBegonnen, begonnen);

        o.app->hiscore().HiScore[1].Naam = "Henk";
        Vraag wissen;
        {
            Beantwoorder enter([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box && box->defaultButton())
                    wissen.standaard = box->defaultButton()->text();
                QTest::keyClick(w, Qt::Key_Return);
            });
            m.mnuScoreHighscoreWissen->trigger();
        }
        QCOMPARE(wissen.standaard, QString("&Nee"));
        QCOMPARE(o.app->hiscore().HiScore[1].Naam, std::string("Henk"));
    }

    // Keys typed for the last card, "0 0 0", do not land in the box that
    // asks the name; what is typed a moment after it appeared does.
    void naamVraagNeemtGeenOudeToetsen()
    {
        Opstelling o;
        QElapsedTimer sinds;
        Beantwoorder typ([&](QWidget* w) {
            sinds.start();
            auto* veld = w->findChild<QLineEdit*>();
            QVERIFY(veld);
            QTest::keyClicks(veld, QStringLiteral("000"));
            QTest::keyClick(veld, Qt::Key_Return);
            QCOMPARE(veld->text(), QStringLiteral("Speler"));
            QTRY_VERIFY_WITH_TIMEOUT(sinds.elapsed() > 1100, 3000);
            veld->selectAll();
            QTest::keyClicks(veld, QStringLiteral("Anna"));
            QTest::keyClick(veld, Qt::Key_Return);
        });
        const auto naam = o.venster().VraagTekst("Hoe heet je?", "Highscore", "Speler");
        QVERIFY(naam);
        QCOMPARE(*naam, std::string("Anna"));
    }

    // Each letter of the Opties menu leads to one item; only the two
    // "&C" items share theirs, as they always did.
    void optiesLetters()
    {
        Opstelling o;
        QMenu* opties = nullptr;
        for (QAction* actie : o.venster().menuBar()->actions())
            if (actie->text() == QStringLiteral("&Opties"))
                opties = actie->menu();
        QVERIFY(opties);
        QMap<QChar, QStringList> letters;
        for (QAction* actie : opties->actions()) {
            const qsizetype plek = actie->text().indexOf(QLatin1Char('&'));
            if (plek >= 0 && plek + 1 < actie->text().size())
                letters[actie->text().at(plek + 1).toLower()] << actie->text();
        }
        for (auto it = letters.cbegin(); it != letters.cend(); ++it)
            if (it.key() != QLatin1Char('c'))
                QVERIFY2(it.value().size() == 1, qPrintable(it.value().join(", ")));
        QCOMPARE(letters.value(QLatin1Char('s')), QStringList{QStringLiteral("&Snelheid...")});
    }

    // A build without a web page has nothing to go to.
    void webpaginaAlleenMetAdres()
    {
        Opstelling o;
        QCOMPARE(o.venster().MenuItems().mnuSpelWebpagina->isEnabled(), !QString(AuteurWebpagina).isEmpty());
    }

    // The window carries the desktop's icon at the sizes a desktop asks for.
    void vensterIcoon()
    {
        Opstelling o;
        const QIcon icoon = o.venster().windowIcon();
        QVERIFY(!icoon.isNull());
        for (int maat : {16, 48, 256}) {
            QVERIFY(icoon.availableSizes().contains(QSize(maat, maat)));
            const QImage beeld = icoon.pixmap(maat).toImage();
            // The green baize fills the middle, the corners stay clear.
            QCOMPARE(qAlpha(beeld.pixel(maat / 2, maat / 2)), 255);
            QCOMPARE(qAlpha(beeld.pixel(0, 0)), 0);
        }
    }

    // "Verwijderen" names every file the game keeps and the folders they are in.
    void verwijderenNoemtAlleBestanden()
    {
        Opstelling o;
        QString tekst;
        {
            Beantwoorder lees([&tekst](QWidget* w) { tekst = wippel::test::KlikOpBox(w, QMessageBox::Ok).tekst; });
            o.venster().MenuItems().mnuVerwijderen->trigger();
        }
        QVERIFY2(tekst.contains("in de map " + o.map.path() + " "), qPrintable(tekst));
        const QString geluiden = QFileInfo(InstellingenRegister().Bestand()).absolutePath();
        QVERIFY2(tekst.contains("in de map " + geluiden + " je geluiden (geluiden.ini)"), qPrintable(tekst));
        for (const char* naam : {"wippel.ini", "hiscore.dat", "hiscore.sterk", "geschiedenis.sqlite", "Achterkant"})
            QVERIFY2(tekst.contains(naam), naam);
    }

    // A name of nothing but blanks keeps the old one, also in the file; a
    // long one is drawn short with its whole as tooltip, and kept whole.
    void namen()
    {
        Opstelling o("Naam2 = " + LangeNaam + "\r\nNaam3 = \r\n");
        Spel& s = o.spel();
        QCOMPARE(s.Spelers[2].Naam, LangeNaam);
        QCOMPARE(s.Spelers[3].Naam, std::string("Truus"));

        QTRY_VERIFY(o.venster().Tafel().NaamLabel(2)->isVisible());
        for (int p = 1; p <= 4; ++p) {
            const SchaduwTekst* label = o.venster().Tafel().NaamLabel(p);
            QVERIFY(label->fontMetrics().horizontalAdvance(label->Getoond()) <= label->width());
        }
        const SchaduwTekst* lang = o.venster().Tafel().NaamLabel(2);
        QCOMPARE(lang->Tekst(), QString::fromStdString(LangeNaam));
        QVERIFY(lang->Getoond().endsWith(QChar(0x2026)));
        QCOMPARE(lang->toolTip(), QString::fromStdString(LangeNaam));
        QCOMPARE(o.venster().Tafel().NaamLabel(4)->toolTip(), QString());

        frmMain& v = o.venster();
        v.Tafel().StartNaamWijzigen(4);
        v.Tafel().NaamWijzig()->setText("   ");
        QTest::keyClick(v.Tafel().NaamWijzig(), Qt::Key_Return);
        QCOMPARE(s.Spelers[4].Naam, std::string("Kees"));
        v.Tafel().StartNaamWijzigen(4);
        v.Tafel().NaamWijzig()->setText("  Piet ");
        QTest::keyClick(v.Tafel().NaamWijzig(), Qt::Key_Return);
        QCOMPARE(s.Spelers[4].Naam, std::string("Piet"));

        v.close();
        QFile ini(o.map.filePath("wippel.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QString tekst = QString::fromUtf8(ini.readAll());
        QVERIFY(tekst.contains(QString::fromStdString("Naam2 = " + LangeNaam + "\r\n")));
        QVERIFY(tekst.contains("Naam3 = Truus\r\n"));
        QVERIFY(tekst.contains("Naam4 = Piet\r\n"));
    }

    // A game without rondmaken is marked "NR" on screen as on paper, the
    // year shows in full, and the list is kept as a PDF from its menu.
    void highscoreOpHetSchermEnAlsPdf()
    {
        Opstelling o({}, [](const QString& map) {
            std::ofstream lijst(map.toStdString() + "/hiscore.dat", std::ios::binary);
            lijst << "Henk\r\n03-98\r\n187*\r\nAnna\r\n11-24\r\n160\r\n";
        });
        ScoreBlok* blok = o.venster().Tafel().Scoreblok();
        const Menus& m = o.venster().MenuItems();
        m.mnuScoreblok->trigger();
        QCOMPARE(blok->Modus(), ModusHighscore);
        QCOMPARE(HighscoreRegel(*blok, 1), (QStringList{"1", "Henk", "03-1998", "187", "NR"}));
        QCOMPARE(HighscoreRegel(*blok, 2), (QStringList{"2", "Anna", "11-2024", "160"}));

        QMenu* menu = blok->PassendMenu();
        QStringList teksten;
        for (const QAction* actie : menu->actions())
            teksten << actie->text();
        const qsizetype afdrukken = teksten.indexOf("Highscore &afdrukken");
        QCOMPARE(teksten.value(afdrukken + 1), QString("Opslaan als &PDF..."));
        QCOMPARE(m.mnuScoreHighscorePdf->text(), QString("Opslaan als &PDF..."));

        QTemporaryDir uit;
        const QString pad = uit.filePath("lijst.pdf");
        QFile oud(pad);
        QVERIFY(oud.open(QIODevice::WriteOnly) && oud.write("oud") == 3);
        oud.close();
        {
            Beantwoorder bewaar([&pad](QWidget* w) { BewaarOnder(w, pad); });
            menu->actions().at(afdrukken + 1)->trigger();
        }
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", pad, "-"});
        QVERIFY(pdftotext.waitForFinished(-1) && pdftotext.exitCode() == 0);
        const QString tekst = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(tekst.contains(QRegularExpression("Henk +03-98 +187 +NR")), qPrintable(tekst));
        QVERIFY(tekst.contains("( NR betekent: rondmaken niet toegestaan )"));
        // Written beside the old file and renamed over it: nothing else is left.
        QCOMPARE(QDir(uit.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lijst.pdf"});

    }

    // Over a finished round the scoreblock's menu plays it again and tells
    // in a window what could have been made; over a round to come it cannot.
    void hadIkHetKunnenHalen()
    {
        Opstelling o;
        Spel& s = o.spel();
        while (s.GescoordeRondes < 3)
            s.toestand == Toestand::Voorspel ? s.VoorspeldMens(s.BerekenAdvies()) : s.KaartGekozenMens(s.BerekenAdvies());
        ScoreBlok* blok = o.venster().Tafel().Scoreblok();
        blok->ToonScore();
        const auto actie = [blok]() -> QAction* {
            for (QAction* a : blok->PassendMenu()->actions())
                if (a->text() == "Had ik het &kunnen halen?")
                    return a;
            return nullptr;
        };
        const auto rechtsKlik = [blok](int ronde) {
            QTest::mouseClick(blok, Qt::RightButton, {}, QPoint(30, RijY(ronde, blok->height()) + 4));
            blok->PassendMenu()->close();
        };
        rechtsKlik(5);
        QVERIFY(actie() && !actie()->isEnabled());
        rechtsKlik(3);
        QCOMPARE(blok->MenuRonde(), 3);
        QVERIFY(actie()->isEnabled());

        QString kop;
        QString uitkomst;
        bool klaar = false;
        {
            Beantwoorder kijk([&](QWidget* w) {
                auto* venster = qobject_cast<frmTerugblik*>(w);
                if (!venster) {
                    w->close();
                    return;
                }
                klaar = QTest::qWaitFor([venster] { return venster->Klaar(); }, 5000);
                kop = venster->findChildren<QLabel*>().first()->text();
                uitkomst = venster->lblUitkomst->text();
                venster->cmdSluiten->click();
            });
            actie()->trigger();
        }
        QVERIFY(klaar);
        QCOMPARE(kop, QString("Ronde 3, 3 kaarten, troef %1; je bod was %2.")
                          .arg(QString::fromStdString(KaartNaam(s.RondeTroef[3])))
                          .arg(s.Spelers[1].Bod[3]));
        QVERIFY2(uitkomst.startsWith("Met deze kaarten kon je"), qPrintable(uitkomst));
        QVERIFY2(uitkomst.contains(QString("Je bod van %1").arg(s.Spelers[1].Bod[3])), qPrintable(uitkomst));
    }

    // An option in two menus answers in both: chosen in either, it turns
    // over once and both check marks show its new value.
    void optieInTweeMenus_data()
    {
        QTest::addColumn<int>("optie");
        QTest::addColumn<QString>("hoofdItem");
        QTest::addColumn<QString>("contextMenu");
        QTest::addColumn<QString>("contextItem");
        QTest::newRow("omgekeerd") << 0 << "&Omgekeerd sorteren" << "Kaarten" << "&Omgekeerd sorteren";
        QTest::newRow("breed") << 1 << "&Kaarten breed uitspreiden" << "Kaarten" << "&Breed uitspreiden";
        QTest::newRow("groot") << 2 << "G&rote kaarten" << "Kaarten" << "&Grote kaarten";
        QTest::newRow("meegroeien") << 3 << "Kaarten groeien &mee met het venster" << "Kaarten"
                                    << "Kaarten groeien &mee met het venster";
        QTest::newRow("commentaar") << 4 << "&Commentaar aan" << "Vlinda" << "&Commentaar aan";
        QTest::newRow("hulp") << 5 << "&Hoe moet dit?" << "Vlinda" << "&Begeleidende hulp";
    }

    void optieInTweeMenus()
    {
        QFETCH(int, optie);
        QFETCH(QString, hoofdItem);
        QFETCH(QString, contextMenu);
        QFETCH(QString, contextItem);
        // Large cards can be chosen only while the cards do not grow.
        Opstelling o("AutomatischeKaarten = 0\r\n");
        const Menus& m = o.venster().MenuItems();
        QAction* hoofd = Item(o.venster().menuBar()->actions(), hoofdItem);
        QMenu* menu = contextMenu == "Kaarten" ? m.mnuKaartenMenu : m.mnuVlinda;
        QAction* context = Item(menu->actions(), contextItem);
        QVERIFY(hoofd && context);
        bool& waarde = o.spel().opties.*TweeMenuOpties[optie];
        const bool voor = waarde;
        QCOMPARE(hoofd->isChecked(), voor);
        QCOMPARE(context->isChecked(), voor);

        context->trigger();
        QCOMPARE(waarde, !voor);
        QCOMPARE(hoofd->isChecked(), !voor);
        QCOMPARE(context->isChecked(), !voor);

        hoofd->trigger();
        QCOMPARE(waarde, voor);
        QCOMPARE(hoofd->isChecked(), voor);
        QCOMPARE(context->isChecked(), voor);
    }

    // Large cards cannot be chosen in either menu while the cards grow with
    // the window.
    void groteKaartenUitBijMeegroeien()
    {
        Opstelling o;
        const Menus& m = o.venster().MenuItems();
        QAction* context = Item(m.mnuKaartenMenu->actions(), "&Grote kaarten");
        // Growing is on for a new player.
        QVERIFY(context && !context->isEnabled());
        QVERIFY(!m.mnuOptiesGroot->isEnabled());
        m.mnuAutomatischeKaarten->trigger();
        QVERIFY(context->isEnabled());
        QVERIFY(m.mnuOptiesGroot->isEnabled());
        m.mnuAutomatischeKaarten->trigger();
        QVERIFY(!context->isEnabled());
    }

    // The window goes first, the files are saved, and only then may the
    // closing sound hold up the end.
    void sluitenVerbergtEerst()
    {
        Opstelling o;
        bool verborgen = false;
        bool bewaard = false;
        o.app->ZetStop([&] {
            verborgen = !o.venster().isVisible();
            bewaard = QFile::exists(o.map.filePath("wippel.ini"))
                      && QFileInfo(o.map.filePath("wippel.ini")).size() > 0;
        });
        QFile::remove(o.map.filePath("wippel.ini"));
        o.venster().close();
        QVERIFY(verborgen);
        QVERIFY(bewaard);
    }
};

QTEST_MAIN(TestTafelVensters)
#include "test_tafel_vensters.moc"
