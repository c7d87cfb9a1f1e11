// SPDX-License-Identifier: GPL-3.0-or-later
#include "referentiespeler.h"

#include "core/fouten.h"

#include <cmath>
#include <string>
#include <vector>

namespace wippel::test {

namespace {

// Every value is worked out in double and kept in single precision after
// each step, as the rules of the hand's value say.
class Referentie {
public:
    Referentie(const Positie& s, const Regels& r, int p) : s_(s), r_(r), p_(p), hand_(s.Spelers[p].Kaart) {}

    // Starts from the chance for the card's rank and adjusts it in turn for trumps, suits led, a
    // short hand and the lowest card of its suit. The result is not held between 0 and 1: a trump
    // at 0.5 with the bonus and a count of 3 gives 0.91 * 2 = 1.82.
    float SlagKans(int k, bool metTroefBonus) const
    {
        const Kaart& c = hand_[k];
        const int troef = s_.Troef;
        float v = s_.WaardeKans[c.Waarde];
        if (c.Kleur == troef) {
            if (metTroefBonus)
                v = static_cast<float>(v + 0.41);
            v = static_cast<float>(v * std::sqrt(s_.KeerOpgekomen[troef] + 1.0));
        } else if (p_ == s_.Opkomer) {
            v = static_cast<float>(v * (1 + 0.2 * s_.KeerOpgekomen[troef]));
        } else {
            // Goes below zero once the count passes 5, which is why Verwachting puts each chance
            // through NietNegatief.
            v = static_cast<float>(v * (1 - 0.2 * s_.KeerOpgekomen[c.Kleur]));
        }
        // Only hands of fewer than 4 cards are adjusted: with 2 cards f is 2, so a trump gets a
        // factor 1.16 and another card 0.64.
        const int f = NietNegatief(4 - s_.AantalKaarten);
        if (c.Kleur == troef)
            v = static_cast<float>(v * (1 + 0.08 * f));
        else
            v = static_cast<float>(v * (1 - 0.18 * f));
        // The lowest card of the suit in the hand, the first of equals.
        int m = 0;
        // One above the ace, so the first card of the suit is always taken.
        int laagste = 15;
        for (int slot = 1; slot <= s_.KaartenDezeRonde(); ++slot)
            if (hand_[slot].Kleur == c.Kleur && hand_[slot].Waarde < laagste) {
                laagste = hand_[slot].Waarde;
                m = slot;
            }
        // The recursion is one level deep, because the lowest card finds itself as m. A card at
        // 0.8 whose lowest suit mate scores 0.1 drops to 0.16 + 0.08 = 0.24.
        if (m != k && c.Kleur != troef && laagste < 10)
            v = static_cast<float>(0.2 * v + 0.8 * SlagKans(m, true));
        return v;
    }

    float Verwachting() const
    {
        float som = 0;
        for (int slot = 1; slot <= s_.KaartenDezeRonde(); ++slot)
            if (hand_[slot].IsKaart())
                som += NietNegatief(SlagKans(slot, true));
        const int n = s_.AantalVoorspeld;
        float r;
        // While bids are still open, the sum is mixed with an even share of the tricks not yet
        // bid. With 2 bids totalling 3 in a round of 8 and som 2, over is 2.5 and r is 0.86 * 2 +
        // 0.14 * 2.5 = 2.07. The test on n also keeps the divisor above zero.
        if (n < 4) {
            const float over = static_cast<float>(static_cast<double>(s_.KaartenDezeRonde() - s_.SomVoorspeld) / (4 - n));
            r = static_cast<float>((1 - 0.07 * n) * som + 0.07 * n * over);
        } else {
            // Once everyone has bid, tricks nobody needs raise the expectation and a shortage
            // lowers it: 5 cards against 7 needed gives -0.16.
            r = static_cast<float>(som + 0.08 * (s_.Spelers[1].KaartenInHand - TotaalNodig()));
        }
        if (r > s_.AantalKaarten)
            r = s_.AantalKaarten;
        return NietNegatief(r);
    }

    // Adds up shortfalls only; a player above his bid does not cancel what another still needs.
    int TotaalNodig() const
    {
        int nodig = 0;
        for (int q = 1; q <= AantalSpelers; ++q) {
            const Speler& sp = s_.Spelers[q];
            if (sp.Slagen < sp.Voorspelling)
                nodig += sp.Voorspelling - sp.Slagen;
        }
        return nodig;
    }

    // The order is fixed: BepaalSpeelbaar fills the lists that Verdeel splits, and Boom reads
    // both. The lists are never cleared, so an object can choose only once. Without a playable
    // card they stay empty and Boom ends in a FataleFout.
    int Kies()
    {
        BepaalSpeelbaar();
        int keuze;
        if (speelbaar_.size() == 1) {
            keuze = speelbaar_[0];
        } else {
            Verdeel();
            keuze = Boom();
        }
        if (keuze < 1 || keuze > MaxSlots || !Speelbaar(keuze))
            throw FataleFout{"Speler " + std::to_string(p_) + " speelt vals!"};
        return keuze;
    }

private:
    struct Plaats {
        int slot;
        float score;
    };
    using Rangorde = std::vector<Plaats>;

    // A new card goes before the first one placed whose score is not lower.
    static void ZetIn(Rangorde& orde, int slot, float score)
    {
        auto plek = orde.begin();
        // Strictly lower, so of two equal scores the later slot comes first. This decides which of
        // them is played.
        while (plek != orde.end() && plek->score < score)
            ++plek;
        orde.insert(plek, {slot, score});
    }

    bool Onbekend(int kleur, int waarde) const
    {
        const int plaats = s_.KaartPlaats[kleur][waarde];
        return plaats >= 0 && plaats <= 4 && plaats != p_;
    }

    // Counts the unseen cards that can beat slot k: higher ones of its suit and, for a plain card,
    // every unseen trump. The count drops to 0 when all three others are known to be out of trumps
    // and, for a plain card, of its suit too.
    int Erboven(int k) const
    {
        const Kaart& c = hand_[k];
        const int troef = s_.Troef;
        int aantal = 0;
        for (int w = c.Waarde + 1; w <= 14; ++w)
            aantal += Onbekend(c.Kleur, w);
        if (c.Kleur != troef)
            for (int w = 2; w <= 14; ++w)
                aantal += Onbekend(troef, w);
        int kunnenNiet = 0;
        for (int q = 1; q <= AantalSpelers; ++q) {
            if (q == p_)
                continue;
            const auto& geen = s_.Spelers[q].GeenKleur;
            kunnenNiet += c.Kleur == troef ? geen[troef] : geen[c.Kleur] && geen[troef];
        }
        return kunnenNiet == 3 ? 0 : aantal;
    }

    // Looks only at the next filled slot: its number if the suit matches, -1 if it does not, 0 if
    // no card follows.
    int VolgendeZelfdeKleur(int k) const
    {
        for (int j = k + 1; j <= MaxSlots; ++j)
            if (hand_[j].Waarde >= 2)
                return hand_[j].Kleur == hand_[k].Kleur ? j : -1;
        return 0;
    }

    float Sterkte(int k, bool metTroefBonus) const
    {
        // 25 is the most Erboven can count: a plain 2 has 12 higher cards and 13 trumps above it.
        // SlagKans weighs so little that it mainly separates cards with about equal counts.
        return static_cast<float>(0.05 * SlagKans(k, metTroefBonus) + 0.95 * (25 - Erboven(k)) / 25.0);
    }

    static bool Wint(const Kaart& beste, const Kaart& nieuw, int troef)
    {
        return (nieuw.Kleur == beste.Kleur && nieuw.Waarde > beste.Waarde) || (nieuw.Kleur == troef && beste.Kleur != troef);
    }

    bool Speelbaar(int slot) const
    {
        for (int s : speelbaar_)
            if (s == slot)
                return true;
        return false;
    }

    void BepaalSpeelbaar()
    {
        const bool opkomer = p_ == s_.Opkomer;
        const int gevraagd = s_.OpTafel[s_.Opkomer].Kleur;
        bool heeftKleur = false;
        bool heeftTroef = false;
        for (int slot = 1; slot <= s_.KaartenDezeRonde(); ++slot) {
            // For the leader both flags stay false, so whatever lies at his place on the table is
            // ignored and every card may go.
            heeftKleur = heeftKleur || (!opkomer && hand_[slot].IsKaart() && hand_[slot].Kleur == gevraagd);
            heeftTroef = heeftTroef || (!opkomer && hand_[slot].IsKaart() && hand_[slot].Kleur == s_.Troef);
        }
        heeftKleur_ = heeftKleur;
        for (int slot = 1; slot <= s_.KaartenDezeRonde(); ++slot) {
            const Kaart& c = hand_[slot];
            if (!c.IsKaart())
                continue;
            bool mag = true;
            if (heeftKleur)
                mag = c.Kleur == gevraagd;
            else if (heeftTroef && r_.introevenVerplicht && c.Kleur != s_.Troef)
                mag = false;
            if (mag)
                speelbaar_.push_back(slot);
            if (mag && c.Kleur != s_.Troef)
                speelbareNietTroeven_.push_back(slot);
        }
    }

    void Verdeel()
    {
        const Kaart& beste = s_.OpTafel[s_.SlagWinnaar];
        for (int slot : speelbaar_) {
            // A leader has nothing to beat, so all his playable cards land in wint_ and wintNiet_
            // stays empty.
            if (p_ == s_.Opkomer || Wint(beste, hand_[slot], s_.Troef))
                wint_.push_back(slot);
            else
                wintNiet_.push_back(slot);
        }
    }

    // KK: the card at rank `rang` among the candidates, 1 the weakest, -1
    // the strongest.
    int KiesOpRang(int rang, bool metTroefBonus) const
    {
        // Calls without the bonus come only from a lead, where wint_ holds every playable card;
        // trumps are then left out unless there is nothing else.
        const std::vector<int>& kandidaten =
            !metTroefBonus && !speelbareNietTroeven_.empty() ? speelbareNietTroeven_ : wint_;
        if (kandidaten.empty() || rang == 0)
            throw FataleFout{};
        Rangorde orde;
        for (int slot : kandidaten) {
            float sterkte = Sterkte(slot, metTroefBonus);
            // When the weakest is sought, a strong neighbour in the same suit lifts a card's
            // score, making it less likely to be picked.
            if (rang == 1) {
                const int j = VolgendeZelfdeKleur(slot);
                if (j >= 1)
                    sterkte = static_cast<float>(0.65 * sterkte + 0.35 * (25 - Erboven(j)) / 25.0);
            }
            ZetIn(orde, slot, sterkte);
        }
        const int n = static_cast<int>(orde.size());
        // With 3 candidates -1 becomes 3, while -5 becomes -1 and is then raised to 1.
        int r = rang > 0 ? rang : rang + n + 1;
        r = r < 1 ? 1 : r > n ? n : r;
        return orde[r - 1].slot;
    }

    // GW: a card that may go and does not take the trick, as near rank
    // `rang` of the whole hand as there is.
    int GooiWeg(int rang) const
    {
        if (wintNiet_.empty())
            throw FataleFout{"Fatale fout: GooiWeg met SlagNietTeHalenMetAantal = 0"};
        if (rang == 0)
            throw FataleFout{"Fatale fout in GooiWeg"};
        // Ranks the whole hand, including cards that may not go, so the rank asked for may fall on
        // a forbidden card and the search must move on.
        Rangorde orde;
        for (int slot = 1; slot <= s_.KaartenDezeRonde(); ++slot)
            if (hand_[slot].IsKaart())
                ZetIn(orde, slot, Sterkte(slot, true));
        const int n = static_cast<int>(orde.size());
        const Kaart& beste = s_.OpTafel[s_.SlagWinnaar];
        auto mag = [&](int r) {
            const int slot = orde[r - 1].slot;
            return Speelbaar(slot) && !Wint(beste, hand_[slot], s_.Troef);
        };
        const int start = rang > 0 ? rang : rang + n + 1;
        // A positive rank searches upwards first, a negative one downwards. With 5 cards, -3 tries
        // 3, 2, 1 and then 4, 5.
        if (rang > 0) {
            for (int r = start; r <= n; ++r)
                if (mag(r))
                    return orde[r - 1].slot;
            // The bound keeps the index inside the list when the rank exceeds the hand: rank 7
            // with 4 cards starts at 4.
            for (int r = std::min(start - 1, n); r >= 1; --r)
                if (mag(r))
                    return orde[r - 1].slot;
        } else {
            for (int r = start; r >= 1; --r)
                if (mag(r))
                    return orde[r - 1].slot;
            for (int r = std::max(start + 1, 1); r <= n; ++r)
                if (mag(r))
                    return orde[r - 1].slot;
        }
        throw FataleFout{"Fatale fout in GooiWeg"};
    }

    // KL: a lead with the lowest winning trump.
    int KomOpMetLageTroef(bool hogeIsOokGoed) const
    {
        Rangorde troeven;
        for (int slot : wint_)
            if (hand_[slot].Kleur == s_.Troef)
                ZetIn(troeven, slot, SlagKans(slot, true));
        // The weakest trump is led if its chance is under 0.6, or at any strength when
        // hogeIsOokGoed is set.
        if (!troeven.empty() && (troeven[0].score < 0.6f || hogeIsOokGoed))
            return troeven[0].slot;
        return KiesOpRang(1, false);
    }

    int Boom() const
    {
        const Speler& sp = s_.Spelers[p_];
        const int L = s_.Opkomer; // who led the trick
        const bool isL = p_ == L;
        const bool laatste = Volgende(p_) == L; // he plays the trick's fourth card
        const int T = sp.Voorspelling - sp.Slagen; // tricks he still needs
        const int K = sp.KaartenInHand;
        const int H = static_cast<int>(wint_.size());
        const int N = static_cast<int>(wintNiet_.size());

        float E = Verwachting() - static_cast<float>(T);
        // Only a surplus is scaled. With E 0.5, 6 cards, 4 tricks needed in all and a round of 8,
        // it becomes 0.5 * 1.25 = 0.625.
        if (E > 0)
            E = static_cast<float>(E * (1 + static_cast<double>(K - TotaalNodig()) / s_.KaartenDezeRonde()));
        // The bid is out of reach: too many tricks already, a forced win as last player, every
        // trick needed but this one not winnable, or more needed than cards left.
        const bool verloren = T < 0 || (Volgende(p_) == L && T == 0 && N == 0) || (T == K && H == 0) || T > K;

        if (verloren && r_.foutNulPunten) {
            // What is left after the others' needs, where a surplus does count against a need.
            // With 5 cards and needs of 2, 1 and 1, X is 1: not all tricks are wanted, so he
            // ducks. At 0 or less he takes tricks the others need.
            int X = s_.AantalKaarten;
            for (int q = 1; q <= AantalSpelers; ++q)
                if (q != p_)
                    X -= s_.Spelers[q].Voorspelling - s_.Spelers[q].Slagen;
            if (X > 0) {
                if (N > 0)
                    return GooiWeg(-1);
                // Every playable card wins so far. The last player cannot avoid the trick and
                // spends his strongest; the others play their weakest, which may still be beaten.
                return isL ? KiesOpRang(1, true) : laatste ? KiesOpRang(-1, true) : KiesOpRang(1, true);
            }
            if (H == 0)
                return GooiWeg(1);
            return isL ? KiesOpRang(-1, true) : laatste ? KiesOpRang(1, true) : KiesOpRang(-1, true);
        }
        if (T > 0) {
            if (H > 0 && T == K) {
                if (isL)
                    return KiesOpRang(-1, true);
                // Without the suit led, only trumps can be in wint_, so the cheapest will do.
                if (!heeftKleur_ && s_.OpTafel[L].Kleur != s_.Troef)
                    return KiesOpRang(1, true);
                return laatste ? KiesOpRang(1, true) : KiesOpRang(-1, true);
            }
            if (H > 0 && E > 0.09f) {
                if (isL)
                    return E > 0.35f ? KomOpMetLageTroef(false) : KiesOpRang(1, false);
                // Passes over as many of the strongest cards as he needs tricks: with T 2 the
                // search starts at the third strongest.
                return N > 0 ? GooiWeg(-1 - T) : KiesOpRang(-T, true);
            }
            if (H > 0)
                return isL ? KiesOpRang(-1, false) : KiesOpRang(-T, true);
            return E > 0.09f ? GooiWeg(-1 - T) : K > 4 ? GooiWeg(2) : GooiWeg(1);
        }
        // No more tricks are wanted here. T can also be negative, when foutNulPunten is off.
        if (isL)
            return KomOpMetLageTroef(true);
        if (N > 0)
            return GooiWeg(-1);
        return laatste ? KiesOpRang(-1, true) : KiesOpRang(1, true);
    }

    // The position, its hand and the rules are held by reference and must outlive this object.
    const Positie& s_;
    const Regels& r_;
    int p_;
    const std::array<Kaart, MaxSlots + 1>& hand_;
    bool heeftKleur_ = false;
    std::vector<int> speelbaar_;
    std::vector<int> speelbareNietTroeven_;
    std::vector<int> wint_;
    std::vector<int> wintNiet_;
};

} // namespace

float ReferentieVerwachting(const Positie& s, int speler)
{
    // The default rules serve only to build the object; Verwachting does not read them.
    return Referentie(s, Regels{}, speler).Verwachting();
}

int ReferentieBod(const Positie& s, const Regels& regels)
{
    const float x = ReferentieVerwachting(s, s.Voorspeller);
    // In the default rounding mode halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    int b = static_cast<int>(std::nearbyint(x));
    const bool laatste = Volgende(s.Voorspeller) == s.Opkomer;
    // Without rondmaken the last bidder may not bid exactly SlagenOver. He moves to the side x
    // lies on: with 2 forbidden, 2.3 gives 3 and 1.8 gives 1. At the edge of 0 or the round's card
    // count he goes the other way.
    if (laatste && !regels.rondmaken && b == s.SlagenOver) {
        if (x > b)
            b = b + 1 <= s.KaartenDezeRonde() ? b + 1 : b - 1;
        else
            b = b - 1 >= 0 ? b - 1 : b + 1;
    }
    return b;
}

int ReferentieKaart(const Positie& s, const Regels& regels, int speler)
{
    return Referentie(s, regels, speler).Kies();
}

} // namespace wippel::test
