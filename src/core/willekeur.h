// SPDX-License-Identifier: GPL-3.0-or-later
// The one random generator of the game: uniform numbers in [0, 1), reseeded
// at the moments the rules name. Where a reseed takes its seed from is
// handed in: the clock in the game, a fixed sequence in tests and the
// simulator, so that a whole game replays from one seed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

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
    // The fixed sequence from `zaad` as the source, held here so that how
    // far it has come can be kept and taken up again.
    void ZetVasteReeks(uint64_t zaad);

    // Where the generator stands: enough to go on exactly from here.
    struct Stand {
        uint64_t toestand = 0;
        bool vast = false;   // the source is a fixed sequence of ours
        uint64_t reeks = 0;  // and this far it has come
    };
    Stand HuidigeStand() const;
    // A clock as the source stays the clock; only the state is taken.
    void ZetStand(const Stand& stand);
    // "Reseed from the time of day".
    void Herzaai();
    // Uniform in [0, 1).
    double Rnd();
    // floor(Rnd() * n): 0..n-1.
    int Onder(int n) { return static_cast<int>(Rnd() * n); }

private:
    ZaadBron bron_;
    std::shared_ptr<uint64_t> reeks_;
    uint64_t toestand_ = 0;
};

} // namespace wippel
