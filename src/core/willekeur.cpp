// SPDX-License-Identifier: GPL-3.0-or-later
#include "willekeur.h"

#include <chrono>

namespace wippel {

namespace {

// Steps a 64-bit state and scrambles it into a number, for the uniform draws as well as for the
// seeds. A generator holds a state and a source of seeds: Herzaai overwrites the state with the
// source's next value, and Rnd moves it on from there draw by draw.
uint64_t SplitMix(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

Willekeur::Willekeur() : Willekeur(Klok()) {}

Willekeur::Willekeur(ZaadBron bron) : bron_(std::move(bron))
{
    Herzaai();
}

Willekeur::ZaadBron Willekeur::VasteReeks(uint64_t zaad)
{
    auto teller = std::make_shared<uint64_t>(zaad);
    return [teller] { return SplitMix(*teller); };
}

Willekeur::ZaadBron Willekeur::Klok()
{
    // Two reseeds within one tick of the clock must still differ, so the
    // clock is mixed with a running count.
    auto teller = std::make_shared<uint64_t>(0);
    return [teller] {
        const auto nu = std::chrono::steady_clock::now().time_since_epoch().count();
        // The count is mixed in from bit 40 up: two calls within one tick get 1<<40 and 2<<40, so
        // their seeds differ.
        uint64_t x = static_cast<uint64_t>(nu) ^ (++*teller << 40);
        return SplitMix(x);
    };
}

void Willekeur::ZetZaadBron(ZaadBron bron)
{
    reeks_.reset();
    bron_ = std::move(bron);
    Herzaai();
}

void Willekeur::ZetVasteReeks(uint64_t zaad)
{
    reeks_ = std::make_shared<uint64_t>(zaad);
    bron_ = [reeks = reeks_] { return SplitMix(*reeks); };
    Herzaai();
}

Willekeur::Stand Willekeur::HuidigeStand() const
{
    return {toestand_, reeks_ != nullptr, reeks_ ? *reeks_ : 0};
}

void Willekeur::ZetStand(const Stand& stand)
{
    if (stand.vast) {
        // The reseed in here draws a seed and so moves the sequence on; that is why it is put back
        // next and the state is set last.
        ZetVasteReeks(stand.reeks);
        *reeks_ = stand.reeks;
    }
    toestand_ = stand.toestand;
}

void Willekeur::Herzaai()
{
    toestand_ = bron_ ? bron_() : 0;
}

double Willekeur::Rnd()
{
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53, just below 1.
    return static_cast<double>(SplitMix(toestand_) >> 11) * 0x1.0p-53;
}

} // namespace wippel
