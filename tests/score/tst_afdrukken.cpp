// SPDX-License-Identifier: GPL-3.0-or-later
// The printed highscore page, made as a PDF by the same drawing code and
// read back with pdftotext: its lines, their order and positions, the "NR"
// legend; and the print command's status text and its offer of a PDF file
// when there is no printer.
#include "modaal.h"

#include "score/afdrukken.h"
#include "core/hiscore.h"

#include <QFileDialog>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

// QTest::addColumn and QFETCH carry a Datum through Qt's metatype system. The macro has to stand
// at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(wippel::Datum)

using namespace wippel;
using namespace wippel::test;

namespace {

// Day, month, year. The tests expect this date in two forms: "5 maart 2024" in the heading and
// "03-24", month and year, beside the entries.
const Datum Vandaag{5, 3, 2024};

// Starts from the standard list, whose scores run from 150 down by 10 (entry i has 160 - 10 * i),
// and gives entry i the name "Naam" plus i. Entries count from 1; `metNR` holds the numbers that
// get the NR mark.
HiScoreLijst Lijst(QList<int> metNR)
{
    HiScoreLijst lijst;
    lijst.StandaardLijst(Vandaag);
    for (int i = 1; i <= HiScoreGrootte; ++i) {
        lijst.HiScore[i].Naam = "Naam" + std::to_string(i);
        lijst.HiScore[i].NR = metNR.contains(i);
    }
    // The second entry is the awkward one: a name with a space and brackets, and a negative score
    // in place of 140. Fields are set directly, so the list is not sorted again and -5 stays in
    // second place.
    lijst.HiScore[2].Naam = "Truus (comp)";
    lijst.HiScore[2].Punten = -5;
    return lijst;
}

// Gives an empty string when pdftotext cannot start or ends with an error, so the tests fail on
// missing lines or words. The final "-" sends the text to standard output instead of a file.
QString PdfTekst(const QString& pad, const QStringList& opties)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", QStringList(opties) << pad << "-");
    if (!pdftotext.waitForFinished(-1) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// With "-layout" the columns of one entry stay together on one line. Empty lines are dropped, and
// so is the form feed that closes a page, so the result has fixed places: 0 and 1 are the headings
// and entry i is at 1 + i. Vertical gaps are lost here; Woorden is there to measure them.
QStringList Regels(const QString& pad)
{
    QStringList regels;
    for (const QString& regel : PdfTekst(pad, {"-layout"}).split('\n'))
        if (!regel.trimmed().isEmpty())
            regels << regel.trimmed();
    return regels;
}

// The top left corner of each word on the page, in points.
std::multimap<QString, QPointF> Woorden(const QString& pad)
{
    // A multimap, since words such as "NR" and the dates occur more than once on a page.
    std::multimap<QString, QPointF> woorden;
    static const QRegularExpression woord(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    auto it = woord.globalMatch(PdfTekst(pad, {"-bbox"}));
    while (it.hasNext()) {
        const auto m = it.next();
        woorden.emplace(m.captured(3), QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return woorden;
}

// Meant for words that occur once, as find may give whichever of several equal keys. A missing
// word gets a place far off the page, which makes the position checks fail.
QPointF Plek(const std::multimap<QString, QPointF>& woorden, const QString& woord)
{
    const auto it = woorden.find(woord);
    return it == woorden.end() ? QPointF(-1000, -1000) : it->second;
}

// A page without margins, so page points are twips / 20.
bool MaakPdf(const QString& pad, const HiScoreLijst& lijst)
{
    QPdfWriter pdf(pad);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    return TekenHighscorePagina(pdf, lijst, "Henk", Vandaag);
}

} // namespace

// Qt Test runs the private slots in order of declaration; a slot ending in _data supplies the rows
// for the slot it is named after. The PDFs kept in the current folder have different names, so one
// test does not overwrite another's page.
class TstAfdrukken : public QObject {
    Q_OBJECT

private slots:
    void datum_data()
    {
        QTest::addColumn<Datum>("datum");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("no leading zero") << Datum{5, 3, 2024} << "5 maart 2024";
        QTest::newRow("first month") << Datum{1, 1, 2000} << "1 januari 2000";
        QTest::newRow("last day") << Datum{31, 12, 1999} << "31 december 1999";
        QTest::newRow("short month") << Datum{17, 5, 2031} << "17 mei 2031";
    }

    void datum()
    {
        QFETCH(Datum, datum);
        QFETCH(QString, tekst);
        QCOMPARE(DatumVoluit(datum), tekst);
    }

    void velden()
    {
        QCOMPARE(RechtsInVeld("7", 2), QString(" 7"));
        QCOMPARE(RechtsInVeld("15", 2), QString("15"));
        QCOMPARE(RechtsInVeld("-5", 4), QString("  -5"));
        // The width is a minimum: text that is too long comes back whole, not cut.
        QCOMPARE(RechtsInVeld("12345", 4), QString("12345"));
        QCOMPARE(LinksInVeld("Henk", 6), QString("Henk  "));
    }

    // An NR on entry 15 itself moves the legend one line further down, hence 2 against 1. The
    // numbers 0, 1 and 2 also name the PDF files, so a new row needs a different one.
    void pagina_data()
    {
        QTest::addColumn<QList<int>>("metNR");
        QTest::addColumn<int>("regelsOnder"); // line breaks between entry 15 and the legend
        QTest::newRow("no NR: the list ends the page") << QList<int>{} << 0;
        QTest::newRow("NR on the third") << QList<int>{3} << 1;
        QTest::newRow("NR on the last") << QList<int>{1, 15} << 2;
    }

    void pagina()
    {
        QFETCH(QList<int>, metNR);
        QFETCH(int, regelsOnder);
        // Kept beside the test, to be looked at.
        const QString pad = QDir::current().filePath(QString("score_afdruk_%1.pdf").arg(regelsOnder));
        QVERIFY(MaakPdf(pad, Lijst(metNR)));

        const QStringList regels = Regels(pad);
        QCOMPARE(regels.size(), 2 + 15 + (metNR.isEmpty() ? 0 : 1));
        QCOMPARE(regels[0], QString("Highscore van Wippel"));
        QCOMPARE(regels[1], QString("Afgedrukt door Henk op 5 maart 2024"));
        // Number, name, month and year, score, and perhaps NR. The name is matched lazily, so the
        // padding after it falls outside the group while the space in "Truus (comp)" stays inside.
        static const QRegularExpression patroon(R"(^(\d+)\s+(.+?)\s+(\d\d-\d\d)\s+(-?\d+)(\s+NR)?$)");
        for (int i = 1; i <= 15; ++i) {
            const auto m = patroon.match(regels[1 + i]);
            QVERIFY2(m.hasMatch(), qPrintable(regels[1 + i]));
            QCOMPARE(m.captured(1).toInt(), i);
            QCOMPARE(m.captured(2), i == 2 ? QString("Truus (comp)") : QString("Naam%1").arg(i));
            QCOMPARE(m.captured(3), QString("03-24"));
            // Entry 3, for example, must show 130.
            QCOMPARE(m.captured(4).toInt(), i == 2 ? -5 : 160 - 10 * i);
            QCOMPARE(!m.captured(5).isEmpty(), metNR.contains(i));
        }
        if (!metNR.isEmpty())
            QCOMPARE(regels.last(), QString("( NR betekent: rondmaken niet toegestaan )"));

        // Positions: x = 200 and 600 twips, a line every 300 twips.
        const auto woorden = Woorden(pad);
        const QPointF titel = Plek(woorden, "Highscore");
        const QPointF afgedrukt = Plek(woorden, "Afgedrukt");
        QCOMPARE(qRound(titel.x()), 10);
        QCOMPARE(qRound(afgedrukt.x()), 10);
        // The height of a line of text, measured from the two headings. The legend's distance is
        // counted in this unit, not in the 15 points between entries.
        const double regelHoogte = afgedrukt.y() - titel.y();
        QVERIFY(regelHoogte > 10 && regelHoogte < 14);
        const QPointF eerste = Plek(woorden, "Naam1");
        // Starts at 3 because the second entry is called Truus, which is checked after the loop.
        // 300 twips are 15 points, so Naam3 lies 30 points below Naam1.
        for (int i = 3; i <= 15; ++i) {
            const QPointF naam = Plek(woorden, QString("Naam%1").arg(i));
            QCOMPARE(qRound(naam.x()), 30);
            QCOMPARE(qRound(naam.y() - eerste.y()), 15 * (i - 1));
        }
        QCOMPARE(qRound(Plek(woorden, "Truus").y() - eerste.y()), 15);
        if (regelsOnder > 0) {
            const QPointF legenda = Plek(woorden, "betekent:");
            const QPointF laatste = Plek(woorden, "Naam15");
            QVERIFY(qAbs(legenda.y() - laatste.y() - regelsOnder * regelHoogte) < 0.5);
            // One NR for each marked entry and one in the legend itself: with {1, 15} that makes
            // 3.
            QVERIFY(woorden.count("NR") == size_t(metNR.size() + 1));
        }
    }

    // Games against strong computer players carry an "S" after the score
    // (and after "NR"), explained under the list after the NR legend.
    void sterkOpPapier()
    {
        HiScoreLijst lijst = Lijst({4});
        lijst.HiScore[2].Sterk = true;
        lijst.HiScore[4].Sterk = true;
        const QString pad = QDir::current().filePath(QStringLiteral("score_afdruk_sterk.pdf"));
        QVERIFY(MaakPdf(pad, lijst));
        const QStringList regels = Regels(pad);
        QCOMPARE(regels.size(), 2 + 15 + 2);
        QVERIFY2(regels[3].simplified().endsWith(QStringLiteral(" -5 S")), qPrintable(regels[3]));
        QVERIFY2(regels[5].simplified().endsWith(QStringLiteral(" 120 NR S")), qPrintable(regels[5]));
        QVERIFY2(regels[6].simplified().endsWith(QStringLiteral(" 110")), qPrintable(regels[6]));
        QCOMPARE(regels[17], QString("( NR betekent: rondmaken niet toegestaan )"));
        QCOMPARE(regels[18], QString("( S betekent: gespeeld tegen sterke computerspelers )"));
    }

    // Against expert players an "E", with its own line under the others.
    void expertOpPapier()
    {
        HiScoreLijst lijst = Lijst({});
        lijst.HiScore[2].Sterk = true;
        lijst.HiScore[3].Sterk = true;
        // Entry 3 has both flags and its line must end in E. Entry 2 is strong only, so both
        // legends are expected.
        lijst.HiScore[3].Expert = true;
        const QString pad = QDir::current().filePath(QStringLiteral("score_afdruk_expert.pdf"));
        QVERIFY(MaakPdf(pad, lijst));
        const QStringList regels = Regels(pad);
        QCOMPARE(regels.size(), 2 + 15 + 2);
        QVERIFY2(regels[3].simplified().endsWith(QStringLiteral(" S")), qPrintable(regels[3]));
        QVERIFY2(regels[4].simplified().endsWith(QStringLiteral(" E")), qPrintable(regels[4]));
        QCOMPARE(regels[17], QString("( S betekent: gespeeld tegen sterke computerspelers )"));
        QCOMPARE(regels[18], QString("( E betekent: gespeeld tegen expertcomputerspelers )"));
    }

    // A name of 40 characters ends before the date's column, cut short;
    // the name of who printed it stays on the paper.
    void langeNaamBlijftInZijnPlaats()
    {
        // Without spaces, so pdftotext reports the name as one word and its right edge is the edge
        // of the whole name.
        const QString lang = QStringLiteral("Bartholomeus-Wilhelmus-van-Oldenbarnevelt");
        HiScoreLijst lijst = Lijst({});
        lijst.HiScore[4].Naam = lang.toStdString();
        const QString pad = QDir::current().filePath("score_afdruk_lange_naam.pdf");
        QPdfWriter pdf(pad);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The name of who printed it is doubled, to strain the heading's width as well. `pdf` is
        // still open below, so the file has to be complete as soon as the drawing returns.
        QVERIFY(TekenHighscorePagina(pdf, lijst, lang + lang, Vandaag));

        // Words as pdftotext finds them: text, left and right edge in points.
        static const QRegularExpression woord(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
        QString kort;
        double kortRechts = -1;
        double datumLinks = 10000;
        double verste = 0;
        auto it = woord.globalMatch(PdfTekst(pad, {"-bbox"}));
        while (it.hasNext()) {
            const auto m = it.next();
            const double links = m.captured(1).toDouble();
            const double boven = m.captured(2).toDouble();
            const double rechts = m.captured(3).toDouble();
            verste = std::max(verste, rechts);
            // The fourth entry's line lies at 1600 twips, 80 points.
            if (m.captured(4).startsWith("Bartholomeus") && boven > 75 && boven < 95) {
                // The heading has a word that begins the same way; the height keeps it out.
                // Entries 3 and 5 lie 15 points above and below.
                kort = m.captured(4);
                kortRechts = rechts;
            }
            if (m.captured(4) == "03-24")
                datumLinks = std::min(datumLinks, links);
        }
        // 0x2026 is the ellipsis, the sign that the name was cut.
        QVERIFY(kort.endsWith(QChar(0x2026)));
        QVERIFY(kortRechts > 0 && kortRechts < datumLinks);
        // Both sides are in points: no word may pass the right edge of the paper.
        QVERIFY(verste <= pdf.pageLayout().fullRect(QPageLayout::Point).width());
    }

    void zonderPrinterEenPdf()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("This machine has a printer; the test prints nothing.");
        const HiScoreLijst lijst = Lijst({4});
        // Keeps every text that is set, with the last one as the current text. That way the whole
        // course can be compared, including the return to the old text.
        QStringList status = {"Rondes over: 3"};
        const StatusRegel regel{[&status] { return status.last(); },
                                [&status](const QString& tekst) { status << tekst; }};

        Box box;
        {
            // Must exist before the call, which waits in the box's own event loop, where the timer
            // can still fire. The block ends its life before the next one starts, so that two do
            // not answer the same window.
            Beantwoorder nee([&box](QWidget* w) { box = KlikOpBox(w, QMessageBox::No); });
            MenuAfdrukken(nullptr, lijst, "Henk", regel, Vandaag);
        }
        QCOMPARE(status, (QStringList{"Rondes over: 3", "Bezig met afdrukken...", "Rondes over: 3"}));
        QCOMPARE(box.titel, QString("Highscore afdrukken"));
        QCOMPARE(box.tekst, QString("Er is geen printer gevonden om de highscore op af te drukken.\n\n"
                                    "Wil je de highscore als PDF-bestand bewaren?"));
        QCOMPARE(box.icoon, QMessageBox::Warning);
        // KlikOpBox sorts the texts, so the order of the buttons on a given desktop does not
        // matter.
        QCOMPARE(box.knoppen, (QStringList{"&Ja", "&Nee"}));

        QTemporaryDir map;
        // Given without an extension; the page is read back from "lijst.pdf", so the suffix has to
        // be added on saving.
        const QString pad = map.filePath("lijst");
        {
            // Called for two windows in turn: first the box, answered with Yes, then the file
            // dialog that follows it.
            Beantwoorder ja([&pad](QWidget* w) {
                if (auto* dialoog = qobject_cast<QFileDialog*>(w)) {
                    KiesBestand(dialoog, pad);
                    // accept() is protected in QFileDialog, so it is called by name through the
                    // meta-object.
                    QMetaObject::invokeMethod(dialoog, "accept");
                } else {
                    KlikOpBox(w, QMessageBox::Yes);
                }
            });
            MenuAfdrukken(nullptr, lijst, "Henk", regel, Vandaag);
        }
        // `status` still holds the texts of the first call, so only the last one is compared.
        QCOMPARE(status.last(), QString("Rondes over: 3"));
        const QStringList regels = Regels(pad + ".pdf");
        QCOMPARE(regels.size(), 18);
        QCOMPARE(regels[1], QString("Afgedrukt door Henk op 5 maart 2024"));
        QCOMPARE(regels.last(), QString("( NR betekent: rondmaken niet toegestaan )"));
    }
};

// Makes a QApplication, which the boxes and dialogs need. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstAfdrukken)
#include "tst_afdrukken.moc"
