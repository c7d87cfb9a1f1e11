// SPDX-License-Identifier: GPL-3.0-or-later
// The history of every finished game, in an SQLite database beside the
// settings: each game is written in one transaction, so a crash leaves it
// either whole or absent, and two running copies of the game can both add
// theirs. A database that cannot be opened or written costs only the
// history: the game plays on and the player is told once.
#pragma once

#include "core/gespeeldspel.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wippel {

inline constexpr const char* GeschiedenisNaam = "geschiedenis.sqlite";

class Geschiedenis {
public:
    // Told once per run, in Dutch, when a game could not be kept.
    using Melding = std::function<void(const std::string& tekst, const std::string& titel)>;

    explicit Geschiedenis(std::string pad, Melding melding = {});
    ~Geschiedenis();
    Geschiedenis(const Geschiedenis&) = delete;
    Geschiedenis& operator=(const Geschiedenis&) = delete;

    const std::string& Pad() const { return pad_; }

    // Keeps the game; false (and a word to the player, the first time)
    // when it could not be.
    bool Bewaar(const GespeeldSpel& spel);
    // The game just finished, dated now.
    bool BewaarSpel(const SpelStaat& s);

    // Every game, oldest first, without their rounds; empty when there is
    // no history or it cannot be read.
    std::vector<GespeeldSpel> Spellen();
    // One game with its rounds.
    std::optional<GespeeldSpel> Lees(long long id);

    // Why the last call failed; empty after a success.
    const QString& Fout() const { return fout_; }

private:
    bool Open();
    bool Schrijf(const GespeeldSpel& spel);
    // Every game, or only the one with this id when it is not 0.
    std::vector<GespeeldSpel> LeesSpellen(long long alleen);

    std::string pad_;
    Melding melding_;
    QString verbinding_;
    QString fout_;
    bool open_ = false;
    bool gemeld_ = false;
};

} // namespace wippel
