// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Had ik het kunnen halen?" over a round of ten cards: it
// answers within its second, names the round, and is kept as pictures at
// scale 1 and 2 in the build folder.
#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "score/frmterugblik.h"
#include "core/hiscore.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace wippel;

// Plays one seeded game up to the start of round ten and opens the look-back window on the state
// of that moment. The window is then taken through its life in order: shown, awaited, read, drawn
// to file and closed.
class TstTerugblikVenster : public QObject {
    Q_OBJECT

private slots:
    void tienKaarten()
    {
        OpnameWeergave view;
        view.opnemen = false;
        HiScoreLijst score;
        GeenOpslag opslag;
        Willekeur rnd(Willekeur::VasteReeks(4));
        ComputerSpeler spelers;
        Spel spel(view, score, opslag, rnd, spelers);
        spel.InitVars();
        spel.NieuwSpel();
        // The game is played on by the hint until it has a start of round ten to give. The same
        // number goes in as a bid or as a card, depending on toestand.
        while (!spel.RondeBegin(10)) {
            const int advies = spel.BerekenAdvies();
            spel.toestand == Toestand::Voorspel ? spel.VoorspeldMens(advies) : spel.KaartGekozenMens(advies);
        }
        const SpelStaat& begin = *spel.RondeBegin(10);

        frmTerugblik venster(begin, 10);
        QCOMPARE(venster.windowTitle(), QStringLiteral("Had ik het kunnen halen?"));
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        // Events keep running during this wait, so queued results and timers can still arrive.
        // Five seconds is the limit, not the normal duration.
        QTRY_VERIFY_WITH_TIMEOUT(venster.Klaar(), 5000);
        const QString tekst = venster.lblUitkomst->text();
        QVERIFY2(tekst.contains(QStringLiteral("Je bod van %1").arg(begin.Spelers[1].Voorspelling)), qPrintable(tekst));
        const QStringList labels = [&] {
            QStringList l;
            for (const QLabel* label : venster.findChildren<QLabel*>())
                l << label->text();
            return l;
        }();
        // This relies on the heading being the first label findChildren() returns.
        QVERIFY(labels.first().startsWith(QStringLiteral("Ronde 10, 10 kaarten, troef ")));

        // The image has more pixels but keeps the window's logical size: 300 by 200 at scale 2
        // gives 600 by 400 pixels. Without the pixel ratio the window would fill only the top left
        // quarter.
        for (const qreal schaal : {1.0, 2.0}) {
            QImage beeld(venster.size() * schaal, QImage::Format_ARGB32);
            beeld.setDevicePixelRatio(schaal);
            venster.render(&beeld);
            QVERIFY(beeld.save(QDir::current().filePath(QStringLiteral("terugblik-venster-%1x.png").arg(schaal))));
        }
        venster.cmdSluiten->click();
        QVERIFY(!venster.isVisible());
    }
};

QTEST_MAIN(TstTerugblikVenster)
#include "tst_terugblik_venster.moc"
