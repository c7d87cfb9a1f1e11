// SPDX-License-Identifier: GPL-3.0-or-later
// The scoreblock's tooltips in a scripted game: what a player bid, took and
// scored in a round, and the deal size and trump on the row number, checked
// against what the game itself reported while it was played.
#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/verslag.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "core/hiscore.h"
#include "score/scoreblok.h"
#include "score/scoretekening.h"
#include "score/scoreuitleg.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

using namespace wippel;

namespace {

const Datum Vandaag{15, 3, 2024};

struct BlokWeergave : OpnameWeergave {
    ScoreBlok* blok = nullptr;
    void ToonScore() override { blok->ToonScore(); }
    void ToonVoorspelling(bool aan) override { blok->ToonVoorspelling(aan); }
    void ToonHiScore() override { blok->ToonHiScore(); }
};

// What the game told while it was played, per round.
struct Rondeboek : Verslag {
    std::array<Kaart, MaxRondes + 1> troef{};
    std::array<std::array<int, AantalSpelers + 1>, MaxRondes + 1> bod{};
    std::array<std::array<int, AantalSpelers + 1>, MaxRondes + 1> slagen{};
    std::array<std::array<int, AantalSpelers + 1>, MaxRondes + 1> totaalNa{};

    void RondeBegint(const SpelStaat& s) override { troef[s.RondeNr] = s.TroefKaart; }
    void Bod(const SpelStaat& s, int speler, int b) override { bod[s.RondeNr][speler] = b; }
    void SlagGewonnen(const SpelStaat& s, int winnaar) override { ++slagen[s.RondeNr][winnaar]; }
    void RondeGescoord(const SpelStaat& s) override
    {
        for (int p = 1; p <= AantalSpelers; ++p)
            totaalNa[s.RondeNr][p] = s.Spelers[p].Totaal;
    }
};

struct Partij {
    BlokWeergave view;
    HiScoreLijst score;
    GeenOpslag opslag;
    Willekeur rnd{Willekeur::VasteReeks(11)};
    ComputerSpeler spelers;
    Spel spel{view, score, opslag, rnd, spelers};
    ScoreBlok blok{spel, score};
    Rondeboek boek;

    Partij()
    {
        view.opnemen = false;
        view.blok = &blok;
        score.StandaardLijst(Vandaag);
        for (int p = 1; p <= AantalSpelers; ++p)
            spel.Spelers[p].Naam = StandaardNamen[p];
        spel.ZetKlok([] { return Vandaag; });
        spel.ZetVerslag(&boek);
        spel.InitVars();
        blok.resize(ScoreBlok::Breedte, 420);
    }

    // Plays the human's seat by the hint until he has bid in `ronde` and
    // is to play his first card.
    void SpeelTotEersteKaart(int ronde)
    {
        spel.NieuwSpel();
        while (!(spel.RondeNr == ronde && spel.toestand == Toestand::KiesKaart)) {
            if (spel.toestand == Toestand::Voorspel)
                spel.VoorspeldMens(spel.BerekenAdvies());
            else
                spel.KaartGekozenMens(spel.BerekenAdvies());
        }
    }

    // The tooltip the widget shows when the mouse rests at `plek`.
    QString TooltipBij(QPoint plek)
    {
        QToolTip::hideText();
        QHelpEvent vraag(QEvent::ToolTip, plek, blok.mapToGlobal(plek));
        QCoreApplication::sendEvent(&blok, &vraag);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

QString Slagen(int n)
{
    return n == 1 ? QStringLiteral("1 slag") : QStringLiteral("%1 slagen").arg(n);
}

QString Punten(int n)
{
    return n == 1 ? QStringLiteral("1 punt") : QStringLiteral("%1 punten").arg(n);
}

// A point inside the cell of round `rij`, column `kolom`.
QPoint InCel(int rij, int kolom, int hoogte)
{
    return {kolom == 0 ? 6 : 40 * kolom - 6, RijY(rij, hoogte) + 5};
}

} // namespace

class TstScoreUitleg : public QObject {
    Q_OBJECT

private slots:
    void drieCellenVanEenGespeeldSpel()
    {
        Partij partij;
        partij.blok.show();
        partij.SpeelTotEersteKaart(5);
        const Rondeboek& boek = partij.boek;
        const int h = partij.blok.height();

        // A finished round of a computer player: bid, tricks, points.
        const int punten3 = boek.totaalNa[3][2] - boek.totaalNa[2][2];
        QCOMPARE(partij.TooltipBij(InCel(3, 2, h)),
                 QStringLiteral("Ronde 3, Henk: %1 voorspeld, %2 gehaald, %3")
                     .arg(boek.bod[3][2])
                     .arg(Slagen(boek.slagen[3][2]), Punten(punten3)));

        // The row number of a finished round: its deal and its trump.
        const Kaart troef = boek.troef[2];
        QCOMPARE(partij.TooltipBij(InCel(2, 0, h)),
                 QStringLiteral("Ronde 2: 2 kaarten, troef %1 (%2)")
                     .arg(QString::fromUtf8(KleurNamen[troef.Kleur].data()), QString::fromStdString(KaartNaam(troef))));

        // The round being played: the bid only, the trump already known.
        QVERIFY(partij.blok.ToontVoorspelling());
        QCOMPARE(partij.TooltipBij(InCel(5, 1, h)),
                 QStringLiteral("Ronde 5, Speler: %1 voorspeld").arg(boek.bod[5][1]));
        QVERIFY(partij.TooltipBij(InCel(5, 0, h)).startsWith(QStringLiteral("Ronde 5: 5 kaarten, troef ")));

        // Rounds not yet begun tell only their deal; the names fall back
        // to the box's own tooltip.
        QCOMPARE(partij.TooltipBij(InCel(12, 0, h)), QStringLiteral("Ronde 12: 8 kaarten"));
        QCOMPARE(partij.TooltipBij(InCel(12, 3, h)), QStringLiteral("Scoreblok"));
        QCOMPARE(partij.TooltipBij(QPoint(60, 4)), QStringLiteral("Scoreblok"));
    }

    void eenMisluktBodMetNulPuntenTeltNiets()
    {
        SpelStaat s;
        VulKaartenPerRonde(s);
        s.RondeNr = 2;
        s.GescoordeRondes = 1;
        s.Spelers[4].Naam = "Kees";
        s.Spelers[4].Bod[1] = 1;
        s.Spelers[4].Gehaald[1] = 0;
        s.Spelers[4].Score[1] = 1;
        s.Spelers[4].Doorgestreept[1] = true;
        QCOMPARE(CelUitleg(s, true, {1, 4}), QStringLiteral("Ronde 1, Kees: 1 voorspeld, 0 slagen gehaald, 0 punten"));
    }

    void welkeCelLigtOnderDeMuis_data()
    {
        QTest::addColumn<QPoint>("plek");
        QTest::addColumn<int>("rij");
        QTest::addColumn<int>("kolom");
        const int h = 420;
        QTest::newRow("rijnummer") << QPoint(3, RijY(1, h)) << 1 << 0;
        QTest::newRow("lijn bij het rijnummer") << QPoint(16, RijY(7, h) + 3) << 7 << 0;
        QTest::newRow("eerste speler") << QPoint(17, RijY(7, h) + 3) << 7 << 1;
        QTest::newRow("rechterrand van speler 2") << QPoint(80, RijY(19, h)) << 19 << 2;
        QTest::newRow("rechts van de laatste kolom") << QPoint(176, RijY(10, h) + 3) << 10 << 4;
        QTest::newRow("net boven de volgende ronde") << QPoint(100, RijY(9, h) - 1) << 8 << 3;
        QTest::newRow("namen") << QPoint(60, 5) << -1 << -1;
        QTest::newRow("totalen") << QPoint(60, h - 10) << -1 << -1;
        QTest::newRow("buiten het blok") << QPoint(180, RijY(3, h)) << -1 << -1;
    }

    void welkeCelLigtOnderDeMuis()
    {
        QFETCH(QPoint, plek);
        QFETCH(int, rij);
        QFETCH(int, kolom);
        const auto cel = CelOnder(plek, 420);
        QCOMPARE(cel.has_value(), rij > 0);
        if (cel) {
            QCOMPARE(cel->rij, rij);
            QCOMPARE(cel->kolom, kolom);
        }
    }
};

QTEST_MAIN(TstScoreUitleg)
#include "tst_scoreuitleg.moc"
