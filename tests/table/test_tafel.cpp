// The table in its window: the game started as at start-up, played with
// clicks and keys, looked at in a screenshot.
#include "controls/ctlstatusbar.h"
#include "core/spel.h"
#include "table/beeld.h"
#include "table/frmmain.h"
#include "table/toepassing.h"

#include <QLineEdit>
#include <QStandardPaths>
#include <QPushButton>
#include <QtTest>

#include <fstream>

using namespace wippel;

namespace {

// A program folder of its own, with fast play.
struct Opstelling {
    QTemporaryDir map;
    std::unique_ptr<Toepassing> app;
    bool gestopt = false;

    explicit Opstelling(const std::string& extra = {})
    {
        std::ofstream ini(map.filePath("wippel.ini").toStdString());
        // The first of two equal keys counts, so the test's own come first.
        ini << "[Opties]\r\n" << extra << "Spelsnelheid = 6\r\nAnimatiesnelheid = 6\r\nSpelhulp = 0\r\n";
        ini.close();
        const std::string pad = map.path().toStdString();
        app = std::make_unique<Toepassing>(Bestandsplaatsen{pad, pad + "/wippel.ini", pad + "/hiscore.dat",
                                                            pad + "/Achterkant"});
        app->ZetStop([this] { gestopt = true; });
        app->Main(1280);
        app->venster().ZetFataalEinde([] { QFAIL("fatale fout"); });
    }
    Spel& spel() { return app->spel(); }
    frmMain& venster() { return app->venster(); }
};

void KlikKaart(frmMain& venster, int slot)
{
    QTest::mouseClick(venster.HandBeeld(1, slot), Qt::LeftButton);
}

// Bids the hint, then plays every card through clicks until the round ends.
void SpeelRondeMetKlikken(Opstelling& o)
{
    const int ronde = o.spel().RondeNr;
    for (int beurt = 0; beurt < 30 && o.spel().RondeNr == ronde; ++beurt) {
        if (o.spel().toestand == Toestand::Voorspel)
            QTest::mouseClick(o.venster().BiedKnop(o.spel().BerekenAdvies()), Qt::LeftButton);
        else if (o.spel().toestand == Toestand::KiesKaart)
            KlikKaart(o.venster(), o.spel().BerekenAdvies());
        else
            QTest::qWait(50);
    }
}

} // namespace

class TestTafel : public QObject {
    Q_OBJECT

private slots:
    // The player's own sound scheme and settings are left alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void opstartenEnIndeling();
    void rondeMetKlikken();
    void geweigerdeKaart();
    void adviesMetSlash();
    void naamTypenSpeeltNiet();
    void sluitenSlaatOp();
    void sluitenTijdensPauze();
    void nieuwSpelTijdensPauze();
    void schermafdruk_data();
    void schermafdruk();
};

void TestTafel::opstartenEnIndeling()
{
    Opstelling o;
    frmMain& v = o.venster();
    QCOMPARE(v.windowTitle(), QStringLiteral("Wippel"));
    QCOMPARE(o.spel().RondeNr, 1);
    QCOMPARE(o.spel().statistiek.Sessies, 1);
    QCOMPARE(v.StatusBar()->PanelText(0), QStringLiteral("Wippel"));
    // One card each in round one: every fan is one card.
    for (int p = 1; p <= 4; ++p)
        QVERIFY(!v.HandBeeld(p, 1)->isHidden() || o.spel().Spelers[p].KaartenInHand == 0);
    QVERIFY(!v.Troef()->toolTip().isEmpty());
}

void TestTafel::rondeMetKlikken()
{
    Opstelling o;
    SpeelRondeMetKlikken(o);
    QCOMPARE(o.spel().RondeNr, 2);
    SpeelRondeMetKlikken(o);
    QCOMPARE(o.spel().RondeNr, 3);
    QCOMPARE(o.spel().Spelers[1].Score[1] != -1 || o.spel().Spelers[1].Doorgestreept[1], true);
}

void TestTafel::geweigerdeKaart()
{
    Opstelling o;
    // Play on until the human must follow a suit he holds while also
    // holding another suit.
    for (int beurt = 0; beurt < 400; ++beurt) {
        Spel& s = o.spel();
        if (s.toestand == Toestand::KiesKaart && s.Opkomer != 1) {
            int fout = 0;
            bool kanBekennen = false;
            for (int k = 1; k <= s.KaartenDezeRonde(); ++k) {
                const Kaart& kaart = s.Spelers[1].Kaart[k];
                if (kaart.Kleur == s.GevraagdeKleur())
                    kanBekennen = true;
                else if (kaart.IsKaart())
                    fout = k;
            }
            if (kanBekennen && fout) {
                KlikKaart(o.venster(), fout);
                QCOMPARE(o.venster().StatusBar()->SimpleText(),
                         QStringLiteral("Je moet kleur bekennen. Kies een %1.")
                             .arg(QString::fromUtf8(KleurNamen[s.GevraagdeKleur()].data(),
                                                    int(KleurNamen[s.GevraagdeKleur()].size()))));
                QVERIFY(s.toestand == Toestand::KiesKaart);
                QVERIFY(s.Spelers[1].Kaart[fout].IsKaart());
                return;
            }
        }
        if (s.toestand == Toestand::Voorspel)
            s.VoorspeldMens(s.BerekenAdvies());
        else if (s.toestand == Toestand::KiesKaart)
            s.KaartGekozenMens(s.BerekenAdvies());
    }
    QFAIL("geen kans om een verkeerde kaart te kiezen");
}

void TestTafel::adviesMetSlash()
{
    Opstelling o;
    Spel& s = o.spel();
    while (s.toestand != Toestand::KiesKaart || s.KaartenDezeRonde() < 3)
        s.toestand == Toestand::Voorspel ? s.VoorspeldMens(s.BerekenAdvies()) : s.KaartGekozenMens(s.BerekenAdvies());
    frmMain& v = o.venster();
    v.activateWindow();
    const int advies = s.BerekenAdvies();
    const int y = v.HandBeeld(1, advies)->y();
    QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : &v;
    QTest::keyPress(doel, Qt::Key_Slash, Qt::NoModifier);
    QCOMPARE(v.HandBeeld(1, advies)->y(), y - 16); // 240 twips
    QTest::keyPress(doel, Qt::Key_Slash, Qt::NoModifier); // held: raised once
    QCOMPARE(v.HandBeeld(1, advies)->y(), y - 16);
    QTest::keyRelease(doel, Qt::Key_Slash, Qt::NoModifier);
    QCOMPARE(v.HandBeeld(1, advies)->y(), y);
}

void TestTafel::naamTypenSpeeltNiet()
{
    Opstelling o;
    Spel& s = o.spel();
    while (s.toestand != Toestand::Voorspel)
        s.KaartGekozenMens(s.BerekenAdvies());
    frmMain& v = o.venster();
    v.StartNaamWijzigen(3);
    QLineEdit* editor = v.NaamWijzig();
    QVERIFY(editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, "Ans 0/ ");
    QVERIFY(s.toestand == Toestand::Voorspel); // the 0 was no bid
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(s.Spelers[3].Naam, std::string("Ans 0/ "));
    QCOMPARE(v.NaamLabel(3)->Tekst(), QStringLiteral("Ans 0/ "));
    QVERIFY(!editor->isVisible());

    v.StartNaamWijzigen(2);
    QTest::keyClicks(v.NaamWijzig(), "Xander");
    QTest::keyClick(v.NaamWijzig(), Qt::Key_Escape);
    QCOMPARE(s.Spelers[2].Naam, std::string("Henk"));
}

void TestTafel::sluitenSlaatOp()
{
    Opstelling o("Naam2 = Henk\r\n");
    o.spel().Spelers[2].Naam = "Hendrik";
    o.venster().close();
    QVERIFY(o.gestopt);
    QFile ini(o.map.filePath("wippel.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(ini.readAll());
    QVERIFY(tekst.contains("Naam2 = Hendrik"));
    QVERIFY(tekst.contains("Sessies = 1"));
    QVERIFY(tekst.contains("SpellenBegonnen = 1"));
}

void TestTafel::sluitenTijdensPauze()
{
    Opstelling o("Spelsnelheid = 0\r\n");
    Spel& s = o.spel();
    while (s.toestand != Toestand::KiesKaart)
        s.VoorspeldMens(s.BerekenAdvies());
    // Every card is followed by a pause at this speed; the window closes in
    // the middle of the one after the human's card.
    QTimer::singleShot(300, &o.venster(), &QWidget::close);
    s.KaartGekozenMens(s.BerekenAdvies());
    QVERIFY(o.gestopt);
    QVERIFY(s.Gestopt());
    QVERIFY(QFile::exists(o.map.filePath("wippel.ini")));
    QFile ini(o.map.filePath("wippel.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(ini.readAll()).contains("SpellenBegonnen = 1"));
}

void TestTafel::nieuwSpelTijdensPauze()
{
    Opstelling o("Spelsnelheid = 0\r\n");
    Spel& s = o.spel();
    while (s.toestand != Toestand::KiesKaart)
        s.VoorspeldMens(s.BerekenAdvies());
    QAction* nieuw = nullptr;
    for (QAction* actie : o.venster().findChildren<QAction*>())
        if (actie->text() == QStringLiteral("&Nieuw spel"))
            nieuw = actie;
    QVERIFY(nieuw);
    QTimer::singleShot(300, nieuw, &QAction::trigger);
    s.KaartGekozenMens(s.BerekenAdvies());
    // The old chain stopped in its pause; the new game waits in round 1.
    QCOMPARE(s.statistiek.SpellenBegonnen, 2);
    QCOMPARE(s.RondeNr, 1);
    QVERIFY(s.toestand == Toestand::Voorspel || s.toestand == Toestand::KiesKaart);
    int gespeeld = 0;
    for (int p = 1; p <= 4; ++p)
        gespeeld += 1 - s.Spelers[p].KaartenInHand;
    int opTafel = 0;
    for (int p = 1; p <= 4; ++p)
        opTafel += o.venster().TafelBeeld(p)->isHidden() ? 0 : 1;
    QCOMPARE(opTafel, gespeeld);
}

void TestTafel::schermafdruk_data()
{
    QTest::addColumn<bool>("groot");
    QTest::newRow("normaal") << false;
    QTest::newRow("groot") << true;
}

void TestTafel::schermafdruk()
{
    QFETCH(bool, groot);
    Opstelling o(groot ? "GroteKaarten = 1\r\n" : "");
    frmMain& v = o.venster();
    v.resize(groot ? 1100 : 800, groot ? 800 : 600);
    v.FormResize();
    Spel& s = o.spel();
    // Into round 6, a few cards on the table.
    while (s.RondeNr < 6 || s.toestand != Toestand::KiesKaart || s.Spelers[1].KaartenInHand > 4)
        s.toestand == Toestand::Voorspel ? s.VoorspeldMens(s.BerekenAdvies()) : s.KaartGekozenMens(s.BerekenAdvies());
    const QString pad = QStringLiteral("%1/tafel-%2.png").arg(QCoreApplication::applicationDirPath(),
                                                             groot ? "groot" : "normaal");
    QVERIFY(v.grab().save(pad));
}

QTEST_MAIN(TestTafel)
#include "test_tafel.moc"
