// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoretabel.h"

#include "core/spelstaat.h"
#include "core/hiscore.h"
#include "scoretekening.h"

namespace wippel {

// Turns the game state or the highscore list into a table of plain strings. ScoreblokTabel and
// HiScoreTabel each build a fresh ScoreTabel that keeps no link to its source, adding a row header
// and a row of cells together so that both lists stay equally long. Cel reads one cell back and
// answers any place outside the table with an empty string, checking the row before it looks at
// that row's length.
QString ScoreTabel::Cel(int rij, int kolom) const
{
    if (rij < 0 || rij >= static_cast<int>(cellen.size()) || kolom < 0 || kolom >= cellen[rij].size())
        return {};
    return cellen[rij][kolom];
}

ScoreTabel ScoreblokTabel(const SpelStaat& s, bool toonVoorspelling)
{
    ScoreTabel t;
    t.naam = QStringLiteral("Scoreblok");
    for (int p = 1; p <= AantalSpelers; ++p)
        t.kolomKoppen << QString::fromStdString(s.Spelers[p].Naam);
    // MaxRondes caps the loop, as the drawn scoreblock does, so both show the same rounds.
    const int rondes = std::min<int>(s.AantalRondes, MaxRondes);
    for (int r = 1; r <= rondes; ++r) {
        const int kaarten = s.KaartenPerRonde[r];
        t.rijKoppen << QStringLiteral("Ronde %1 (%2 %3)")
                           .arg(r)
                           .arg(kaarten)
                           .arg(kaarten == 1 ? QStringLiteral("kaart") : QStringLiteral("kaarten"));
        QStringList rij;
        for (int p = 1; p <= AantalSpelers; ++p) {
            const Speler& speler = s.Spelers[p];
            QString cel;
            // With RondeNr 5 and toonVoorspelling set, rounds 1 to 4 give scores, round 5 the bid
            // and later rounds nothing; a negative Voorspelling means no bid yet.
            if (r == s.RondeNr && toonVoorspelling) {
                if (speler.Voorspelling >= 0)
                    cel = QStringLiteral("voorspeld %1").arg(speler.Voorspelling);
            } else if (r <= s.RondeNr) {
                cel = QString::number(speler.Score[r]);
                if (speler.Doorgestreept[r])
                    cel += QStringLiteral(" doorgestreept");
            }
            // An empty cell is added as well, or the figures of later players would move up a
            // column.
            rij << cel;
        }
        t.cellen.push_back(rij);
    }
    t.rijKoppen << QStringLiteral("Totaal");
    QStringList totalen;
    // Hidden totals leave empty cells instead of dropping the row, because CelPlek takes the last
    // row for the totals.
    for (int p = 1; p <= AantalSpelers; ++p)
        totalen << (TotalenZichtbaar(s) ? QString::number(s.Spelers[p].Totaal) : QString());
    t.cellen.push_back(totalen);
    return t;
}

ScoreTabel HiScoreTabel(const HiScoreLijst& lijst)
{
    ScoreTabel t;
    t.naam = QStringLiteral("Highscore");
    t.kolomKoppen << QStringLiteral("Naam") << QStringLiteral("Datum") << QStringLiteral("Punten");
    for (int i = 1; i <= HiScoreGrootte; ++i) {
        const HiScoreRegel& regel = lijst.HiScore[i];
        t.rijKoppen << QString::number(i);
        QString naam = QString::fromStdString(regel.Naam);
        // White on screen: a score of the game just finished.
        if (regel.SpelerNr >= 1)
            naam += QStringLiteral(" (laatste spel)");
        QString punten = QString::number(regel.Punten);
        if (regel.NR)
            punten += QStringLiteral(" NR, rondmaken niet toegestaan");
        // The date is always written with its full year here, whereas the drawn list does so just
        // when there is room.
        t.cellen.push_back({naam, DatumMetVolJaar(QString::fromStdString(regel.Datum)), punten});
    }
    return t;
}

} // namespace wippel
