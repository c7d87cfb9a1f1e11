// SPDX-License-Identifier: GPL-3.0-or-later
#include "beslissing.h"

#include "core/bits.h"
#include "handwaardering.h"

#include <algorithm>
#include <cmath>

namespace wippel {

Beslissing::Beslissing(const Positie& s, int p) : s_(s), p_(p), n_(s.KaartenDezeRonde()) {}

Beslissing::Beslissing(const Positie& s, int p, unsigned kaartSlots) : Beslissing(s, p)
{
    kaartSlots_ = kaartSlots;
}

unsigned Beslissing::KaartSlots()
{
    if (kaartSlots_ == 0) {
        const auto& hand = s_.Spelers[p_].Kaart;
        for (int slot = 1; slot <= n_; ++slot)
            kaartSlots_ |= static_cast<unsigned>(hand[slot].IsKaart()) << slot;
    }
    return kaartSlots_;
}

void Beslissing::BepaalKansen()
{
    const Positie& s = s_;
    // A card's chance is its rank's value times a factor for how the suits
    // were led and a factor for how few tricks are left, a trump's with
    // its bonus first. The factors depend on the suit alone, so they are
    // set once per suit here and looked up by suit below; a trump's are
    // its own, so no card needs a test whether it is one.
    const int troef = s.Troef;
    if (p_ == s.Opkomer)
        factor_.fill(1 + 0.2 * s.KeerOpgekomen[troef]);
    else
        for (int kleur = 0; kleur <= 4; ++kleur)
            factor_[kleur] = 1 - 0.2 * s.KeerOpgekomen[kleur];
    const int f = NietNegatief(4 - s.AantalKaarten);
    ronde_.fill(1 - 0.18 * f);
    bonus_.fill(0.0);
    if (troef >= 0 && troef <= 4) {
        factor_[troef] = std::sqrt(s.KeerOpgekomen[troef] + 1.0);
        ronde_[troef] = 1 + 0.08 * f;
        bonus_[troef] = 0.41;
    }

    // Every empty slot (suit 0, no rank) has the same chance, and a blend
    // of two equal chances is that chance: only the cards need working out.
    const auto& hand = s.Spelers[p_].Kaart;
    const float leeg = Basis(GeenKaart, true);
    kans_.fill(leeg);
    kans_[0] = 0; // read by the blend that is not picked
    const unsigned kaarten = KaartSlots();
    // Per suit the lowest rank and the first slot holding it, as one key
    // whose smallest value is that card; the smaller of two keys is taken
    // without a jump.
    std::array<int, 5> laagste;
    laagste.fill(GeenLaagste);
    for (unsigned rest = kaarten; rest != 0;) {
        const int slot = PopLaagsteBit(rest);
        const Kaart& kaart = hand[slot];
        laagste[kaart.Kleur] = std::min(laagste[kaart.Kleur], kaart.Waarde * 16 + slot);
        kans_[slot] = Basis(kaart, true);
    }
    // A high card held with a small one of its suit counts mostly as the
    // small one, whose own chance needs no such blend; nor does a trump.
    for (int kleur = 0; kleur <= 4; ++kleur) {
        const bool mengt = (laagste[kleur] < 10 * 16) & (kleur != s.Troef);
        mengMet_[kleur] = (laagste[kleur] & 15) & -static_cast<int>(mengt);
    }
    // The lowest card of a suit is never blended, so its chance stays the
    // plain one while the others of its suit are blended with it. The
    // hand's chances are summed in slot order: a float sum depends on its
    // order, and the bid must come out the same to the last bit. Both
    // chances are worked out and the one that applies is picked by index:
    // whether a card is blended cannot be foreseen by the processor, and a
    // wrong guess at a branch costs more than the second sum.
    float som = 0;
    for (unsigned rest = kaarten; rest != 0;) {
        const int slot = PopLaagsteBit(rest);
        const int m = Mengt(hand[slot], slot);
        const std::array<float, 2> keuze{kans_[slot], Meng(kans_[slot], kans_[m])};
        kans_[slot] = keuze[m != 0];
        som += NietNegatief(kans_[slot]);
    }
    som_ = som;
    kansenBekend_ = true;
}

float Beslissing::Basis(const Kaart& c, bool metTroefBonus) const
{
    // Each step is worked out in double and kept in single precision, as
    // the rules of the hand's value say; adding 0.0 to a single changes
    // nothing, so a card without a bonus takes the same steps.
    float v = s_.WaardeKans[c.Waarde];
    v = static_cast<float>(v + (metTroefBonus ? bonus_[c.Kleur] : 0.0));
    v = static_cast<float>(v * factor_[c.Kleur]);
    return static_cast<float>(v * ronde_[c.Kleur]);
}

int Beslissing::Mengt(const Kaart& c, int k) const
{
    const int m = mengMet_[c.Kleur];
    return m & -static_cast<int>(m != k);
}

float Beslissing::Meng(float eigen, float laagste)
{
    return static_cast<float>(0.2 * eigen + 0.8 * laagste);
}

float Beslissing::Gemengd(int k) const
{
    const auto& hand = s_.Spelers[p_].Kaart;
    const float v = Basis(hand[k], true);
    const int m = Mengt(hand[k], k);
    return m != 0 ? Meng(v, Basis(hand[m], true)) : v;
}

float Beslissing::AndereSlagKans(int k, bool metTroefBonus) const
{
    // Only a trump's chance depends on the bonus, and a trump is never blended.
    const Kaart& c = s_.Spelers[p_].Kaart[k];
    if (!metTroefBonus && c.Kleur == s_.Troef)
        return Basis(c, false);
    return k >= 1 && k <= n_ ? kans_[k] : Gemengd(k);
}

namespace {
// How many of the 12 bits of a suit's ranks above a card are set, looked
// up: a card's count is asked for every card of every decision, and one
// load is cheaper than adding up the bits.
constexpr auto BitsIn = [] {
    std::array<uint8_t, 4096> tabel{};
    for (unsigned i = 0; i < tabel.size(); ++i)
        tabel[i] = static_cast<uint8_t>(Popcount(i));
    return tabel;
}();
} // namespace

int Beslissing::Erboven(int k) const
{
    // The unseen ranks of the card's suit, shifted down past the card,
    // are the ones above it.
    const Kaart& c = s_.Spelers[p_].Kaart[k];
    return BitsIn[onbekendIn_[c.Kleur] >> (c.Waarde + 1)] + troevenErbij_[c.Kleur];
}

void Beslissing::BepaalErboven()
{
    const Positie& s = s_;
    const int troef = s.Troef;
    // The suits that all three others lack what it takes to follow: one who
    // may still hold a trump can answer every suit, one without trumps
    // cannot answer the suits he lacks.
    unsigned nietTeVolgen = 0x1E;
    for (int ander = 1; ander <= AantalSpelers; ++ander) {
        if (ander == p_)
            continue;
        const auto& geen = s.Spelers[ander].GeenKleur;
        if (!geen[troef]) {
            nietTeVolgen = 0;
            break;
        }
        nietTeVolgen &= (geen[1] ? 2u : 0u) | (geen[2] ? 4u : 0u) | (geen[3] ? 8u : 0u) | (geen[4] ? 16u : 0u);
    }
    const uint64_t onbekend = s.OnbekendVoor(p_);
    const int onbekendeTroeven = troef >= 1 ? Popcount(onbekend & KleurBits(troef)) : 0;
    // Per suit its unseen ranks and the unseen trumps on top, both nothing
    // for a suit nobody else can follow and for an empty slot; a card then
    // needs no test.
    onbekendIn_[0] = 0;
    troevenErbij_[0] = 0;
    for (int kleur = 1; kleur <= 4; ++kleur) {
        const bool telt = !(nietTeVolgen & (1u << kleur));
        onbekendIn_[kleur] = static_cast<unsigned>(onbekend >> ((kleur - 1) * 16)) & 0x7FFCu & (0u - telt);
        troevenErbij_[kleur] = kleur == troef ? 0 : onbekendeTroeven & -static_cast<int>(telt);
    }
    // An empty slot has none above it.
    erboven_.fill(0);
    for (unsigned rest = KaartSlots(); rest != 0;) {
        const int slot = PopLaagsteBit(rest);
        erboven_[slot] = static_cast<int8_t>(Erboven(slot));
    }
    erbovenBekend_ = true;
}

float Beslissing::VerwachtAantalSlagen()
{
    const Positie& s = s_;
    if (!kansenBekend_)
        BepaalKansen();
    const float som = som_;

    const int n = s.AantalVoorspeld;
    float r;
    if (n < 4)
        r = static_cast<float>((1 - 0.07 * n) * som + 0.07 * n * GemiddeldOver(s));
    else
        r = static_cast<float>(som + 0.08 * (s.Spelers[1].KaartenInHand - TotaalNodig(s)));

    if (r > s.AantalKaarten)
        r = s.AantalKaarten;
    return NietNegatief(r);
}

} // namespace wippel
