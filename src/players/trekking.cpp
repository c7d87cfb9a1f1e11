// SPDX-License-Identifier: GPL-3.0-or-later
#include "trekking.h"

#include <utility>

namespace wippel {

// Deals the cards one player cannot see over the deck and the other hands, keeping to hand sizes
// and shown voids. Bereid runs first and gathers the unseen cards, the number each holder needs
// and the suits each may hold. Trek shuffles those cards, gives them out one by one with Past
// guarding that the rest still fits, and writes the result into the position. It works on copies
// of the counts, so one Bereid serves many calls. Mengzaad and BeslissingNummer give Loting a seed
// that repeats for the same decision.
uint64_t Loting::Volgende()
{
    uint64_t z = (toestand_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The seed goes through one generator before seat and decision are mixed in, and the result
// through a second, so neighbouring decisions do not start from neighbouring states.
uint64_t Mengzaad(uint64_t zaad, int speler, uint64_t beslissing)
{
    Loting a(zaad);
    Loting b(a.Volgende() ^ (static_cast<uint64_t>(speler) << 56) ^ beslissing);
    return b.Volgende();
}

uint64_t BeslissingNummer(const Positie& s, bool bod)
{
    // Whole tricks played times four, plus the seats since the leader. With 3 of 5 cards left,
    // seat 3 leading and seat 1 to play: 4 * 2 + (1 - 3 + 4) % 4 = 10. The + 4 keeps the remainder
    // from going negative.
    const int gelegd = 4 * (s.KaartenDezeRonde() - s.AantalKaarten) + (s.AanDeBeurt - s.Opkomer + 4) % 4;
    // Cards count from 16 up, so they never share a number with the bids 0 to 3.
    const uint64_t stap = bod ? static_cast<uint64_t>(s.AantalVoorspeld) : 16u + static_cast<uint64_t>(gelegd);
    return (static_cast<uint64_t>(s.SpelNummer) << 24) | (static_cast<uint64_t>(s.RondeNr) << 8) |
           stap;
}

void Trekking::Bereid(const Positie& s, int p)
{
    speler_ = p;
    ronde_ = s.KaartenDezeRonde();
    aantal_ = 0;
    for (int kleur = 1; kleur <= 4; ++kleur) {
        for (int waarde = 2; waarde <= 14; ++waarde) {
            const int plaats = s.KaartPlaats[kleur][waarde];
            if (plaats >= InStapel && plaats <= AantalSpelers && plaats != p)
                onbekend_[aantal_++] = Kaart{static_cast<int16_t>(waarde), static_cast<int16_t>(kleur), false};
        }
    }
    int inHanden = 0;
    metGeenKleur_ = false;
    for (int h = 0; h <= AantalSpelers; ++h) {
        mag_[h].fill(true);
        bezet_[h].fill(false);
        nodig_[h] = 0;
        if (h == 0 || h == p)
            continue;
        const Speler& sp = s.Spelers[h];
        nodig_[h] = sp.KaartenInHand;
        inHanden += sp.KaartenInHand;
        for (int kleur = 1; kleur <= 4; ++kleur) {
            mag_[h][kleur] = !sp.GeenKleur[kleur];
            metGeenKleur_ = metGeenKleur_ || sp.GeenKleur[kleur];
        }
        // Which slots still hold a card shows on the table.
        for (int slot = 1; slot <= ronde_; ++slot)
            bezet_[h][slot] = sp.Kaart[slot].IsKaart();
    }
    // The needs of all holders add up to aantal_: with 46 unseen cards and three hands of 5, the
    // deck keeps 31.
    nodig_[0] = aantal_ - inHanden;
    sorteerMens_ = p != 1 && s.Spelers[1].Soort == 1;
    aflopend_ = s.Aflopend;
}

bool Trekking::Past(const std::array<int, 5>& kleuren, const std::array<int, 5>& rest) const
{
    // Every group of players must still find enough cards of suits they
    // may hold; the deck takes any card.
    for (int groep = 1; groep < 16; ++groep) {
        // The viewing player needs nothing, and his suits would wrongly widen what a group can
        // draw on.
        if (groep & (1 << (speler_ - 1)))
            continue;
        int nodig = 0;
        int beschikbaar = 0;
        std::array<bool, 5> kleurTelt{};
        for (int h = 1; h <= AantalSpelers; ++h) {
            if (!(groep & (1 << (h - 1))))
                continue;
            nodig += rest[h];
            for (int kleur = 1; kleur <= 4; ++kleur)
                kleurTelt[kleur] = kleurTelt[kleur] || mag_[h][kleur];
        }
        for (int kleur = 1; kleur <= 4; ++kleur)
            if (kleurTelt[kleur])
                beschikbaar += kleuren[kleur];
        // Groups matter, not just single players: two who may hold only clubs and need 3 and 2
        // each pass alone with 4 clubs left, but together they need 5.
        if (beschikbaar < nodig)
            return false;
    }
    return true;
}

void Trekking::Trek(Loting& loting, Positie& uit)
{
    for (int i = aantal_ - 1; i > 0; --i)
        std::swap(onbekend_[i], onbekend_[loting.Onder(i + 1)]);

    std::array<int, 5> rest = nodig_;
    std::array<int, 5> kleuren{};
    for (int i = 0; i < aantal_; ++i)
        ++kleuren[onbekend_[i].Kleur];

    for (int i = 0; i < aantal_; ++i) {
        const int kleur = onbekend_[i].Kleur;
        // Past must count only the cards that come after this one.
        --kleuren[kleur];
        std::array<int, 5> gewicht{};
        int totaal = 0;
        for (int h = 0; h <= AantalSpelers; ++h) {
            if (rest[h] == 0 || !mag_[h][kleur])
                continue;
            // Without shown voids any holder with an open place will do, so the costly test is
            // skipped.
            if (metGeenKleur_) {
                --rest[h];
                const bool past = Past(kleuren, rest);
                ++rest[h];
                if (!past)
                    continue;
            }
            // A holder's chance follows his open places.
            gewicht[h] = rest[h];
            totaal += rest[h];
        }
        // The real deal fits, so some holder always does.
        int keuze = loting.Onder(totaal > 0 ? totaal : 1);
        int h = 0;
        // With weights 31, 5, 0, 5 a draw of 33 passes the deck, leaves 2 and stops at player 1.
        // Holders with weight 0 are stepped over.
        while (h < AantalSpelers && (gewicht[h] == 0 || keuze >= gewicht[h])) {
            keuze -= gewicht[h];
            ++h;
        }
        houder_[i] = static_cast<int8_t>(h);
        --rest[h];
    }

    for (int h = 1; h <= AantalSpelers; ++h) {
        if (h == speler_)
            continue;
        std::array<Kaart, MaxSlots> hand{};
        int n = 0;
        for (int i = 0; i < aantal_; ++i)
            if (houder_[i] == h)
                hand[n++] = onbekend_[i];
        // The human keeps his hand sorted.
        if (h == 1 && sorteerMens_) {
            for (int a = 1; a < n; ++a)
                for (int b = a; b > 0 && SorteerSleutel(hand[b], aflopend_) < SorteerSleutel(hand[b - 1], aflopend_);
                     --b)
                    std::swap(hand[b], hand[b - 1]);
        }
        int volgende = 0;
        for (int slot = 1; slot <= MaxSlots; ++slot) {
            Kaart& plek = uit.Spelers[h].Kaart[slot];
            // Cards go only into slots that held one at Bereid, so gaps stay where the table shows
            // them.
            if (slot <= ronde_ && bezet_[h][slot]) {
                plek = hand[volgende++];
                uit.ZetPlaats(plek, static_cast<int16_t>(h));
            }
        }
    }
    // The copy still has the real places, so cards dealt to the deck must be set as well.
    for (int i = 0; i < aantal_; ++i)
        if (houder_[i] == 0)
            uit.ZetPlaats(onbekend_[i], InStapel);
}

} // namespace wippel
