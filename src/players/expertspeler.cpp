// SPDX-License-Identifier: GPL-3.0-or-later
#include "expertspeler.h"

#include "core/fouten.h"
#include "core/zetten.h"
#include "uitspelen.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace wippel {

namespace {

using Klok = std::chrono::steady_clock;

// Without resampling: a deal is kept with the chance of its weight, a few
// tries at most.
constexpr int MaxPogingen = 64;

} // namespace

// Decides a bid or card by playing out the candidates over drawn deals of the unseen cards and
// taking the one with the highest sum. Bied and KiesKaart first ask the usual player for his
// choice; Kies then prepares the evidence, lets TrekVoorraad fill the supply and set how often
// each deal counts, and lays those deals out one by one. The buffers and the positions monster_
// and werk_ are members reused between decisions, so one object can handle only one decision at a
// time.
ExpertSpeler::ExpertSpeler(uint64_t zaad, Denktijd denktijd, ExpertOnderdelen onderdelen)
    : zaad_(zaad), onderdelen_(onderdelen)
{
    // onderdelen_ must be set by now, as its trekkingen sizes the buffers: 128 deals times 4 gives
    // 512 entries by default.
    ZetDenktijd(denktijd);
}

void ExpertSpeler::ZieTafel(const std::array<int, AantalSpelers + 1>& niveaus)
{
    if (vasteTafel_)
        return;
    for (int p = 1; p <= AantalSpelers; ++p)
        wie_[p] = niveaus[p] == Mens ? Tegenstander::Mens
                                     : AlsTegenstander(static_cast<Niveau>(std::clamp(niveaus[p], 0, 2)));
}

void ExpertSpeler::ZetDenktijd(const Denktijd& denktijd)
{
    denktijd_ = denktijd;
    // All the room a decision needs, once, so that deciding asks for none.
    const auto n = static_cast<size_t>(std::max(1, denktijd.monsters) * std::max(1, onderdelen_.trekkingen));
    voorraad_.resize(n);
    gewicht_.resize(n);
    logGewicht_.resize(n);
    keer_.resize(n);
}

void ExpertSpeler::Bewaar(Deling& d, int p) const
{
    for (int h = 1; h <= AantalSpelers; ++h)
        if (h != p)
            d.hand[h] = monster_.Spelers[h].Kaart;
}

void ExpertSpeler::Leg(const Deling& d, int p)
{
    // monster_ still carries the previous deal, so the unknown cards go back to the pile before
    // the new hands are marked. Bit 37 stands for Kaart{5, 3}: 37 % 16 and 37 / 16 + 1.
    for (uint64_t rest = onbekend_; rest; rest &= rest - 1) {
        const int bit = std::countr_zero(rest);
        monster_.ZetPlaats(Kaart{static_cast<int16_t>(bit % 16), static_cast<int16_t>(bit / 16 + 1)}, InStapel);
    }
    for (int h = 1; h <= AantalSpelers; ++h) {
        if (h == p)
            continue;
        monster_.Spelers[h].Kaart = d.hand[h];
        for (const Kaart& k : d.hand[h])
            if (k.IsKaart())
                monster_.ZetPlaats(k, static_cast<int16_t>(h));
    }
}

double ExpertSpeler::Verzacht(int n, double nodig, double totaal)
{
    // How many deals the weights amount to: (sum w)^2 / sum w^2.
    auto effectief = [&](double macht, double& som) {
        // Equal weights count in full and uneven ones for less: 1, 1, 1, 1 amounts to 4 deals, but
        // 3 and 1 to 16 / 10 = 1.6.
        double kwadraten = 0;
        som = 0;
        for (int i = 0; i < n; ++i) {
            const double w = macht == 1 ? gewicht_[i] : std::exp(macht * logGewicht_[i]);
            som += w;
            kwadraten += w * w;
        }
        return kwadraten > 0 ? som * som / kwadraten : 0.0;
    };
    double som = totaal;
    if (!(totaal > 0) || effectief(1, som) >= nodig)
        return totaal;
    // A few deals that fit the table well would take every play-out, and
    // their luck with them: the weights are flattened (raised to a power
    // below one) until they amount to enough deals.
    for (int i = 0; i < n; ++i)
        logGewicht_[i] = gewicht_[i] > 0 ? std::log(gewicht_[i]) : -745.0;
    // Power 0 makes all weights equal and power 1 was just found too uneven. Twelve halvings leave
    // a gap of 1/4096, and `laag` is the end kept on the flat enough side.
    double laag = 0;
    double hoog = 1;
    for (int stap = 0; stap < 12; ++stap) {
        const double midden = (laag + hoog) / 2;
        (effectief(midden, som) >= nodig ? laag : hoog) = midden;
    }
    for (int i = 0; i < n; ++i)
        gewicht_[i] = std::exp(laag * logGewicht_[i]);
    // Called for its side effect: `som` must match the weights just stored for `laag`, not the
    // last midpoint tried.
    effectief(laag, som);
    return som;
}

int ExpertSpeler::TrekVoorraad(int p, Loting& loting, Klok::time_point start)
{
    const int gewild = std::max(1, denktijd_.monsters);
    const bool metBod = onderdelen_.bodBewijs && !bodBewijs_.Leeg();
    const bool metSpel = onderdelen_.spelBewijs && !spelBewijs_.Leeg();
    auto weeg = [&] {
        double w = metBod ? bodBewijs_.Gewicht(monster_) : 1.0;
        if (metSpel && w > 0)
            w *= spelBewijs_.Gewicht(monster_);
        return w;
    };

    if (onderdelen_.trekkingen <= 1 || (!metBod && !metSpel)) {
        // Every deal as drawn (redrawn a few times when it fits badly),
        // each played out once.
        for (int i = 0; i < gewild; ++i) {
            // The last try is kept whatever its weight, so the loop ends even when no deal fits.
            for (int poging = 1;; ++poging) {
                trekking_.Trek(loting, monster_);
                if ((!metBod && !metSpel) || poging == MaxPogingen || loting.Kans() < weeg())
                    break;
            }
            Bewaar(voorraad_[i], p);
            keer_[i] = 1;
        }
        return gewild;
    }

    // Half the time at most goes to drawing, so that on a slow machine the
    // play-outs still get their share.
    const bool metKlok = denktijd_.budget > Klok::duration::zero();
    // By default 32 * 4 = 128 draws are made before the clock may cut the 512 short.
    const int genoeg = std::max(1, denktijd_.minimum) * onderdelen_.trekkingen;
    int n = gewild * onderdelen_.trekkingen;
    double totaal = 0;
    for (int i = 0; i < n; ++i) {
        trekking_.Trek(loting, monster_);
        Bewaar(voorraad_[i], p);
        gewicht_[i] = weeg();
        totaal += gewicht_[i];
        if (metKlok && i + 1 >= genoeg && i + 1 < n && (i & 15) == 15 && Klok::now() - start >= denktijd_.budget / 2)
            n = i + 1;
    }
    totaal = Verzacht(n, std::max(1.0, onderdelen_.spreiding * gewild), totaal);
    // Systematic resampling: `gewild` evenly spaced picks through the
    // weights, so a deal of twice the weight is played out twice as often.
    std::fill(keer_.begin(), keer_.begin() + n, 0);
    // With no weight to share out, the first `gewild` deals count once each.
    if (!(totaal > 0)) {
        std::fill(keer_.begin(), keer_.begin() + std::min(gewild, n), 1);
        return n;
    }
    const double stap = totaal / gewild;
    // One random start serves all picks. Weights 3, 1, 0, 4 with `gewild` 4 give a step of 2; a
    // start at 1 picks at 1, 3, 5 and 7, so the deals count 1, 1, 0 and 2 times.
    double wijzer = loting.Kans() * stap;
    double tot = 0;
    for (int i = 0, gekozen = 0; i < n && gekozen < gewild; ++i) {
        tot += gewicht_[i];
        while (gekozen < gewild && wijzer < tot) {
            ++keer_[i];
            ++gekozen;
            wijzer += stap;
        }
    }
    return n;
}

template <typename Speel>
int ExpertSpeler::Kies(const Positie& s, const Regels& r, int p, uint64_t beslissing, const Keuzes& keuzes,
                       Speel speel)
{
    Tafelbezetting wie{};
    for (int q = 1; q <= AantalSpelers; ++q)
        wie[q] = onderdelen_.wieErZit             ? wie_[q]
                 : s.Spelers[q].Soort == 1        ? Tegenstander::Mens
                                                  : Tegenstander::Gewoon;
    trekking_.Bereid(s, p);
    bodBewijs_.Bereid(s, r, p, wie);
    spelBewijs_.Bereid(s, r, p, wie, onderdelen_.afwijking);
    Loting loting(Mengzaad(zaad_, p, beslissing));
    monster_ = s;
    monster_.Stapel.fill(GeenKaart);
    monster_.AantalInStapel = 0;
    onbekend_ = s.OnbekendVoor(p);
    std::fill(som_.begin(), som_.end(), 0.0);

    const auto start = Klok::now();
    const bool metKlok = denktijd_.budget > Klok::duration::zero();
    int m = 0;
    uitgespeeld_ = 0;
    try {
        const int voorraad = TrekVoorraad(p, loting, start);
        for (int i = 0; i < voorraad; ++i) {
            if (keer_[i] == 0)
                continue;
            Leg(voorraad_[i], p);
            for (int c = 0; c < keuzes.aantal; ++c) {
                // Each choice starts from a fresh copy of the same deal, so the sums differ by the
                // choice and not by the luck of the draw.
                werk_ = monster_;
                som_[c] += keer_[i] * speel(werk_, keuzes.keuze[c]);
            }
            m += keer_[i];
            ++uitgespeeld_;
            // Tested only between deals, so the choices have all been summed over the same ones
            // when time runs out.
            if (metKlok && m >= denktijd_.minimum && Klok::now() - start >= denktijd_.budget)
                break;
        }
    } catch (const FataleFout&) {
        // The sums may be half filled here, so they are dropped for the preferred choice.
        monsters_ = m;
        return keuzes.keuze[keuzes.voorkeur];
    }
    monsters_ = m;

    // Starting at the preference and asking for strictly more keeps it on a tie, or when nothing
    // was summed.
    int beste = keuzes.voorkeur;
    for (int c = 0; c < keuzes.aantal; ++c)
        if (som_[c] > som_[beste])
            beste = c;
    return keuzes.keuze[beste];
}

Stoel::Bod ExpertSpeler::Bied(const Positie& s, const Regels& r, int p)
{
    const Bod gewoon = gewoon_.Bied(s, r, p);
    const int bod = Kies(s, r, p, BeslissingNummer(s, true), BodKeuzes(s, r, gewoon.bod), [&r, p](Positie& w, int b) {
        DoeBod(w, r, b);
        return SpeelRondeUit(w, r, p);
    });
    // The search replaces only the bid; the expectation stays the usual player's.
    return {bod, gewoon.verwachting};
}

int ExpertSpeler::KiesKaart(const Positie& s, const Regels& r, int p)
{
    const int gewoon = gewoon_.KiesKaart(s, r, p);
    const Keuzes k = KaartKeuzes(s, r, p, gewoon);
    if (k.aantal <= 1)
        return gewoon;
    return Kies(s, r, p, BeslissingNummer(s, false), k, [&r, p](Positie& w, int slot) {
        LegKaart(w, r, slot);
        return SpeelRondeUit(w, r, p);
    });
}

} // namespace wippel
