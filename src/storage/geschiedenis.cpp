// SPDX-License-Identifier: GPL-3.0-or-later
#include "geschiedenis.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace wippel {

namespace {

// Keeps finished games in an SQLite database through Qt's SQL classes and reads them back. Bewaar
// opens the database when needed and has Schrijf put the game, its players, rounds and bids in as
// one transaction. Spellen and Lees both go through LeesSpellen for games with their players; Lees
// then adds the rounds. The work runs over one named connection, looked up by verbinding_, so Open
// must have succeeded before a query is made. fout_ carries the reason of a failure to Fout and to
// the message for the player.
constexpr int SchemaVersie = 1;
// Another copy of the game may be writing its game; wait for it this long.
constexpr int WachtMs = 10000;

// Run in this order by Open. SQLite fills in spel.id by itself, and the other tables point to it.
// IF NOT EXISTS makes a second run harmless, as when two copies start on the same new file.
const char* const Schema[] = {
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
    " rondes INTEGER NOT NULL)",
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

// Qt keeps connections in one table per process, by name, and a second one under the same name
// would push out the first. The counter gives every object its own: wippel-geschiedenis-1, then
// -2. It is atomic so that objects made in different threads do not share a number.
QString NieuweVerbinding()
{
    static std::atomic<int> teller{0};
    return QStringLiteral("wippel-geschiedenis-%1").arg(++teller);
}

QString Tekst(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

Geschiedenis::Geschiedenis(std::string pad, Melding melding)
    : pad_(std::move(pad)), melding_(std::move(melding)), verbinding_(NieuweVerbinding())
{
}

Geschiedenis::~Geschiedenis()
{
    {
        // The inner block makes this handle disappear before removeDatabase below; Qt wants no
        // handle left on a connection that is removed. The false means: do not open it just to
        // close it. When Open was never called the handle is invalid and there is nothing to
        // close.
        QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(verbinding_))
        QSqlDatabase::removeDatabase(verbinding_);
}

// Does nothing once it has succeeded. After a failure open_ stays false, so the next call tries
// again from the start.
bool Geschiedenis::Open()
{
    if (open_)
        return true;
    // An earlier failed attempt leaves the connection registered under its name; it is then used
    // again instead of added twice.
    QSqlDatabase db = QSqlDatabase::contains(verbinding_) ? QSqlDatabase::database(verbinding_, false)
                                                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding_);
    // Happens when Qt has no SQLite driver to load.
    if (!db.isValid()) {
        fout_ = QStringLiteral("SQLite is niet beschikbaar.");
        return false;
    }
    db.setDatabaseName(Tekst(pad_));
    // Connect options count only when set before open().
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(WachtMs));
    if (!db.open()) {
        fout_ = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    // A file that is no database shows itself at the first read.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        fout_ = q.lastError().text();
        db.close();
        return false;
    }
    // A new, empty file gives 0 here, which is below SchemaVersie and so leads to the tables being
    // made.
    const int versie = q.value(0).toInt();
    // Ends the read, since SQLite cannot change the journal mode while a statement is still busy
    // on the connection.
    q.finish();
    // Checked before anything is changed: with SchemaVersie 1, a file that says 2 is closed again
    // as it was found.
    if (versie > SchemaVersie) {
        fout_ = QStringLiteral("De geschiedenis is van een nieuwere versie van Wippel.");
        db.close();
        return false;
    }
    // WAL lets a reader go on while another copy writes; FULL makes a
    // committed game survive a power cut too.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        fout_ = q.lastError().text();
        db.close();
        return false;
    }
    q.finish();
    if (versie < SchemaVersie) {
        // Takes the write lock at once, so of two copies starting together one waits for the
        // other. The tables and user_version are committed together: the file never has the
        // version without its tables. After the first failure the remaining statements are
        // skipped, which leaves q with the error that matters.
        bool gelukt = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        for (const char* opdracht : Schema)
            gelukt = gelukt && q.exec(QString::fromLatin1(opdracht));
        gelukt = gelukt && q.exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersie));
        gelukt = gelukt && q.exec(QStringLiteral("COMMIT"));
        if (!gelukt) {
            // Taken before the ROLLBACK, which runs on the same query and would replace the error.
            fout_ = q.lastError().text();
            q.exec(QStringLiteral("ROLLBACK"));
            db.close();
            return false;
        }
    }
    open_ = true;
    return true;
}

// Needs an open connection, see Bewaar. Either all rows of the game are committed or the
// transaction is rolled back and fout_ says why.
bool Geschiedenis::Schrijf(const GespeeldSpel& spel)
{
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    QSqlQuery q(db);
    // IMMEDIATE waits for another writer here, before the first row, instead of running into its
    // lock halfway.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        fout_ = q.lastError().text();
        return false;
    }
    // Copies the error of the failing query before rolling back with a query of its own. It
    // returns false so that a caller can end with its result.
    const auto mislukt = [&](const QSqlQuery& welke) {
        fout_ = welke.lastError().text();
        QSqlQuery terug(db);
        terug.exec(QStringLiteral("ROLLBACK"));
        return false;
    };

    QSqlQuery spelRij(db);
    spelRij.prepare(QStringLiteral(
        "INSERT INTO spel (datum, speltype, rondmaken, introeven_verplicht, punten_per_slag, strafpunten_per_slag,"
        " fout_voorspeld_nul_punten, negatieve_scores, sterkte, rondes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Values are bound by position, so this order must stay that of the column names above.
    // Booleans go in as 0 or 1.
    for (const QVariant& waarde :
         {QVariant(Tekst(spel.datum)), QVariant(Tekst(spel.spelType)), QVariant(int(spel.rondmaken)),
          QVariant(int(spel.introevenVerplicht)), QVariant(spel.puntenPerSlag), QVariant(spel.strafpuntenPerSlag),
          QVariant(int(spel.foutVoorspeldNulPunten)), QVariant(int(spel.negatieveScores)), QVariant(spel.sterkte),
          QVariant(static_cast<int>(spel.rondes.size()))})
        spelRij.addBindValue(waarde);
    if (!spelRij.exec())
        return mislukt(spelRij);
    // The id SQLite just gave this game; every player, round and bid below is stored under it.
    const qlonglong id = spelRij.lastInsertId().toLongLong();
    spelRij.finish();

    QSqlQuery speler(db);
    speler.prepare(QStringLiteral("INSERT INTO speler (spel, stoel, naam, soort, totaal, rang) VALUES (?, ?, ?, ?, ?, ?)"));
    // Seats count from 1 and element 0 of the arrays is not stored. The statement is prepared
    // once; after each exec the binding starts again at the first placeholder.
    for (int p = 1; p <= AantalSpelers; ++p) {
        for (const QVariant& waarde : {QVariant(id), QVariant(p), QVariant(Tekst(spel.namen[p])), QVariant(spel.soort[p]),
                                       QVariant(spel.totaal[p]), QVariant(spel.rang[p])})
            speler.addBindValue(waarde);
        if (!speler.exec())
            return mislukt(speler);
    }
    speler.finish();

    QSqlQuery ronde(db);
    ronde.prepare(QStringLiteral("INSERT INTO ronde (spel, ronde, kaarten, troef_kleur, troef_waarde) VALUES (?, ?, ?, ?, ?)"));
    QSqlQuery bod(db);
    bod.prepare(QStringLiteral(
        "INSERT INTO bod (spel, ronde, stoel, bod, slagen, punten, doorgestreept) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (size_t i = 0; i < spel.rondes.size(); ++i) {
        const GespeeldeRonde& r = spel.rondes[i];
        // Rounds are numbered from 1 by their place: rondes[0] is stored as ronde 1, and Lees puts
        // it back at nr - 1.
        const int nr = static_cast<int>(i) + 1;
        for (const QVariant& waarde : {QVariant(id), QVariant(nr), QVariant(r.kaarten), QVariant(int(r.troef.Kleur)),
                                       QVariant(int(r.troef.Waarde))})
            ronde.addBindValue(waarde);
        if (!ronde.exec())
            return mislukt(ronde);
        for (int p = 1; p <= AantalSpelers; ++p) {
            for (const QVariant& waarde : {QVariant(id), QVariant(nr), QVariant(p), QVariant(r.bod[p]),
                                           QVariant(r.slagen[p]), QVariant(r.punten[p]), QVariant(int(r.doorgestreept[p]))})
                bod.addBindValue(waarde);
            if (!bod.exec())
                return mislukt(bod);
        }
    }
    ronde.finish();
    bod.finish();
    // The commit itself can fail too, on a full disk for instance, and is then handled like a
    // failed insert.
    if (!q.exec(QStringLiteral("COMMIT")))
        return mislukt(q);
    fout_.clear();
    return true;
}

bool Geschiedenis::Bewaar(const GespeeldSpel& spel)
{
    if (Open() && Schrijf(spel))
        return true;
    if (!gemeld_ && melding_) {
        // Set before the call, so that another failure while the message is on screen does not
        // bring up a second one.
        gemeld_ = true;
        melding_("De geschiedenis van je spellen kon niet worden bijgehouden; dit spel en de volgende worden niet "
                 "bewaard. Het spelen gaat gewoon door.\n\n" + Tekst(pad_).toStdString() + ":\n" + fout_.toStdString(),
                 "Geschiedenis");
    }
    return false;
}

bool Geschiedenis::BewaarSpel(const SpelStaat& s)
{
    // Year first and fixed widths, so that sorting the text sorts by date, which the ORDER BY in
    // LeesSpellen relies on: 2024-03-09 comes before 2024-10-01.
    const QString nu = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return Bewaar(NeemSpelOp(s, nu.toStdString()));
}

std::vector<GespeeldSpel> Geschiedenis::Spellen()
{
    return LeesSpellen(0);
}

// The join gives one row per seat, with the game's own columns repeated in each. With alleen 0 the
// first condition holds for every row; with 7 only the game with id 7 is left. The result is also
// empty on an error, and then fout_ is filled.
std::vector<GespeeldSpel> Geschiedenis::LeesSpellen(long long alleen)
{
    std::vector<GespeeldSpel> spellen;
    if (!Open())
        return spellen;
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT s.id, s.datum, s.speltype, s.rondmaken, s.introeven_verplicht, s.punten_per_slag,"
                             " s.strafpunten_per_slag, s.fout_voorspeld_nul_punten, s.negatieve_scores, s.sterkte,"
                             " p.stoel, p.naam, p.soort, p.totaal, p.rang"
                             " FROM spel s JOIN speler p ON p.spel = s.id WHERE ? = 0 OR s.id = ?"
                             " ORDER BY s.datum, s.id, p.stoel"));
    q.addBindValue(QVariant(static_cast<qlonglong>(alleen)));
    q.addBindValue(QVariant(static_cast<qlonglong>(alleen)));
    if (!q.exec()) {
        fout_ = q.lastError().text();
        return spellen;
    }
    while (q.next()) {
        const long long id = q.value(0).toLongLong();
        // A different id starts a new game. This works because the sorting keeps the rows of one
        // game together: ids 3, 3, 5, 5 give two games.
        if (spellen.empty() || spellen.back().id != id) {
            GespeeldSpel g;
            g.id = id;
            g.datum = q.value(1).toString().toStdString();
            g.spelType = q.value(2).toString().toStdString();
            g.rondmaken = q.value(3).toBool();
            g.introevenVerplicht = q.value(4).toBool();
            g.puntenPerSlag = q.value(5).toInt();
            g.strafpuntenPerSlag = q.value(6).toInt();
            g.foutVoorspeldNulPunten = q.value(7).toBool();
            g.negatieveScores = q.value(8).toBool();
            g.sterkte = q.value(9).toInt();
            spellen.push_back(std::move(g));
        }
        const int p = q.value(10).toInt();
        // A seat outside the arrays is passed over; the game itself stays in the list.
        if (p < 1 || p > AantalSpelers)
            continue;
        GespeeldSpel& g = spellen.back();
        g.namen[p] = q.value(11).toString().toStdString();
        g.soort[p] = q.value(12).toInt();
        g.totaal[p] = q.value(13).toInt();
        g.rang[p] = q.value(14).toInt();
    }
    fout_.clear();
    return spellen;
}

// Empty both when there is no such game and when reading fails; fout_ is empty in the first case
// only. LeesSpellen has opened the connection that the second query uses.
std::optional<GespeeldSpel> Geschiedenis::Lees(long long id)
{
    std::vector<GespeeldSpel> spellen = LeesSpellen(id);
    if (spellen.empty())
        return std::nullopt;
    std::optional<GespeeldSpel> gevonden = std::move(spellen.front());

    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT r.ronde, r.kaarten, r.troef_kleur, r.troef_waarde, b.stoel, b.bod, b.slagen,"
                             " b.punten, b.doorgestreept FROM ronde r JOIN bod b ON b.spel = r.spel AND b.ronde = r.ronde"
                             " WHERE r.spel = ? ORDER BY r.ronde, b.stoel"));
    q.addBindValue(QVariant(static_cast<qlonglong>(id)));
    if (!q.exec()) {
        fout_ = q.lastError().text();
        return std::nullopt;
    }
    while (q.next()) {
        const int nr = q.value(0).toInt();
        const int p = q.value(4).toInt();
        // Also limits the resize below, so a wild round number in the file cannot make the list
        // huge.
        if (nr < 1 || nr > MaxRondes || p < 1 || p > AantalSpelers)
            continue;
        // Rounds missing in between stay at their default values: rows for rounds 1 and 3 give
        // three elements, of which rondes[1] is untouched.
        if (static_cast<int>(gevonden->rondes.size()) < nr)
            gevonden->rondes.resize(nr);
        GespeeldeRonde& r = gevonden->rondes[nr - 1];
        // Each bid row repeats the data of its round, so every seat writes the same values here
        // again.
        r.kaarten = q.value(1).toInt();
        r.troef.Kleur = static_cast<int16_t>(q.value(2).toInt());
        r.troef.Waarde = static_cast<int16_t>(q.value(3).toInt());
        r.bod[p] = q.value(5).toInt();
        r.slagen[p] = q.value(6).toInt();
        r.punten[p] = q.value(7).toInt();
        r.doorgestreept[p] = q.value(8).toBool();
    }
    fout_.clear();
    return gevonden;
}

} // namespace wippel
