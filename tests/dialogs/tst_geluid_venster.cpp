// SPDX-License-Identifier: GPL-3.0-or-later
// The window in which the player gives each sound event its file: what it
// shows, and that choosing, clearing and testing reach the scheme and the
// player at once.
#include "dialogs/frmgeluiden.h"
#include "sound/geluid_nep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace wippel;
using namespace wippel::test;

namespace {

// The index in GeluidGebeurtenissen is also the row number in the window. A name that is not in
// the list gives -1, which is no row, so the tests must spell the events exactly.
int Rij(const std::string& gebeurtenis)
{
    for (size_t i = 0; i < GeluidGebeurtenissen.size(); ++i)
        if (GeluidGebeurtenissen[i] == gebeurtenis)
            return int(i);
    return -1;
}

// Tells a missing entry, for which it returns a marker text, apart from a cleared one, which is an
// empty string. The window shows both as an empty field, so the field alone cannot prove which it
// is.
std::string Waarde(const TelRegister& schema, const std::string& gebeurtenis)
{
    const auto it = schema.waarden.find(SchemaSleutel(gebeurtenis));
    return it == schema.waarden.end() ? "<geen>" : it->second;
}

} // namespace

// The window works directly on the TelRegister and OpnameSpeler it is given, so a test reads the
// effect of a click from them: waarden for the content, geschreven and bewaard for the number of
// writes and saves, log for the calls to the player. Entries that a row must show at the start are
// put in the scheme before the window is made. The window is not shown; QTest sends the clicks to
// the button itself.
class TstGeluidVenster : public QObject {
    Q_OBJECT

private slots:
    void geluid_vensterToont_data()
    {
        QTest::addColumn<QString>("gebeurtenis");
        QTest::addColumn<QString>("waarde"); // "-": no entry
        QTest::addColumn<bool>("knoppen");   // clear and test enabled
        // A row has three states: a file, an empty entry and no entry. Of these only the first
        // gives something to clear or test.
        QTest::newRow("a file") << "Goed voorspeld" << "/geluiden/tada.wav" << true;
        QTest::newRow("cleared") << "Slag te veel" << "" << false;
        QTest::newRow("no entry") << "Medespeler nat" << "-" << false;
    }

    void geluid_vensterToont()
    {
        QFETCH(QString, gebeurtenis);
        QFETCH(QString, waarde);
        QFETCH(bool, knoppen);
        TelRegister schema;
        // The dash leaves waarden without the key. Storing an empty string instead would repeat
        // the cleared case.
        if (waarde != "-")
            schema.waarden[SchemaSleutel(gebeurtenis.toStdString())] = waarde.toStdString();
        OpnameSpeler speler;
        frmGeluiden venster(schema, speler);
        QCOMPARE(venster.windowTitle(), QString("Geluiden"));

        const int i = Rij(gebeurtenis.toStdString());
        QCOMPARE(venster.Pad(i)->text(), waarde == "-" ? QString() : waarde);
        QVERIFY(venster.Pad(i)->isReadOnly());
        QCOMPARE(venster.WisKnop(i)->isEnabled(), knoppen);
        QCOMPARE(venster.TestKnop(i)->isEnabled(), knoppen);
        QVERIFY(venster.KiesKnop(i)->isEnabled());
        // Showing reads, never writes.
        QCOMPARE(schema.geschreven, 0);
    }

    void geluid_vensterNoemtAlleGebeurtenissen()
    {
        TelRegister schema;
        OpnameSpeler speler;
        frmGeluiden venster(schema, speler);
        QStringList namen;
        // A label with a buddy belongs to the field of a row; the check skips other texts. The
        // names must come in the order of GeluidGebeurtenissen, on which Rij relies.
        for (const QLabel* label : venster.findChildren<QLabel*>())
            if (label->buddy())
                namen << label->text();
        QStringList verwacht;
        for (const auto& g : GeluidGebeurtenissen)
            verwacht << QString::fromStdString(g);
        QCOMPARE(namen, verwacht);
        for (int i = 0; i < int(GeluidGebeurtenissen.size()); ++i) {
            QCOMPARE(venster.KiesKnop(i)->text(), QString("Kiezen..."));
            QCOMPARE(venster.WisKnop(i)->text(), QString("Wissen"));
            QCOMPARE(venster.TestKnop(i)->text(), QString("Test"));
        }
    }

    void geluid_vensterKiest()
    {
        TelRegister schema;
        schema.waarden[SchemaSleutel("Slag te weinig")] = "/oud/zucht.wav";
        OpnameSpeler speler;
        frmGeluiden venster(schema, speler);
        QStringList gevraagd;
        QString antwoord = "/nieuw/Zucht Lang.ogg";
        // Replaces the file window. antwoord is captured by reference, so the test sets the
        // outcome of the next click by changing it; an empty string stands for cancelling.
        venster.ZetKiezer([&](const QString& gebeurtenis, const QString& begin) {
            gevraagd << gebeurtenis + "|" + begin;
            return antwoord;
        });

        // Without our own sounds the file window starts at the current file.
        const int i = Rij("Slag te weinig");
        QTest::mouseClick(venster.KiesKnop(i), Qt::LeftButton);
        QCOMPARE(gevraagd, QStringList{"Slag te weinig|/oud"});
        QCOMPARE(Waarde(schema, "Slag te weinig"), std::string("/nieuw/Zucht Lang.ogg"));
        // The choice is saved once, right at the click, without an OK.
        QCOMPARE(schema.bewaard, 1);
        QCOMPARE(venster.Pad(i)->text(), QString("/nieuw/Zucht Lang.ogg"));

        // Cancelling the file window changes nothing.
        antwoord.clear();
        // Keeps the count so far instead of a fixed number: what matters is that cancelling adds
        // no write.
        const int geschreven = schema.geschreven;
        QTest::mouseClick(venster.KiesKnop(i), Qt::LeftButton);
        QCOMPARE(schema.geschreven, geschreven);
        QCOMPARE(schema.bewaard, 1);
        QCOMPARE(Waarde(schema, "Slag te weinig"), std::string("/nieuw/Zucht Lang.ogg"));

        // A file for an event that had none.
        antwoord = "/nieuw/plons.wav";
        const int j = Rij("Medespeler nat");
        QVERIFY(!venster.TestKnop(j)->isEnabled());
        QTest::mouseClick(venster.KiesKnop(j), Qt::LeftButton);
        QCOMPARE(Waarde(schema, "Medespeler nat"), std::string("/nieuw/plons.wav"));
        QVERIFY(venster.TestKnop(j)->isEnabled());
        QVERIFY(venster.WisKnop(j)->isEnabled());
        // Choosing a file does not play it.
        QVERIFY(speler.log.empty());
    }

    // "Standaard" gives a row our own sound back, and the file window starts
    // in the folder of our sounds.
    void geluid_vensterStandaard()
    {
        TelRegister schema;
        QVERIFY(VulEigenGeluiden(schema, "/spel/geluiden"));
        OpnameSpeler speler;
        frmGeluiden venster(schema, speler, QStringLiteral("/spel/geluiden"));
        QStringList begin;
        venster.ZetKiezer([&](const QString&, const QString& map) {
            begin << map;
            return QString();
        });

        const int i = Rij("Goed voorspeld");
        QCOMPARE(venster.StandaardKnop(i)->text(), QString("Standaard"));
        // The row already holds its own sound after the filling above, so there is nothing to go
        // back to yet.
        QVERIFY(!venster.StandaardKnop(i)->isEnabled());
        QTest::mouseClick(venster.WisKnop(i), Qt::LeftButton);
        QCOMPARE(Waarde(schema, "Goed voorspeld"), std::string());
        QVERIFY(venster.StandaardKnop(i)->isEnabled());
        // The row is empty now, so the starting folder cannot come from its file.
        QTest::mouseClick(venster.KiesKnop(i), Qt::LeftButton);
        QCOMPARE(begin, QStringList{"/spel/geluiden"});

        QTest::mouseClick(venster.StandaardKnop(i), Qt::LeftButton);
        // The file name follows the event name, here in lower case and with a dash for the space.
        QCOMPARE(Waarde(schema, "Goed voorspeld"), std::string("/spel/geluiden/goed-voorspeld.wav"));
        QCOMPARE(venster.Pad(i)->text(), QString("/spel/geluiden/goed-voorspeld.wav"));
        QVERIFY(!venster.StandaardKnop(i)->isEnabled());
        QVERIFY(venster.TestKnop(i)->isEnabled());

        // A game without sounds of its own has nothing to go back to.
        frmGeluiden zonder(schema, speler);
        QVERIFY(!zonder.StandaardKnop(i)->isEnabled());
    }

    void geluid_vensterWistEnTest()
    {
        TelRegister schema;
        schema.waarden[SchemaSleutel("Programma starten")] = "/geluiden/start.wav";
        schema.waarden[SchemaSleutel("Goed voorspeld")] = "/geluiden/tada.wav";
        OpnameSpeler speler;
        frmGeluiden venster(schema, speler);

        const int start = Rij("Programma starten");
        const int tada = Rij("Goed voorspeld");
        QTest::mouseClick(venster.TestKnop(tada), Qt::LeftButton);
        QTest::mouseClick(venster.TestKnop(start), Qt::LeftButton);
        // A click on Test sends Stop and then Speel, so the second sound does not run over the
        // first.
        QCOMPARE(speler.log, (std::vector<std::string>{"Stop", "Speel /geluiden/tada.wav", "Stop",
                                                       "Speel /geluiden/start.wav"}));

        // Cleared is an empty entry, so the first-run filling leaves it be.
        QTest::mouseClick(venster.WisKnop(start), Qt::LeftButton);
        QCOMPARE(Waarde(schema, "Programma starten"), std::string());
        // This one save comes from the clearing; the two clicks on Test saved nothing.
        QCOMPARE(schema.bewaard, 1);
        QCOMPARE(venster.Pad(start)->text(), QString());
        QVERIFY(!venster.TestKnop(start)->isEnabled());
        QVERIFY(!venster.WisKnop(start)->isEnabled());
        // The result false says that nothing was filled: the empty entry counts as present, and
        // the file of the other event is kept too.
        QVERIFY(!VulEigenGeluiden(schema, "/spel"));
        QCOMPARE(Waarde(schema, "Programma starten"), std::string());
        QCOMPARE(Waarde(schema, "Goed voorspeld"), std::string("/geluiden/tada.wav"));
    }
};

// QTEST_MAIN makes the QApplication that widgets need.
QTEST_MAIN(TstGeluidVenster)
#include "tst_geluid_venster.moc"
