// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoretekening.h"

#include "core/hiscore.h"

#include <QRegularExpression>

#include <algorithm>

namespace wippel {

// Turns the game state or the highscore list into a ScoreTekening, a list of placed and coloured
// texts and lines, without painting anything. Text widths come in through the TekstBreedte
// function, so the layout depends on no font of its own. TekenScoreblok builds its cells with
// SchrijfCel, which takes the place from CelX and RijY; TekenHiScore uses fixed columns and first
// has VolJaarPast decide on one date form for the whole list. Both shorten names through Ingekort
// and keep the full name beside the short one.
QString Ingekort(const QString& tekst, int ruimte, const TekstBreedte& breedte)
{
    if (breedte(tekst) <= ruimte)
        return tekst;
    const QString puntjes = QStringLiteral("\u2026");
    // The longest start that fits with "…", found by halving: a text grows
    // no narrower by a character more, so a few measures do for any length.
    const auto kort = [&](qsizetype n) {
        // A character outside the basic plane takes two QChars; when the cut falls between them
        // the first half is dropped too, so no broken character is left.
        if (n > 0 && tekst.at(n - 1).isHighSurrogate())
            --n;
        return tekst.left(n).trimmed() + puntjes;
    };
    // Throughout the search teLang is a length that does not fit and past one that does, or 0. The
    // whole text is known to be too wide, so its size is a valid start for teLang.
    qsizetype past = 0;
    qsizetype teLang = tekst.size();
    while (teLang - past > 1) {
        const qsizetype n = past + (teLang - past) / 2;
        if (breedte(kort(n)) <= ruimte)
            past = n;
        else
            teLang = n;
    }
    // When not one character fits, past is still 0 and the ellipsis alone is returned, even if
    // that is wider than the room.
    return kort(past);
}

namespace {

// A name in its place: cut short when it is too wide, the whole kept aside.
ScoreTekst Naam(const QString& naam, int ruimte, const TekstBreedte& breedte)
{
    ScoreTekst t;
    t.tekst = Ingekort(naam, ruimte, breedte);
    // volledig stays empty for a name that fits, so a filled one marks a name that was cut.
    if (t.tekst != naam)
        t.volledig = naam;
    return t;
}

} // namespace

QString CelTekst(const QString& tekst)
{
    if (tekst.size() > 3)
        return tekst;
    // "7" becomes "  7 " and "-12" becomes "-12 ". The space behind keeps the figure off the
    // column's end, as CelX aligns the full string to the right.
    return tekst.rightJustified(3, QLatin1Char(' ')) + QLatin1Char(' ');
}

int CelX(int kolom, int breedte)
{
    // The width counts for the players' columns alone: a text 24 wide in column 2 starts at 80 -
    // 24 = 56.
    return kolom == 0 ? 1 : 40 * kolom - breedte;
}

int RijY(int rij, int hoogte)
{
    if (rij == NamenRij)
        return 0;
    if (rij == TotalenRij)
        return hoogte - 15;
    // The 19 rounds share the height less 40. At a height of 325 that is 15 a row: round 1 at 21,
    // round 19 at 291, the totals at 310. Dividing by 19.0 and rounding per row keeps the error
    // from adding up down the block.
    return RondAf(rij * (hoogte - 40) / 19.0 + 6);
}

ScoreTekst SchrijfCel(const QString& tekst, int rij, int kolom, QRgb kleur, bool doorgestreept, int hoogte,
                      const TekstBreedte& breedte)
{
    ScoreTekst cel;
    // Row numbers skip CelTekst, so their caller does the padding itself.
    cel.tekst = kolom == 0 ? tekst : CelTekst(tekst);
    cel.plek = QPoint(CelX(kolom, kolom == 0 ? 0 : breedte(cel.tekst)), RijY(rij, hoogte));
    cel.kleur = kleur;
    cel.doorgestreept = doorgestreept;
    return cel;
}

bool TotalenZichtbaar(const SpelStaat& s)
{
    // Players are numbered from 1, and the hand of player 1 alone tells whether the last round is
    // played out.
    const bool afgelopen = s.RondeNr >= s.AantalRondes && s.Spelers[1].KaartenInHand == 0;
    return s.opties.Optellen || afgelopen;
}

QRgb NaamKleur(const SpelStaat& s, int speler, bool toonVoorspelling)
{
    // Without running totals the leader is only made known at the end.
    const bool afgelopen = s.RondeNr >= s.AantalRondes && !toonVoorspelling;
    // Players who share rank 1 all turn white.
    const bool wit = s.Spelers[speler].Rang == 1 && (s.opties.Optellen || afgelopen);
    return wit ? Wit : FelGroen;
}

ScoreTekening TekenScoreblok(const SpelStaat& s, bool toonVoorspelling, int hoogte, const TekstBreedte& breedte)
{
    ScoreTekening t;
    t.modus = ModusScoreblok;
    const int w = ScoreBlokBreedte;
    t.lijnen.push_back({QRect(0, 16, w, 1), Zwart});
    // From the line under the names down to the one above the totals; the max keeps the height
    // from going negative in a very low block.
    t.lijnen.push_back({QRect(16, 16, 1, std::max(0, hoogte - 32)), Zwart});
    t.lijnen.push_back({QRect(0, hoogte - 16, w, 1), Zwart});

    for (int r = 1; r <= s.AantalRondes && r <= MaxRondes; ++r) {
        const int kaarten = s.KaartenPerRonde[r];
        // Column 0 is aligned to the left, so a single digit gets a space in front to stand under
        // the last digit of "10".
        const QString tekst = kaarten == 10 ? QStringLiteral("10") : QStringLiteral(" %1").arg(kaarten);
        t.teksten.push_back(SchrijfCel(tekst, r, 0, FelGroen, false, hoogte, breedte));
    }

    const int breedte10 = breedte(QStringLiteral("10"));
    for (int p = 1; p <= AantalSpelers; ++p) {
        const Speler& speler = s.Spelers[p];
        const QRgb kleur = NaamKleur(s, p, toonVoorspelling);

        // Centred above the column; a long name is cut short before it
        // reaches its neighbours.
        ScoreTekst naam = Naam(QString::fromStdString(speler.Naam), NaamRuimteScoreblok, breedte);
        // The centre lies at 40 * p - 15, moved right by half the width of "10". For player 1,
        // with a name 30 wide and "10" 12 wide: 25 - 15 + 6 = 16.
        naam.plek = QPoint(RondAf((40.0 * p - 15) - breedte(naam.tekst) / 2.0 + breedte10 / 2.0), 1);
        naam.kleur = kleur;
        t.teksten.push_back(naam);

        if (TotalenZichtbaar(s))
            t.teksten.push_back(
                SchrijfCel(QString::number(speler.Totaal), TotalenRij, p, kleur, false, hoogte, breedte));

        for (int r = 1; r <= s.RondeNr && r <= MaxRondes; ++r) {
            // While bids are shown, the current round has the bid in yellow in place of a score;
            // earlier rounds keep their scores.
            if (r == s.RondeNr && toonVoorspelling) {
                // A negative bid means there is none to show, and the cell stays empty; a bid of 0
                // is drawn.
                if (speler.Voorspelling >= 0)
                    t.teksten.push_back(
                        SchrijfCel(QString::number(speler.Voorspelling), r, p, Geel, false, hoogte, breedte));
            } else {
                t.teksten.push_back(SchrijfCel(QString::number(speler.Score[r]), r, p, FelGroen,
                                               speler.Doorgestreept[r], hoogte, breedte));
            }
        }
    }
    return t;
}

QString DatumMetVolJaar(const QString& datum)
{
    static const QRegularExpression maandJaar(QStringLiteral("^(\\d\\d)-(\\d\\d)$"));
    const QRegularExpressionMatch deel = maandJaar.match(datum);
    if (!deel.hasMatch())
        return datum;
    // The game was first played in the last century.
    const int jaar = deel.captured(2).toInt();
    // Two digits below 90 fall in this century, the others in the last: "03-24" gives "03-2024"
    // and "11-95" gives "11-1995".
    return QStringLiteral("%1-%2").arg(deel.captured(1)).arg(jaar < 90 ? 2000 + jaar : 1900 + jaar);
}

namespace {

// The full year fits when no line's name, as far as it is shown, runs into
// its date, the dates ending where the short ones end.
bool VolJaarPast(const HiScoreLijst& lijst, const TekstBreedte& breedte)
{
    for (int i = 1; i <= HiScoreGrootte; ++i) {
        const QString kort = QString::fromStdString(lijst.HiScore[i].Datum);
        // The full date keeps the right end of the short one and so starts further left. With
        // widths 30 and 42 it begins at 105 + 30 - 42 = 93. TekenHiScore places it with the same
        // sum, so the two must change together.
        const int begin = 105 + breedte(kort) - breedte(DatumMetVolJaar(kort));
        const QString naam = Ingekort(QString::fromStdString(lijst.HiScore[i].Naam), NaamRuimteHighscore, breedte);
        // Names start at 22 and need 3 pixels of air before the date. One line that falls short
        // puts the whole list back to short years.
        if (22 + breedte(naam) + 3 > begin)
            return false;
    }
    return true;
}

} // namespace

ScoreTekening TekenHiScore(const HiScoreLijst& lijst, const TekstBreedte& breedte)
{
    const bool volJaar = VolJaarPast(lijst, breedte);
    ScoreTekening t;
    t.modus = ModusHighscore;
    ScoreTekst titel;
    titel.tekst = QStringLiteral("Highscore");
    titel.plek = QPoint(4, 5);
    titel.vet = true;
    t.teksten.push_back(titel);

    for (int i = 1; i <= HiScoreGrootte; ++i) {
        const HiScoreRegel& regel = lijst.HiScore[i];
        const QRgb kleur = regel.SpelerNr >= 1 ? Wit : FelGroen;
        const int y = 16 * i + 5;
        t.teksten.push_back({QString::number(i), QPoint(4, y), kleur});
        ScoreTekst naam = Naam(QString::fromStdString(regel.Naam), NaamRuimteHighscore, breedte);
        naam.plek = QPoint(22, y);
        naam.kleur = kleur;
        t.teksten.push_back(naam);
        const QString datum = QString::fromStdString(regel.Datum);
        if (volJaar) {
            const QString vol = DatumMetVolJaar(datum);
            t.teksten.push_back({vol, QPoint(105 + breedte(datum) - breedte(vol), y), kleur});
        } else {
            t.teksten.push_back({datum, QPoint(105, y), kleur});
        }
        const QString punten = QString::number(regel.Punten);
        t.teksten.push_back({punten, QPoint(139, y), kleur});
        int x = 139 + breedte(punten) + 3;
        const QString letter = QString::fromUtf8(regel.SterkteLetter());
        const QString sterk = letter + QStringLiteral(" betekent: gespeeld ") + QString::fromUtf8(regel.SterkteUitleg());
        // Room for "NR" and its gap is counted first, since that mark comes before the letter.
        // With points 18 wide x is 160: a letter 8 wide ends at 168 and fits within 175, but after
        // an "NR" of 14 it would end at 185.
        const bool sterkPast = x + (regel.NR ? breedte(QStringLiteral("NR")) + 3 : 0) + breedte(letter)
                               <= ScoreBlokBreedte - 2;
        if (regel.NR) {
            QString uitleg = QStringLiteral("NR betekent: rondmaken niet toegestaan");
            // Without room for its letter the strong mark joins this one.
            if (regel.Sterk && !sterkPast)
                uitleg += QStringLiteral("\nGespeeld ") + QString::fromUtf8(regel.SterkteUitleg());
            t.teksten.push_back({QStringLiteral("NR"), QPoint(x, y), kleur, false, false, uitleg});
            // Moves on so that the letter lands behind "NR", by the same amount sterkPast counted.
            x += breedte(QStringLiteral("NR")) + 3;
        }
        if (regel.Sterk && sterkPast)
            t.teksten.push_back({letter, QPoint(x, y), kleur, false, false, sterk});
    }
    return t;
}

std::vector<ScoreLijn> ScoreKader(int breedte, int hoogte)
{
    const int onder = hoogte - 1;
    // The lines overlap in the corners. Painted in this order, the green ones cover the black at
    // the top right and bottom left.
    return {
        {QRect(0, 0, breedte, 1), Zwart},
        {QRect(0, 0, 1, hoogte), Zwart},
        {QRect(breedte - 1, 0, 1, hoogte), FelGroen},
        {QRect(0, onder, breedte, 1), FelGroen},
    };
}

} // namespace wippel
