// SPDX-License-Identifier: GPL-3.0-or-later
// The history of every finished game, in an SQLite database beside the
// settings: each game is written in one transaction, so a crash leaves it
// either whole or absent, and two running copies of the game can both add
// theirs. The game never waits long on it: a game that cannot go in while
// another program holds the file waits in a queue file for the next chance.
// The file is checked once when it is opened; a damaged one is set aside
// under a new name, what could be read of it goes into a fresh one, and the
// player is told once. Every text read from it is cut to a sane length.
#pragma once

#include "core/gespeeldspel.h"
#include "paden.h"
#include "spelwachtrij.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QSqlQuery;

namespace wippel {

inline constexpr const char* GeschiedenisNaam = GeschiedenisBestand;

// The game's own wait for another program's lock, per call: short enough
// that the window never visibly stops.
inline constexpr int KorteWacht = 50;

// Which rules the games were played by.
enum class Regelset { Alle, Wippel, Boerenbridge, Eigen };

// What the window lists of a game: no names, no rounds.
struct SpelRegel {
    long long id = 0;
    std::string datum;
    std::string spelType;
    int sterkte = 0;
    int totaal = 0;
    int rang = 0;
};

class Geschiedenis {
public:
    // Told once per run, in Dutch, when a game could not be kept or the
    // file was set aside.
    using Melding = std::function<void(const std::string& tekst, const std::string& titel)>;

    // wachtMs: how long one statement may wait for another program's lock.
    explicit Geschiedenis(std::string pad, Melding melding = {}, int wachtMs = KorteWacht);
    ~Geschiedenis();
    Geschiedenis(const Geschiedenis&) = delete;
    Geschiedenis& operator=(const Geschiedenis&) = delete;

    const std::string& Pad() const { return pad_; }

    // Keeps the game now, or replaces the same game kept already (after a
    // rename); false (and a word to the player, the first time, unless the
    // file was only busy) when it could not be.
    bool Bewaar(const GespeeldSpel& spel);
    // The game just finished, dated now.
    bool BewaarSpel(const SpelStaat& s);

    // Opens and checks the file when there is one, so a damaged file is
    // found at start-up; no file is made.
    void OpenBestaand();

    // Games that could not go in at once wait in this file.
    void ZetWachtrij(std::string pad) { wachtrij_ = std::move(pad); }
    // Takes the waiting games in; true when none waits any more.
    bool Verwerk();
    bool Wachtend() const;

    // Every game, oldest first, without their rounds; empty when there is
    // no history or it cannot be read.
    std::vector<GespeeldSpel> Spellen();
    // A page of the list, newest first: the games before id `voorId`, or
    // from the newest when it is 0.
    std::vector<SpelRegel> Overzicht(Regelset regels, long long voorId, int aantal);
    long long Aantal(Regelset regels);
    // One game with its rounds.
    std::optional<GespeeldSpel> Lees(long long id);
    // Empties the history (and its queue).
    bool Wis();

    // Why the last call failed; empty after a success.
    const QString& Fout() const { return fout_; }
    // The last call failed because another program holds the file.
    bool Bezig() const { return bezig_; }
    // Where a damaged file was set aside this run; empty when none was.
    const std::string& OpzijGezet() const { return opzij_; }

private:
    enum class Toestand { Dicht, Open, Onbruikbaar };
    bool Open();
    bool Controleer();
    bool ZetOpzij();
    bool MaakSchema();
    bool Schrijf(const std::vector<WachtendSpel>& spellen);
    bool Mislukt(const QSqlQuery& q);
    void Gelukt()
    {
        fout_.clear();
        bezig_ = false;
    }
    void MeldNietBewaard();
    // Every game, or only the one with this id when it is not 0.
    std::vector<GespeeldSpel> LeesSpellen(long long alleen);

    std::string pad_;
    Melding melding_;
    int wachtMs_;
    QString verbinding_;
    QString fout_;
    std::string wachtrij_;
    std::string opzij_;
    Toestand toestand_ = Toestand::Dicht;
    bool bezig_ = false;
    bool gemeld_ = false;
};

// The games readable in a damaged history at `pad`, whatever state it is
// in; the file is only read.
std::vector<GespeeldSpel> RedSpellen(const std::string& pad);

} // namespace wippel
