// SPDX-License-Identifier: GPL-3.0-or-later
// Where Vlinda's speech bubble stands: up to the start size just above her
// face, over the trump corner; in any larger window over the scoreblock's
// rounds, so that neither its totals, the trump card nor the Help button is
// hidden, on a tail beside the totals, also after the window changed size.
#include "hostess/ctlpraatwolkje.h"
#include "hostess/vlinda.h"
#include "hostess/vlindabeeld.h"
#include "controls/twips.h"
#include "score/scoreblok.h"
#include "score/scoretekening.h"
#include "table/beeld.h"
#include "table/frmmain.h"
#include "table/tafelindeling.h"
#include "opstelling.h"

#include <QPushButton>
#include <QtTest>

using namespace wippel;
using wippel::test::Opstelling;

namespace {

enum Soort { Opmerking, Hulp, Aanbod };

// A widget's rectangle in the coordinates of `ouder`, one of its ancestors.
QRect In(QWidget* ouder, QWidget* w)
{
    return {w->mapTo(ouder, QPoint(0, 0)), w->size()};
}

} // namespace

class TestPraatwolkjePlek : public QObject {
    Q_OBJECT

private slots:
    void plek_data();
    void plek();
};

void TestPraatwolkjePlek::plek_data()
{
    QTest::addColumn<QSize>("venster");
    QTest::addColumn<int>("soort");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("vrij");
    const QString kort = QStringLiteral("Pech.");
    const QString lang = QStringLiteral("Je hebt precies gehaald wat je voorspeld had, en dat levert je weer punten "
                                        "op. Zo gaat het goed, en dat blijft hopelijk zo tot het einde.");
    QTest::newRow("smallest, remark") << QSize(500, 380) << int(Opmerking) << lang << false;
    QTest::newRow("smallest, help") << QSize(500, 380) << int(Hulp) << lang << false;
    QTest::newRow("smallest, offer") << QSize(500, 380) << int(Aanbod) << QString() << false;
    QTest::newRow("start size, short remark") << QSize(648, 460) << int(Opmerking) << kort << false;
    QTest::newRow("start size, help") << QSize(648, 460) << int(Hulp) << lang << false;
    QTest::newRow("1024 x 768, short remark") << QSize(1024, 768) << int(Opmerking) << kort << true;
    QTest::newRow("800 x 600, help") << QSize(800, 600) << int(Hulp) << lang << true;
    QTest::newRow("1280 x 1024, remark") << QSize(1280, 1024) << int(Opmerking) << lang << true;
    QTest::newRow("1280 x 1024, offer") << QSize(1280, 1024) << int(Aanbod) << QString() << true;
    QTest::newRow("1920 x 1056, help") << QSize(1920, 1056) << int(Hulp) << lang << true;
}

void TestPraatwolkjePlek::plek()
{
    QFETCH(QSize, venster);
    QFETCH(int, soort);
    QFETCH(QString, tekst);
    QFETCH(bool, vrij);
    Opstelling o;
    frmMain& v = o.venster();
    v.resize(venster);
    v.Tafel().FormResize();
    auto* wolkje = v.findChild<CtlPraatwolkje*>();
    auto* punt = v.findChild<PraatwolkjePunt*>();
    QWidget* tafel = wolkje->parentWidget();
    clsVlinda& vlinda = *v.Vlinda();
    const auto toon = [&] {
        if (soort == Hulp) {
            vlinda.HulpTekst = tekst.toStdString();
            vlinda.HulpToonDoorgaanknop = false;
            vlinda.ToonPraatwolkje(true);
        } else if (soort == Aanbod) {
            // After a missed bid, with the button that looks back.
            o.spel().opties.Commentaar = true;
            vlinda.BiedTerugblikAan(1);
        } else {
            vlinda.CommentaarTekst = tekst.toStdString();
            vlinda.ToonPraatwolkje(false);
        }
    };

    const auto kijk = [&](const char* wanneer) {
        const QRect w = wolkje->geometry();
        const QRect troef = In(tafel, v.Tafel().Troef());
        const QRect help = In(tafel, v.Tafel().HelpKnop());
        const QString waar = QStringLiteral("%1: bubble %2,%3 %4x%5")
                                 .arg(wanneer)
                                 .arg(w.x())
                                 .arg(w.y())
                                 .arg(w.width())
                                 .arg(w.height());
        QVERIFY2(wolkje->isVisible() && punt->isVisible(), qPrintable(waar));
        // It always stands on its tail, 30 twips of the grown table over it.
        const double schaal = v.Tafel().TafelIndeling().schaal;
        QCOMPARE(w.bottom() + 1, punt->y() + TwipsNaarPixels(GeschaaldeAfstand(PraatwolkjeOverlap, schaal)));
        if (!vrij) {
            // The smallest window keeps the tail just above the face.
            QCOMPARE(punt->geometry(), Speeltafel::Pixels(v.Tafel().TafelIndeling().praatwolkjePunt));
            return;
        }
        QVERIFY2(!w.intersects(troef), qPrintable(waar));
        QVERIFY2(!w.intersects(help), qPrintable(waar));
        QVERIFY2(!punt->geometry().intersects(troef), qPrintable(waar));
        QVERIFY2(!punt->geometry().intersects(help), qPrintable(waar));
        ScoreBlok* blok = v.Tafel().Scoreblok();
        const QRect score = In(tafel, blok);
        QVERIFY2(w.top() >= score.top(), qPrintable(waar));
        // The totals' row and the fourth column's numbers stay in sight.
        const int totalen = score.top() + qFloor(RijY(TotalenRij, blok->TekenHoogte()) * blok->Schaal());
        QVERIFY2(w.bottom() < totalen, qPrintable(waar));
        QVERIFY2(punt->x() >= score.left() + qCeil(CelX(4, 0) * blok->Schaal()), qPrintable(waar));
        QVERIFY2(tafel->rect().contains(w), qPrintable(waar));
    };
    toon();
    kijk("shown");
    v.resize(venster + (vrij ? QSize(0, 10) : QSize()));
    v.Tafel().FormResize();
    kijk("after a resize");
    toon();
    kijk("shown again");
}

QTEST_MAIN(TestPraatwolkjePlek)
#include "test_praatwolkje_plek.moc"
