// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaartkeuze.h"

#include "core/bits.h"
#include "core/fouten.h"
#include "core/regels.h"
#include "handwaardering.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace wippel {

namespace {

// Slots ranked by ascending score. A new entry goes before the first
// placed one whose score is not lower, so on equal scores the later
// candidate ranks lower. The entries are gathered first and each one's
// place counted afterwards: the same order as inserting them one by one,
// without a jump on every comparison. `slot` and `score` hold the order
// once Rangschik has run.
struct Rangorde {
    std::array<int, MaxSlots + 1> slot;
    std::array<float, MaxSlots + 1> score;
    int n = 0;

    void Voegtoe(int nieuwSlot, float nieuwScore)
    {
        ++n;
        nieuwSlot_[n] = nieuwSlot;
        nieuwScore_[n] = nieuwScore;
        sleutel_[n] = Sleutel(nieuwScore, n);
    }

    int Slot(int j) const { return nieuwSlot_[j]; }

    // The place of the j-th entry gathered.
    int Plek(int j) const
    {
        const uint64_t eigen = sleutel_[j];
        int plek = 1;
        for (int i = 1; i <= n; ++i)
            plek += sleutel_[i] < eigen;
        return plek;
    }

    void Rangschik()
    {
        for (int j = 1; j <= n; ++j) {
            const int plek = Plek(j);
            slot[plek] = nieuwSlot_[j];
            score[plek] = nieuwScore_[j];
        }
    }

private:
    // One number per entry that orders as the scores do and, on equal
    // scores, puts the later entry first: the score's bits turned so that
    // they count up with it (with -0 made +0 first, as the two are equal),
    // then the entry's number counted down.
    static uint64_t Sleutel(float score, int i)
    {
        const auto bits = std::bit_cast<uint32_t>(score + 0.0f);
        const uint32_t omkeren = static_cast<uint32_t>(static_cast<int32_t>(bits) >> 31) | 0x80000000u;
        return (static_cast<uint64_t>(bits ^ omkeren) << 4) | static_cast<uint64_t>(15 - i);
    }

    std::array<int, MaxSlots + 1> nieuwSlot_;
    std::array<float, MaxSlots + 1> nieuwScore_;
    std::array<uint64_t, MaxSlots + 1> sleutel_;
};

bool IsLaatste(const Positie& s, int p)
{
    return Volgende(p) == s.Opkomer;
}

} // namespace

int VolgendeKaartZelfdeKleur(Beslissing& b, int k)
{
    // The hand's cards after slot k, the first of them the lowest bit.
    const unsigned verder = b.KaartSlots() >> (k + 1);
    if (verder == 0)
        return 0;
    const auto& hand = b.Staat().Spelers[b.Speler()].Kaart;
    const int j = k + 1 + LaagsteBit(verder);
    return hand[j].Kleur == hand[k].Kleur ? j : -1;
}

float Sterkte(Beslissing& b, int k, bool metTroefBonus)
{
    return static_cast<float>(0.05 * b.SlagKans(k, metTroefBonus) + 0.95 * (25 - b.KaartenErboven(k)) / 25.0);
}

int KiesKaartOpRang(Beslissing& b, const SpeelbareLijsten& l, int rang, bool metTroefBonus)
{
    const bool nietTroeven = !metTroefBonus && (l.speelbareSlots & ~l.troefSlots) != 0;
    const SlotLijst kandidaten = nietTroeven ? l.SpeelbareNietTroeven() : l.SlagTeHalenMet;
    if (kandidaten.aantal == 0 || rang == 0)
        throw FataleFout{};

    Rangorde orde;
    for (int i = 1; i <= kandidaten.aantal; ++i) {
        const int slot = kandidaten[i];
        float sterkte = Sterkte(b, slot, metTroefBonus);
        if (rang == 1) {
            const int j = VolgendeKaartZelfdeKleur(b, slot);
            if (j >= 1)
                sterkte = static_cast<float>(0.65 * sterkte + 0.35 * (25 - b.KaartenErboven(j)) / 25.0);
        }
        orde.Voegtoe(slot, sterkte);
    }
    orde.Rangschik();
    int r = rang > 0 ? rang : rang + orde.n + 1;
    if (r < 1)
        r = 1;
    if (r > orde.n)
        r = orde.n;
    return orde.slot[r];
}

int GooiWeg(Beslissing& b, const SpeelbareLijsten& l, int rang)
{
    const Positie& s = b.Staat();
    const int p = b.Speler();
    if (l.SlagNietTeHalenMet.aantal == 0)
        throw FataleFout{"Fatale fout: GooiWeg met SlagNietTeHalenMetAantal = 0"};
    if (rang == 0)
        throw FataleFout{"Fatale fout in GooiWeg"};

    const auto& hand = s.Spelers[p].Kaart;
    const Kaart& beste = s.OpTafel[s.SlagWinnaar];
    const unsigned mag = l.speelbareSlots;

    // The whole hand is ranked, but only the places of the cards that may
    // go and do not take the trick are needed.
    Rangorde orde;
    std::array<int, MaxSlots + 1> weg;
    int aantalWeg = 0;
    for (unsigned rest = l.kaartSlots; rest != 0;) {
        const int slot = PopLaagsteBit(rest);
        orde.Voegtoe(slot, Sterkte(b, slot, true));
        const bool kan = ((mag >> slot) & 1u) & (HoogsteKaart(beste, hand[slot], s.Troef) == 1);
        weg[aantalWeg + 1] = orde.n;
        aantalWeg += kan;
    }

    // From the start place one way through the ranking: upwards for a
    // positive rank, downwards for a negative one. Only when that way
    // holds none, the nearest card on the other side of the start. Going
    // down is going up in negative places, so one key orders both: the
    // smallest key is the card the search meets first.
    if (aantalWeg == 0)
        throw FataleFout{"Fatale fout in GooiWeg"};
    const int richting = rang > 0 ? 1 : -1;
    const int start = richting * (rang > 0 ? rang : rang + orde.n + 1);
    int eerst = std::numeric_limits<int>::max();
    for (int i = 1; i <= aantalWeg; ++i) {
        const int j = weg[i];
        const int d = richting * orde.Plek(j);
        const int sleutel = d >= start ? d : 1000 - d;
        eerst = std::min(eerst, sleutel * 16 + orde.Slot(j));
    }
    return eerst & 15;
}

int KomOpMetLageTroef(Beslissing& b, const SpeelbareLijsten& l, bool hogeIsOokGoed)
{
    const Positie& s = b.Staat();
    const int p = b.Speler();
    const auto& hand = s.Spelers[p].Kaart;
    Rangorde troeven;
    const SlotLijst& winnaars = l.SlagTeHalenMet;
    for (int i = 1; i <= winnaars.aantal; ++i)
        if (hand[winnaars[i]].Kleur == s.Troef)
            troeven.Voegtoe(winnaars[i], b.SlagKans(winnaars[i], true));
    troeven.Rangschik();

    if (troeven.n >= 1 && (troeven.score[1] < 0.6f || hogeIsOokGoed))
        return troeven.slot[1];
    return KiesKaartOpRang(b, l, 1, false);
}

int NuSlagenOverVoorAnderen(const Positie& s, int p)
{
    int nodig = 0;
    for (int ander = 1; ander <= AantalSpelers; ++ander)
        if (ander != p)
            nodig += s.Spelers[ander].Voorspelling - s.Spelers[ander].Slagen;
    return s.AantalKaarten - nodig;
}

int KaartKiezenComputer(const Positie& s, const Regels& r, int p)
{
    SpeelbareLijsten l = BepaalSpeelbareKaarten(s, r, p);
    int keuze;
    if (l.Speelbaar.aantal == 1) {
        keuze = l.Speelbaar[1];
    } else {
        VerdeelSpeelbareKaarten(s, p, l);
        // The letters of the decision tree: L leads the trick; T are the
        // tricks p still needs (below 0 when he is over his bid); K the
        // cards in his hand; H and N his playable cards that do and do not
        // win the trick as it lies; E his surplus, the tricks his hand is
        // worth beyond T, weighed by how many the others still need; X the
        // tricks left over once the others have what they bid. KK picks a
        // card by its rank among the candidates (1 the weakest, -1 the
        // strongest), GW throws away a card that does not win, near a rank
        // of the whole hand, and KL leads a low trump.
        const Speler& sp = s.Spelers[p];
        const int L = s.Opkomer;
        const bool isL = p == L;
        const bool laatste = IsLaatste(s, p);
        const int T = sp.Voorspelling - sp.Slagen;
        const int K = sp.KaartenInHand;
        const int H = l.SlagTeHalenMet.aantal;
        const int N = l.SlagNietTeHalenMet.aantal;
        Beslissing b(s, p, l.kaartSlots);
        auto KK = [&](int rang, bool vlag) { return KiesKaartOpRang(b, l, rang, vlag); };
        auto GW = [&](int rang) { return GooiWeg(b, l, rang); };
        auto KL = [&](bool hoog) { return KomOpMetLageTroef(b, l, hoog); };

        float E = b.VerwachtAantalSlagen() - static_cast<float>(T);
        if (E > 0)
            E = static_cast<float>(E * (1 + static_cast<double>(K - TotaalNodig(s)) / s.KaartenDezeRonde()));

        // The bid is lost: over it already, forced to take one trick too
        // many as the last to play, or short of tricks he can still take.
        const bool verloren = T < 0 || (Volgende(s.AanDeBeurt) == L && T == 0 && N == 0) ||
                              (T == K && H == 0) || T > K;

        // A lost bid scores nothing whatever he takes: spoil the others'.
        if (verloren && r.foutNulPunten) {
            const int X = NuSlagenOverVoorAnderen(s, p);
            if (X > 0)
                keuze = N > 0 ? GW(-1) : isL ? KK(1, true) : laatste ? KK(-1, true) : KK(1, true);
            else
                keuze = H == 0 ? GW(1) : isL ? KK(-1, true) : laatste ? KK(1, true) : KK(-1, true);
        } else if (T > 0) {
            if (H > 0 && T == K) {
                const bool troefGevraagd = s.GevraagdeKleur() == s.Troef;
                if (isL)
                    keuze = KK(-1, true);
                else if (!HeeftKleur(s, p) && !troefGevraagd)
                    keuze = KK(1, true);
                else if (laatste)
                    keuze = KK(1, true);
                else
                    keuze = KK(-1, true);
            } else if (H > 0 && E > 0.09f) {
                keuze = (isL && E > 0.35f) ? KL(false) : isL ? KK(1, false) : N > 0 ? GW(-1 - T) : KK(-T, true);
            } else if (H > 0) {
                keuze = isL ? KK(-1, false) : KK(-T, true);
            } else {
                keuze = E > 0.09f ? GW(-1 - T) : K > 4 ? GW(2) : GW(1);
            }
        } else {
            keuze = isL ? KL(true) : N > 0 ? GW(-1) : laatste ? KK(-1, true) : KK(1, true);
        }
    }

    if (keuze < 1 || keuze > MaxSlots || !MagSpelen(l, keuze))
        throw FataleFout{"Speler " + std::to_string(p) + " speelt vals!"};
    return keuze;
}

} // namespace wippel
