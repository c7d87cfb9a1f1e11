// SPDX-License-Identifier: GPL-3.0-or-later
// Strong computer players at the table: the menu item sets them, whole
// rounds play through the window while they think on a thread, the window
// keeps answering meanwhile, and a new game or the end while one thinks
// stops the old chain as in a pause.
#include "core/spel.h"
#include "table/frmmain.h"
#include "opstelling.h"

#include <QAction>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace wippel;
using wippel::test::Opstelling;

namespace {

QAction* Actie(frmMain& venster, const QString& tekst)
{
    for (QAction* actie : venster.findChildren<QAction*>())
        if (actie->text() == tekst)
            return actie;
    return nullptr;
}

// While a computer is still to bid nothing of the chain pauses: an event
// handled then was handled while a strong player thought.
bool ComputerDenktOverBod(const Spel& s)
{
    return s.toestand == Toestand::Geen && s.AantalVoorspeld < AantalSpelers && s.Spelers[s.Voorspeller].Soort == 0;
}

void Speel(Spel& s)
{
    if (s.toestand == Toestand::Voorspel)
        s.VoorspeldMens(s.BerekenAdvies());
    else if (s.toestand == Toestand::KiesKaart)
        s.KaartGekozenMens(s.BerekenAdvies());
    else
        QTest::qWait(20);
}

} // namespace

class TestSterkVenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void menuZetSterkteAanEnUit()
    {
        Opstelling o;
        QAction* sterk = Actie(o.venster(), QStringLiteral("Sterke comp&uterspelers"));
        QVERIFY(sterk);
        QVERIFY(sterk->isCheckable());
        QVERIFY(!sterk->isChecked());
        sterk->trigger();
        QCOMPARE(o.spel().opties.Computersterkte, int16_t(1));
        QVERIFY(sterk->isChecked());
        sterk->trigger();
        QCOMPARE(o.spel().opties.Computersterkte, int16_t(0));
        QVERIFY(!sterk->isChecked());
    }

    // The quick choice: one item per level, at most one checked; choosing
    // the checked one again gives the usual players; a choice per seat
    // checks neither.
    void menuKiestHetNiveauVanAlleDrie()
    {
        Opstelling o("Sterkten = 210\r\n");
        QAction* sterk = Actie(o.venster(), QStringLiteral("Sterke comp&uterspelers"));
        QAction* expert = Actie(o.venster(), QStringLiteral("E&xpertcomputerspelers"));
        QVERIFY(expert && expert->isCheckable());
        QVERIFY(Actie(o.venster(), QStringLiteral("Com&puterspelers...")));
        Opties& opties = o.spel().opties;
        QCOMPARE(opties.Sterkten, std::string("210"));
        QVERIFY(!sterk->isChecked() && !expert->isChecked());
        expert->trigger();
        QCOMPARE(opties.Computersterkte, int16_t(2));
        QVERIFY(opties.Sterkten.empty());
        QVERIFY(expert->isChecked() && !sterk->isChecked());
        sterk->trigger();
        QCOMPARE(opties.Computersterkte, int16_t(1));
        QVERIFY(sterk->isChecked() && !expert->isChecked());
        sterk->trigger();
        QCOMPARE(opties.Computersterkte, int16_t(0));
        QVERIFY(!sterk->isChecked() && !expert->isChecked());
    }

    void drieSterkeSpelersSpelenRondesDoorHetVenster_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("vinkje");
        QTest::newRow("sterk") << "Computersterkte = 1\r\n" << "Sterke comp&uterspelers";
        QTest::newRow("expert, hint op sterkte") << "Computersterkte = 2\r\nHintOpSterkte = 1\r\n"
                                                 << "E&xpertcomputerspelers";
        QTest::newRow("per plaats") << "Sterkten = 210\r\n" << "";
    }
    void drieSterkeSpelersSpelenRondesDoorHetVenster()
    {
        QFETCH(QString, ini);
        QFETCH(QString, vinkje);
        Opstelling o(ini.toStdString());
        Spel& s = o.spel();
        if (!vinkje.isEmpty())
            QVERIFY(Actie(o.venster(), vinkje)->isChecked());
        int tijdensDenken = 0;
        QTimer tik;
        tik.setInterval(0);
        QObject::connect(&tik, &QTimer::timeout, [&] { tijdensDenken += ComputerDenktOverBod(s); });
        tik.start();
        for (int beurt = 0; beurt < 100 && s.RondeNr < 4; ++beurt)
            Speel(s);
        tik.stop();
        QCOMPARE(s.RondeNr, int16_t(4));
        QVERIFY(!s.Gestopt());
        for (int r = 1; r <= 3; ++r)
            for (int p = 1; p <= AantalSpelers; ++p)
                QVERIFY(s.Spelers[p].Bod[r] >= 0 && s.Spelers[p].Gehaald[r] >= 0);
        QVERIFY(tijdensDenken > 0);
    }

    void onderbrokenTerwijlEenSpelerDenkt_data()
    {
        QTest::addColumn<bool>("sluiten");
        QTest::newRow("nieuw spel") << false;
        QTest::newRow("sluiten") << true;
    }

    void onderbrokenTerwijlEenSpelerDenkt()
    {
        QFETCH(bool, sluiten);
        Opstelling o("Computersterkte = 1\r\n");
        Spel& s = o.spel();
        QAction* nieuw = Actie(o.venster(), QStringLiteral("&Nieuw spel"));
        QVERIFY(nieuw);
        bool onderbroken = false;
        QTimer tik;
        tik.setInterval(0);
        QObject::connect(&tik, &QTimer::timeout, [&] {
            if (onderbroken || !ComputerDenktOverBod(s))
                return;
            onderbroken = true;
            if (sluiten)
                o.venster().close();
            else
                nieuw->trigger();
        });
        tik.start();
        for (int beurt = 0; beurt < 200 && !onderbroken; ++beurt)
            Speel(s);
        tik.stop();
        QVERIFY(onderbroken);
        if (sluiten) {
            QVERIFY(o.gestopt);
            QVERIFY(s.Gestopt());
            return;
        }
        // The old chain stopped; the new game waits for the human in round 1.
        QCOMPARE(s.statistiek.SpellenBegonnen, 2);
        QCOMPARE(s.RondeNr, int16_t(1));
        QVERIFY(s.toestand == Toestand::Voorspel || s.toestand == Toestand::KiesKaart);
        QVERIFY(!s.Gestopt());
    }
};

QTEST_MAIN(TestSterkVenster)
#include "test_sterk_venster.moc"
