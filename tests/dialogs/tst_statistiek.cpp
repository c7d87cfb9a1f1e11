// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: its boxes show the figures with their tooltips in
// the player's number format, the two information boxes, and clearing.
#include "dialogs/frmstatistiek.h"
#include "dialogs/statistiekcijfers.h"
#include "schermafdruk.h"
#include "score/modaal.h"
#include "core/hiscore.h"
#include "storage/ini.h"
#include "storage/ini_opslag.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace wippel;

namespace {

// One box or question as the window asked for it, kept so that a test can compare its title, text
// and icon.
struct Box {
    QString titel;
    QString tekst;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
};

// The window with its record, its settings file, a clock that stands still
// and boxes that only note what they were asked.
struct Opstelling {
    // The figures are chosen so that each box of the window can be worked out by hand; the rows of
    // vakkenTonenDeCijfers_data do the sums.
    Opstelling()
        : ini(map.filePath("wippel.ini").toStdString()),
          opslag(ini, opties, statistiek, spelers, hiscore, map.filePath("hiscore.dat").toStdString(), {})
    {
        nu.datum = {20, 3, 2026};
        nu.uur = 21;
        nu.minuut = 5;
        sessieStart = nu;
        sessieStart.uur = 19; // 125 minutes ago
        sessieStart.minuut = 0;
        statistiek.Gemiddelde = 118.6f;
        statistiek.PCGemiddelde = 121.5f;
        // The index is the finishing place, and index 0 isn't used. The places 3 + 3 + 2 + 2 add
        // up to the 10 completed games.
        statistiek.Freq = {0, 3, 3, 2, 2};
        statistiek.Sessies = 2;
        statistiek.SpellenBegonnen = 12;
        statistiek.SpellenVoltooid = 10;
        statistiek.TotaalVoorspeld = 60;
        statistiek.TotaalVoorspeldMax = 240;
        statistiek.GoedAant = 100;
        statistiek.FoutAant = 12;
        statistiek.FoutSaldo = -3;
        statistiek.Rondgemaakt = 3;
        statistiek.NietRondgemaakt = 9;
        statistiek.DagenGespeeld = 2;
        statistiek.InstallDate = {1, 3, 2026};
        statistiek.LaatstGespeeld = nu.datum;
    }

    // Makes the window on the members of this object. The lambdas hold `this`, so the Opstelling
    // has to outlive the window and stay where it is.
    std::unique_ptr<frmStatistiek> Venster()
    {
        Meldingen m;
        m.vraagWissen = [this](QWidget*, const QString& titel, const QString& tekst) {
            vragen.push_back({titel, tekst, QMessageBox::Question});
            // Read at the moment of the question, so a test may set the answer before or after
            // making the window.
            return antwoord;
        };
        m.toon = [this](QWidget*, const QString& titel, const QString& tekst, QMessageBox::Icon icoon) {
            boxen.push_back({titel, tekst, icoon});
        };
        // The clock gives the current value of `nu` at each call, so a test can move the time
        // while the window is open.
        return std::make_unique<frmStatistiek>(statistiek, opslag, sessieStart, nullptr, m,
                                               [this] { return nu; });
    }

    // The order of the members matters, since they are constructed from top to bottom: the folder
    // gives `ini` its path, and `opslag` is built from the objects above it. At the end the folder
    // goes last.
    QTemporaryDir map;
    IniBestand ini;
    Opties opties;
    Statistiek statistiek;
    SpelersRij spelers{};
    HiScoreLijst hiscore;
    IniOpslag opslag;
    Tijdstip nu;
    Tijdstip sessieStart;
    // Without further ado the question about clearing is answered with no.
    bool antwoord = false;
    std::vector<Box> vragen;
    std::vector<Box> boxen;
};

// Finds a figure by the caption in front of it. For an unknown caption it returns a text that no
// box shows, so the comparison fails readably and no null pointer is used.
QString Tekst(const frmStatistiek& venster, const char* bijschrift)
{
    QLabel* label = venster.Waarde(QString::fromUtf8(bijschrift));
    return label ? label->text() : QStringLiteral("(geen rij)");
}

} // namespace

class TstStatistiek : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test, so the Dutch number format that some of them set doesn't reach the
    // next, which expects a decimal point.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void vakkenTonenDeCijfers_data()
    {
        QTest::addColumn<QString>("bijschrift");
        QTest::addColumn<QString>("waarde");
        // 118.6 is rounded to 119, and 121.5 in the next row to 122.
        QTest::newRow("gemiddelde") << "Gemiddelde:" << "119";
        QTest::newRow("pc-gemiddelde, half naar even") << "PC-gemiddelde:" << "122";
        // 3 of the 10 completed games is 30%; last place, with 2 of 10, gives 20%.
        QTest::newRow("eerste plaats") << "Eerste plaats:" << "30%";
        QTest::newRow("laatste plaats") << "Laatste plaats:" << "20%";
        // From 19:00 to 21:05 is 125 minutes. The total is the same, because the record holds no
        // earlier playing time.
        QTest::newRow("sessie") << "Duur van deze sessie:" << "2:05";
        QTest::newRow("totaal") << "Totaal gespeeld:" << "2:05";
        // 125 minutes over 2 sessions is 62.5, shown as 1:02.
        QTest::newRow("per sessie") << "Gem. duur per sessie:" << "1:02";
        // Both end days count: 1 March up to and including 20 March is 20 days.
        QTest::newRow("dagen") << "Dagen sinds eerste sessie:" << "20";
        QTest::newRow("dagen gespeeld") << "Aantal dagen gespeeld:" << "2";
        // 60 predicted out of a possible 240 is 25%.
        QTest::newRow("gemiddeld voorspeld") << "Gemiddeld voorspeld:" << "25%";
        // 100 right out of 100 + 12 predictions is 89.3%, shown as 89%.
        QTest::newRow("goed voorspeld") << "Goed voorspeld:" << "89%";
        // The balance is divided by the wrong predictions only: -3 / 12 = -0.25.
        QTest::newRow("afwijking") << "Afwijking bij fout:" << "-0.25";
        // 3 out of 3 + 9 is 25%.
        QTest::newRow("rondgemaakt") << "Rondgemaakt:" << "25%";
        QTest::newRow("sessies") << "Aantal sessies:" << "2";
        QTest::newRow("begonnen") << "Spellen begonnen:" << "12";
        // 10 completed out of 12 begun is 83.3%, shown as 83%.
        QTest::newRow("voltooid") << "Waarvan voltooid:" << "10 (83%)";
        // The 12 games begun are divided by the 20 days since the first session, not by the 2 days
        // played: 12 / 20 = 0.6.
        QTest::newRow("per dag") << "Spellen per dag:" << "0.6";
    }

    void vakkenTonenDeCijfers()
    {
        QFETCH(QString, bijschrift);
        QFETCH(QString, waarde);
        Opstelling o;
        auto venster = o.Venster();
        QCOMPARE(Tekst(*venster, bijschrift.toUtf8().constData()), waarde);
    }

    void nederlandseKomma()
    {
        // Set before the window is made, because the texts are formatted when it is filled.
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        Opstelling o;
        auto venster = o.Venster();
        QCOMPARE(Tekst(*venster, "Afwijking bij fout:"), QStringLiteral("-0,25"));
        QCOMPARE(Tekst(*venster, "Spellen per dag:"), QStringLiteral("0,6"));
    }

    void tooltipsAlleenInScoreEnVoorspellen()
    {
        Opstelling o;
        auto venster = o.Venster();
        // Returns the figure's tooltip, or a text that matches no expectation when the caption's
        // tooltip differs. Each comparison below thus checks both labels.
        const auto tooltip = [&](const char* bijschrift) {
            const QString waarde = venster->Waarde(QString::fromUtf8(bijschrift))->toolTip();
            // The caption explains the same as its figure.
            if (venster->Bijschrift(QString::fromUtf8(bijschrift))->toolTip() != waarde)
                return QStringLiteral("(bijschrift anders)");
            return waarde;
        };
        QCOMPARE(tooltip("Gemiddelde:"), QStringLiteral("150 is goed, 120 is redelijk, 90 is slecht"));
        QCOMPARE(tooltip("Laatste plaats:"), QStringLiteral("100% = alles verloren"));
        QCOMPARE(tooltip("Afwijking bij fout:"),
                 QStringLiteral("Negatief: minder gehaald dan voorspeld; te hoog voorspeld"));
        QCOMPARE(tooltip("Rondgemaakt:"), QStringLiteral("Lager is moeilijker, spannender en leuker."));
        // Rows outside the Score and Voorspellen boxes have no tooltip at all.
        QCOMPARE(tooltip("Totaal gespeeld:"), QString());
        QCOMPARE(tooltip("Spellen per dag:"), QString());
    }

    // A screen reader reads each figure with its caption, and no empty
    // unit label that would borrow its box's title.
    void toegankelijkeNamen()
    {
        QAccessible::setActive(true);
        Opstelling o;
        auto venster = o.Venster();
        // In a window that isn't shown, the labels count as invisible and the walk below would
        // skip them.
        venster->show();
        const auto naam = [&](const char* bijschrift) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(
                venster->Waarde(QString::fromUtf8(bijschrift)));
            return iface ? iface->text(QAccessible::Name) : QString();
        };
        QCOMPARE(naam("Gemiddelde:"), QStringLiteral("Gemiddelde: 119"));
        // The unit stands in a label of its own, so the figure's text is only "2:05", but the name
        // read aloud includes "uur".
        QCOMPARE(naam("Duur van deze sessie:"), QStringLiteral("Duur van deze sessie: 2:05 uur"));
        QCOMPARE(naam("Waarvan voltooid:"), QStringLiteral("Waarvan voltooid: 10 (83%)"));

        int teksten = 0;
        // Walks the whole accessible tree and counts the visible texts. It is a std::function
        // captured by reference, so that the lambda can call itself for each child. A failing
        // QVERIFY2 leaves only the current level of the walk.
        std::function<void(QAccessibleInterface*)> loop = [&](QAccessibleInterface* iface) {
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface* kind = iface->child(i);
                if (kind->role() == QAccessible::StaticText && !kind->state().invisible) {
                    ++teksten;
                    QVERIFY2(!kind->text(QAccessible::Name).isEmpty(), "een lege tekst");
                    for (const char* titel : {"Score", "Tijd", "Voorspellen", "Spellen"})
                        QVERIFY2(kind->text(QAccessible::Name) != QLatin1String(titel),
                                 qPrintable(kind->text(QAccessible::Name)));
                }
                loop(kind);
            }
        };
        loop(QAccessible::queryAccessibleInterface(venster.get()));
        // 2 * 19 + 3 = 41. A row added to the window raises the 19, and another unit label the 3.
        QCOMPARE(teksten, 2 * 19 + 3); // caption and figure of each row, three units
    }

    void cijfersTikkenNietDoor()
    {
        Opstelling o;
        auto venster = o.Venster();
        // The clock now stands at 22:05, but the window goes on showing 2:05 until Tonen reads it
        // again: 185 minutes since 19:00, so 3:05.
        o.nu.uur = 22;
        QCOMPARE(Tekst(*venster, "Duur van deze sessie:"), QStringLiteral("2:05"));
        venster->Tonen();
        QCOMPARE(Tekst(*venster, "Duur van deze sessie:"), QStringLiteral("3:05"));
    }

    void informatieEnConclusies()
    {
        Opstelling o;
        auto venster = o.Venster();
        venster->cmdInfo->click();
        venster->cmdConclusies->click();
        QCOMPARE(o.boxen.size(), 2u);
        QCOMPARE(o.boxen[0].titel, QStringLiteral("Statistiek"));
        QCOMPARE(o.boxen[0].tekst, QStringLiteral("Houd de muis stil boven een gegeven waar je meer over wilt weten. "
                                                  "Dit kan alleen in de vakken Score en Voorspellen."));
        QCOMPARE(o.boxen[0].icoon, QMessageBox::Information);
        QCOMPARE(o.boxen[1].titel, QStringLiteral("Observatie van Vlinda"));
        // The expected text comes from the same function the window has to use, so this checks
        // that it gets the right record and date. The sentence checked below pins down part of the
        // actual wording.
        QCOMPARE(o.boxen[1].tekst, QString::fromStdString(Conclusies(o.statistiek, o.nu.datum)));
        QCOMPARE(o.boxen[1].icoon, QMessageBox::Information);
        QVERIFY(o.boxen[1].tekst.contains(QStringLiteral("Je prestaties zijn matig. ")));
    }

    void wissenNee()
    {
        Opstelling o;
        auto venster = o.Venster();
        const Statistiek voor = o.statistiek;
        venster->cmdWissen->click();
        QCOMPARE(o.vragen.size(), 1u);
        QCOMPARE(o.vragen[0].titel, QStringLiteral("Statistiek"));
        QCOMPARE(o.vragen[0].tekst, QStringLiteral("Weet je zeker dat je alle statistiekgegevens wilt verwijderen?"));
        QCOMPARE(o.statistiek.SpellenVoltooid, voor.SpellenVoltooid);
        QCOMPARE(o.statistiek.Gemiddelde, voor.Gemiddelde);
        // The file isn't there before the click either, as the Opstelling and the window write
        // nothing, so its absence shows that nothing was saved.
        QVERIFY(!QFile::exists(o.map.filePath("wippel.ini")));
        QCOMPARE(Tekst(*venster, "Gemiddelde:"), QStringLiteral("119"));
    }

    // The real question: Enter answers "Nee", and the figures stay.
    void wissenEnterIsNee()
    {
        Opstelling o;
        const Statistiek voor = o.statistiek;
        // Made by hand and not through Venster(), because this test needs the real question box
        // and not the lambda that notes it.
        frmStatistiek venster(o.statistiek, o.opslag, o.sessieStart, nullptr, Meldingen::Standaard(),
                              [&o] { return o.nu; });
        QStringList knoppen;
        QString standaard;
        {
            // It has to be in place before the click, which waits until the box is answered, and
            // the block ends it right after. The box is still open inside the lambda, so its
            // buttons are read there before Enter closes it.
            test::Beantwoorder enter([&](QWidget* w) {
                if (auto* box = qobject_cast<QMessageBox*>(w)) {
                    for (QAbstractButton* knop : box->buttons())
                        knoppen << knop->text();
                    // Without a default button `standaard` stays empty, and the check below fails.
                    if (box->defaultButton())
                        standaard = box->defaultButton()->text();
                }
                QTest::keyClick(w, Qt::Key_Return);
            });
            venster.cmdWissen->click();
        }
        // The order of the buttons in a message box differs per platform, so the texts are sorted
        // before they are compared.
        knoppen.sort();
        QCOMPARE(knoppen, (QStringList{"&Ja", "&Nee"}));
        QCOMPARE(standaard, QStringLiteral("&Nee"));
        QCOMPARE(o.statistiek.SpellenVoltooid, voor.SpellenVoltooid);
        QVERIFY(!QFile::exists(o.map.filePath("wippel.ini")));
    }

    void wissenJa()
    {
        Opstelling o;
        o.antwoord = true;
        auto venster = o.Venster();
        // The clock passes midnight after the window was made. The new start date therefore has to
        // come from the moment of the click, 21 March, and not from the moment of opening.
        o.nu.datum = {21, 3, 2026};
        o.nu.uur = 0;
        o.nu.minuut = 30;
        venster->cmdWissen->click();

        QCOMPARE(o.statistiek.SpellenVoltooid, 0);
        // The session in progress counts as the first of the new record.
        QCOMPARE(o.statistiek.Sessies, 1);
        QVERIFY(o.statistiek.InstallDate == o.nu.datum);
        // The window resets the caller's own start of the session too; otherwise the cleared
        // record would still show the time before the click.
        QCOMPARE(o.sessieStart.MinuutNummer(), o.nu.MinuutNummer());

        // Stored at once, the statistics only.
        IniBestand terug(o.map.filePath("wippel.ini").toStdString());
        // A second object reads the file from disk, so this shows what was really written and not
        // what `ini` holds in memory.
        terug.LeesIniBestand();
        QCOMPARE(terug.LeesIniWaarde("Statistiek", "SpellenVoltooid", "?"), "0");
        QCOMPARE(terug.LeesIniWaarde("Statistiek", "Sessies", "?"), "1");
        QCOMPARE(terug.LeesIniWaarde("Statistiek", "InstallDate", "?"), "21-03-2026");
        // The default "?" comes back, so no options were written along with the statistics.
        QCOMPARE(terug.LeesIniWaarde("Opties", "Achterkant", "?"), "?");

        // And shown anew.
        QCOMPARE(Tekst(*venster, "Gemiddelde:"), QStringLiteral("-"));
        // The session starts again at the moment of clearing, so no time has passed yet.
        QCOMPARE(Tekst(*venster, "Duur van deze sessie:"), QStringLiteral("0:00"));
        QCOMPARE(Tekst(*venster, "Waarvan voltooid:"), QStringLiteral("0 (0%)"));
        // The first day counts in full, so on the day of clearing itself this is 1 and not 0.
        QCOMPARE(Tekst(*venster, "Dagen sinds eerste sessie:"), QStringLiteral("1"));
    }

    void schermafdrukken()
    {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        Opstelling o;
        auto venster = o.Venster();
        venster->show();
        QVERIFY(QFile::exists(test::BewaarSchermafdruk(*venster, QStringLiteral("statistiek"))));

        // A second set with its own folder and record, for a picture of the window as a new player
        // sees it.
        Opstelling vers;
        // Replaces the contents of the record and not the object, so the storage made with it
        // still goes with the same one. The lines below put back what a first session has: one
        // session, one game begun and today as the first day.
        vers.statistiek = Statistiek{};
        vers.statistiek.Sessies = 1;
        vers.statistiek.SpellenBegonnen = 1;
        vers.statistiek.InstallDate = vers.nu.datum;
        auto leeg = vers.Venster();
        leeg->show();
        QVERIFY(QFile::exists(test::BewaarSchermafdruk(*leeg, QStringLiteral("statistiek-vers"))));
    }
};

QTEST_MAIN(TstStatistiek)
#include "tst_statistiek.moc"
