// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelstaat.h"

#include "willekeur.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace wippel {

// Helpers that prepare a game's data: they clean names, fill the per-round and per-rank tables,
// build and shuffle the stock and sort a hand. They work on what the caller passes in and keep
// nothing between calls. Ranks, suits, slots and stock positions count from 1 or 2, so index 0
// stays unused.
std::string SchoneNaam(std::string_view naam, const std::string& vorige)
{
    const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!naam.empty() && blanco(naam.front()))
        naam.remove_prefix(1);
    // Cut before the trailing blanks go, because the cut itself can leave a blank at the end.
    naam = BeginTekens(naam, MaxNaamTekens);
    while (!naam.empty() && blanco(naam.back()))
        naam.remove_suffix(1);
    return naam.empty() ? vorige : std::string(naam);
}

std::string_view BeginTekens(std::string_view tekst, int tekens)
{
    size_t einde = 0;
    for (int geteld = 0; einde < tekst.size(); ++einde) {
        // In UTF-8 the later bytes of a character have the form 10xxxxxx. Stopping at the first
        // byte of one character too many keeps the last one whole.
        const bool begin = (static_cast<unsigned char>(tekst[einde]) & 0xC0) != 0x80;
        if (begin && ++geteld > tekens)
            break;
    }
    return tekst.substr(0, einde);
}

int RondAf(double x)
{
    return static_cast<int>(std::nearbyint(x)); // default rounding mode: halves to even
}

void VulKaartenPerRonde(Positie& s)
{
    // Climbs to MaxKaarten and down again: with 10 cards and 19 rounds, round 1 gets 1, round 10
    // gets 10 and round 19 gets 1.
    for (int r = 1; r <= s.AantalRondes && r <= MaxRondes; ++r)
        s.KaartenPerRonde[r] = static_cast<int16_t>(s.MaxKaarten - std::abs(r - s.MaxKaarten));
}

void VulWaardeKans(Positie& s)
{
    // Rises steeply with rank: about 0.10 for a 7 and 0.7 for a 14.
    for (int w = 2; w <= 14; ++w)
        s.WaardeKans[w] = static_cast<float>(0.7 * std::pow(w / 14.0, 2.8));
}

namespace {
// Card number n is rank 2 + n % 13 of suit 1 + n / 13: the stock in the
// order it is built, klaveren first.
constexpr auto Kaartnummers = [] {
    std::array<Kaart, 52> kaarten{};
    // Number 0 becomes rank 2 of suit 1, and number 51 rank 14 of suit 4.
    for (int n = 0; n < 52; ++n)
        kaarten[n] = Kaart{static_cast<int16_t>(2 + n % 13), static_cast<int16_t>(1 + n / 13)};
    return kaarten;
}();
} // namespace

void BouwEnSchudStapel(Positie& s, Willekeur& rnd)
{
    for (int kleur = 1; kleur <= 4; ++kleur)
        for (int waarde = 2; waarde <= 14; ++waarde)
            s.KaartPlaats[kleur][waarde] = InStapel;
    // Every card is in the stock again: what ZetPlaats would leave, in one go.
    s.KaartenBij = {};
    s.KaartenBij[InStapel] = KleurBits(1) | KleurBits(2) | KleurBits(3) | KleurBits(4);
    // Shuffled as card numbers, which move cheaper than cards, and turned
    // into cards once.
    std::array<uint8_t, 53> nummer;
    for (int i = 1; i <= 52; ++i)
        nummer[i] = static_cast<uint8_t>(i - 1);
    for (int i = 1; i <= 52; ++i) {
        const int j = rnd.Onder(52) + 1;
        std::swap(nummer[i], nummer[j]);
    }
    for (int i = 1; i <= 52; ++i)
        s.Stapel[i] = Kaartnummers[nummer[i]];
    s.AantalInStapel = 52;
}

int SorteerSleutel(const Kaart& k, bool aflopend)
{
    if (!k.IsKaart())
        return 99;
    // Suits always ascend and only the ranks turn round. Suit 1 takes keys 2 to 14 ascending or 0
    // to 12 descending, and the highest key is 53, so 99 puts empty slots last.
    return aflopend ? 13 * k.Kleur - k.Waarde + 1 : 13 * k.Kleur + k.Waarde - 13;
}

void SorteerHand(Positie& s, int p)
{
    const int n = s.KaartenDezeRonde();
    auto& hand = s.Spelers[p].Kaart;
    std::array<int, MaxSlots + 1> sleutel{};
    for (int k = 1; k <= n; ++k)
        sleutel[k] = SorteerSleutel(hand[k], s.Aflopend);
    for (int b = 1; b <= n - 1; ++b) {
        int m = b;
        for (int k = b + 1; k <= n; ++k)
            if (sleutel[k] < sleutel[m])
                m = k;
        std::swap(hand[b], hand[m]);
        // The keys must move with their cards, or later comparisons would read the wrong card.
        std::swap(sleutel[b], sleutel[m]);
    }
}

} // namespace wippel
