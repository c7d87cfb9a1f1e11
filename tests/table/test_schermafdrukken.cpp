// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the grown table to look at: a full-screen window on a
// 1920 x 1080 and a 3840 x 2160 screen, while bidding and in the middle of
// a trick, with the guided help's bubble up. Run once more with
// QT_SCALE_FACTOR=2 they show a screen of twice the pixel density.
#include "core/spel.h"
#include "hostess/ctlpraatwolkje.h"
#include "hostess/vlinda.h"
#include "table/beeld.h"
#include "table/frmmain.h"
#include "table/speeltafel.h"
#include "opstelling.h"

#include <QtTest>

using namespace wippel;
using wippel::test::Opstelling;

class TestSchermafdrukken : public QObject {
    Q_OBJECT

private slots:
    void tafel_data();
    void tafel();
};

void TestSchermafdrukken::tafel_data()
{
    QTest::addColumn<QSize>("scherm");
    QTest::addColumn<bool>("inSlag");
    for (const QSize scherm : {QSize(1920, 1080), QSize(3840, 2160)})
        for (const bool inSlag : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 x %2, %3")
                                         .arg(scherm.width())
                                         .arg(scherm.height())
                                         .arg(inSlag ? "mid-trick" : "bidding")))
                << scherm << inSlag;
}

void TestSchermafdrukken::tafel()
{
    QFETCH(QSize, scherm);
    QFETCH(bool, inSlag);
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    const qreal ratio = v.devicePixelRatioF();
    v.resize((QSizeF(scherm) / ratio).toSize());
    v.Tafel().FormResize();
    // Mid-trick: the human's turn with the card of the player before him on the table.
    while (s.RondeNr < 7 || (inSlag ? s.toestand != Toestand::KiesKaart || !v.Tafel().TafelBeeld(4)->isVisible()
                                    : s.toestand != Toestand::Voorspel))
        wippel::test::SpeelMetAdvies(s);
    // What guided help would say here, in the bubble over the scoreblock.
    v.Vlinda()->HulpTekst = inSlag ? "Je moet kleur bekennen als dat kan. Kies een kaart door erop te klikken."
                                   : "Hoeveel slagen denk je te halen? Klik op een van de knoppen.";
    v.Vlinda()->HulpToonDoorgaanknop = false;
    v.Vlinda()->ToonPraatwolkje(true);
    const QImage beeld = v.grab().toImage();
    QCOMPARE(beeld.size(), scherm);
    const QString naam = QStringLiteral("%1/tafel-%2x%3-%4-%5x.png")
                             .arg(QCoreApplication::applicationDirPath())
                             .arg(scherm.width())
                             .arg(scherm.height())
                             .arg(inSlag ? "slag" : "bieden")
                             .arg(ratio);
    QVERIFY(beeld.save(naam));
    // The bubble stands whole on the table.
    QVERIFY(v.Tafel().rect().contains(v.Tafel().Praatwolkje()->geometry()));
}

QTEST_MAIN(TestSchermafdrukken)
#include "test_schermafdrukken.moc"
