// SPDX-License-Identifier: GPL-3.0-or-later
// The table in its window: the game started as at start-up, played with
// clicks and keys, looked at in a screenshot.
#include "controls/ctlstatusbar.h"
#include "controls/twips.h"
#include "core/spel.h"
#include "look/kleuren.h"
#include "hostess/ctlpraatwolkje.h"
#include "hostess/vlinda.h"
#include "hostess/vlindabeeld.h"
#include "score/scoreblok.h"
#include "table/beeld.h"
#include "table/frmmain.h"
#include "table/tafelindeling.h"
#include "table/toepassing.h"
#include "score/modaal.h"
#include "opstelling.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWhatsThis>
#include <QStandardPaths>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <fstream>
#include <set>

using namespace wippel;
using wippel::test::Opstelling;

namespace {

void KlikKaart(frmMain& venster, int slot)
{
    QTest::mouseClick(venster.Tafel().HandBeeld(1, slot), Qt::LeftButton);
}

// Bids the hint, then plays every card through clicks until the round ends.
void SpeelRondeMetKlikken(Opstelling& o)
{
    const int ronde = o.spel().RondeNr;
    for (int beurt = 0; beurt < 30 && o.spel().RondeNr == ronde; ++beurt) {
        if (o.spel().toestand == Toestand::Voorspel)
            QTest::mouseClick(o.venster().Tafel().BiedKnop(o.spel().BerekenAdvies()), Qt::LeftButton);
        else if (o.spel().toestand == Toestand::KiesKaart)
            KlikKaart(o.venster(), o.spel().BerekenAdvies());
        else
            QTest::qWait(50);
    }
}

} // namespace

class TestTafel : public QObject {
    Q_OBJECT

private slots:
    // The player's own sound scheme and settings are left alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void opstartenEnIndeling();
    void rondeMetKlikken();
    void beurtOpDeNamen();
    void beurtIsDuidelijk();
    void geweigerdeKaart();
    void adviesMetSlash();
    void scoreblokMenusWatIsDit();
    void speltypePastInPaneel();
    void praatwolkjeRechterrand();
    void namenPasNaHetDelen();
    void naamTypenSpeeltNiet();
    void sluitenSlaatOp();
    void heelLangeNaam();
    void opstartenNaRommel();
    void sluitenTijdensPauze();
    void nieuwSpelTijdensPauze();
    void schermafdruk_data();
    void schermafdruk();
};

void TestTafel::opstartenEnIndeling()
{
    Opstelling o;
    frmMain& v = o.venster();
    QCOMPARE(v.windowTitle(), QStringLiteral("Wippel"));
    QCOMPARE(o.spel().RondeNr, 1);
    QCOMPARE(o.spel().statistiek.Sessies, 1);
    QCOMPARE(v.StatusBar()->PanelText(0), QStringLiteral("Wippel"));
    // One card each in round one: every fan is one card.
    for (int p = 1; p <= 4; ++p)
        QVERIFY(!v.Tafel().HandBeeld(p, 1)->isHidden() || o.spel().Spelers[p].KaartenInHand == 0);
    QVERIFY(!v.Tafel().Troef()->toolTip().isEmpty());
    // Guided help is off: the button to switch it on is there from the start.
    QVERIFY(v.Tafel().HelpKnop()->isVisible());
    // The whole window, frame included, in the middle of the screen.
    QCOMPARE(v.frameGeometry().size(), QSize(648, 460));
    const QRect scherm = v.screen()->availableGeometry();
    QCOMPARE(v.frameGeometry().topLeft(), scherm.topLeft() + QPoint((scherm.width() - 648) / 2, (scherm.height() - 460) / 2));
}

void TestTafel::rondeMetKlikken()
{
    Opstelling o;
    SpeelRondeMetKlikken(o);
    QCOMPARE(o.spel().RondeNr, 2);
    SpeelRondeMetKlikken(o);
    QCOMPARE(o.spel().RondeNr, 3);
    QCOMPARE(o.spel().Spelers[1].Score[1] != -1 || o.spel().Spelers[1].Doorgestreept[1], true);
}

namespace {

double Luminantie(QColor c)
{
    const auto kanaal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanaal(c.redF()) + 0.7152 * kanaal(c.greenF()) + 0.0722 * kanaal(c.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminantie(a);
    const double lb = Luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Whose turn it is shows at a glance: a mark of at least 3 : 1 against the
// cloth round the name, which leaves the cloth behind its letters, and lies
// over the cards, so none of them cuts it.
void TestTafel::beurtIsDuidelijk()
{
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    v.resize(1920, 1050);
    v.Tafel().FormResize();
    while (s.RondeNr < 3 || s.toestand != Toestand::KiesKaart)
        wippel::test::SpeelMetAdvies(s);
    Speeltafel& t = v.Tafel();
    BeurtRing* ring = t.Beurt();
    SchaduwTekst* naam = t.NaamLabel(1);
    QVERIFY(ring->isVisible());
    const QRect tekst = naam->TekstVak().translated(naam->pos());
    QVERIFY(ring->geometry().contains(tekst.adjusted(0, 0, 1, 1)));
    QVERIFY(ring->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QObjectList lagen = t.Speelveld()->children();
    for (QObject* deel : lagen)
        if (auto* kaart = qobject_cast<Beeld*>(deel); kaart && kaart->isVisible() && kaart->geometry().intersects(ring->geometry()))
            QVERIFY(lagen.indexOf(kaart) < lagen.indexOf(ring));

    QImage beeld(ring->size(), QImage::Format_RGB32);
    beeld.fill(QColor(TafelGroen));
    ring->render(&beeld, {}, {}, QWidget::DrawChildren);
    const QRect binnen = tekst.translated(-ring->pos()).adjusted(0, 0, 1, 1);
    double sterkst = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor kleur = beeld.pixelColor(x, y);
            if (binnen.contains(x, y))
                QVERIFY2(kleur == QColor(TafelGroen), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            else
                sterkst = std::max(sterkst, Contrast(kleur, QColor(TafelGroen)));
        }
    QVERIFY2(sterkst >= 3, qPrintable(QString::number(sterkst)));
}

// The names show whose turn it is and who led the trick, through a round.
void TestTafel::beurtOpDeNamen()
{
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    const auto beurt = [&] {
        QString b;
        for (int p = 1; p <= 4; ++p)
            b += QString::number(v.Tafel().NaamLabel(p)->AanDeBeurt()) + QString::number(v.Tafel().NaamLabel(p)->Opkomer());
        return b;
    };
    const auto verwacht = [](int speler, int opkomer) {
        QString b;
        for (int p = 1; p <= 4; ++p)
            b += QString::number(p == speler) + QString::number(p == opkomer);
        return b;
    };
    for (int ronde = 1; ronde <= 3; ronde = s.RondeNr) {
        while (s.RondeNr == ronde) {
            if (s.toestand == Toestand::Voorspel) {
                // Bidding: the human's turn, no trick yet.
                QCOMPARE(beurt(), verwacht(1, 0));
                s.VoorspeldMens(s.BerekenAdvies());
            } else if (s.toestand == Toestand::KiesKaart) {
                QCOMPARE(beurt(), verwacht(1, s.Opkomer));
                s.KaartGekozenMens(s.BerekenAdvies());
            } else {
                QTest::qWait(20);
            }
        }
    }
    // A cleared table, as a new game or round starts, shows no marks.
    o.venster().Tafel().TafelLeeg();
    QCOMPARE(beurt(), verwacht(0, 0));
}

void TestTafel::geweigerdeKaart()
{
    Opstelling o;
    // Play on until the human must follow a suit he holds while also
    // holding another suit.
    for (int beurt = 0; beurt < 400; ++beurt) {
        Spel& s = o.spel();
        if (s.toestand == Toestand::KiesKaart && s.Opkomer != 1) {
            int fout = 0;
            bool kanBekennen = false;
            for (int k = 1; k <= s.KaartenDezeRonde(); ++k) {
                const Kaart& kaart = s.Spelers[1].Kaart[k];
                if (kaart.Kleur == s.GevraagdeKleur())
                    kanBekennen = true;
                else if (kaart.IsKaart())
                    fout = k;
            }
            if (kanBekennen && fout) {
                KlikKaart(o.venster(), fout);
                QCOMPARE(o.venster().StatusBar()->SimpleText(),
                         QStringLiteral("Je moet kleur bekennen. Kies een %1.")
                             .arg(QString::fromUtf8(KleurNamen[s.GevraagdeKleur()].data(),
                                                    int(KleurNamen[s.GevraagdeKleur()].size()))));
                QVERIFY(s.toestand == Toestand::KiesKaart);
                QVERIFY(s.Spelers[1].Kaart[fout].IsKaart());
                // At the card itself: a red outline while it hops back into
                // the hand; the reason just above the hand.
                Speeltafel& t = o.venster().Tafel();
                Beeld* kaart = t.HandBeeld(1, fout);
                QCOMPARE(kaart->Rand(), QColor(220, 0, 0));
                const int rij = t.HandBeeld(1, fout == 1 ? 2 : 1)->y();
                int hoogste = rij;
                QElapsedTimer tijd;
                tijd.start();
                while (tijd.elapsed() < 200) {
                    hoogste = std::min(hoogste, kaart->y());
                    QTest::qWait(5);
                }
                QVERIFY(hoogste < rij);
                QTRY_COMPARE(kaart->y(), rij);
                QTRY_VERIFY(!kaart->Rand().isValid());
                SchaduwTekst* reden = t.Weigering();
                QVERIFY(reden->isVisible());
                QCOMPARE(reden->Tekst(), o.venster().StatusBar()->SimpleText());
                QVERIFY(reden->geometry().bottom() < rij);
                QVERIFY(std::abs(reden->geometry().center().x() - t.Speelveld()->width() / 2) <= 1);
                return;
            }
        }
        if (s.toestand == Toestand::Voorspel)
            s.VoorspeldMens(s.BerekenAdvies());
        else if (s.toestand == Toestand::KiesKaart)
            s.KaartGekozenMens(s.BerekenAdvies());
    }
    QFAIL("geen kans om een verkeerde kaart te kiezen");
}

void TestTafel::adviesMetSlash()
{
    Opstelling o;
    Spel& s = o.spel();
    while (s.toestand != Toestand::KiesKaart || s.KaartenDezeRonde() < 3)
        s.toestand == Toestand::Voorspel ? s.VoorspeldMens(s.BerekenAdvies()) : s.KaartGekozenMens(s.BerekenAdvies());
    frmMain& v = o.venster();
    v.activateWindow();
    const int advies = s.BerekenAdvies();
    const int y = v.Tafel().HandBeeld(1, advies)->y();
    QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : &v;
    QTest::keyPress(doel, Qt::Key_Slash, Qt::NoModifier);
    QCOMPARE(v.Tafel().HandBeeld(1, advies)->y(), y - 16); // 240 twips
    QTest::keyPress(doel, Qt::Key_Slash, Qt::NoModifier); // held: raised once
    QCOMPARE(v.Tafel().HandBeeld(1, advies)->y(), y - 16);
    QTest::keyRelease(doel, Qt::Key_Slash, Qt::NoModifier);
    QCOMPARE(v.Tafel().HandBeeld(1, advies)->y(), y);

    // The window grows while "/" is held: the card stays raised above the
    // new row and comes back to it on release.
    QTest::keyPress(doel, Qt::Key_Slash, Qt::NoModifier);
    v.resize(v.width() + 90, v.height() + 75);
    v.Tafel().FormResize();
    const int rij = v.Tafel().HandBeeld(1, advies == 1 ? 2 : 1)->y();
    QVERIFY(rij != y);
    // The table grew with the window, and the raise with it.
    const int omhoog = TwipsNaarPixels(GeschaaldeAfstand(AdviesOmhoog, v.Tafel().TafelIndeling().schaal));
    QVERIFY(omhoog >= 16);
    QCOMPARE(v.Tafel().HandBeeld(1, advies)->y(), rij - omhoog);
    QTest::keyRelease(doel, Qt::Key_Slash, Qt::NoModifier);
    QCOMPARE(v.Tafel().HandBeeld(1, advies)->y(), rij);
}

void TestTafel::scoreblokMenusWatIsDit()
{
    Opstelling o;
    frmMain& v = o.venster();
    ScoreBlok* blok = v.Tafel().Scoreblok();
    // The scores first, then the list: each view has its own menu.
    const std::pair<QString, QString> menus[] = {{"Scoreblok", "&Wat is dit?"}, {"Highscore", "Wat is dit?"}};
    for (const auto& [titel, item] : menus) {
        QTest::mouseClick(blok, Qt::RightButton, {}, QPoint(20, 20));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->title(), titel);
        QAction* laatste = menu->actions().last();
        QCOMPARE(laatste->text(), item);
        menu->close();
        laatste->trigger();
        // The explanation pops up just below or above the scoreblock's middle.
        QWidget* uitleg = QApplication::activePopupWidget();
        QVERIFY(uitleg && uitleg->inherits("QWhatsThat"));
        QVERIFY(uitleg->geometry().adjusted(0, -12, 0, 12).contains(blok->mapToGlobal(blok->rect().center())));
        QWhatsThis::hideText();
        v.MenuItems().mnuScoreblok->trigger();
    }
}

void TestTafel::speltypePastInPaneel()
{
    Opstelling o("Rondmaken = 0\r\nIntroevenVerplicht = 1\r\n");
    frmMain& v = o.venster();
    CtlStatusBar* balk = v.StatusBar();
    QCOMPARE(balk->PanelText(0), QStringLiteral("Hybride (nr, iv)"));
    // Three times enlarged, so each pixel of the text can be seen.
    const QImage balkBeeld = balk->grab().toImage();
    QVERIFY(balkBeeld.scaled(balkBeeld.size() * 3).save(QCoreApplication::applicationDirPath() + "/statusbalk-hybride.png"));

    // Every rule combination, measured in the panel's own type.
    Opties& opties = o.spel().opties;
    QString langste;
    for (int regels = 0; regels < 16; ++regels) {
        opties.FoutVoorspeldNulPunten = regels & 1;
        opties.Rondmaken = regels & 2;
        opties.IntroevenVerplicht = regels & 4;
        opties.PuntenPerSlag = regels & 8 ? 3 : 1;
        o.spel().ToonSpelType();
        const QString tekst = balk->PanelText(0);
        QLabel* paneel = nullptr;
        for (QLabel* label : balk->findChildren<QLabel*>())
            if (label->parentWidget() != balk && label->text() == tekst)
                paneel = label;
        QVERIFY(paneel);
        const int breedte = paneel->fontMetrics().horizontalAdvance(tekst);
        QVERIFY2(breedte <= paneel->contentsRect().width(),
                 qPrintable(QStringLiteral("%1: %2 > %3").arg(tekst).arg(breedte).arg(paneel->contentsRect().width())));
        if (breedte > paneel->fontMetrics().horizontalAdvance(langste))
            langste = tekst;
    }
    QCOMPARE(langste, QStringLiteral("Hybride (nr, iv)"));
}

void TestTafel::praatwolkjeRechterrand()
{
    Opstelling o;
    frmMain& v = o.venster();
    auto* wolkje = v.findChild<CtlPraatwolkje*>();
    auto* punt = v.findChild<PraatwolkjePunt*>();
    QWidget* tafel = wolkje->parentWidget();
    auto rechterrand = [&] { return tafel->width() - (wolkje->x() + wolkje->width()); };
    v.Vlinda()->CommentaarTekst = "Dat was een mooie slag!";
    v.Vlinda()->ToonPraatwolkje(false);
    QVERIFY(wolkje->isVisible());
    QCOMPARE(rechterrand(), 4); // 60 twips when shown
    QCOMPARE(wolkje->y() + wolkje->height(), punt->y() + 2);

    v.resize(v.width() + 60, v.height() + 30);
    v.Tafel().FormResize();
    QCOMPARE(rechterrand(), 8); // 120 twips after a resize
    QCOMPARE(wolkje->y() + wolkje->height(), punt->y() + 2);

    v.Vlinda()->ToonPraatwolkje(false);
    QCOMPARE(rechterrand(), 4);
    // A taller bubble still stands on its tail, its right edge where it was.
    v.Vlinda()->CommentaarTekst = "Je hebt precies gehaald wat je voorspeld had, en dat levert je weer punten op.";
    v.Vlinda()->ToonPraatwolkje(false);
    QCOMPARE(rechterrand(), 4);
    QCOMPARE(wolkje->y() + wolkje->height(), punt->y() + 2);
}

void TestTafel::namenPasNaHetDelen()
{
    // With guided help on, the welcome waits for "Doorgaan" before the
    // first deal; the names are looked at then, and the help switched off.
    bool welkom = false;
    bool verborgen = false;
    wippel::test::DoorgaanKijker kijker([&](frmMain& v) {
        welkom = true;
        verborgen = true;
        for (int p = 1; p <= 4; ++p)
            verborgen = verborgen && v.Tafel().NaamLabel(p)->isHidden();
        v.MenuItems().mnuSpelhulp->trigger();
    });
    Opstelling o("Spelhulp = 1\r\n");
    QVERIFY(welkom);
    QVERIFY(verborgen);
    // Dealt: each name beside its own hand.
    std::set<std::pair<int, int>> plekken;
    for (int p = 1; p <= 4; ++p) {
        QVERIFY(o.venster().Tafel().NaamLabel(p)->isVisible());
        plekken.insert({o.venster().Tafel().NaamLabel(p)->x(), o.venster().Tafel().NaamLabel(p)->y()});
    }
    QCOMPARE(plekken.size(), size_t(4));
}

void TestTafel::naamTypenSpeeltNiet()
{
    Opstelling o;
    Spel& s = o.spel();
    while (s.toestand != Toestand::Voorspel)
        s.KaartGekozenMens(s.BerekenAdvies());
    frmMain& v = o.venster();
    v.Tafel().StartNaamWijzigen(3);
    QLineEdit* editor = v.Tafel().NaamWijzig();
    QVERIFY(editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, "Ans 0/ ");
    QVERIFY(s.toestand == Toestand::Voorspel); // the 0 was no bid
    QTest::keyClick(editor, Qt::Key_Return);
    // Stored without the space behind it.
    QCOMPARE(s.Spelers[3].Naam, std::string("Ans 0/"));
    QCOMPARE(v.Tafel().NaamLabel(3)->Tekst(), QStringLiteral("Ans 0/"));
    QVERIFY(!editor->isVisible());
    // The sheet's heading has the new name before the next bid.
    const auto inBlok = [&v](const QString& naam) {
        for (const ScoreTekst& t : v.Tafel().Scoreblok()->Tekening().teksten)
            if (t.tekst == naam)
                return true;
        return false;
    };
    QVERIFY(inBlok(QStringLiteral("Ans 0/")));
    QVERIFY(!inBlok(QStringLiteral("Truus")));

    v.Tafel().StartNaamWijzigen(2);
    QTest::keyClicks(v.Tafel().NaamWijzig(), "Xander");
    QTest::keyClick(v.Tafel().NaamWijzig(), Qt::Key_Escape);
    QCOMPARE(s.Spelers[2].Naam, std::string("Henk"));
}

void TestTafel::sluitenSlaatOp()
{
    Opstelling o("Naam2 = Henk\r\n");
    o.spel().Spelers[2].Naam = "Hendrik";
    o.venster().close();
    QVERIFY(o.gestopt);
    QFile ini(o.map.filePath("wippel.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(ini.readAll());
    QVERIFY(tekst.contains("Naam2 = Hendrik"));
    QVERIFY(tekst.contains("Sessies = 1"));
    QVERIFY(tekst.contains("SpellenBegonnen = 1"));
}

// A file full of junk and what a save killed halfway left behind: at start
// one box for all bad lines, the leftover gone, the game on the table.
// A name of a million characters in the settings file: the game starts
// with the name cut to what it allows, draws the table, and closes; the
// file keeps the rest of its text.
void TestTafel::heelLangeNaam()
{
    const std::string lang(1000000, 'x');
    Opstelling o("Naam1 = " + lang + "\r\nNaam3 = Ans\r\n");
    QCOMPARE(o.spel().Spelers[1].Naam, std::string(MaxNaamTekens, 'x'));
    QCOMPARE(o.spel().Spelers[3].Naam, std::string("Ans"));
    frmMain& v = o.venster();
    QVERIFY(!v.grab().isNull());
    QCOMPARE(v.Tafel().NaamLabel(1)->Tekst(), QString(MaxNaamTekens, 'x'));
    v.Tafel().StartNaamWijzigen(1);
    QCOMPARE(v.Tafel().NaamWijzig()->maxLength(), MaxNaamTekens);
    QTest::keyClick(v.Tafel().NaamWijzig(), Qt::Key_Escape);
    v.close();
    QVERIFY(o.gestopt);
    QFile ini(o.map.filePath("wippel.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray tekst = ini.readAll();
    QVERIFY(tekst.contains("Naam1 = " + QByteArray(MaxNaamTekens, 'x') + "\r\n"));
    QVERIFY(tekst.contains("Naam3 = Ans\r\n"));
    QVERIFY(tekst.contains("Spelsnelheid = 6\r\n"));
}

void TestTafel::opstartenNaRommel()
{
    std::string rommel;
    for (int i = 0; i < 300; ++i)
        rommel += "rommel zonder is-teken\r\n";
    const QString over = QStringLiteral("/.wippel.ini.tmp-12345-0");
    const QString vers = QStringLiteral("/.wippel.ini.tmp-12345-1");
    QStringList boxen;
    test::Beantwoorder beantwoorder([&](QWidget* modaal) {
        boxen << test::KlikOpBox(modaal, QMessageBox::Ok).tekst;
    });
    Opstelling o(rommel, [&](const QString& map) {
        for (const QString& naam : {over, vers}) {
            QFile bestand(map + naam);
            QVERIFY(bestand.open(QIODevice::WriteOnly));
            if (naam == over)
                QVERIFY(bestand.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                            QFileDevice::FileModificationTime));
        }
    });
    QCOMPARE(boxen.size(), 1);
    QVERIFY2(boxen[0].contains("regelnummer 2: Het teken '=' ontbreekt.\nregelnummer 3:"), qPrintable(boxen[0]));
    QVERIFY2(boxen[0].endsWith("\nen 295 andere regels."), qPrintable(boxen[0]));
    QVERIFY(!QFile::exists(o.map.path() + over));
    QVERIFY(QFile::exists(o.map.path() + vers));
    QCOMPARE(o.spel().opties.Spelsnelheid, int16_t{6});
}

void TestTafel::sluitenTijdensPauze()
{
    Opstelling o("Spelsnelheid = 0\r\n");
    Spel& s = o.spel();
    while (s.toestand != Toestand::KiesKaart)
        s.VoorspeldMens(s.BerekenAdvies());
    // Every card is followed by a pause at this speed; the window closes in
    // the middle of the one after the human's card.
    QTimer::singleShot(300, &o.venster(), &QWidget::close);
    s.KaartGekozenMens(s.BerekenAdvies());
    QVERIFY(o.gestopt);
    QVERIFY(s.Gestopt());
    QVERIFY(QFile::exists(o.map.filePath("wippel.ini")));
    QFile ini(o.map.filePath("wippel.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(ini.readAll()).contains("SpellenBegonnen = 1"));
}

void TestTafel::nieuwSpelTijdensPauze()
{
    Opstelling o("Spelsnelheid = 0\r\n");
    Spel& s = o.spel();
    while (s.toestand != Toestand::KiesKaart)
        s.VoorspeldMens(s.BerekenAdvies());
    QAction* nieuw = nullptr;
    for (QAction* actie : o.venster().findChildren<QAction*>())
        if (actie->text() == QStringLiteral("&Nieuw spel"))
            nieuw = actie;
    QVERIFY(nieuw);
    QTimer::singleShot(300, nieuw, &QAction::trigger);
    s.KaartGekozenMens(s.BerekenAdvies());
    // The old chain stopped in its pause; the new game waits in round 1.
    QCOMPARE(s.statistiek.SpellenBegonnen, 2);
    QCOMPARE(s.RondeNr, 1);
    QVERIFY(s.toestand == Toestand::Voorspel || s.toestand == Toestand::KiesKaart);
    int gespeeld = 0;
    for (int p = 1; p <= 4; ++p)
        gespeeld += 1 - s.Spelers[p].KaartenInHand;
    int opTafel = 0;
    for (int p = 1; p <= 4; ++p)
        opTafel += o.venster().Tafel().TafelBeeld(p)->isHidden() ? 0 : 1;
    QCOMPARE(opTafel, gespeeld);
}

void TestTafel::schermafdruk_data()
{
    QTest::addColumn<bool>("groot");
    QTest::newRow("normaal") << false;
    QTest::newRow("groot") << true;
}

void TestTafel::schermafdruk()
{
    QFETCH(bool, groot);
    Opstelling o(groot ? "AutomatischeKaarten = 0\r\nGroteKaarten = 1\r\n" : "");
    frmMain& v = o.venster();
    v.resize(groot ? 1100 : 800, groot ? 800 : 600);
    v.Tafel().FormResize();
    Spel& s = o.spel();
    // Into round 6, a few cards on the table.
    while (s.RondeNr < 6 || s.toestand != Toestand::KiesKaart || s.Spelers[1].KaartenInHand > 4)
        s.toestand == Toestand::Voorspel ? s.VoorspeldMens(s.BerekenAdvies()) : s.KaartGekozenMens(s.BerekenAdvies());
    const QString pad = QStringLiteral("%1/tafel-%2.png").arg(QCoreApplication::applicationDirPath(),
                                                             groot ? "groot" : "normaal");
    QVERIFY(v.grab().save(pad));
}

QTEST_MAIN(TestTafel)
#include "test_tafel.moc"
