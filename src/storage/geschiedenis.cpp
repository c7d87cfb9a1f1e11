// SPDX-License-Identifier: GPL-3.0-or-later
#include "geschiedenis.h"

#include "bestand.h"
#include "eindejournaal.h"
#include "geschiedenis_sql.h"
#include "spelwachtrij.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QThread>

#include <atomic>

namespace wippel {

using namespace sql;

namespace {

// Keeps finished games in an SQLite database: it opens and checks the file, brings its tables up
// to the current schema, writes games in one transaction and takes queued games in. Open() is the
// gate: Bewaar(), Verwerk() and Wis() need it to return true before they touch the database, and
// they then share the connection named in verbinding_. A damaged file leads Open() into
// ZetOpzij(), which calls Open() again for a fresh file and fills it through Schrijf(). toestand_
// remembers the outcome, while fout_ and bezig_ carry the reason for a failure and decide whether
// MeldNietBewaard() speaks.
QString NieuweVerbinding()
{
    // Qt keeps connections in one table for the whole process, and adding a name twice replaces
    // the first connection, so each object needs a name of its own.
    static std::atomic<int> teller{0};
    return QStringLiteral("wippel-geschiedenis-%1").arg(++teller);
}

QString AantalSpellen(size_t n)
{
    return n == 1 ? QStringLiteral("1 spel") : QStringLiteral("%1 spellen").arg(n);
}

// The place for a damaged file: beside it, named for the moment.
std::string OpzijPad(const std::string& pad)
{
    // The 7 is the length of ".sqlite". For x.sqlite the stem is x, and a path with another ending
    // is kept whole.
    const std::string stam = pad.ends_with(".sqlite") ? pad.substr(0, pad.size() - 7) : pad;
    const std::string moment = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    for (int n = 1;; ++n) {
        // The first try has no number; if that name is taken, n becomes 2 and "-2" is put before
        // the extension, until a free name turns up.
        const std::string kandidaat = stam + "-beschadigd-" + moment + (n > 1 ? "-" + std::to_string(n) : "") + ".sqlite";
        if (!BestandBestaat(kandidaat))
            return kandidaat;
    }
}

} // namespace

Geschiedenis::Geschiedenis(std::string pad, Melding melding, int wachtMs)
    : pad_(std::move(pad)), melding_(std::move(melding)), wachtMs_(wachtMs), verbinding_(NieuweVerbinding())
{
}

Geschiedenis::~Geschiedenis()
{
    {
        // The handle lives in a block of its own because removeDatabase() below wants no
        // QSqlDatabase left that uses the connection. The false keeps database() from opening a
        // closed one.
        QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
        if (db.isValid())
            db.close();
    }
    // The connection is registered at the first Open(), so an object that was never opened has
    // nothing to remove.
    if (QSqlDatabase::contains(verbinding_))
        QSqlDatabase::removeDatabase(verbinding_);
}

// Takes the reason from the failed query and returns false, so a caller can return its result
// directly. Call it before a ROLLBACK or any other use of the same query, which would replace the
// error.
bool Geschiedenis::Mislukt(const QSqlQuery& q)
{
    bezig_ = IsBezig(q.lastError());
    fout_ = Reden(q.lastError());
    return false;
}

bool Geschiedenis::Open()
{
    // The check and the schema work run until one opening succeeds; later calls stop here.
    if (toestand_ == Toestand::Open)
        return true;
    // Final for this object: nothing sets toestand_ back from Onbruikbaar.
    if (toestand_ == Toestand::Onbruikbaar)
        return false;
    // Cleared first because the decision after Controleer() reads it: a true left by an earlier
    // call would keep a damaged file from being set aside.
    bezig_ = false;
    // A second attempt, after a failure or after the file was set aside, reuses the registered
    // connection instead of replacing it.
    QSqlDatabase db = QSqlDatabase::contains(verbinding_) ? QSqlDatabase::database(verbinding_, false)
                                                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding_);
    if (!db.isValid()) {
        fout_ = QStringLiteral("Het programma kan geen SQLite-bestanden lezen.");
        return false;
    }
    db.setDatabaseName(Tekst(pad_));
    // The options count only when the connection opens, so they come before open(). With wachtMs_
    // at 50, a statement waits up to 50 ms for a lock.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wachtMs_));
    if (!db.open()) {
        fout_ = Reden(db.lastError());
        return false;
    }
    QSqlQuery q(db);
    // A file that is no database shows itself at the first read.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        // Only real damage leads to setting the file aside; a file that is busy or may not be read
        // stays where it is.
        const bool beschadigd = IsBeschadigd(q.lastError());
        Mislukt(q);
        q.finish();
        db.close();
        // When ZetOpzij() returns true it has already opened the fresh file, so this Open()
        // returns at its first test.
        return beschadigd && ZetOpzij() && Open();
    }
    // A new, empty file gives 0 here, passes the version test and gets its tables in MaakSchema().
    const int versie = q.value(0).toInt();
    q.finish();
    if (versie > SchemaVersie) {
        // A later Wippel's file: read by it, never written by this one.
        fout_ = QStringLiteral("De geschiedenis is van een nieuwere versie van Wippel.");
        db.close();
        toestand_ = Toestand::Onbruikbaar;
        return false;
    }
    // The check comes before MaakSchema(), so nothing is written to a file that turns out damaged.
    // When the check was only held up by a lock, bezig_ is true and the file is left alone.
    if (!Controleer()) {
        db.close();
        return !bezig_ && ZetOpzij() && Open();
    }
    // A failure here leaves toestand_ at Dicht, so the next call tries the whole opening again.
    if (!MaakSchema()) {
        db.close();
        return false;
    }
    toestand_ = Toestand::Open;
    return true;
}

bool Geschiedenis::Controleer()
{
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    // quick_check reads every page once but skips the index contents: a
    // damaged page shows, and a large history is checked in moments.
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")))
        return Mislukt(q);
    // A sound file gives a single row "ok"; anything else is the description of a fault, and the 1
    // limits that to one.
    if (q.next() && q.value(0).toString() == QLatin1String("ok"))
        return true;
    // The query itself succeeded, so there is no SQL error to translate and the text is set by
    // hand. bezig_ stays false, which lets Open() set the file aside.
    fout_ = QStringLiteral("Het bestand is beschadigd.");
    return false;
}

bool Geschiedenis::MaakSchema()
{
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    QSqlQuery q(db);
    // WAL lets a reader go on while another copy writes; FULL makes a
    // committed game survive a power cut too. Switching a file to WAL takes
    // it whole, and SQLite does not wait for that: another copy opening the
    // same new file at that moment is simply tried again.
    QElapsedTimer klok;
    klok.start();
    while (true) {
        if (q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && q.next()
            && q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
            break;
        // Any error but a lock ends the loop at once; a lock, or another mode without an error, is
        // tried again.
        if (q.lastError().isValid() && !IsBezig(q.lastError()))
            return Mislukt(q);
        // The time is tested after an attempt, so even a wait of 0 gives one try. bezig_ makes
        // this a passing failure: the file is not set aside and the player is not told.
        if (klok.elapsed() >= wachtMs_) {
            bezig_ = true;
            fout_ = QStringLiteral("Een ander programma gebruikt het bestand.");
            return false;
        }
        q.finish();
        QThread::msleep(5);
    }
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA synchronous=FULL")) || !q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return Mislukt(q);
    const int versie = q.value(0).toInt();
    q.finish();
    // The usual case, an up-to-date file, ends here without taking the write lock.
    if (versie == SchemaVersie)
        return true;
    // IMMEDIATE takes the write lock now, so the version read next cannot change before the
    // commit. From here each step runs only if the ones before it succeeded, so q keeps the error
    // of the first failure.
    bool gelukt = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    // Another copy may have brought it up to date in the meantime.
    gelukt = gelukt && q.exec(QStringLiteral("PRAGMA user_version")) && q.next();
    const int nu = gelukt ? q.value(0).toInt() : 0;
    q.finish();
    // Version 0 gets the whole current schema, and the steps below are skipped because they need
    // nu above 0.
    if (nu == 0)
        for (const char* opdracht : Schema)
            gelukt = gelukt && q.exec(QString::fromLatin1(opdracht));
    // A step runs when the file is no newer than the version it starts from: at version 1 both
    // steps with van 1 run, in the order of the table.
    for (const Bijwerkstap& stap : Bijwerken)
        if (nu > 0 && stap.van >= nu)
            gelukt = gelukt && q.exec(QString::fromLatin1(stap.opdracht));
    // The version changes in the same transaction as the tables, so a crash leaves either the old
    // pair or the new one.
    gelukt = gelukt && q.exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersie));
    gelukt = gelukt && q.exec(QStringLiteral("COMMIT"));
    if (!gelukt) {
        // The reason is recorded first, and the rollback has a query of its own. If BEGIN itself
        // failed there is nothing to roll back, and the result is ignored.
        Mislukt(q);
        QSqlQuery terug(db);
        terug.exec(QStringLiteral("ROLLBACK"));
    }
    return gelukt;
}

// Renames the damaged file and starts a fresh one with the games that could be read. The callers
// close the connection first. True means that the fresh file is open and holds those games.
bool Geschiedenis::ZetOpzij()
{
    // Once a run: a fresh file that fails too is not this file's fault.
    if (!opzij_.empty()) {
        toestand_ = Toestand::Onbruikbaar;
        return false;
    }
    // The games are read before the rename, while the file still stands at pad_.
    std::vector<GespeeldSpel> gered = RedSpellen(pad_);
    const std::string nieuw = OpzijPad(pad_);
    if (!ZetNeerZonderVervangen(pad_, nieuw)) {
        fout_ = QStringLiteral("Het bestand is beschadigd en kon niet opzij worden gezet.");
        toestand_ = Toestand::Onbruikbaar;
        return false;
    }
    // Its journal belongs with it, never with the fresh file.
    for (const char* bij : {"-wal", "-shm"})
        if (BestandBestaat(pad_ + bij))
            ZetNeerZonderVervangen(pad_ + bij, nieuw + bij);
    // Set before the Open() below: if the fresh file fails as well, the test at the top ends the
    // recursion.
    opzij_ = nieuw;
    std::vector<WachtendSpel> terugTeZetten;
    // The key stays empty, so each game is added as a new row. Moving the games out leaves the
    // length of gered unchanged, and the message can still count them.
    for (GespeeldSpel& g : gered)
        terugTeZetten.push_back({{}, std::move(g)});
    const bool terug = Open() && (terugTeZetten.empty() || Schrijf(terugTeZetten));
    if (melding_) {
        QString tekst = QStringLiteral("De geschiedenis van je spellen was beschadigd. Wippel heeft het bestand opzijgezet "
                                       "onder de naam\n\n%1\n\nen een nieuwe geschiedenis begonnen. ")
                            .arg(Tekst(nieuw));
        if (terugTeZetten.empty())
            tekst += QStringLiteral("Er was geen spel meer uit te lezen.");
        else if (!terug)
            tekst += QStringLiteral("De %1 die er nog uit te lezen waren, konden daar niet in worden gezet.").arg(AantalSpellen(gered.size()));
        else if (terugTeZetten.size() == 1)
            tekst += QStringLiteral("Het ene spel dat er nog uit te lezen was, staat in de nieuwe.");
        else
            tekst += QStringLiteral("De %1 die er nog uit te lezen waren, staan in de nieuwe.").arg(AantalSpellen(gered.size()));
        melding_(tekst.toStdString(), "Geschiedenis");
    }
    return terug;
}

// Puts all the games in or none: one failure rolls the whole list back. The connection must be
// open already.
bool Geschiedenis::Schrijf(const std::vector<WachtendSpel>& spellen)
{
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    QSqlQuery q(db);
    // Taking the write lock at the start lets a busy file show here, before any row is written.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return Mislukt(q);
    const auto mislukt = [&](const QSqlQuery& welke) {
        Mislukt(welke);
        QSqlQuery terug(db);
        terug.exec(QStringLiteral("ROLLBACK"));
        return false;
    };

    QSqlQuery zoek(db);
    zoek.prepare(QStringLiteral("SELECT id FROM spel WHERE sleutel = ?"));
    QSqlQuery hernoem(db);
    hernoem.prepare(QStringLiteral("UPDATE speler SET naam = ? WHERE spel = ? AND stoel = ?"));
    QSqlQuery spelRij(db);
    spelRij.prepare(QStringLiteral(
        "INSERT INTO spel (datum, speltype, rondmaken, introeven_verplicht, punten_per_slag, strafpunten_per_slag,"
        " fout_voorspeld_nul_punten, negatieve_scores, sterkte, rondes, sleutel) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery speler(db);
    speler.prepare(QStringLiteral("INSERT INTO speler (spel, stoel, naam, soort, totaal, rang) VALUES (?, ?, ?, ?, ?, ?)"));
    QSqlQuery ronde(db);
    ronde.prepare(QStringLiteral("INSERT INTO ronde (spel, ronde, kaarten, troef_kleur, troef_waarde) VALUES (?, ?, ?, ?, ?)"));
    QSqlQuery bod(db);
    bod.prepare(QStringLiteral(
        "INSERT INTO bod (spel, ronde, stoel, bod, slagen, punten, doorgestreept) VALUES (?, ?, ?, ?, ?, ?, ?)"));

    for (const auto& [sleutel, spel] : spellen) {
        // The same game kept before (a queue written twice, a rename after
        // the highscore question) only takes its names.
        zoek.addBindValue(sleutel.empty() ? QVariant() : QVariant(Tekst(sleutel)));
        if (!zoek.exec())
            return mislukt(zoek);
        if (zoek.next()) {
            const qlonglong id = zoek.value(0).toLongLong();
            zoek.finish();
            for (int p = 1; p <= AantalSpelers; ++p) {
                // The order follows the question marks in the UPDATE: name, game, seat. Seats run
                // from 1, so index 0 of the arrays is not used.
                for (const QVariant& waarde : {QVariant(Tekst(spel.namen[p])), QVariant(id), QVariant(p)})
                    hernoem.addBindValue(waarde);
                if (!hernoem.exec())
                    return mislukt(hernoem);
            }
            continue;
        }
        zoek.finish();

        // These eleven values must stay in the order of the columns in the INSERT. Booleans are
        // stored as 0 or 1.
        for (const QVariant& waarde :
             {QVariant(Tekst(spel.datum)), QVariant(Tekst(spel.spelType)), QVariant(int(spel.rondmaken)),
              QVariant(int(spel.introevenVerplicht)), QVariant(spel.puntenPerSlag), QVariant(spel.strafpuntenPerSlag),
              QVariant(int(spel.foutVoorspeldNulPunten)), QVariant(int(spel.negatieveScores)), QVariant(spel.sterkte),
              QVariant(static_cast<int>(spel.rondes.size())), sleutel.empty() ? QVariant() : QVariant(Tekst(sleutel))})
            spelRij.addBindValue(waarde);
        if (!spelRij.exec())
            return mislukt(spelRij);
        // The number SQLite gave the game ties the rows of the other three tables to it, so it is
        // read before anything else is inserted.
        const qlonglong id = spelRij.lastInsertId().toLongLong();
        spelRij.finish();

        for (int p = 1; p <= AantalSpelers; ++p) {
            for (const QVariant& waarde : {QVariant(id), QVariant(p), QVariant(Tekst(spel.namen[p])), QVariant(spel.soort[p]),
                                           QVariant(spel.totaal[p]), QVariant(spel.rang[p])})
                speler.addBindValue(waarde);
            if (!speler.exec())
                return mislukt(speler);
        }
        for (size_t i = 0; i < spel.rondes.size(); ++i) {
            const GespeeldeRonde& r = spel.rondes[i];
            // Rounds are numbered from 1 in the file: rondes[0] becomes round 1, and LeesSpel()
            // takes the 1 off again.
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
    }
    // No statement may still be reading when the transaction ends, or it would keep its hold on
    // the database.
    for (QSqlQuery* klaar : {&zoek, &hernoem, &spelRij, &speler, &ronde, &bod})
        klaar->finish();
    // A commit can fail too, on a full disk for instance, and then takes the same way back as a
    // failed insert.
    if (!q.exec(QStringLiteral("COMMIT")))
        return mislukt(q);
    NaSchrijven();
    Gelukt();
    return true;
}

void Geschiedenis::MeldNietBewaard()
{
    // A lock is passing and is not reported. gemeld_ stays false then, so a later lasting failure
    // is still told.
    if (gemeld_ || bezig_ || !melding_)
        return;
    gemeld_ = true;
    melding_("De geschiedenis van je spellen kon niet worden bijgehouden; dit spel en de volgende worden niet "
             "bewaard. Het spelen gaat gewoon door.\n\n" + pad_ + ":\n" + fout_.toStdString(),
             "Geschiedenis");
}

bool Geschiedenis::Bewaar(const GespeeldSpel& spel)
{
    // The game goes in as a list of one with an empty key, so Schrijf() adds a new row for it.
    if (Open() && Schrijf({{{}, spel}}))
        return true;
    MeldNietBewaard();
    return false;
}

bool Geschiedenis::BewaarSpel(const SpelStaat& s)
{
    // This form is 19 characters long, exactly what the reading queries keep of datum.
    const QString nu = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return Bewaar(NeemSpelOp(s, nu.toStdString()));
}

void Geschiedenis::OpenBestaand()
{
    // Open() would make a missing file, hence the test. Its result is not needed here: a failure
    // stays readable through Fout().
    if (BestandBestaat(pad_))
        Open();
}

bool Geschiedenis::Wachtend() const
{
    // An empty path means that no queue was set.
    return !wachtrij_.empty() && !SpelWachtrij(wachtrij_).Leeg();
}

bool Geschiedenis::Verwerk()
{
    // With nothing waiting the database is not opened at all.
    if (!Wachtend()) {
        Gelukt();
        return true;
    }
    SpelWachtrij wachtrij(wachtrij_);
    const std::vector<WachtendSpel> spellen = wachtrij.Spellen();
    // If the queue is not empty but gives no games, the database is left alone and the queue is
    // still cleared below. On a failure the queue stays as it is for the next call.
    if (!spellen.empty() && !(Open() && Schrijf(spellen))) {
        MeldNietBewaard();
        return false;
    }
    // Killed before this, the games are written again, and found there.
    wachtrij.Zet({});
    NaSchrijven();
    return true;
}

bool Geschiedenis::Wis()
{
    // The queue goes first, even if the database then cannot be opened; otherwise the next
    // Verwerk() would bring its games back.
    if (!wachtrij_.empty())
        SpelWachtrij(wachtrij_).Zet({});
    if (!Open())
        return false;
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    QSqlQuery q(db);
    bool gelukt = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    // The tables that refer to spel are emptied before spel itself. A table name cannot be bound
    // as a value, so these fixed names are put into the text.
    for (const char* tabel : {"bod", "ronde", "speler", "spel"})
        gelukt = gelukt && q.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabel)));
    gelukt = gelukt && q.exec(QStringLiteral("COMMIT"));
    if (!gelukt) {
        Mislukt(q);
        QSqlQuery terug(db);
        terug.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    Gelukt();
    return true;
}

} // namespace wippel
