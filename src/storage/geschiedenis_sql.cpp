// SPDX-License-Identifier: GPL-3.0-or-later
#include "geschiedenis_sql.h"

#include "spelwachtrij.h"

#include <algorithm>

namespace wippel::sql {

// Holds what the reading and writing code share: the table definitions and upgrade steps, the
// column lists, the functions that turn a row into a game, and the judgement of SQLite errors.
// Each Vul function takes the number of its first column and reads on from there, so its order
// must match that of the column list it belongs to. Values pass through Geheel() or
// BegrensdeTekst() on the way, so a damaged file cannot bring in numbers out of range or endless
// texts. IsBezig(), IsBeschadigd() and Reden() all judge by the code that Code() gives.
const char* const Schema[5] = {
    "CREATE TABLE IF NOT EXISTS spel ("
    " id INTEGER PRIMARY KEY,"
    " datum TEXT NOT NULL,"
    " speltype TEXT NOT NULL,"
    " rondmaken INTEGER NOT NULL,"
    " introeven_verplicht INTEGER NOT NULL,"
    " punten_per_slag INTEGER NOT NULL,"
    " strafpunten_per_slag INTEGER NOT NULL,"
    " fout_voorspeld_nul_punten INTEGER NOT NULL,"
    " negatieve_scores INTEGER NOT NULL,"
    " sterkte INTEGER NOT NULL,"
    " rondes INTEGER NOT NULL,"
    " sleutel TEXT)",
    "CREATE UNIQUE INDEX IF NOT EXISTS spel_sleutel ON spel(sleutel)",
    "CREATE TABLE IF NOT EXISTS speler ("
    " spel INTEGER NOT NULL REFERENCES spel(id),"
    " stoel INTEGER NOT NULL,"
    " naam TEXT NOT NULL,"
    " soort INTEGER NOT NULL,"
    " totaal INTEGER NOT NULL,"
    " rang INTEGER NOT NULL,"
    " PRIMARY KEY (spel, stoel))",
    "CREATE TABLE IF NOT EXISTS ronde ("
    " spel INTEGER NOT NULL REFERENCES spel(id),"
    " ronde INTEGER NOT NULL,"
    " kaarten INTEGER NOT NULL,"
    " troef_kleur INTEGER NOT NULL,"
    " troef_waarde INTEGER NOT NULL,"
    " PRIMARY KEY (spel, ronde))",
    "CREATE TABLE IF NOT EXISTS bod ("
    " spel INTEGER NOT NULL REFERENCES spel(id),"
    " ronde INTEGER NOT NULL,"
    " stoel INTEGER NOT NULL,"
    " bod INTEGER NOT NULL,"
    " slagen INTEGER NOT NULL,"
    " punten INTEGER NOT NULL,"
    " doorgestreept INTEGER NOT NULL,"
    " PRIMARY KEY (spel, ronde, stoel))",
};

// The order counts: the index needs the column added before it. ADD COLUMN fails if the column is
// there already, so the version test in MaakSchema() must keep these steps from running twice.
const Bijwerkstap Bijwerken[2] = {
    {1, "ALTER TABLE spel ADD COLUMN sleutel TEXT"},
    {1, "CREATE UNIQUE INDEX IF NOT EXISTS spel_sleutel ON spel(sleutel)"},
};

// substr() on a blob counts bytes, on text characters: both are bounded.
const char* const SpelKolommen = "substr(datum, 1, 19), substr(speltype, 1, 200), rondmaken, introeven_verplicht,"
                                 " punten_per_slag, strafpunten_per_slag, fout_voorspeld_nul_punten, negatieve_scores,"
                                 " sterkte, rondes";
// VulSpeler() reads these four in this order.
const char* const SpelerKolommen = "substr(naam, 1, 200), soort, totaal, rang";

namespace {

// Far beyond any real game, and far inside an int.
constexpr int Grens = 1000000;

} // namespace

QString Tekst(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string BegrensdeTekst(const QVariant& waarde)
{
    // The cut is made in QString's UTF-16 units, so the UTF-8 result can be longer in bytes.
    std::string tekst = waarde.toString().left(static_cast<int>(LangsteBewaardeTekst)).toStdString();
    return tekst;
}

int Geheel(const QVariant& waarde, int laag, int hoog)
{
    bool getal = false;
    // Going through a double lets a value too large for an int, such as 5000000000, arrive as
    // itself and be clamped rather than wrap.
    const double d = waarde.toDouble(&getal);
    // d != d holds only for NaN. Text that is no number gives 0, or the nearest bound if 0 lies
    // outside the range.
    if (!getal || d != d)
        return std::clamp(0, laag, hoog);
    // Clamping comes before the cast, since casting a double that does not fit an int is
    // undefined. With bounds 0 and 100, 250 becomes 100 and 2.7 becomes 2.
    return static_cast<int>(std::clamp(d, static_cast<double>(laag), static_cast<double>(hoog)));
}

// Reads nine columns from eerste; the tenth of SpelKolommen, the number of rounds, and the id are
// left to the caller.
void VulSpel(const QSqlQuery& q, int eerste, GespeeldSpel& g)
{
    g.datum = BegrensdeTekst(q.value(eerste));
    g.spelType = BegrensdeTekst(q.value(eerste + 1));
    g.rondmaken = Geheel(q.value(eerste + 2), 0, 1) != 0;
    g.introevenVerplicht = Geheel(q.value(eerste + 3), 0, 1) != 0;
    g.puntenPerSlag = Geheel(q.value(eerste + 4), -Grens, Grens);
    g.strafpuntenPerSlag = Geheel(q.value(eerste + 5), -Grens, Grens);
    g.foutVoorspeldNulPunten = Geheel(q.value(eerste + 6), 0, 1) != 0;
    g.negatieveScores = Geheel(q.value(eerste + 7), 0, 1) != 0;
    g.sterkte = Geheel(q.value(eerste + 8), 0, 100);
}

// p must lie between 1 and AantalSpelers; both callers test it before they call.
void VulSpeler(const QSqlQuery& q, int eerste, int p, GespeeldSpel& g)
{
    g.namen[p] = BegrensdeTekst(q.value(eerste));
    g.soort[p] = Geheel(q.value(eerste + 1), 0, 1);
    g.totaal[p] = Geheel(q.value(eerste + 2), -Grens, Grens);
    g.rang[p] = Geheel(q.value(eerste + 3), 0, AantalSpelers);
}

void VulRonde(const QSqlQuery& q, int eerste, GespeeldeRonde& r)
{
    r.kaarten = Geheel(q.value(eerste), 0, MaxRondes);
    r.troef.Kleur = static_cast<int16_t>(Geheel(q.value(eerste + 1), 0, 4));
    r.troef.Waarde = static_cast<int16_t>(Geheel(q.value(eerste + 2), 0, 14));
    // A trump needs both a suit and a value of at least 2; otherwise both fields go back to the
    // empty card. Suit 3 with value 1 becomes Kaart{}, suit 3 with value 12 stays.
    if (r.troef.Kleur == 0 || r.troef.Waarde < 2)
        r.troef = Kaart{};
}

void VulBod(const QSqlQuery& q, int eerste, int p, GespeeldeRonde& r)
{
    r.bod[p] = Geheel(q.value(eerste), 0, MaxRondes);
    r.slagen[p] = Geheel(q.value(eerste + 1), 0, MaxRondes);
    r.punten[p] = Geheel(q.value(eerste + 2), -Grens, Grens);
    r.doorgestreept[p] = Geheel(q.value(eerste + 3), 0, 1) != 0;
}

namespace {

// Extended codes fold into their family: 261, busy during recovery, gives 5. An error without a
// number gives 0, which matches none of the tests below.
int Code(const QSqlError& fout)
{
    // The driver gives SQLite's own result code; the primary one is the low byte.
    return fout.nativeErrorCode().toInt() & 0xff;
}

} // namespace

bool IsBezig(const QSqlError& fout)
{
    const int code = Code(fout);
    // 5 is SQLITE_BUSY, a lock held through another connection; 6 is SQLITE_LOCKED, a conflict
    // within the same one or a shared cache.
    return code == 5 || code == 6;
}

bool IsBeschadigd(const QSqlError& fout)
{
    const int code = Code(fout);
    // 11 is SQLITE_CORRUPT and 26 is SQLITE_NOTADB. A true here lets Open() set the file aside at
    // its first read.
    return code == 11 || code == 26;
}

// Gives the player's text for an error. The pairs 5 and 6, and 11 and 26, match IsBezig() and
// IsBeschadigd(), so change them together.
QString Reden(const QSqlError& fout)
{
    switch (Code(fout)) {
    case 5:
    case 6: return QStringLiteral("Een ander programma gebruikt het bestand.");
    case 8: return QStringLiteral("Het bestand mag niet worden veranderd.");
    case 11:
    case 26: return QStringLiteral("Het bestand is beschadigd.");
    case 13: return QStringLiteral("De schijf is vol.");
    case 14: return QStringLiteral("Het bestand kan niet worden geopend of aangemaakt.");
    default: return QStringLiteral("Het bestand kon niet worden gelezen of geschreven.");
    }
}

} // namespace wippel::sql
