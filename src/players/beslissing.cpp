// SPDX-License-Identifier: GPL-3.0-or-later
#include "beslissing.h"

#include "handwaardering.h"

#include <cmath>

namespace wippel {

Beslissing::Beslissing(const SpelStaat& s, int p) : s_(s), p_(p) {}

void Beslissing::BepaalLaagste()
{
    laagsteWaarde_.fill(15);
    const auto& hand = s_.Spelers[p_].Kaart;
    for (int slot = 1; slot <= s_.KaartenDezeRonde(); ++slot) {
        const Kaart& kaart = hand[slot];
        // Suit 0, an empty slot, is kept like any other: asked about an
        // empty slot the answer stays what it always was.
        if (kaart.Waarde < laagsteWaarde_[kaart.Kleur]) {
            laagsteWaarde_[kaart.Kleur] = static_cast<int8_t>(kaart.Waarde);
            laagsteSlot_[kaart.Kleur] = static_cast<int8_t>(slot);
        }
    }
    laagsteBekend_ = true;
}

namespace {
// Without a processor instruction to lean on.
int Aantal(uint64_t bits)
{
    bits = bits - ((bits >> 1) & 0x5555555555555555u);
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((bits * 0x0101010101010101u) >> 56);
}
} // namespace

bool Beslissing::NietTeVolgen(int kleur)
{
    const unsigned bit = 1u << kleur;
    if (!(nietTeVolgenBekend_ & bit)) {
        const int troef = s_.Troef;
        int kunnenNiet = 0;
        for (int ander = 1; ander <= AantalSpelers; ++ander) {
            if (ander == p_)
                continue;
            const auto& geen = s_.Spelers[ander].GeenKleur;
            if (kleur == troef ? geen[troef] : (geen[kleur] && geen[troef]))
                ++kunnenNiet;
        }
        nietTeVolgen_[kleur] = kunnenNiet == 3;
        nietTeVolgenBekend_ = static_cast<uint8_t>(nietTeVolgenBekend_ | bit);
    }
    return nietTeVolgen_[kleur];
}

float Beslissing::SlagKans(int k, bool metTroefBonus)
{
    const int b = metTroefBonus ? 1 : 0;
    const uint16_t bit = static_cast<uint16_t>(1u << k);
    if (kansBekend_[b] & bit)
        return kans_[b][k];

    const SpelStaat& s = s_;
    const Kaart& c = s.Spelers[p_].Kaart[k];
    const bool isTroef = c.Kleur == s.Troef;

    // Each step is computed in double and kept in single, as the values
    // were always held.
    float v = s.WaardeKans[c.Waarde];
    if (isTroef) {
        if (metTroefBonus)
            v = static_cast<float>(v + 0.41);
        v = static_cast<float>(v * std::sqrt(s.KeerOpgekomen[s.Troef] + 1.0));
    } else if (p_ == s.Opkomer) {
        v = static_cast<float>(v * (1 + 0.2 * s.KeerOpgekomen[s.Troef]));
    } else {
        v = static_cast<float>(v * (1 - 0.2 * s.KeerOpgekomen[c.Kleur]));
    }

    const int f = NietNegatief(4 - s.AantalKaarten);
    if (isTroef)
        v = static_cast<float>(v * (1 + 0.08 * f));
    else
        v = static_cast<float>(v * (1 - 0.18 * f));

    // A high card held with a small one of its suit counts mostly as the small one.
    if (!laagsteBekend_)
        BepaalLaagste();
    const int laagste = laagsteWaarde_[c.Kleur];
    const int m = laagste < 15 ? laagsteSlot_[c.Kleur] : 0;
    if (m != k && !isTroef && laagste < 10)
        v = static_cast<float>(0.2 * v + 0.8 * SlagKans(m, true));

    kans_[b][k] = v;
    kansBekend_[b] = static_cast<uint16_t>(kansBekend_[b] | bit);
    return v;
}

int Beslissing::KaartenErboven(int k)
{
    const uint16_t bit = static_cast<uint16_t>(1u << k);
    if (erbovenBekend_ & bit)
        return erboven_[k];
    const Kaart& c = s_.Spelers[p_].Kaart[k];
    const bool isTroef = c.Kleur == s_.Troef;
    int aantal = 0;
    if (c.Kleur >= 1 && !NietTeVolgen(c.Kleur)) {
        if (!onbekendBekend_) {
            onbekend_ = s_.OnbekendVoor(p_);
            onbekendBekend_ = true;
        }
        const uint64_t hoger = KleurBits(c.Kleur) & ~((KaartBit(c.Kleur, c.Waarde) << 1) - 1);
        aantal = Aantal(onbekend_ & hoger);
        if (!isTroef)
            aantal += Aantal(onbekend_ & KleurBits(s_.Troef));
    }
    erboven_[k] = static_cast<int8_t>(aantal);
    erbovenBekend_ = static_cast<uint16_t>(erbovenBekend_ | bit);
    return aantal;
}

float Beslissing::VerwachtAantalSlagen()
{
    const SpelStaat& s = s_;
    float som = 0;
    for (int slot = 1; slot <= s.KaartenDezeRonde(); ++slot)
        if (s.Spelers[p_].Kaart[slot].IsKaart())
            som += NietNegatief(SlagKans(slot, true));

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
