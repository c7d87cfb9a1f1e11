// SPDX-License-Identifier: GPL-3.0-or-later
// The history window: the chart and the table show the kept games, newest
// first in the table; a game opens again as its sheet and chart; the
// statistics window leads there. Pictures of both windows at scale 1 and 2
// go to the build folder.
#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "dialogs/frmgeschiedenis.h"
#include "dialogs/geschiedenislijst.h"
#include "support/geschiedenisspellen.h"
#include "dialogs/frmstatistiek.h"
#include "score/frmverloop.h"
#include "core/hiscore.h"
#include "score/modaal.h"
#include "storage/geschiedenis.h"
#include "storage/ini.h"
#include "storage/ini_opslag.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QComboBox>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace wippel;
using namespace wippel::test;

namespace {

// A fixed day for the high scores and the game's clock, so the outcome doesn't hang on the day the
// test runs.
const Datum Vandaag{15, 3, 2024};

// Plays `aantal` games by the hint and keeps each with its own date.
std::vector<GespeeldSpel> VulGeschiedenis(Geschiedenis& geschiedenis, int aantal)
{
    OpnameWeergave view;
    view.opnemen = false;
    HiScoreLijst score;
    score.StandaardLijst(Vandaag);
    GeenOpslag opslag;
    Willekeur rnd(Willekeur::VasteReeks(31));
    ComputerSpeler spelers;
    Spel spel(view, score, opslag, rnd, spelers);
    for (int p = 1; p <= AantalSpelers; ++p)
        spel.Spelers[p].Naam = StandaardNamen[p];
    spel.ZetKlok([] { return Vandaag; });
    spel.InitVars();
    std::vector<GespeeldSpel> gespeeld;
    for (int i = 0; i < aantal; ++i) {
        // Games 3, 7, 11 … 39 are played with `Rondmaken` off, the others with it on. It is set
        // before `NieuwSpel`, so a game has one value from start to end; the column with the kind
        // of game is checked against this pattern.
        spel.opties.Rondmaken = i % 4 != 3;
        spel.NieuwSpel();
        // Each pass gives one answer for the human seat, the advice itself: a bid during
        // `Voorspel`, otherwise a card. The loop ends when the game reports that it is over.
        while (!spel.SpelIsAfgelopen()) {
            if (spel.toestand == Toestand::Voorspel)
                spel.VoorspeldMens(spel.BerekenAdvies());
            else
                spel.KaartGekozenMens(spel.BerekenAdvies());
        }
        // Counts 28 days to a month, so every date exists and a later game has a later date, up to
        // 336 games in the year. Game 39 gets month 1 + 39/28 = 2, day 1 + 39%28 = 12 and minute
        // 39: 2024-02-12 20:39:00.
        const QString datum = QStringLiteral("2024-%1-%2 20:%3:00")
                                  .arg(1 + i / 28, 2, 10, QLatin1Char('0'))
                                  .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                  .arg(i % 60, 2, 10, QLatin1Char('0'));
        gespeeld.push_back(NeemSpelOp(spel, datum.toStdString()));
        // A failed save gives back an empty list instead of a partial one; the caller notices by
        // comparing the size with the number asked for.
        if (!geschiedenis.Bewaar(gespeeld.back()))
            return {};
    }
    return gespeeld;
}

// The QVERIFY in here ends only this helper when it fails: the test is marked as failed, but the
// caller runs on.
void Bewaar(QWidget& venster, const QString& naam)
{
    for (const qreal schaal : {1.0, 2.0}) {
        // The image is sized in device pixels and then told its ratio, so the window draws at its
        // normal size with finer detail: 640 x 260 at scale 2 gives 1280 x 520 pixels.
        QImage beeld(venster.size() * schaal, QImage::Format_ARGB32);
        beeld.setDevicePixelRatio(schaal);
        venster.render(&beeld);
        QVERIFY(beeld.save(QDir::current().filePath(QStringLiteral("%1-%2x.png").arg(naam).arg(schaal))));
    }
}

int Rijen(const frmGeschiedenis& venster)
{
    return venster.Tabel()->model()->rowCount();
}

// Gives the text as the table displays it; row 0 is the newest game.
QString Cel(const frmGeschiedenis& venster, int regel, int kolom)
{
    const QAbstractItemModel* model = venster.Tabel()->model();
    return model->data(model->index(regel, kolom)).toString();
}

// The window once its list is read (it reads between events).
void WachtOpLijst(const frmGeschiedenis& venster)
{
    // The QTRY macro keeps the event loop turning while it waits; a plain loop would block the
    // very reading it waits for. On a timeout only this helper returns, and the caller's own
    // comparisons then work on an unfinished list.
    QTRY_VERIFY_WITH_TIMEOUT(venster.Gelezen(), 20000);
}

} // namespace

// Tests that need a history make it in a QTemporaryDir of their own, so they don't depend on each
// other's order. The folder is declared before the history and the window, and so is removed after
// both are gone.
class TstGeschiedenisVenster : public QObject {
    Q_OBJECT

private slots:
    void voortschrijdendGemiddelde_data()
    {
        QTest::addColumn<std::vector<int>>("waarden");
        QTest::addColumn<int>("venster");
        QTest::addColumn<std::vector<double>>("verwacht");
        // No values must give no averages, rather than a division by zero.
        QTest::newRow("leeg") << std::vector<int>{} << 3 << std::vector<double>{};
        QTest::newRow("korter dan het venster") << std::vector<int>{10, 20} << 3 << std::vector<double>{10, 15};
        // Until the window is full the average runs over what there is: 10, then (10+20)/2 = 15.
        // From then on the oldest value drops out: (10+20+30)/3 = 20, (20+30+40)/3 = 30,
        // (30+40+110)/3 = 60.
        QTest::newRow("schuift op") << std::vector<int>{10, 20, 30, 40, 110} << 3
                                    << std::vector<double>{10, 15, 20, 30, 60};
        QTest::newRow("negatief") << std::vector<int>{-6, 6} << 2 << std::vector<double>{-6, 0};
    }

    void voortschrijdendGemiddelde()
    {
        QFETCH(std::vector<int>, waarden);
        QFETCH(int, venster);
        QFETCH(std::vector<double>, verwacht);
        QCOMPARE(Voortschrijdend(waarden, venster), verwacht);
    }

    void hetVensterToontDeBewaardeSpellen()
    {
        QTemporaryDir map;
        Geschiedenis geschiedenis(map.filePath(GeschiedenisNaam).toStdString());
        const std::vector<GespeeldSpel> gespeeld = VulGeschiedenis(geschiedenis, 40);
        // Also guards the calls of `gespeeld.back()` below, which are undefined on the empty list
        // a failed save returns.
        QCOMPARE(gespeeld.size(), size_t(40));

        frmGeschiedenis venster(geschiedenis);
        QCOMPARE(venster.windowTitle(), QStringLiteral("Geschiedenis"));
        // There is no wait after the constructor: with forty games the chart and the table must be
        // filled as soon as the window exists. The chart runs in order of playing, oldest first,
        // the reverse of the table; `totaal[1]` is the total of seat 1.
        const std::vector<int>& totalen = venster.Grafiek()->Punten().totalen;
        QCOMPARE(totalen.size(), size_t(40));
        for (size_t i = 0; i < gespeeld.size(); ++i)
            QCOMPARE(totalen[i], gespeeld[i].totaal[1]);

        QCOMPARE(Rijen(venster), 40);
        QCOMPARE(Cel(venster, 0, GeschiedenisLijst::Datum), QStringLiteral("12-02-2024 20:39"));
        QCOMPARE(Cel(venster, 0, GeschiedenisLijst::Punten), QString::number(gespeeld.back().totaal[1]));
        QCOMPARE(Cel(venster, 0, GeschiedenisLijst::Plaats), QString::number(gespeeld.back().rang[1]));
        // Row 0 is game 39, and 39 % 4 = 3, so it was played with `Rondmaken` off; row 1 is game
        // 38, played with it on.
        QCOMPARE(Cel(venster, 0, GeschiedenisLijst::Spel), QStringLiteral("Hybride (nr)"));
        QCOMPARE(Cel(venster, 1, GeschiedenisLijst::Spel), QStringLiteral("Wippel"));
        QCOMPARE(Cel(venster, 0, GeschiedenisLijst::Computers), QStringLiteral("gewoon"));

        // The newest game comes back whole, rounds and all.
        const auto spel = venster.SpelVanRegel(0);
        QVERIFY(spel);
        GespeeldSpel verwacht = gespeeld.back();
        // The id comes from the game read back, since the copy kept in memory can't foretell it.
        // All other fields are compared.
        verwacht.id = spel->id;
        QCOMPARE(*spel, verwacht);

        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        Bewaar(venster, QStringLiteral("geschiedenis-venster"));

        // "Bekijken..." opens that game's sheet and chart.
        QString titel;
        size_t rondes = 0;
        // Must exist before the click: the window opened is modal, so the click doesn't return
        // until this handler has closed it. The handler only notes what it saw; the comparisons
        // follow after the click, and fail on the empty title if no window came.
        Beantwoorder beantwoorder([&](QWidget* modaal) {
            if (auto* verloop = qobject_cast<frmVerloop*>(modaal)) {
                titel = verloop->Grafiek()->Gegevens().titel;
                rondes = verloop->Grafiek()->Gegevens().standen.size();
                Bewaar(*verloop, QStringLiteral("geschiedenis-spel"));
            }
            modaal->close();
        });
        venster.cmdBekijken->click();
        QCOMPARE(titel, QStringLiteral("Verloop van het spel (12-02-2024 20:39)"));
        QCOMPARE(rondes, size_t(19));
    }

    void eenLegeGeschiedenis()
    {
        QTemporaryDir map;
        Geschiedenis geschiedenis(map.filePath(GeschiedenisNaam).toStdString());
        frmGeschiedenis venster(geschiedenis);
        QCOMPARE(Rijen(venster), 0);
        QVERIFY(!venster.cmdBekijken->isEnabled());
        QVERIFY(!venster.cmdWissen->isEnabled());
        QCOMPARE(venster.Toelichting()->text(), QStringLiteral("Er zijn nog geen spellen bewaard."));
    }

    void deStatistiekLeidtNaarDeGeschiedenis()
    {
        QTemporaryDir map;
        IniBestand ini(map.filePath("wippel.ini").toStdString());
        Opties opties;
        Statistiek statistiek;
        SpelersRij spelers{};
        HiScoreLijst hiscore;
        IniOpslag opslag(ini, opties, statistiek, spelers, hiscore, map.filePath("hiscore.dat").toStdString(), {});
        Tijdstip start = Tijdstip::Nu();
        frmStatistiek venster(statistiek, opslag, start);
        // Asks `isHidden` and not `isVisible`, because the statistics window itself is never shown
        // here, and a child of such a window is never visible. The button stays hidden until there
        // is something for it to open.
        QVERIFY(venster.cmdGeschiedenis->isHidden());

        int geopend = 0;
        venster.ZetGeschiedenis([&] { ++geopend; });
        QVERIFY(!venster.cmdGeschiedenis->isHidden());
        QCOMPARE(venster.cmdGeschiedenis->text(), QStringLiteral("&Geschiedenis..."));
        venster.cmdGeschiedenis->click();
        QCOMPARE(geopend, 1);
        // Its letter is no other button's.
        QString letters;
        for (const QPushButton* knop : venster.findChildren<QPushButton*>()) {
            const qsizetype en = knop->text().indexOf(QLatin1Char('&'));
            if (en < 0)
                continue;
            // The letter after the '&' is the button's shortcut. It is made lower case because
            // "&G" and "&g" would claim the same key.
            const QChar letter = knop->text().at(en + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(knop->text()));
            letters += letter;
        }
        // Proves that the loop really came past the new button; without it, a search that found no
        // buttons would pass too.
        QVERIFY(letters.contains(QLatin1Char('g')));
        // It sits in the row of buttons without covering one.
        for (const QPushButton* knop : {venster.cmdInfo, venster.cmdConclusies})
            QVERIFY(!knop->geometry().intersects(venster.cmdGeschiedenis->geometry()));
    }

    // Every counted text says "spel" for one game and "spellen" otherwise.
    void deTellingen_data()
    {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("regels");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("vraag");
        const QString dubbel = QStringLiteral(" Dubbelklik op een spel om het terug te zien.");
        QTest::newRow("geen") << 0 << int(Regelset::Alle) << "Er zijn nog geen spellen bewaard." << "";
        QTest::newRow("een") << 1 << int(Regelset::Alle) << "1 spel bewaard." + dubbel
                             << "Weet je zeker dat je het ene bewaarde spel uit de geschiedenis wilt verwijderen?";
        QTest::newRow("twee") << 2 << int(Regelset::Alle) << "2 spellen bewaard." + dubbel
                              << "Weet je zeker dat je alle 2 spellen uit de geschiedenis wilt verwijderen?";
        // `MaakSpellen` deals the rule sets out in turn: game 0 is Boerenbridge, game 1 Eigen,
        // game 2 Wippel, game 3 Boerenbridge again. So one game leaves nothing for Wippel, two
        // games hold one Eigen, and four hold two Boerenbridge.
        QTest::newRow("geen met deze regels") << 1 << int(Regelset::Wippel)
                                              << "Er zijn nog geen spellen met deze regels bewaard." << "";
        QTest::newRow("een van twee") << 2 << int(Regelset::Eigen)
                                      << "1 spel met deze regels, van 2 spellen bewaard." + dubbel << "";
        QTest::newRow("twee van vier") << 4 << int(Regelset::Boerenbridge)
                                       << "2 spellen met deze regels, van 4 spellen bewaard." + dubbel << "";
    }

    void deTellingen()
    {
        QFETCH(int, aantal);
        QFETCH(int, regels);
        QFETCH(QString, tekst);
        QFETCH(QString, vraag);
        QTemporaryDir map;
        const std::string pad = map.filePath(GeschiedenisNaam).toStdString();
        QVERIFY(SchrijfGeschiedenis(pad, MaakSpellen(aantal)));
        Geschiedenis geschiedenis(pad);
        frmGeschiedenis venster(geschiedenis);
        venster.KiesRegels(static_cast<Regelset>(regels));
        WachtOpLijst(venster);
        QCOMPARE(venster.Toelichting()->text(), tekst);
        // An empty question marks the rows that check only the text: those with no games, and
        // those with a rule set chosen.
        if (vraag.isEmpty())
            return;
        QString gevraagd;
        Beantwoorder beantwoorder([&](QWidget* modaal) {
            if (auto* box = qobject_cast<QMessageBox*>(modaal)) {
                gevraagd = box->text();
                // Answers "Nee", as only the wording matters here. If no box appears, `gevraagd`
                // stays empty and the comparison below fails.
                box->button(QMessageBox::No)->click();
            }
        });
        venster.cmdWissen->click();
        QCOMPARE(gevraagd, vraag);
    }

    // The rule set chosen rules the chart and the table; any game of the
    // list opens, the oldest of many too; strong games say so.
    void deRegelsKiezen()
    {
        QTemporaryDir map;
        const std::string pad = map.filePath(GeschiedenisNaam).toStdString();
        // A multiple of three, so that each of the three rule sets gets exactly 110 games.
        const std::vector<GespeeldSpel> gespeeld = MaakSpellen(330);
        QVERIFY(SchrijfGeschiedenis(pad, gespeeld));
        Geschiedenis geschiedenis(pad);
        frmGeschiedenis venster(geschiedenis);
        WachtOpLijst(venster);
        QCOMPARE(Rijen(venster), 330);
        QCOMPARE(venster.Grafiek()->Punten().totalen.size(), size_t(330));

        const std::pair<Regelset, std::string> keuzes[] = {
            {Regelset::Wippel, "Wippel"}, {Regelset::Boerenbridge, "Boerenbridge"}, {Regelset::Eigen, "Hybride (nr)"}};
        for (const auto& [regels, type] : keuzes) {
            // Chooses through the combo box, as a player does, and looks the entry up by its data
            // so that the order of the entries doesn't matter. Further down `KiesRegels` makes the
            // same choice from code.
            venster.Regels()->setCurrentIndex(venster.Regels()->findData(int(regels)));
            WachtOpLijst(venster);
            // The expected chart: the totals of this rule set alone, in the order the games were
            // written.
            std::vector<int> totalen;
            for (const GespeeldSpel& g : gespeeld)
                if (g.spelType == type)
                    totalen.push_back(g.totaal[1]);
            QCOMPARE(venster.Grafiek()->Punten().totalen, totalen);
            QCOMPARE(Rijen(venster), 110);
            for (int regel = 0; regel < Rijen(venster); ++regel)
                QCOMPARE(Cel(venster, regel, GeschiedenisLijst::Spel), QString::fromStdString(type));
        }

        // Boerenbridge: the games 0, 3, 6 …; the oldest is row 109.
        venster.KiesRegels(Regelset::Boerenbridge);
        WachtOpLijst(venster);
        const auto oudste = venster.SpelVanRegel(109);
        QVERIFY(oudste);
        GespeeldSpel verwacht = gespeeld.front();
        verwacht.id = oudste->id;
        QCOMPARE(*oudste, verwacht);
        QCOMPARE(Cel(venster, 109, GeschiedenisLijst::Computers), QStringLiteral("gewoon"));
        // Row 108 is the oldest but one, game 3, which has strong opponents where game 0 has
        // ordinary ones. The bold font below must belong to this same row.
        QCOMPARE(Cel(venster, 108, GeschiedenisLijst::Computers), QStringLiteral("sterk"));
        const QAbstractItemModel* model = venster.Tabel()->model();
        QVERIFY(model->data(model->index(108, GeschiedenisLijst::Computers), Qt::FontRole).value<QFont>().bold());

        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        Bewaar(venster, QStringLiteral("geschiedenis-boerenbridge"));
    }

    // Thousands of games: the chart shows the middle half of each pixel
    // column's games and an average over a hundredth of them.
    void veelSpellenInDeGrafiek()
    {
        // A hundredth of 40 games would be no window at all, so `GemiddeldeVenster` is the lower
        // limit; for 20000 games a hundredth is 200.
        QCOMPARE(GemiddeldeVoor(40), GemiddeldeVenster);
        QCOMPARE(GemiddeldeVoor(20000), 200);
        GeschiedenisGrafiek grafiek;
        grafiek.resize(640, 260);
        GeschiedenisPunten punten;
        for (int i = 0; i < 20000; ++i) {
            // 37 and 90 share no factor, so any 90 games in a row take each total from 100 to 189
            // once: 100, 137, 174, 121 and so on. Each pixel column, with some thirty games,
            // therefore gets a wide spread, which would fill the chart if all of it were drawn.
            punten.totalen.push_back(100 + (i * 37) % 90);
            punten.data.push_back(QStringLiteral("01-01-2024"));
        }
        grafiek.ZetPunten(std::move(punten));
        QImage beeld = grafiek.grab().toImage();
        // Not a solid band: above and below the middle half of the games the
        // chart stays white.
        const int wit = qRgb(255, 255, 255);
        int witte = 0;
        // Looks down one column in the middle and leaves out 40 pixels at the top and bottom, so
        // the white of the margins doesn't count. At scale 1 that leaves rows 40 to 219.
        for (int y = 40; y < beeld.height() - 40; ++y)
            witte += beeld.pixel(320, y) == static_cast<QRgb>(wit);
        QVERIFY(witte > 20);
        Bewaar(grafiek, QStringLiteral("geschiedenis-20000"));
    }

    // "Geschiedenis wissen": "Nee" is the default and changes nothing; "Ja"
    // empties the history.
    void deGeschiedenisWissen()
    {
        QTemporaryDir map;
        const std::string pad = map.filePath(GeschiedenisNaam).toStdString();
        QVERIFY(SchrijfGeschiedenis(pad, MaakSpellen(5)));
        Geschiedenis geschiedenis(pad);
        frmGeschiedenis venster(geschiedenis);
        WachtOpLijst(venster);
        // "Nee" has to come first: after "Ja" there are no games left to show that a refusal keeps
        // them.
        for (const bool ja : {false, true}) {
            bool standaardNee = false;
            Beantwoorder beantwoorder([&](QWidget* modaal) {
                if (auto* box = qobject_cast<QMessageBox*>(modaal)) {
                    // Noted here and verified after the click, so a box that never came counts as
                    // a failure as well.
                    standaardNee = box->defaultButton() == box->button(QMessageBox::No);
                    box->button(ja ? QMessageBox::Yes : QMessageBox::No)->click();
                }
            });
            venster.cmdWissen->click();
            WachtOpLijst(venster);
            QVERIFY(standaardNee);
            QCOMPARE(Rijen(venster), ja ? 0 : 5);
            // Asks the history itself besides the table, so a window that merely emptied its list
            // doesn't pass.
            QCOMPARE(geschiedenis.Spellen().size(), ja ? size_t(0) : size_t(5));
        }
        QCOMPARE(venster.Toelichting()->text(), QStringLiteral("Er zijn nog geen spellen bewaard."));
    }

    // Another program holding the file whole: the window says so at once,
    // and shows the games once the file is free.
    void eenVastgehoudenGeschiedenis()
    {
        QTemporaryDir map;
        const std::string pad = map.filePath(GeschiedenisNaam).toStdString();
        QVERIFY(SchrijfGeschiedenis(pad, MaakSpellen(3)));
        QProcess houder;
        houder.start(QStringLiteral(SCHRIJVER), {QString::fromStdString(pad), QStringLiteral("houd"), QStringLiteral("alles")});
        // The helper's first output is the sign that it has the file. Without this wait the window
        // could get there first and find the history free.
        QVERIFY(houder.waitForReadyRead(30000));
        Geschiedenis geschiedenis(pad);
        frmGeschiedenis venster(geschiedenis);
        // Compared without waiting: the notice must stand there when the constructor returns, not
        // after some timeout on the locked file.
        QCOMPARE(venster.Toelichting()->text(),
                 QStringLiteral("Een ander programma gebruikt de geschiedenis op dit moment. Wippel kijkt zo nog eens."));
        QCOMPARE(Rijen(venster), 0);
        QVERIFY(!venster.cmdWissen->isEnabled());
        // The end of its input tells the helper to stop, and its exit frees the file. Nothing
        // calls the window after that: it has to look again by itself while the event loop runs.
        houder.closeWriteChannel();
        QVERIFY(houder.waitForFinished(30000));
        QTRY_COMPARE_WITH_TIMEOUT(Rijen(venster), 3, 20000);
    }

    // Stored names of 10 MB each: the window reads none of them for its
    // list, a game opened has its names cut, and the window closes.
    void reuzennamen()
    {
        QTemporaryDir map;
        const std::string pad = map.filePath(GeschiedenisNaam).toStdString();
        QVERIFY(SchrijfGeschiedenis(pad, MaakSpellen(2)));
        {
            // A connection with its own name, apart from the default one. The inner block matters:
            // `q` and `db` must be gone before `removeDatabase`, or Qt warns that the connection
            // is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reus"));
            db.setDatabaseName(QString::fromStdString(pad));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // In SQLite the precision of %c repeats the character, so this makes ten million times
            // 'x'. Without a WHERE it does so for every row of the table.
            QVERIFY(q.exec(QStringLiteral("UPDATE speler SET naam = printf('%.*c', 10000000, 'x')")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reus"));
        Geschiedenis geschiedenis(pad);
        frmGeschiedenis venster(geschiedenis);
        venster.show();
        WachtOpLijst(venster);
        QCOMPARE(Rijen(venster), 2);
        const auto spel = venster.SpelVanRegel(0);
        QVERIFY(spel);
        // Opening the game does read the names, and each seat's name must come back at exactly the
        // greatest length kept.
        for (int p = 1; p <= AantalSpelers; ++p)
            QCOMPARE(spel->namen[p].size(), LangsteBewaardeTekst);
        venster.cmdSluiten->click();
        QVERIFY(!venster.isVisible());
    }
};

QTEST_MAIN(TstGeschiedenisVenster)
#include "tst_geschiedenis_venster.moc"
