// SPDX-License-Identifier: GPL-3.0-or-later
// The card faces in the running game: the chooser lists the installed
// decks, a chosen deck draws the table's cards, and a deck that cannot be
// read leaves the usual faces with one message.
#include "opstelling.h"
#include "score/modaal.h"

#include "dialogs/frmvoorkant.h"
#include "resources/kaartspellen.h"
#include "resources/plaatjes.h"
#include "table/speeltafel.h"
#include "table/beeld.h"
#include "table/menus.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QStandardPaths>

using namespace wippel;
using wippel::test::Beantwoorder;
using wippel::test::Opstelling;

namespace {

const QString Vier = QStringLiteral("aisleriot/cards/anglo_modern_4_color.svgz");
const QString Tango = QStringLiteral("aisleriot/cards/tango.svgz");

// The trump card as the table shows it, once dealt.
QImage Troefkaart(Opstelling& o)
{
    Beeld* troef = o.venster().Tafel().Troef();
    if (!QTest::qWaitFor([troef] { return troef->isVisible() && troef->Plaatje() != 0; }, 20000))
        return {};
    return troef->grab().toImage();
}

std::string Optie(const QString& sleutel)
{
    return "Voorkant = " + sleutel.toStdString() + "\r\n";
}

} // namespace

class TestVoorkant : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (KaartspelPad(Vier).isEmpty() || KaartspelPad(Tango).isEmpty())
            QSKIP("gnome-cards-data is not installed");
    }

    // The chooser offers the usual deck and every complete installed deck,
    // each with its row of samples; choosing one draws the table with it
    // and keeps it in the option.
    void kiezerToontDeSpellen()
    {
        Opstelling o;
        const QImage gewoon = Troefkaart(o);
        QStringList sleutels;
        bool klaar = false;
        int zonderVoorbeeld = -1;
        QImage venster;
        {
            Beantwoorder kies([&](QWidget* w) {
                auto* kiezer = qobject_cast<frmVoorkant*>(w);
                if (!kiezer) {
                    w->close();
                    return;
                }
                klaar = QTest::qWaitFor([kiezer] { return kiezer->Klaar(); }, 120000);
                sleutels = kiezer->Sleutels();
                zonderVoorbeeld = 0;
                for (int i = 0; i < kiezer->lstVoorkant->count(); ++i)
                    zonderVoorbeeld += kiezer->lstVoorkant->item(i)->icon().isNull() ? 1 : 0;
                venster = kiezer->grab().toImage();
                kiezer->Kies(static_cast<int>(sleutels.indexOf(Vier)));
                kiezer->cmdOk->click();
            });
            o.venster().MenuItems().mnuVoorkant->trigger();
        }
        // WIPPEL_SCHERMAFDRUK=x.png keeps pictures of the chooser and the
        // table after the choice, to look at.
        const QString schermafdruk = qEnvironmentVariable("WIPPEL_SCHERMAFDRUK");
        if (!schermafdruk.isEmpty()) {
            venster.save(schermafdruk);
            o.venster().grab().save(QString(schermafdruk).replace(".png", "-tafel.png"));
        }

        QVERIFY(klaar);
        QCOMPARE(sleutels.value(0), QString());
        QCOMPARE(zonderVoorbeeld, 0);
        // Every listed deck is installed, none twice; the four-colour decks
        // are among them.
        QCOMPARE(QSet<QString>(sleutels.begin(), sleutels.end()).size(), sleutels.size());
        for (const QString& sleutel : sleutels.mid(1))
            QVERIFY2(!KaartspelPad(sleutel).isEmpty(), qPrintable(sleutel));
        QVERIFY(sleutels.contains(Vier));
        QVERIFY(sleutels.contains("aisleriot/cards/neoclassical_4_color.svgz"));
        QVERIFY(sleutels.size() > 20);

        QCOMPARE(o.spel().opties.Voorkant, Vier.toStdString());
        const QImage gekozen = o.venster().Tafel().Troef()->grab().toImage();
        QVERIFY(gekozen != gewoon);
    }

    // Each deck draws the table's cards its own way, and the same way again
    // when chosen again.
    void tweeSpellenGetekend()
    {
        Opstelling o(Optie(Vier));
        const QImage vier = Troefkaart(o);
        const auto metSpel = [&o](const QString& sleutel) {
            Plaatjes::Gedeeld().ZetVoorkant(sleutel);
            o.venster().Tafel().ZetVoorkant();
            return o.venster().Tafel().Troef()->grab().toImage();
        };
        const QImage tango = metSpel(Tango);
        const QImage gewoon = metSpel({});
        QVERIFY(!vier.isNull());
        QVERIFY(vier != tango);
        QVERIFY(vier != gewoon);
        QVERIFY(tango != gewoon);
        QCOMPARE(metSpel(Vier), vier);
    }

    // A damaged deck in the option: the usual faces, and one message that
    // says so; the option is kept for when the deck is mended.
    void kapotSpelValtTerug()
    {
        QTemporaryDir data;
        QVERIFY(QDir().mkpath(data.filePath("aisleriot/cards")));
        QFile kapot(data.filePath("aisleriot/cards/kapot.svgz"));
        QVERIFY(kapot.open(QIODevice::WriteOnly) && kapot.write("\x1f\x8b\x08 half") > 0);
        kapot.close();
        qputenv("XDG_DATA_DIRS", (data.path() + ":/usr/share").toUtf8());

        QStringList meldingen;
        QImage kaart;
        QImage gewoon;
        {
            Beantwoorder lees([&](QWidget* w) {
                const auto box = wippel::test::KlikOpBox(w, QMessageBox::Ok);
                meldingen << box.titel + ": " + box.tekst;
            });
            Opstelling o(Optie("aisleriot/cards/kapot.svgz"));
            kaart = Troefkaart(o);
            QTest::qWait(200);
            QCOMPARE(o.spel().opties.Voorkant, std::string("aisleriot/cards/kapot.svgz"));
            Plaatjes::Gedeeld().ZetVoorkant({});
            gewoon = o.venster().Tafel().Troef()->grab().toImage();
        }
        qunsetenv("XDG_DATA_DIRS");
        QCOMPARE(meldingen, QStringList{"Kaartvoorkant: Het kaartspel aisleriot/cards/kapot.svgz kan niet worden "
                                        "gelezen. De kaarten krijgen de gewone voorkanten."});
        QVERIFY(!kaart.isNull());
        QCOMPARE(kaart, gewoon);
    }
};

QTEST_MAIN(TestVoorkant)
#include "test_voorkant.moc"
