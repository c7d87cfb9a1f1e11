// SPDX-License-Identifier: GPL-3.0-or-later
// The sound events: silence while sound is off, the file read for each
// event, a new sound cutting off the old, the first-run filling of the
// scheme, and the scheme in its settings file.
#include "sound/geluid_nep.h"
#include "sound/geluidsysteem.h"
#include "storage/testbestanden.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

using namespace wippel;
using namespace wippel::test;

namespace {

// Written out here rather than taken from SchemaSleutel, so that an expected key does not come
// from the function under test.
const std::string Schema = "AppEvents\\Schemes\\Apps\\Wippel\\";

// Turns the strings into a QStringList, for which QCOMPARE can report the first element that
// differs.
QStringList Q(const std::vector<std::string>& regels)
{
    QStringList uit;
    for (const auto& r : regels)
        uit << QString::fromStdString(r);
    return uit;
}

} // namespace

class TstGeluid : public QObject {
    Q_OBJECT

private slots:
    // Every event gets a file in the scheme first, so the silence can only come from the option
    // and not from a missing entry. Both logs must stay empty: with sound off, the scheme is not
    // even read.
    void geluid_uitLeestNiets()
    {
        Opties opties;
        opties.Geluid = false;
        TelRegister schema;
        for (const auto& g : GeluidGebeurtenissen)
            schema.waarden[SchemaSleutel(g)] = "/geluiden/" + g + ".wav";
        OpnameSpeler speler;
        // Geluiden goes on looking at this same opties object, as the end of the test shows:
        // changing the option there takes effect without making a new Geluiden. So opties, schema
        // and speler must outlive it.
        Geluiden geluiden(opties, schema, speler);
        for (const auto& g : GeluidGebeurtenissen)
            geluiden.SpeelGeluid(g);
        geluiden.SpeelGeluid("Onbekend");
        QVERIFY(schema.gelezen.empty());
        QVERIFY(speler.log.empty());

        // Switched on again, the same object plays.
        opties.Geluid = true;
        geluiden.SpeelGeluid("Slag te veel");
        QCOMPARE(Q(speler.log), (QStringList{"Stop", "Speel /geluiden/Slag te veel.wav"}));
    }

    void geluid_sleutel_data()
    {
        QTest::addColumn<QString>("gebeurtenis");
        QTest::addColumn<QString>("sleutel");
        QTest::newRow("start") << "Programma starten"
                               << "AppEvents\\Schemes\\Apps\\Wippel\\Programma starten\\.Current";
        QTest::newRow("tada") << "Goed voorspeld" << "AppEvents\\Schemes\\Apps\\Wippel\\Goed voorspeld\\.Current";
    }

    // The event name goes into the key unchanged, spaces and capitals included, between the fixed
    // prefix and "\.Current".
    void geluid_sleutel()
    {
        QFETCH(QString, gebeurtenis);
        QFETCH(QString, sleutel);
        QCOMPARE(QString::fromStdString(SchemaSleutel(gebeurtenis.toStdString())), sleutel);
    }

    // An entry that is missing and an entry that is empty are separate rows, marked "-" and "",
    // because the scheme tells them apart although both end in silence.
    void geluid_padVoorGebeurtenis_data()
    {
        QTest::addColumn<QString>("waarde"); // "-": no entry
        QTest::addColumn<QString>("gespeeld"); // empty: silence
        QTest::newRow("a file") << "/usr/share/sounds/tada.wav" << "/usr/share/sounds/tada.wav";
        QTest::newRow("capitals kept") << "/home/Piet/Geluiden/Tada.WAV" << "/home/Piet/Geluiden/Tada.WAV";
        QTest::newRow("spaces and accents") << "/home/piet/mijn geluiden/hoera één.ogg"
                                            << "/home/piet/mijn geluiden/hoera één.ogg";
        QTest::newRow("a missing file is still handed on") << "/weg/nergens.wav" << "/weg/nergens.wav";
        QTest::newRow("an empty entry") << "" << "";
        QTest::newRow("no entry") << "-" << "";
    }

    void geluid_padVoorGebeurtenis()
    {
        QFETCH(QString, waarde);
        QFETCH(QString, gespeeld);
        Opties opties;
        TelRegister schema;
        // Another event's entry must not be taken for this one.
        schema.waarden[SchemaSleutel("Slag te veel")] = "/ander.wav";
        if (waarde != "-")
            schema.waarden[SchemaSleutel("Goed voorspeld")] = waarde.toStdString();
        OpnameSpeler speler;
        Geluiden(opties, schema, speler).SpeelGeluid("Goed voorspeld");

        // Exactly one read, of the event's own key, is expected in every row, including those that
        // stay silent.
        QCOMPARE(Q(schema.gelezen), QStringList{QString::fromStdString(Schema + "Goed voorspeld\\.Current")});
        // Silence means an empty log: without a file to play there is no Stop either.
        const QStringList verwacht = gespeeld.isEmpty() ? QStringList{} : QStringList{"Stop", "Speel " + gespeeld};
        QCOMPARE(Q(speler.log), verwacht);
    }

    void geluid_nieuwVervangtOud()
    {
        Opties opties;
        TelRegister schema;
        schema.waarden[SchemaSleutel("Medespeler nat")] = "/nat.wav";
        schema.waarden[SchemaSleutel("Slag te veel")] = "/veel.wav";
        schema.waarden[SchemaSleutel("Slag te weinig")] = "";
        OpnameSpeler speler;
        Geluiden geluiden(opties, schema, speler);
        geluiden.SpeelGeluid("Medespeler nat");
        geluiden.SpeelGeluid("Slag te veel");
        // A silent event leaves the sound that is playing alone.
        geluiden.SpeelGeluid("Slag te weinig");
        geluiden.SpeelGeluid("Medespeler nat");
        // Four events give three pairs. The event with the empty entry adds nothing between the
        // second and the third pair, and a Stop comes before the first sound too, when nothing is
        // playing yet.
        QCOMPARE(Q(speler.log),
                 (QStringList{"Stop", "Speel /nat.wav", "Stop", "Speel /veel.wav", "Stop", "Speel /nat.wav"}));
    }

    // LeesRegistry gives an empty string both for an empty entry and for a missing one. Code that
    // must know the difference has to ask Lees, which returns no value for a missing key.
    void geluid_leesRegistry()
    {
        TelRegister schema;
        schema.waarden["a\\b"] = "C:\\Geluid.wav";
        schema.waarden["leeg"] = "";
        QCOMPARE(LeesRegistry(schema, "a\\b"), std::string("C:\\Geluid.wav"));
        QCOMPARE(LeesRegistry(schema, "leeg"), std::string());
        QCOMPARE(LeesRegistry(schema, "nergens"), std::string());
    }

    // The file name is the event name in lower case with hyphens for spaces, so "Zeer goed
    // gespeeld" gives zeer-goed-gespeeld.wav. A name that is not an event gives an empty string.
    void geluid_eigenBestanden()
    {
        std::set<std::string> namen;
        for (const auto& g : GeluidGebeurtenissen) {
            const std::string naam = EigenGeluidBestand(g);
            QVERIFY(naam.ends_with(".wav"));
            QVERIFY2(naam.find(' ') == std::string::npos, naam.c_str());
            namen.insert(naam);
        }
        // The set drops duplicates, so equal sizes mean that no two events share a file.
        QCOMPARE(namen.size(), GeluidGebeurtenissen.size());
        QCOMPARE(EigenGeluidBestand("Goed voorspeld"), std::string("goed-voorspeld.wav"));
        QCOMPARE(EigenGeluidBestand("Zeer goed gespeeld"), std::string("zeer-goed-gespeeld.wav"));
        QCOMPARE(EigenGeluidBestand("Onbekend"), std::string());
    }

    // One entry is enough to prevent the filling, even an empty one, since that is how a cleared
    // sound is kept. The rows use different events, so looking at a single fixed event would not
    // pass them all.
    void geluid_eersteKeer_data()
    {
        QTest::addColumn<QString>("gebeurtenis"); // the one entry already there; empty: none
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<bool>("gevuld");
        QTest::newRow("a new player") << "" << "" << true;
        QTest::newRow("one sound of his own") << "Slag te veel" << "/mijn/boing.wav" << false;
        QTest::newRow("one sound cleared") << "Programma starten" << "" << false;
        QTest::newRow("the last event cleared") << "Goed gespeeld" << "" << false;
    }

    void geluid_eersteKeer()
    {
        QFETCH(QString, gebeurtenis);
        QFETCH(QString, waarde);
        QFETCH(bool, gevuld);
        TelRegister schema;
        if (!gebeurtenis.isEmpty())
            schema.waarden[SchemaSleutel(gebeurtenis.toStdString())] = waarde.toStdString();
        const auto voor = schema.waarden;

        QCOMPARE(VulEigenGeluiden(schema, "/opt/wippel/geluiden"), gevuld);
        // When nothing is filled, nothing may be written or saved either; a write of the same
        // values would go unnoticed in the map but not in the counters.
        if (!gevuld) {
            QCOMPARE(schema.geschreven, 0);
            QCOMPARE(schema.bewaard, 0);
            QVERIFY(schema.waarden == voor);
            return;
        }
        // One write for each event and a single save for all of them together.
        QCOMPARE(schema.geschreven, 9);
        QCOMPARE(schema.bewaard, 1);
        for (const auto& g : GeluidGebeurtenissen)
            QCOMPARE(schema.waarden.at(SchemaSleutel(g)), "/opt/wippel/geluiden/" + EigenGeluidBestand(g));

        // Once only: the player's later choices stay.
        schema.waarden[SchemaSleutel("Slag te weinig")] = "";
        schema.waarden[SchemaSleutel("Goed voorspeld")] = "/mijn/tada.wav";
        const auto gekozen = schema.waarden;
        // The second call finds entries and must leave them alone, both the cleared one and the
        // one with a path of the player's own.
        QVERIFY(!VulEigenGeluiden(schema, "/opt/wippel/geluiden"));
        QVERIFY(schema.waarden == gekozen);
    }

    // Several values hold characters with a meaning of their own in an ini file: QSettings reads a
    // bare comma as a list, a semicolon can start a comment, and quotes and backslashes need
    // escaping. Each must come back unchanged.
    void geluid_instellingenBestand_data()
    {
        QTest::addColumn<QString>("waarde");
        QTest::newRow("a plain path") << "/usr/share/wippel/geluiden/goed-voorspeld.wav";
        QTest::newRow("capitals") << "/home/Piet/Tada.WAV";
        QTest::newRow("spaces, comma, accents") << "/home/piet/mijn geluiden, oud/één = 1;2.wav";
        QTest::newRow("quotes and backslashes") << "/a\"b\\c.wav";
        // An empty value must come back as an entry that is there and empty, not as a missing one,
        // or a cleared sound would be lost.
        QTest::newRow("empty") << "";
    }

    void geluid_instellingenBestand()
    {
        QFETCH(QString, waarde);
        QTemporaryDir map;
        const QString pad = map.filePath("geluiden.ini");
        const std::string sleutel = SchemaSleutel("Onvoorkombare ondergang");
        {
            // This register lives only inside the block, so that the reader after it is a new
            // object that has to get the value from the file.
            InstellingenRegister schema(pad);
            QVERIFY(!schema.Lees(sleutel));
            schema.Schrijf(sleutel, waarde.toStdString());
            QCOMPARE(schema.Lees(sleutel), std::optional<std::string>(waarde.toStdString()));
            // The start of an event name is not that event: the key must match as a whole.
            QVERIFY(!schema.Lees(SchemaSleutel("Onvoorkombare")));
            // Once kept, another reader of the file sees it.
            schema.Bewaar();
            // Read with plain QSettings, where slashes separate the groups that the key writes
            // with backslashes. The default "niets" keeps a missing key from passing for the empty
            // value.
            QCOMPARE(QSettings(pad, QSettings::IniFormat)
                         .value("AppEvents/Schemes/Apps/Wippel/Onvoorkombare ondergang/.Current", "niets")
                         .toString(),
                     waarde);
        }
        InstellingenRegister weer(pad);
        QCOMPARE(weer.Lees(sleutel), std::optional<std::string>(waarde.toStdString()));
        // The file reads like the registry path.
        QVERIFY(LeesBytes(pad).contains("Schemes\\Apps\\Wippel\\Onvoorkombare%20ondergang\\.Current="));
    }

    void geluid_perGebruiker()
    {
        // Test mode goes on before the register is made, so that its default path is looked up in
        // Qt's test directories and not in the user's own configuration. It is switched off again
        // at the end because it holds for the whole process.
        QStandardPaths::setTestModeEnabled(true);
        InstellingenRegister schema;
        const QString bestand = schema.Bestand();
        QVERIFY2(bestand.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
                 qPrintable(bestand));
        QVERIFY(bestand.endsWith("Wippel/geluiden.ini"));
        QStandardPaths::setTestModeEnabled(false);
    }

    // Two runs of the program, one after the other, on the same settings file. The first fills the
    // scheme while Geluidsysteem is being made; the second must find it as the first left it.
    void geluid_systeemVultEnSpeelt()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("geluiden.ini");
        Opties opties;
        {
            auto speler = std::make_unique<OpnameSpeler>();
            // The reference is taken before the pointer is moved away. It stays valid because the
            // move hands over ownership and leaves the object in place, but only as long as
            // systeem lives.
            OpnameSpeler& gehoord = *speler;
            Geluidsysteem systeem(opties, std::make_unique<InstellingenRegister>(pad), std::move(speler),
                                  "/spel/geluiden");
            systeem.SpeelGeluid("Programma starten");
            QCOMPARE(Q(gehoord.log), (QStringList{"Stop", "Speel /spel/geluiden/programma-starten.wav"}));
            // The player clears one sound.
            systeem.Schema().Schrijf(SchemaSleutel("Programma starten"), "");
        }
        // The next run keeps it cleared and the others as they were.
        auto speler = std::make_unique<OpnameSpeler>();
        OpnameSpeler& gehoord = *speler;
        // The folder differs from that of the first run. The expected path still starts with
        // /spel/geluiden, which shows that the entries were kept and not filled anew.
        Geluidsysteem systeem(opties, std::make_unique<InstellingenRegister>(pad), std::move(speler),
                              "/elders/geluiden");
        // Cleared in the first run, so it adds nothing to the log, not even a Stop; the log starts
        // with the closing sound.
        systeem.SpeelGeluid("Programma starten");
        systeem.SpeelGeluid("Programma sluiten");
        QCOMPARE(Q(gehoord.log), (QStringList{"Stop", "Speel /spel/geluiden/programma-sluiten.wav"}));
    }

    // An empty folder name means that there are no sounds of our own. Nothing may be filled in
    // then, because any entry written now would stop a later run from filling the scheme.
    void geluid_zonderEigenGeluidenNietVullen()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("geluiden.ini");
        Opties opties;
        {
            Geluidsysteem systeem(opties, std::make_unique<InstellingenRegister>(pad),
                                  std::make_unique<StilleSpeler>(), "");
            QVERIFY(!systeem.Schema().Lees(SchemaSleutel("Programma starten")));
        }
        // Checked after the first Geluidsysteem is gone, so that anything saved while it was being
        // cleaned up would show as well.
        QVERIFY(!QFile::exists(pad));
        // Once our sounds are there, the next run still fills.
        Geluidsysteem systeem(opties, std::make_unique<InstellingenRegister>(pad), std::make_unique<StilleSpeler>(),
                              "/spel/geluiden");
        QCOMPARE(LeesRegistry(systeem.Schema(), SchemaSleutel("Goed gespeeld")),
                 std::string("/spel/geluiden/goed-gespeeld.wav"));
    }

    void geluid_eigenGeluidenMap_data()
    {
        QTest::addColumn<QString>("gedeeld");
        QTest::newRow("share/wippel") << "share/wippel";
        QTest::newRow("share/games/wippel") << "share/games/wippel";
    }

    // Builds a small installation in a temporary directory, with bin/ and the shared folder side
    // by side, and looks from bin/ for the sounds. The layouts are tried in separate rows, so each
    // is found without the other being there.
    void geluid_eigenGeluidenMap()
    {
        QFETCH(QString, gedeeld);
        QTemporaryDir wortel;
        QDir d(wortel.path());
        QVERIFY(d.mkpath("bin") && d.mkpath(gedeeld + "/geluiden"));
        const std::string bin = Std(d.filePath("bin"));
        // Installed: beside bin/ in share/.
        QCOMPARE(ZoekEigenGeluidenMap(bin), Std(QDir::cleanPath(d.filePath(gedeeld + "/geluiden"))));
        // The build tree: the folder beside the program wins.
        QVERIFY(d.mkpath("bin/geluiden"));
        // The shared folder from the first step still exists here, so this checks which of the two
        // goes first and not just that the second can be found.
        QCOMPARE(ZoekEigenGeluidenMap(bin), Std(d.filePath("bin/geluiden")));
        // Neither: no sounds of ours.
        QCOMPARE(ZoekEigenGeluidenMap(Std(d.filePath("leeg"))), std::string());
    }

    // The closing sound is waited for until it ends, but never past the
    // moment given.
    void geluid_wachtOpGeluid()
    {
        // A player that makes no sound but claims to be playing for a set number of questions, and
        // counts the questions. That makes the waiting measurable without real audio.
        struct Klinkt : StilleSpeler {
            int nogKeren = 0; // how often Speelt() still answers yes
            int gevraagd = 0;
            bool Speelt() override
            {
                ++gevraagd;
                // The old value decides and the count then goes down: starting from 3 the answers
                // are yes, yes, yes, no.
                return nogKeren-- > 0;
            }
        };
        Opties opties;
        QTemporaryDir map;
        auto speler = std::make_unique<Klinkt>();
        Klinkt& klinkt = *speler;
        Geluidsysteem systeem(opties, std::make_unique<InstellingenRegister>(map.filePath("g.ini")), std::move(speler),
                              "");
        klinkt.nogKeren = 3;
        // The moment given is an hour away, so only the end of the sound can end this wait in
        // reasonable time.
        systeem.WachtOpGeluid(std::chrono::steady_clock::now() + std::chrono::hours(1));
        // Three times yes and then the no that ends the waiting make four questions.
        QCOMPARE(klinkt.gevraagd, 4);

        // A sound that never ends holds nothing up once the moment has passed.
        klinkt.nogKeren = 1000000;
        klinkt.gevraagd = 0;
        // The moment already lies one millisecond back, so the waiting stops after a single
        // question although the player still answers yes.
        systeem.WachtOpGeluid(std::chrono::steady_clock::now() - std::chrono::milliseconds(1));
        QCOMPARE(klinkt.gevraagd, 1);
    }

    void geluid_spelerVanHetBureaublad()
    {
        // Whatever the machine has, there is a player, and a file it cannot
        // play is silent rather than an error.
        auto speler = MaakGeluidSpeler();
        // Which player comes back depends on the machine, so the test asks only that there is one
        // and that the calls below return.
        QVERIFY(speler);
        speler->Speel("/bestaat/niet.wav");
        speler->Stop();
        // A second Stop, with nothing left to stop, must be harmless too: Geluiden also calls Stop
        // before the very first sound.
        speler->Stop();
    }
};

QTEST_GUILESS_MAIN(TstGeluid)
#include "tst_geluid.moc"
