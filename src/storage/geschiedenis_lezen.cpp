// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the history: the list a page at a time, one game whole, and what
// is left to read of a damaged file.
#include "geschiedenis.h"

#include "geschiedenis_sql.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryFile>


namespace wippel {

using namespace sql;

namespace {

// Reads the history back: a page of the list, a count, all games, one game with its rounds, and
// whatever a damaged file still yields. The methods of Geschiedenis go through Open() first, query
// the shared connection and record the outcome in fout_ and bezig_, which is how a caller tells an
// empty result from a failure. Lees() and RedSpellen() share LeesSpel(), which builds a game from
// three queries. RedSpellen() needs no open history: it works on a temporary copy through a
// connection of its own, because ZetOpzij() calls it while the real file is closed.
QString Voorwaarde(Regelset regels)
{
    switch (regels) {
    case Regelset::Alle: break;
    case Regelset::Wippel: return QStringLiteral("s.speltype = 'Wippel'");
    case Regelset::Boerenbridge: return QStringLiteral("s.speltype = 'Boerenbridge'");
    case Regelset::Eigen: return QStringLiteral("s.speltype NOT IN ('Wippel', 'Boerenbridge')");
    }
    // For Alle the condition is simply true, so a query can always write it after WHERE or AND.
    // The texts count on the alias s for the table spel.
    return QStringLiteral("1");
}

// A damaged file is read this far at most; a real history is smaller.
constexpr size_t MeesteGeredeSpellen = 50000;

// A file cut short still says in its header how many pages it had, and
// SQLite then reads past its end; a file in WAL mode asks for a journal
// that a copy lacks. The copy's header is set to what is there.
void MaakLeesbaar(QByteArray& bytes)
{
    // The header takes 100 bytes, and the 16 compared here include the zero that ends the text.
    // Anything else is left unchanged.
    if (bytes.size() < 100 || !bytes.startsWith(QByteArray("SQLite format 3", 16)))
        return;
    const auto byte = [&](int i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
    // The page size is stored high byte first: bytes 0x10 and 0x00 give 4096. The value 1 stands
    // for 65536, which does not fit in two bytes.
    const unsigned grootte = (byte(16) << 8 | byte(17)) == 1 ? 65536 : (byte(16) << 8 | byte(17));
    // A page size is a power of two: 4096 & 4095 is 0, while 5000 & 4999 is not. This also keeps 0
    // out of the division below.
    if (grootte < 512 || (grootte & (grootte - 1)) != 0)
        return;
    // Only whole pages count: 10000 bytes with pages of 4096 make 2.
    const unsigned bladen = static_cast<unsigned>(bytes.size() / grootte);
    const unsigned kop = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
    // The count is only ever lowered. It is written back high byte first, with shifts of 24, 16, 8
    // and 0, so 2 becomes 0, 0, 0, 2.
    if (kop > bladen)
        for (int i = 0; i < 4; ++i)
            bytes[28 + i] = static_cast<char>(bladen >> (24 - 8 * i));
    // These are the write and read versions of the format; 1 means a rollback journal, 2 means
    // WAL.
    bytes[18] = bytes[19] = 1;
}

// One game with its rounds; `fout` tells why not.
std::optional<GespeeldSpel> LeesSpel(QSqlDatabase& db, long long id, QSqlError& fout, bool* heel = nullptr)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM spel WHERE id = ?").arg(QLatin1String(SpelKolommen)));
    q.addBindValue(QVariant(static_cast<qlonglong>(id)));
    // An id that does not exist gives no row and no error, so fout stays invalid. Lees() uses that
    // to tell a missing game from a failed read.
    if (!q.exec() || !q.next()) {
        fout = q.lastError();
        return std::nullopt;
    }
    GespeeldSpel g;
    g.id = id;
    VulSpel(q, 0, g);
    // VulSpel() takes columns 0 to 8; column 9 is the number of rounds the game should have, kept
    // for the test on wholeness at the end.
    const int rondes = Geheel(q.value(9), 0, MaxRondes);
    q.finish();

    q.prepare(QStringLiteral("SELECT stoel, %1 FROM speler WHERE spel = ? ORDER BY stoel").arg(QLatin1String(SpelerKolommen)));
    q.addBindValue(QVariant(static_cast<qlonglong>(id)));
    if (!q.exec()) {
        fout = q.lastError();
        return std::nullopt;
    }
    int spelers = 0;
    while (q.next()) {
        const int p = q.value(0).toInt();
        // p is used as an index into the arrays of the game, so a seat outside the range is
        // skipped.
        if (p >= 1 && p <= AantalSpelers) {
            VulSpeler(q, 1, p, g);
            ++spelers;
        }
    }
    // next() returns false at the last row and also on an error, so the error is looked at after
    // the loop.
    if (q.lastError().isValid()) {
        fout = q.lastError();
        return std::nullopt;
    }
    q.finish();

    q.prepare(QStringLiteral("SELECT r.ronde, b.stoel, r.kaarten, r.troef_kleur, r.troef_waarde, b.bod, b.slagen,"
                             " b.punten, b.doorgestreept FROM ronde r JOIN bod b ON b.spel = r.spel AND b.ronde = r.ronde"
                             " WHERE r.spel = ? ORDER BY r.ronde, b.stoel"));
    q.addBindValue(QVariant(static_cast<qlonglong>(id)));
    if (!q.exec()) {
        fout = q.lastError();
        return std::nullopt;
    }
    int bieders = 0;
    while (q.next()) {
        const int nr = q.value(0).toInt();
        const int p = q.value(1).toInt();
        // The limit on nr also bounds the resize below, whatever number the file holds.
        if (nr < 1 || nr > MaxRondes || p < 1 || p > AantalSpelers)
            continue;
        // A missing round leaves an empty one behind: with rounds 1 and 3 the list has length 3,
        // but bieders falls a round short and the game does not count as whole.
        if (static_cast<int>(g.rondes.size()) < nr)
            g.rondes.resize(nr);
        GespeeldeRonde& r = g.rondes[nr - 1];
        VulRonde(q, 2, r);
        VulBod(q, 5, p, r);
        ++bieders;
    }
    if (q.lastError().isValid()) {
        fout = q.lastError();
        return std::nullopt;
    }
    // Only whole games count as read from a damaged file.
    if (heel)
        *heel = spelers == AantalSpelers && static_cast<int>(g.rondes.size()) == rondes && bieders == rondes * AantalSpelers;
    // Without heel, as in Lees(), a game with missing rows is returned as far as it goes.
    return g;
}

} // namespace

std::vector<GespeeldSpel> Geschiedenis::Spellen()
{
    return LeesSpellen(0);
}

std::vector<GespeeldSpel> Geschiedenis::LeesSpellen(long long alleen)
{
    std::vector<GespeeldSpel> spellen;
    if (!Open())
        return spellen;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    q.setForwardOnly(true);
    // Column 0 is the id, 1 to 10 are SpelKolommen, 11 is the seat and 12 to 15 are
    // SpelerKolommen; the numbers below depend on this. A game without players does not appear,
    // because of the join.
    q.prepare(QStringLiteral("SELECT s.id, %1, p.stoel, %2 FROM spel s JOIN speler p ON p.spel = s.id"
                             " WHERE ? = 0 OR s.id = ? ORDER BY s.id, p.stoel")
                  .arg(QLatin1String(SpelKolommen), QLatin1String(SpelerKolommen)));
    q.addBindValue(QVariant(static_cast<qlonglong>(alleen)));
    q.addBindValue(QVariant(static_cast<qlonglong>(alleen)));
    if (!q.exec()) {
        Mislukt(q);
        return spellen;
    }
    while (q.next()) {
        const long long id = q.value(0).toLongLong();
        // There is a row for each player. Sorting by id keeps the rows of a game together, so a
        // new id means a new game.
        if (spellen.empty() || spellen.back().id != id) {
            GespeeldSpel g;
            g.id = id;
            VulSpel(q, 1, g);
            spellen.push_back(std::move(g));
        }
        const int p = q.value(11).toInt();
        if (p >= 1 && p <= AantalSpelers)
            VulSpeler(q, 12, p, spellen.back());
    }
    if (q.lastError().isValid()) {
        Mislukt(q);
        // A list that broke off halfway is dropped whole, so a caller never takes part of the
        // history for all of it.
        return {};
    }
    Gelukt();
    return spellen;
}

std::vector<SpelRegel> Geschiedenis::Overzicht(Regelset regels, long long voorId, int aantal)
{
    std::vector<SpelRegel> lijst;
    if (!Open())
        return lijst;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    q.setForwardOnly(true);
    // Paging goes by id, not by offset: if a page ends at id 21, the next call passes 21 and
    // starts at 20, even if games were added meanwhile. Seat 1 alone is joined, so each game gives
    // one row with the total and rank of that seat.
    q.prepare(QStringLiteral("SELECT s.id, substr(s.datum, 1, 19), substr(s.speltype, 1, 200), s.sterkte, p.totaal, p.rang"
                             " FROM spel s JOIN speler p ON p.spel = s.id AND p.stoel = 1"
                             " WHERE (? = 0 OR s.id < ?) AND %1 ORDER BY s.id DESC LIMIT ?")
                  .arg(Voorwaarde(regels)));
    q.addBindValue(QVariant(static_cast<qlonglong>(voorId)));
    q.addBindValue(QVariant(static_cast<qlonglong>(voorId)));
    q.addBindValue(aantal);
    if (!q.exec()) {
        Mislukt(q);
        return lijst;
    }
    while (q.next()) {
        SpelRegel r;
        r.id = q.value(0).toLongLong();
        r.datum = BegrensdeTekst(q.value(1));
        r.spelType = BegrensdeTekst(q.value(2));
        r.sterkte = Geheel(q.value(3), 0, 100);
        r.totaal = Geheel(q.value(4), -1000000, 1000000);
        r.rang = Geheel(q.value(5), 0, AantalSpelers);
        lijst.push_back(std::move(r));
    }
    // Unlike LeesSpellen(), this keeps the rows read before an error; Fout() tells that the page
    // is incomplete.
    if (q.lastError().isValid())
        Mislukt(q);
    else
        Gelukt();
    return lijst;
}

long long Geschiedenis::Aantal(Regelset regels)
{
    if (!Open())
        return 0;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    // COUNT gives a row even for an empty table, so no row means an error. The caller gets 0 in
    // both cases and can ask Fout() for the difference.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM spel s WHERE %1").arg(Voorwaarde(regels))) || !q.next()) {
        Mislukt(q);
        return 0;
    }
    Gelukt();
    return q.value(0).toLongLong();
}

std::optional<GespeeldSpel> Geschiedenis::Lees(long long id)
{
    if (!Open())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    QSqlError fout;
    std::optional<GespeeldSpel> spel = LeesSpel(db, id, fout);
    // The query that failed is gone by now, so the error is recorded here instead of through
    // Mislukt(). An unknown id counts as success with an empty result.
    if (fout.isValid()) {
        bezig_ = IsBezig(fout);
        fout_ = Reden(fout);
        return std::nullopt;
    }
    Gelukt();
    return spel;
}

std::vector<GespeeldSpel> RedSpellen(const std::string& pad)
{
    // Read from a copy: the file itself stays exactly as it was, and the copy
    // may be mended enough to be opened.
    QTemporaryFile kopie;
    {
        QFile bron(Tekst(pad));
        // An empty list is all the caller sees when copying fails, the same as when no game could
        // be read.
        if (!bron.open(QIODevice::ReadOnly) || !kopie.open())
            return {};
        QByteArray bytes = bron.readAll();
        MaakLeesbaar(bytes);
        // SQLite opens the copy by its name, so the bytes must have left the buffer of kopie
        // first.
        if (kopie.write(bytes) != bytes.size() || !kopie.flush())
            return {};
    }
    static int teller = 0;
    const QString naam = QStringLiteral("wippel-redding-%1").arg(++teller);
    std::vector<GespeeldSpel> gered;
    {
        // db and q live in this block so that both are gone before removeDatabase() below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
        db.setDatabaseName(kopie.fileName());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(KorteWacht));
        std::vector<long long> nummers;
        if (db.open()) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            // As far as the list of games reads; each game is then read on
            // its own, so a damaged page costs the games on it, not the rest.
            if (q.exec(QStringLiteral("SELECT id FROM spel ORDER BY id")))
                while (nummers.size() < MeesteGeredeSpellen && q.next())
                    nummers.push_back(q.value(0).toLongLong());
        }
        for (const long long id : nummers) {
            // A fresh error for each game, so that one bad game does not make the next ones look
            // failed.
            QSqlError fout;
            bool heel = false;
            std::optional<GespeeldSpel> spel = LeesSpel(db, id, fout, &heel);
            if (spel && !fout.isValid() && heel) {
                // The old number has no meaning in the fresh file, where Schrijf() lets SQLite
                // give out new ones. Reading in order of id keeps the games in their old order.
                spel->id = 0;
                gered.push_back(std::move(*spel));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(naam);
    return gered;
}

} // namespace wippel
