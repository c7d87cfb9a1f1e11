// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: the version line with the program file's date, the
// links that turn red while pressed and open their target, and the error
// box for a program file that cannot be found.
#include "dialogs/frminfo.h"
#include "dialogs/uitgave.h"
#include "schermafdruk.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace wippel;

namespace {

// Reads the colour from the palette, so it sees a change only when the label's WindowText role is
// set.
QColor Kleur(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// All three addresses are filled in, so no line of the window falls away. Tests that need a gap
// clear fields in a copy. The names lie in the reserved .test domain and belong to no real site.
const InfoAdressen Volledig{QStringLiteral("maker@wippel.test"), QStringLiteral("https://wippel.test/"),
                            QStringLiteral("https://installeren.test/")};

// The texts of the window's visible labels, top to bottom.
QStringList ZichtbareTeksten(const frmInfo& venster)
{
    // The window has to be shown before this is called: isVisible is false for the children of a
    // window that isn't, and the list would come back empty.
    QList<QLabel*> labels = venster.findChildren<QLabel*>();
    // y() counts from a label's own parent, so this order holds among labels with the same parent.
    // Labels at the same height may come in either order.
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    QStringList teksten;
    for (QLabel* label : labels)
        if (label->isVisible() && !label->text().isEmpty())
            teksten << label->text();
    return teksten;
}

} // namespace

// The constructor of frmInfo takes the message boxes, the function that opens a link, the program
// path and the addresses. The tests pass lambdas that note the calls, so no real box or browser
// appears. An argument left out or empty gives the normal behaviour; without a path, for instance,
// the window looks up the running program.
class TstInfo : public QObject {
    Q_OBJECT

private slots:
    void versieregel_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revisie");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("regel");
        // The minor number is filled up to two digits, so 1 becomes "01", and revision 0 isn't
        // mentioned.
        QTest::newRow("1.01") << 1 << 1 << 0 << QDate(2005, 3, 9) << "Versie 1.01 (9 maart 2005)";
        QTest::newRow("minor 5") << 2 << 5 << 0 << QDate(2024, 12, 31) << "Versie 2.05 (31 december 2024)";
        // A minor number of three digits is neither cut off nor padded.
        QTest::newRow("minor 123") << 1 << 123 << 0 << QDate(2026, 1, 1) << "Versie 1.123 (1 januari 2026)";
        QTest::newRow("revisie") << 1 << 10 << 3 << QDate(2026, 5, 17) << "Versie 1.10 revisie 3 (17 mei 2026)";
        // 30 December 1899 is the date the window falls back on when it can't find the program
        // file. It is written out like any other date.
        QTest::newRow("nuldatum") << 0 << 1 << 0 << QDate(1899, 12, 30) << "Versie 0.01 (30 december 1899)";
    }

    void versieregel()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revisie);
        QFETCH(QDate, datum);
        QFETCH(QString, regel);
        QCOMPARE(VersieRegel(major, minor, revisie, datum), regel);
    }

    void programmaGevonden()
    {
        int boxen = 0;
        // Only `toon` is replaced. Counting its calls shows that a program file that is found
        // gives no box.
        Meldingen m;
        m.toon = [&](QWidget*, const QString&, const QString&, QMessageBox::Icon) { ++boxen; };
        frmInfo venster(nullptr, m);
        QCOMPARE(boxen, 0);
        QCOMPARE(venster.windowTitle(), QStringLiteral("Over Wippel"));
        // The window got no path, so it dates the running test program. Reading the expected date
        // from the same file keeps the test right after each build.
        const QDate datum = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
        QCOMPARE(venster.Programmadatum(), datum);
        QVERIFY(venster.lblVersion->text().startsWith(QStringLiteral("Versie ")));
        // Cuts off "Versie 0.00", 11 characters, and keeps the space and the date in brackets.
        // That way the end of the line can be checked without knowing the version numbers of this
        // build.
        const QString datumDeel = VersieRegel(0, 0, 0, datum).mid(QStringLiteral("Versie 0.00").size());
        QVERIFY(venster.lblVersion->text().endsWith(datumDeel));
    }

    void programmaKwijt()
    {
        QStringList box;
        Meldingen m;
        m.toon = [&](QWidget*, const QString& titel, const QString& tekst, QMessageBox::Icon icoon) {
            box << titel << tekst;
            // A failing comparison returns from this lambda only, so the box is noted first and
            // the test itself goes on.
            QCOMPARE(icoon, QMessageBox::Critical);
        };
        // The box comes up while the window is being constructed, so `toon` has to be in place
        // before this line.
        frmInfo venster(nullptr, m, {}, QStringLiteral("/nergens/wippel"));
        // Comparing the whole list also shows that there was exactly one box.
        QCOMPARE(box, (QStringList{"Fout", "Kan /nergens/wippel niet vinden! Probeer Wippel opnieuw te starten."}));
        QCOMPARE(venster.Programmadatum(), QDate(1899, 12, 30));
        QVERIFY(venster.lblVersion->text().endsWith(QStringLiteral(" (30 december 1899)")));
    }

    void koppelingen_data()
    {
        QTest::addColumn<QString>("welke");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QUrl>("doel");
        // The label shows the bare address; the mailto scheme and the subject are added only to
        // what is opened.
        QTest::newRow("e-mail") << "email" << Volledig.email
                                << QUrl(QStringLiteral("mailto:maker@wippel.test?SUBJECT=Wippel"));
        QTest::newRow("webpagina") << "web" << Volledig.webpagina << QUrl(Volledig.webpagina);
    }

    void koppelingen()
    {
        QFETCH(QString, welke);
        QFETCH(QString, tekst);
        QFETCH(QUrl, doel);
        QList<QUrl> geopend;
        // The opener notes the address and returns true for success. With false the window would
        // put up a box, and the standard one used here would wait for an answer.
        frmInfo venster(
            nullptr, Meldingen::Standaard(),
            [&](const QUrl& url) {
                geopend << url;
                return true;
            },
            {}, Volledig);
        venster.show();
        // "email" picks the mail label; any other word picks the home page.
        QLabel* label = welke == "email" ? venster.lblEmail : venster.lblHomepage;
        QCOMPARE(label->text(), tekst);
        QVERIFY(label->font().underline());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(Kleur(label), QColor(Qt::blue));

        // Red while held; let go beside the link and nothing opens.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Kleur(label), QColor(Qt::red));
        // The release goes to the label although the point lies 20 pixels to its left, as happens
        // with a real mouse that was pressed on it. The label has to compare the position with its
        // own area.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-20, 5));
        QCOMPARE(Kleur(label), QColor(Qt::blue));
        QVERIFY(geopend.isEmpty());

        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        // One entry in the list: the click opened its target once, and the press that was let go
        // elsewhere added nothing.
        QCOMPARE(geopend, QList<QUrl>{doel});
        QCOMPARE(Kleur(label), QColor(Qt::blue));
    }

    // The desktop has nothing to open the address with: a box says so.
    void nietGeopendWordtGemeld()
    {
        QStringList box;
        Meldingen m;
        m.toon = [&](QWidget*, const QString& titel, const QString& tekst, QMessageBox::Icon icoon) {
            box << titel << tekst;
            // A link that won't open is a warning, while a missing program file is reported as
            // critical.
            QCOMPARE(icoon, QMessageBox::Warning);
        };
        // Returning false is how the opener says that the desktop could not handle the address.
        frmInfo venster(nullptr, m, [](const QUrl&) { return false; }, {}, Volledig);
        venster.show();
        QTest::mouseClick(venster.lblHomepage, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(box, (QStringList{"Fout", "Kan https://wippel.test/ niet openen. Er is op deze computer geen "
                                           "programma ingesteld dat dit adres kan openen."}));
    }

    // Each line without its address goes, and what stands below moves up by
    // its band, so no empty band is left.
    void lijnZonderAdresValtWeg_data()
    {
        QTest::addColumn<bool>("email");
        QTest::addColumn<bool>("web");
        QTest::addColumn<bool>("installatie");
        QTest::newRow("alles") << true << true << true;
        QTest::newRow("geen installatieprogramma") << true << true << false;
        QTest::newRow("geen e-mail") << false << true << false;
        QTest::newRow("niets") << false << false << false;
    }

    void lijnZonderAdresValtWeg()
    {
        QFETCH(bool, email);
        QFETCH(bool, web);
        QFETCH(bool, installatie);
        InfoAdressen adressen = Volledig;
        if (!email)
            adressen.email.clear();
        if (!web)
            adressen.webpagina.clear();
        if (!installatie)
            adressen.installatieprogramma.clear();
        // This window with all its lines is the measure for the other one. It is never shown, so
        // its positions have to be right from construction on.
        frmInfo vol(nullptr, Meldingen::Standaard(), {}, {}, Volledig);
        frmInfo venster(nullptr, Meldingen::Standaard(), {}, {}, adressen);
        venster.show();
        QCOMPARE(venster.lblEmail->isVisible(), email);
        QCOMPARE(venster.lblHomepage->isVisible(), web);
        QCOMPARE(venster.lblInnoSetup->isVisible(), installatie);
        // The caption above the home page goes and stays with it, while the line about the sounds
        // below stays in each case.
        QCOMPARE(ZichtbareTeksten(venster).contains(QStringLiteral("Kijk op Internet voor de nieuwste versie:")), web);
        QCOMPARE(ZichtbareTeksten(venster).contains(QStringLiteral("De geluiden zijn gemaakt voor Wippel.")), true);

        const int weg = (email ? 0 : 360) + (web ? 0 : 705) + (installatie ? 0 : 240);
        // The sum is converted once. Converting band by band could round differently and put the
        // expected height a pixel off.
        QCOMPARE(venster.height(), vol.height() - TwipsNaarPixels(weg));
        QCOMPARE(venster.lblRegistratie->y(), vol.lblRegistratie->y() - TwipsNaarPixels(weg));
        QCOMPARE(venster.cmdOK->y(), vol.cmdOK->y() - TwipsNaarPixels(weg));
        // bottom() is the last row of pixels inside the button, so a value below the window's
        // height means the button fits entirely.
        QVERIFY(venster.cmdOK->geometry().bottom() < venster.height());
        QVERIFY(venster.cmdOK->isDefault());
        venster.cmdOK->click();
        QVERIFY(!venster.isVisible());
    }

    void licentieBovenDeKnop()
    {
        frmInfo venster;
        venster.show();
        QCOMPARE(venster.lblLicentie->text(),
                 QStringLiteral("Wippel is vrije software onder de GNU GPL, versie 3 of later."));
        QVERIFY(venster.lblLicentie->isVisible());
        // The licence line has to end above the button without touching its top row.
        QVERIFY(venster.lblLicentie->geometry().bottom() < venster.cmdOK->geometry().top());
        QVERIFY(venster.cmdOK->geometry().bottom() < venster.height());
    }

    // Built without addresses, the window shows neither.
    void dezeUitgaveZonderAdressen()
    {
        frmInfo venster;
        // The expectation comes from the constants of the build itself, so this test holds for a
        // build with addresses as well as one without. The window isn't shown, hence isHidden and
        // not isVisible.
        QCOMPARE(venster.lblEmail->isHidden(), QString::fromUtf8(AuteurEmail).isEmpty());
        QCOMPARE(venster.lblHomepage->isHidden(), QString::fromUtf8(AuteurWebpagina).isEmpty());
    }

    void schermafdruk()
    {
        frmInfo venster;
        venster.show();
        // Checks only that the picture was written; nothing compares what it shows.
        QVERIFY(QFile::exists(test::BewaarSchermafdruk(venster, QStringLiteral("info"))));
        frmInfo vol(nullptr, Meldingen::Standaard(), {}, {}, Volledig);
        vol.show();
        QVERIFY(QFile::exists(test::BewaarSchermafdruk(vol, QStringLiteral("info-adressen"))));
    }
};

QTEST_MAIN(TstInfo)
#include "tst_info.moc"
