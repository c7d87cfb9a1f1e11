// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a game: its lines follow the totals the scoreblock shows
// after every round, a game comes back whole from its record, and the
// window "Verloop van het spel" is saved as pictures at scale 1 and 2 and
// as a PDF page.
#include "modaal.h"

#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "score/bladopslag.h"
#include "score/frmverloop.h"
#include "core/hiscore.h"
#include "score/scoreblok.h"
#include "score/scoretekening.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace wippel;

namespace {

// Plays games from fixed seeds, with the human's seat following the game's own advice, and holds
// the chart's data and lines against what the scoreblock draws. Partij ties a game to a real
// scoreblock, so each update the game sends to its view lands in the widget whose drawn texts are
// read back. UitgespeeldSpel turns such a game into a record, and the window tests start from that
// record instead of from a running game. The sheet is then written as pictures and as a PDF and
// the files are checked on disk.
const Datum Vandaag{15, 3, 2024};

struct BlokWeergave : OpnameWeergave {
    // Not owned. It stays null until the constructor of Partij fills it in, and the overrides use
    // it unchecked, so the game may not draw before that.
    ScoreBlok* blok = nullptr;
    void ToonScore() override { blok->ToonScore(); }
    void ToonVoorspelling(bool aan) override { blok->ToonVoorspelling(aan); }
    void ToonHiScore() override { blok->ToonHiScore(); }
};

// The order of the members matters: they are built from top to bottom, spel takes references to
// the five above it and blok refers to spel and score. At the end blok goes first, while the game
// it points to still exists.
struct Partij {
    BlokWeergave view;
    HiScoreLijst score;
    GeenOpslag opslag;
    Willekeur rnd;
    ComputerSpeler spelers;
    Spel spel{view, score, opslag, rnd, spelers};
    ScoreBlok blok{spel, score};

    explicit Partij(uint32_t zaad) : rnd(Willekeur::VasteReeks(zaad))
    {
        view.opnemen = false;
        // Has to come before InitVars and NieuwSpel, since a call to the view from either would go
        // through this pointer.
        view.blok = &blok;
        score.StandaardLijst(Vandaag);
        for (int p = 1; p <= AantalSpelers; ++p)
            spel.Spelers[p].Naam = StandaardNamen[p];
        // A fixed day, so that nothing the game dates depends on when the test runs.
        spel.ZetKlok([] { return Vandaag; });
        spel.InitVars();
        blok.resize(ScoreBlok::Breedte, 420);
        // A fresh Partij is already in its first round, so Stap can be called at once.
        spel.NieuwSpel();
    }

    // One step of the human's seat, by the hint; false once the game is over.
    bool Stap()
    {
        if (spel.SpelIsAfgelopen())
            return false;
        // Only bidding is tested for; in a game that is not over, any other state is taken to be
        // the choice of a card.
        if (spel.toestand == Toestand::Voorspel)
            spel.VoorspeldMens(spel.BerekenAdvies());
        else
            spel.KaartGekozenMens(spel.BerekenAdvies());
        return true;
    }

    // The totals row as the scoreblock drew it, seat by seat.
    std::vector<int> TotalenOpHetBlok() const
    {
        // Finds the totals by their height on the drawing: a text belongs to them when its y is
        // that of TotalenRij at the block's present height. The values come in drawing order,
        // which the caller reads as seat 1 at index 0. A text that is no number would count as 0.
        std::vector<int> totalen;
        for (const ScoreTekst& tekst : blok.Tekening().teksten)
            if (tekst.plek.y() == RijY(TotalenRij, blok.height()))
                totalen.push_back(tekst.tekst.trimmed().toInt());
        return totalen;
    }
};

GespeeldSpel UitgespeeldSpel(uint32_t zaad)
{
    Partij partij(zaad);
    // The work is done in the condition: each call of Stap plays one bid or card, until it returns
    // false.
    while (partij.Stap()) {
    }
    return NeemSpelOp(partij.spel, "2024-03-15 14:05:09");
}

} // namespace

class TstVerloop : public QObject {
    Q_OBJECT

private slots:
    void deLijnenVolgenDeTotalenVanHetScoreblok_data()
    {
        QTest::addColumn<uint32_t>("zaad");
        QTest::addColumn<bool>("nulPunten");
        QTest::newRow("mislukt bod telt niet") << 3u << true;
        QTest::newRow("strafpunten") << 8u << false;
    }

    void deLijnenVolgenDeTotalenVanHetScoreblok()
    {
        QFETCH(uint32_t, zaad);
        QFETCH(bool, nulPunten);
        Partij partij(zaad);
        // The constructor has already begun a game under the options as they were, so NieuwSpel is
        // called again below to have the changed rules hold from the first round.
        partij.spel.opties.FoutVoorspeldNulPunten = nulPunten;
        partij.spel.opties.NegatieveScores = !nulPunten;
        partij.spel.NieuwSpel();
        // Starting at 0 also skips the time before the first round is scored, when standen would
        // have no last element to look at.
        int gezien = 0;
        do {
            const int rondes = partij.spel.GescoordeRondes;
            // In a do-while loop continue jumps to the condition, so Stap still plays on. The
            // comparison below thus runs once per scored round, and also after the last one: the
            // step that ends the game returns true, and only the next call returns false.
            if (rondes == gezien)
                continue;
            gezien = rondes;
            // At the end a new highscore entry takes the box's place.
            if (partij.blok.Modus() == ModusHighscore)
                partij.blok.ToonScore();
            const VerloopGegevens grafiek = VerloopVan(partij.spel);
            QCOMPARE(static_cast<int>(grafiek.standen.size()), rondes);
            const std::vector<int> blok = partij.TotalenOpHetBlok();
            QCOMPARE(static_cast<int>(blok.size()), AantalSpelers);
            for (int p = 1; p <= AantalSpelers; ++p) {
                // Seats count from 1 and the vector from 0: the total of seat 1 is in blok[0].
                QCOMPARE(grafiek.standen.back()[p], blok[p - 1]);
                // A line has one point for each scored round, without an extra starting point at
                // zero.
                QCOMPARE(static_cast<int>(LijnPunten({600, 400}, grafiek, p).size()), rondes);
            }
        } while (partij.Stap());
        // Proves that the comparisons above were really made, up to the last of the 19 rounds.
        QCOMPARE(gezien, 19);
    }

    void eenSpelKomtHeelTerugUitZijnVerslag()
    {
        const GespeeldSpel spel = UitgespeeldSpel(5);
        QCOMPARE(static_cast<int>(spel.rondes.size()), 19);
        SpelStaat staat;
        ZetInStaat(spel, staat);
        // Recording the restored state again must give an equal record. The date is handed over
        // separately because NeemSpelOp takes it as an argument.
        QCOMPARE(NeemSpelOp(staat, spel.datum), spel);
        const std::vector<Stand> standen = LopendeTotalen(spel);
        for (int p = 1; p <= AantalSpelers; ++p)
            QCOMPARE(standen.back()[p], spel.totaal[p]);
    }

    void hogereTotalenLiggenHoger()
    {
        VerloopGegevens g;
        g.kaarten = {1, 2, 3};
        // Index 0 is no seat. Seat 1 climbs from 11 to 24, seat 2 stays at -6 and seat 4 goes from
        // 0 to 12; kaarten has one entry more than there are standings.
        g.standen = {{0, 11, -6, 0, 3}, {0, 24, -6, 12, 3}};
        const QSizeF maat(500, 300);
        const auto een = LijnPunten(maat, g, 1);
        const auto twee = LijnPunten(maat, g, 2);
        const auto vier = LijnPunten(maat, g, 4);
        // On screen y grows downwards, so the higher total, 24 after 11, must have the smaller y.
        // By the same rule -6 of seat 2 lies below 0 of seat 4.
        QVERIFY(een[1].y() < een[0].y());
        QVERIFY(twee[0].y() > vier[0].y());
        QCOMPARE(een[0].x(), twee[0].x());
        QVERIFY(een[1].x() > een[0].x());
        // Seat 2 has the lowest total, below zero, and its points must still fall inside the area.
        for (const QPointF& punt : twee)
            QVERIFY(QRectF(QPointF(0, 0), maat).contains(punt));
    }

    void hetVensterAlsPlaatjeEnAlsPdf()
    {
        const GespeeldSpel spel = UitgespeeldSpel(5);
        frmVerloop venster(spel);
        QCOMPARE(venster.windowTitle(), QStringLiteral("Verloop van het spel"));
        QCOMPARE(venster.Grafiek()->Gegevens().standen.size(), size_t(19));
        QVERIFY(venster.cmdPdf->text().contains(QStringLiteral("PDF")));
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));

        for (const qreal schaal : {1.0, 2.0}) {
            // The image is measured in device pixels, twice the window's width and height at scale
            // 2. The pixel ratio set on it lets render keep working in window coordinates; without
            // it the window would fill only a quarter of the larger image.
            QImage beeld(venster.size() * schaal, QImage::Format_ARGB32);
            beeld.setDevicePixelRatio(schaal);
            venster.render(&beeld);
            // The scales print as "1" and "2", so the names end in "-1x.png" and "-2x.png". The
            // pictures go to the working directory and stay there after the test.
            const QString naam = QStringLiteral("verloop-venster-%1x.png").arg(schaal);
            QVERIFY(beeld.save(QDir::current().filePath(naam)));
            QVERIFY(BewaarPng(QDir::current().filePath(QStringLiteral("verloop-blad-%1x.png").arg(schaal)),
                              frmVerloop::Ontwerp(), schaal,
                              [&](QPainter& p, QSizeF o) { venster.TekenBlad(p, o); }));
        }
        const QString pdf = QDir::current().filePath(QStringLiteral("verloop-blad.pdf"));
        QVERIFY(BewaarPdf(pdf, QStringLiteral("Verloop van het spel"), frmVerloop::Ontwerp(),
                          [&](QPainter& p, QSizeF o) { venster.TekenBlad(p, o); }));
        QFile bestand(pdf);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QVERIFY(bestand.read(5) == "%PDF-");

        // Reads back the sheet the loop saved at scale 2: its pixels must be twice the design size
        // both ways.
        const QImage blad(QDir::current().filePath(QStringLiteral("verloop-blad-2x.png")));
        QCOMPARE(blad.size(), (frmVerloop::Ontwerp() * 2).toSize());
    }

    // "Opslaan als &PDF..." asks where and puts the sheet there in one step,
    // over an older file of the same name.
    void deKnopBewaartHetBladAlsPdf()
    {
        frmVerloop venster(UitgespeeldSpel(3));
        venster.show();
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("blad.pdf"));
        QFile oud(pad);
        // Three bytes stand in the way under the chosen name, so that saving has to replace a
        // file.
        QVERIFY(oud.open(QIODevice::WriteOnly) && oud.write("oud") == 3);
        oud.close();
        {
            // Must exist before the click, because the dialogs it answers come up while the click
            // is being handled. The braces end its life before the file is inspected.
            test::Beantwoorder bewaar([&pad](QWidget* w) {
                if (auto* dialoog = qobject_cast<QFileDialog*>(w)) {
                    test::KiesBestand(dialoog, pad);
                    // Queued, so the dialog closes only after this handler has returned to the
                    // event loop.
                    QMetaObject::invokeMethod(dialoog, "accept", Qt::QueuedConnection);
                } else {
                    test::KlikOpBox(w, QMessageBox::Yes); // replace the old file
                }
            });
            venster.cmdPdf->click();
        }
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QVERIFY(bestand.read(5) == "%PDF-");
        // Far more than the 3 bytes of the old file, so a real page has taken its place.
        QVERIFY(bestand.size() > 1000);
        // Hidden files are listed too: a temporary file left behind by the saving would show up
        // here.
        QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("blad.pdf")});
    }
};

QTEST_MAIN(TstVerloop)
#include "tst_verloop.moc"
