// SPDX-License-Identifier: GPL-3.0-or-later
#include "sterkespeler.h"

#include "core/fouten.h"
#include "core/regels.h"
#include "uitspelen.h"

#include <algorithm>

namespace wippel {

namespace {

using Klok = std::chrono::steady_clock;

constexpr int MaxPogingen = 64;

// Uniform in [0, 1).
double Kans(Loting& loting)
{
    return static_cast<double>(loting.Volgende() >> 11) * 0x1.0p-53;
}

// Which decision of the game this is, from what everybody sees: the game,
// the round, and the bids or cards made so far in it.
uint64_t Beslissing(const SpelStaat& s, bool bod)
{
    const int gelegd = 4 * (s.KaartenDezeRonde() - s.AantalKaarten) + (s.AanDeBeurt - s.Opkomer + 4) % 4;
    const uint64_t stap = bod ? static_cast<uint64_t>(s.AantalVoorspeld) : 16u + static_cast<uint64_t>(gelegd);
    return (static_cast<uint64_t>(s.statistiek.SpellenBegonnen) << 24) | (static_cast<uint64_t>(s.RondeNr) << 8) |
           stap;
}

} // namespace

SterkeSpeler::SterkeSpeler(uint64_t zaad, Denktijd denktijd) : zaad_(zaad), denktijd_(denktijd) {}

template <typename Speel>
int SterkeSpeler::Kies(const SpelStaat& s, int p, uint64_t beslissing, int keuzes, int voorkeur, Speel speel)
{
    trekking_.Bereid(s, p);
    bewijs_.Bereid(s, p);
    Loting loting(Mengzaad(zaad_, p, beslissing));
    monster_ = s;
    // Every unseen card is dealt anew in each draw; the deck's order is
    // not for the player to know either.
    monster_.Stapel.fill(GeenKaart);
    monster_.AantalInStapel = 0;
    std::fill(som_.begin(), som_.end(), 0);

    const auto start = Klok::now();
    const bool metKlok = denktijd_.budget > Klok::duration::zero();
    int m = 0;
    try {
        while (m < denktijd_.monsters) {
            // A deal is kept with the chance that it fits the bids; a few
            // tries at most, so a strange bid cannot stall the choice.
            for (int poging = 1;; ++poging) {
                trekking_.Trek(loting, monster_);
                if (bewijs_.Leeg() || poging == MaxPogingen || Kans(loting) < bewijs_.Gewicht(monster_))
                    break;
            }
            for (int i = 0; i < keuzes; ++i) {
                werk_ = monster_;
                som_[i] += speel(werk_, keuze_[i]);
            }
            ++m;
            if (metKlok && m >= denktijd_.minimum && Klok::now() - start >= denktijd_.budget)
                break;
        }
    } catch (const FataleFout&) {
        // A made-up deal the usual judgement cannot handle: keep to it.
        monsters_ = m;
        return keuze_[voorkeur];
    }
    monsters_ = m;

    int beste = voorkeur;
    for (int i = 0; i < keuzes; ++i)
        if (som_[i] > som_[beste])
            beste = i;
    return keuze_[beste];
}

Stoel::Bod SterkeSpeler::Bied(const SpelStaat& s, int p)
{
    const Bod gewoon = gewoon_.Bied(s, p);
    const int n = s.KaartenDezeRonde();
    const bool laatste = Volgende(s.Voorspeller) == s.Opkomer;
    int keuzes = 0;
    int voorkeur = 0;
    // Bids far from the hand's value never pay; the search stays near it.
    for (int b = std::max(0, gewoon.bod - 2); b <= std::min(n, gewoon.bod + 2); ++b) {
        if (laatste && !s.opties.Rondmaken && b == s.SlagenOver)
            continue;
        if (b == gewoon.bod)
            voorkeur = keuzes;
        keuze_[keuzes++] = b;
    }
    const int bod = Kies(s, p, Beslissing(s, true), keuzes, voorkeur, [p](SpelStaat& w, int b) {
        NoteerBod(w, b);
        return SpeelRondeUit(w, p);
    });
    return {bod, gewoon.verwachting};
}

int SterkeSpeler::KiesKaart(const SpelStaat& s, int p)
{
    const int gewoon = gewoon_.KiesKaart(s, p);
    const SpeelbareLijsten lijsten = BepaalSpeelbareKaarten(s, p);
    if (lijsten.Speelbaar.aantal <= 1)
        return gewoon;
    int voorkeur = 0;
    for (int i = 1; i <= lijsten.Speelbaar.aantal; ++i) {
        if (lijsten.Speelbaar[i] == gewoon)
            voorkeur = i - 1;
        keuze_[i - 1] = lijsten.Speelbaar[i];
    }
    return Kies(s, p, Beslissing(s, false), lijsten.Speelbaar.aantal, voorkeur, [p](SpelStaat& w, int k) {
        LegKaart(w, k);
        return SpeelRondeUit(w, p);
    });
}

} // namespace wippel
