// SPDX-License-Identifier: GPL-3.0-or-later
#include "sterkespeler.h"

#include "core/fouten.h"
#include "core/regels.h"
#include "core/zetten.h"
#include "uitspelen.h"

#include <algorithm>

namespace wippel {

namespace {

using Klok = std::chrono::steady_clock;

constexpr int MaxPogingen = 64;

} // namespace

SterkeSpeler::SterkeSpeler(uint64_t zaad, Denktijd denktijd) : zaad_(zaad), denktijd_(denktijd) {}

template <typename Speel>
int SterkeSpeler::Kies(const Positie& s, const Regels& r, int p, uint64_t beslissing, int keuzes, int voorkeur,
                       Speel speel)
{
    trekking_.Bereid(s, p);
    bewijs_.Bereid(s, r, p);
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
                if (bewijs_.Leeg() || poging == MaxPogingen || loting.Kans() < bewijs_.Gewicht(monster_))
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

Stoel::Bod SterkeSpeler::Bied(const Positie& s, const Regels& r, int p)
{
    const Bod gewoon = gewoon_.Bied(s, r, p);
    const Keuzes k = BodKeuzes(s, r, gewoon.bod);
    keuze_ = k.keuze;
    const int bod = Kies(s, r, p, BeslissingNummer(s, true), k.aantal, k.voorkeur, [&r, p](Positie& w, int b) {
        DoeBod(w, r, b);
        return SpeelRondeUit(w, r, p);
    });
    return {bod, gewoon.verwachting};
}

int SterkeSpeler::KiesKaart(const Positie& s, const Regels& r, int p)
{
    const int gewoon = gewoon_.KiesKaart(s, r, p);
    const Keuzes k = KaartKeuzes(s, r, p, gewoon);
    if (k.aantal <= 1)
        return gewoon;
    keuze_ = k.keuze;
    return Kies(s, r, p, BeslissingNummer(s, false), k.aantal, k.voorkeur, [&r, p](Positie& w, int slot) {
        LegKaart(w, r, slot);
        return SpeelRondeUit(w, r, p);
    });
}

} // namespace wippel
