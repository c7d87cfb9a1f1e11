// SPDX-License-Identifier: GPL-3.0-or-later
// The one random generator of the game: uniform numbers in [0, 1), reseeded
// at the moments the rules name. Where a reseed takes its seed from is
// handed in: the clock in the game, a fixed sequence in tests and the
// simulator, so that a whole game replays from one seed.
#pragma once

#include <cstdint>
#include <functional>

namespace wippel {

class Willekeur {
public:
    using ZaadBron = std::function<uint64_t()>;

    // Seeds from the clock of the day.
    Willekeur();
    explicit Willekeur(ZaadBron bron);

    // A fixed sequence of seeds derived from one number.
    static ZaadBron VasteReeks(uint64_t zaad);
    static ZaadBron Klok();

    void ZetZaadBron(ZaadBron bron);
    // "Reseed from the time of day".
    void Herzaai();
    // Uniform in [0, 1).
    double Rnd();
    // floor(Rnd() * n): 0..n-1.
    int Onder(int n) { return static_cast<int>(Rnd() * n); }

private:
    ZaadBron bron_;
    uint64_t toestand_ = 0;
};

} // namespace wippel
