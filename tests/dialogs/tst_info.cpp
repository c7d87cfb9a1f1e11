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

QColor Kleur(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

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
        QTest::newRow("1.01") << 1 << 1 << 0 << QDate(2005, 3, 9) << "Versie 1.01 (9 maart 2005)";
        QTest::newRow("minor 5") << 2 << 5 << 0 << QDate(2024, 12, 31) << "Versie 2.05 (31 december 2024)";
        QTest::newRow("minor 123") << 1 << 123 << 0 << QDate(2026, 1, 1) << "Versie 1.123 (1 januari 2026)";
        QTest::newRow("revisie") << 1 << 10 << 3 << QDate(2026, 5, 17) << "Versie 1.10 revisie 3 (17 mei 2026)";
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
        Meldingen m;
        m.toon = [&](QWidget*, const QString&, const QString&, QMessageBox::Icon) { ++boxen; };
        frmInfo venster(nullptr, m);
        QCOMPARE(boxen, 0);
        QCOMPARE(venster.windowTitle(), QStringLiteral("Over Wippel"));
        const QDate datum = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
        QCOMPARE(venster.Programmadatum(), datum);
        QVERIFY(venster.lblVersion->text().startsWith(QStringLiteral("Versie ")));
        const QString datumDeel = VersieRegel(0, 0, 0, datum).mid(QStringLiteral("Versie 0.00").size());
        QVERIFY(venster.lblVersion->text().endsWith(datumDeel));
    }

    void programmaKwijt()
    {
        QStringList box;
        Meldingen m;
        m.toon = [&](QWidget*, const QString& titel, const QString& tekst, QMessageBox::Icon icoon) {
            box << titel << tekst;
            QCOMPARE(icoon, QMessageBox::Critical);
        };
        frmInfo venster(nullptr, m, {}, QStringLiteral("/nergens/wippel"));
        QCOMPARE(box, (QStringList{"Fout", "Kan /nergens/wippel niet vinden! Probeer Wippel opnieuw te starten."}));
        QCOMPARE(venster.Programmadatum(), QDate(1899, 12, 30));
        QVERIFY(venster.lblVersion->text().endsWith(QStringLiteral(" (30 december 1899)")));
    }

    void koppelingen_data()
    {
        QTest::addColumn<QString>("welke");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QUrl>("doel");
        QTest::newRow("e-mail") << "email" << QString::fromUtf8(AuteurEmail)
                                << QUrl(QStringLiteral("mailto:") + AuteurEmail + QStringLiteral("?SUBJECT=Wippel"));
        QTest::newRow("webpagina") << "web" << QString::fromUtf8(AuteurWebpagina)
                                   << QUrl(QString::fromUtf8(AuteurWebpagina));
    }

    void koppelingen()
    {
        QFETCH(QString, welke);
        QFETCH(QString, tekst);
        QFETCH(QUrl, doel);
        QList<QUrl> geopend;
        frmInfo venster(nullptr, Meldingen::Standaard(), [&](const QUrl& url) { geopend << url; });
        venster.show();
        QLabel* label = welke == "email" ? venster.lblEmail : venster.lblHomepage;
        QCOMPARE(label->text(), tekst);
        QVERIFY(label->font().underline());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(Kleur(label), QColor(Qt::blue));

        // Red while held; let go beside the link and nothing opens.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Kleur(label), QColor(Qt::red));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-20, 5));
        QCOMPARE(Kleur(label), QColor(Qt::blue));
        QVERIFY(geopend.isEmpty());

        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(geopend, QList<QUrl>{doel});
        QCOMPARE(Kleur(label), QColor(Qt::blue));
    }

    void lijnZonderAdresValtWeg()
    {
        frmInfo venster;
        venster.show();
        QCOMPARE(venster.lblInnoSetup->isVisible(), !QString::fromUtf8(InstallatieprogrammaPagina).isEmpty());
        QCOMPARE(venster.lblEmail->isVisible(), !QString::fromUtf8(AuteurEmail).isEmpty());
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
        QVERIFY(venster.lblLicentie->geometry().bottom() < venster.cmdOK->geometry().top());
        QVERIFY(venster.cmdOK->geometry().bottom() < venster.height());
    }

    void schermafdruk()
    {
        frmInfo venster;
        venster.show();
        QVERIFY(QFile::exists(test::BewaarSchermafdruk(venster, QStringLiteral("info"))));
    }
};

QTEST_MAIN(TstInfo)
#include "tst_info.moc"
