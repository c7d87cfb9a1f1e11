// SPDX-License-Identifier: GPL-3.0-or-later
// Which language is in force (the choice, the desktop, Dutch), what putting
// one in force changes (our texts, Qt's, the plain parts' and the month
// names), the menu that switches at once and keeps the choice, and the
// filling in of whole sentences.
#include "taal/taal.h"
#include "taal/tekst.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

using namespace wippel;

// Lets QVariant carry a Taal, which the test tables need for their columns and QFETCH. It has to
// stand outside any namespace.
Q_DECLARE_METATYPE(wippel::Taal)

class TstTaalkeuze : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test and every row. The language and the saver are shared by the whole
    // process, and the saver of the menu test refers to a list local to that test, so neither may
    // stay behind.
    void cleanup()
    {
        ZetTaal(Taal::Nederlands);
        ZetTaalBewaarder({});
    }

    // The setting decides when it names a known language, whatever its case, surrounding spaces or
    // region. Otherwise the first known language in the desktop's list counts, and Dutch when
    // there is none: {"de-DE", "en-US"} skips German and gives English.
    void keuze_data()
    {
        QTest::addColumn<QString>("instelling");
        QTest::addColumn<QStringList>("bureaublad");
        QTest::addColumn<Taal>("taal");
        QTest::newRow("no choice, Dutch desktop") << "" << QStringList{"nl-NL"} << Taal::Nederlands;
        QTest::newRow("no choice, English desktop") << "" << QStringList{"en-GB", "en"} << Taal::Engels;
        QTest::newRow("no choice, German desktop") << "" << QStringList{"de-DE"} << Taal::Nederlands;
        QTest::newRow("no choice, German then English") << "" << QStringList{"de-DE", "en-US"} << Taal::Engels;
        QTest::newRow("no choice, Flemish first") << "" << QStringList{"nl-BE", "en-US"} << Taal::Nederlands;
        QTest::newRow("no choice, nothing known") << "" << QStringList{} << Taal::Nederlands;
        QTest::newRow("nl on an English desktop") << "nl" << QStringList{"en-US"} << Taal::Nederlands;
        QTest::newRow("en on a Dutch desktop") << "en" << QStringList{"nl-NL"} << Taal::Engels;
        QTest::newRow("as written by hand") << " EN " << QStringList{"nl"} << Taal::Engels;
        QTest::newRow("with a region") << "en_GB" << QStringList{"nl"} << Taal::Engels;
        QTest::newRow("unknown follows the desktop") << "fr" << QStringList{"en"} << Taal::Engels;
        // Beginning with "en" is not enough: "english" is no language code, so the desktop's nl
        // decides.
        QTest::newRow("no language") << "english" << QStringList{"nl"} << Taal::Nederlands;
    }

    void keuze()
    {
        QFETCH(QString, instelling);
        QFETCH(QStringList, bureaublad);
        QFETCH(Taal, taal);
        // The desktop's languages are passed in, so the outcome does not depend on the machine the
        // test runs on.
        QCOMPARE(GekozenTaal(instelling, bureaublad), taal);
    }

    void taalInForce_data()
    {
        QTest::addColumn<Taal>("taal");
        QTest::addColumn<QString>("menu");      // a text of ours
        QTest::addColumn<QString>("annuleren"); // one of Qt's own
        QTest::addColumn<QString>("maart");
        QTest::newRow("nl") << Taal::Nederlands << "&Taal" << "Annuleren" << "9 maart 2005";
        QTest::newRow("en") << Taal::Engels << "&Language" << "Cancel" << "9 March 2005";
    }

    void taalInForce()
    {
        QFETCH(Taal, taal);
        QFETCH(QString, menu);
        QFETCH(QString, annuleren);
        QFETCH(QString, maart);
        ZetTaal(taal);
        QCOMPARE(HuidigeTaal(), taal);
        QCOMPARE(QCoreApplication::translate("Taal", "&Taal"), menu);
        // The plain parts reach the same translation.
        QCOMPARE(QString::fromStdString(Vertaal("Taal", "&Taal")), menu);
        QCOMPARE(Vertaald("Taal", "&Taal"), menu);
        // Built after ZetTaal, so the button gets its text in the new language. That text comes
        // from Qt's own translations, not from ours.
        QDialogButtonBox knoppen(QDialogButtonBox::Cancel);
        QCOMPARE(knoppen.button(QDialogButtonBox::Cancel)->text(), annuleren);
        QCOMPARE(Datumtaal().toString(QDate(2005, 3, 9), QStringLiteral("d MMMM yyyy")), maart);
    }

    // A switch and back leaves exactly one translation of each kind: Dutch
    // again is the Dutch of before.
    void terugNaarNederlands()
    {
        // English is set twice on purpose: if the second call stacked another translation on the
        // first, a single switch back would leave English showing.
        ZetTaal(Taal::Engels);
        ZetTaal(Taal::Engels);
        ZetTaal(Taal::Nederlands);
        QCOMPARE(QCoreApplication::translate("Taal", "&Taal"), QStringLiteral("&Taal"));
        QDialogButtonBox knoppen(QDialogButtonBox::Cancel);
        QCOMPARE(knoppen.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuleren"));
    }

    void menuSchakeltMeteen()
    {
        QStringList bewaard;
        // Stands in for the settings and records each code the menu hands over, in order.
        ZetTaalBewaarder([&bewaard](const QString& code) { bewaard << code; });
        QWidget venster;
        QMenu* menu = MaakTaalMenu(&venster);
        QCOMPARE(menu->title(), QStringLiteral("&Taal"));
        const QList<QAction*> acties = menu->actions();
        QCOMPARE(acties.size(), 2);
        QCOMPARE(acties[0]->text(), QStringLiteral("Nederlands"));
        QCOMPARE(acties[1]->text(), QStringLiteral("English"));
        // Dutch is in force at the start, so its entry must carry the mark.
        QVERIFY(acties[0]->isChecked());

        acties[1]->trigger();
        QCOMPARE(HuidigeTaal(), Taal::Engels);
        // The language itself changes at once, but widgets hear of it through posted events.
        // Without handling those first, the title would still be the old one.
        QCoreApplication::processEvents();
        QCOMPARE(menu->title(), QStringLiteral("&Language"));
        QVERIFY(acties[1]->isChecked() && !acties[0]->isChecked());
        // The languages keep their own names.
        QCOMPARE(acties[0]->text(), QStringLiteral("Nederlands"));

        acties[0]->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(menu->title(), QStringLiteral("&Taal"));
        // One code for each choice made, and nothing saved besides.
        QCOMPARE(bewaard, (QStringList{"en", "nl"}));
    }

    void vul_data()
    {
        QTest::addColumn<QString>("sjabloon");
        QTest::addColumn<QStringList>("waarden");
        QTest::addColumn<QString>("uit");
        QTest::newRow("in order") << "%1 legde een %2 op." << QStringList{"Henk", "klaveraas"}
                                  << "Henk legde een klaveraas op.";
        QTest::newRow("turned round") << "the %2 of %1" << QStringList{"hearts", "queen"} << "the queen of hearts";
        QTest::newRow("twice") << "%1 is %1" << QStringList{"harten"} << "harten is harten";
        // Values are not searched for markers again. Filling in %1 and then %2 over the whole text
        // would turn this into "x en x".
        QTest::newRow("a value holding a marker") << "%1 en %2" << QStringList{"%2", "x"} << "%2 en x";
        // A marker without a value stays as it is, and so does a percent sign with no digit after
        // it.
        QTest::newRow("more markers than values") << "%1 %3%" << QStringList{"a"} << "a %3%";
        QTest::newRow("a percent sign") << "100% = %1" << QStringList{"alles"} << "100% = alles";
    }

    void vul()
    {
        QFETCH(QString, sjabloon);
        QFETCH(QStringList, waarden);
        QFETCH(QString, uit);
        std::vector<std::string> w;
        for (const QString& waarde : waarden)
            w.push_back(waarde.toStdString());
        std::string resultaat;
        // The values go to Vul as a braced list, whose length is fixed when compiling, so each
        // count needs its own call. A row with another number of values fails here until a case is
        // added.
        switch (w.size()) {
        case 1: resultaat = Vul(sjabloon.toStdString(), {w[0]}); break;
        case 2: resultaat = Vul(sjabloon.toStdString(), {w[0], w[1]}); break;
        default: QFAIL("a case with one or two values");
        }
        QCOMPARE(QString::fromStdString(resultaat), uit);
    }
};

// The tests build real widgets, so they need the full QApplication this macro sets up.
QTEST_MAIN(TstTaalkeuze)
#include "tst_taalkeuze.moc"
