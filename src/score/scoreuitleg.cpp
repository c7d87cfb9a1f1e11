// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoreuitleg.h"

#include "scoretekening.h"

#include "core/kaart.h"

namespace wippel {

namespace {

// Finds the round cell under a point and puts into words what is known about it. CelOnder turns
// the point into a row and column using the same RijY that places the drawn rows, so the two stay
// in step when the height changes. CelUitleg takes such a cell, checks its range again and builds
// a sentence from the state, with Aantal and Troef supplying the parts. Both report "nothing here"
// through an empty result.
QString Aantal(int n, const char* enkelvoud, const char* meervoud)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? enkelvoud : meervoud));
}

QString Troef(const Kaart& kaart)
{
    // Outside 1 to 4 there is no suit to name; the empty string lets the caller append the result
    // unchecked.
    if (kaart.Kleur < 1 || kaart.Kleur > 4)
        return {};
    return QStringLiteral(", troef %1 (%2)")
        .arg(QString::fromUtf8(KleurNamen[kaart.Kleur].data(), static_cast<qsizetype>(KleurNamen[kaart.Kleur].size())),
             QString::fromStdString(KaartNaam(kaart)));
}

} // namespace

std::optional<ScoreCel> CelOnder(QPoint plek, int hoogte)
{
    if (plek.x() < 0 || plek.x() >= ScoreBlokBreedte)
        return std::nullopt;
    for (int r = 1; r <= MaxRondes; ++r) {
        const int boven = RijY(r, hoogte);
        // A row reaches down to the top of the next, so no gap falls between rounds; the last one
        // stops at the line above the totals.
        const int onder = r < MaxRondes ? RijY(r + 1, hoogte) : hoogte - 16;
        if (plek.y() >= boven && plek.y() < onder) {
            // A player's cell ends on the line x = 40 × column.
            const int kolom = plek.x() <= 16 ? 0 : std::min(AantalSpelers, (plek.x() + 39) / 40);
            // x = 40 gives (40 + 39) / 40 = 1 and x = 41 gives 2; x = 165 would give 5, which the
            // min brings back to 4.
            return ScoreCel{r, kolom};
        }
    }
    return std::nullopt;
}

QString CelUitleg(const SpelStaat& s, bool toonVoorspelling, ScoreCel cel)
{
    const int r = cel.rij;
    if (r < 1 || r > s.AantalRondes || r > MaxRondes || cel.kolom < 0 || cel.kolom > AantalSpelers)
        return {};
    const bool gescoord = r <= s.GescoordeRondes;

    if (cel.kolom == 0) {
        QString tekst = QStringLiteral("Ronde %1: %2").arg(r).arg(Aantal(s.KaartenPerRonde[r], "kaart", "kaarten"));
        // A scored round has its trump stored per round, the current one takes it from TroefKaart,
        // and a later round mentions none.
        if (gescoord)
            tekst += Troef(s.RondeTroef[r]);
        else if (r == s.RondeNr)
            tekst += Troef(s.TroefKaart);
        return tekst;
    }

    const Speler& sp = s.Spelers[cel.kolom];
    const QString wie = QStringLiteral("Ronde %1, %2: ").arg(r).arg(QString::fromStdString(sp.Naam));
    // While bids are on show, the current round falls through to the bid alone, even if it is
    // already scored.
    if (gescoord && !(r == s.RondeNr && toonVoorspelling)) {
        // A struck-out score counts for nothing, so it is told as 0 points.
        const int punten = sp.Doorgestreept[r] ? 0 : sp.Score[r];
        return wie + QStringLiteral("%1 voorspeld, %2 gehaald, %3")
                         .arg(sp.Bod[r])
                         .arg(Aantal(sp.Gehaald[r], "slag", "slagen"), Aantal(punten, "punt", "punten"));
    }
    if (r == s.RondeNr && sp.Voorspelling >= 0)
        return wie + QStringLiteral("%1 voorspeld").arg(sp.Voorspelling);
    return {};
}

} // namespace wippel
