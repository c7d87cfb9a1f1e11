// SPDX-License-Identifier: GPL-3.0-or-later
// A position of the game: the cards and where they are, the players' hands,
// bids, tricks and scores, whose turn it is, the trump, the voids shown and
// what has been played. No options, statistics or view flags: a position is
// what the moves change and what a computer player may copy to play on.
// Players, hand slots, rounds, suits and ranks count from 1 as the rules
// do; element 0 of those arrays is never used.
#pragma once

#include "kaart.h"

#include <array>
#include <cstdint>
#include <string>

namespace wippel {

inline constexpr int AantalSpelers = 4;
inline constexpr int MaxSlots = 10;
inline constexpr int MaxRondes = 19;

struct Speler {
    int16_t KaartenInHand = 0;
    int16_t Slagen = 0;
    int32_t Soort = 0; // 1 = human, 0 = computer
    std::array<bool, 5> GeenKleur{};
    int16_t HiScorePlaats = 0;
    std::array<wippel::Kaart, MaxSlots + 1> Kaart{};
    std::string Naam;
    int16_t Rang = 0;
    std::array<int16_t, MaxRondes + 1> Score{};
    std::array<bool, MaxRondes + 1> Doorgestreept{};
    // What each scored round was: the bid and the tricks taken.
    std::array<int16_t, MaxRondes + 1> Bod{};
    std::array<int16_t, MaxRondes + 1> Gehaald{};
    int16_t Voorspelling = -1;
    float Verwachting = 0;
    int16_t Totaal = 0;
};

using SpelersRij = std::array<Speler, AantalSpelers + 1>;

// Where a card is (KaartPlaats).
inline constexpr int16_t InStapel = 0;
inline constexpr int16_t IsTroefKaart = -1;
inline constexpr int16_t OpTafelNu = -2;
inline constexpr int16_t AlGespeeld = -3;

// A card as one bit of a 64-bit mask.
inline uint64_t KaartBit(int kleur, int waarde)
{
    return uint64_t{1} << ((kleur - 1) * 16 + waarde);
}
// All ranks of one suit in such a mask.
inline uint64_t KleurBits(int kleur)
{
    return uint64_t{0x7FFC} << ((kleur - 1) * 16);
}

// A list of hand slots of one player (at most 10). Only the first `aantal`
// are ever read, so the rest is left as it lies: lists are made per card.
struct SlotLijst {
    std::array<int16_t, MaxSlots + 1> slot;
    int aantal = 0;

    void Leeg() { aantal = 0; }
    void Voegtoe(int s) { slot[++aantal] = static_cast<int16_t>(s); }
    int operator[](int i) const { return slot[i]; }
};

struct Positie {
    // Cards and players
    std::array<Kaart, 53> Stapel{};
    int16_t AantalInStapel = 0;
    std::array<std::array<int16_t, 15>, 5> KaartPlaats{};
    // The same for the places 0..4 (the stock and the hands), as masks of
    // KaartBit: ZetPlaats keeps both.
    std::array<uint64_t, 5> KaartenBij{};
    // Who laid each card of this round on the table; 0: nobody yet.
    std::array<std::array<int8_t, 15>, 5> GelegdDoor{};
    // The cards of this round in the order they were laid, with the hand
    // slot each came from: what everybody at the table saw happen.
    struct GelegdeKaart {
        Kaart kaart;
        int8_t speler = 0;
        int8_t slot = 0;
    };
    std::array<GelegdeKaart, AantalSpelers * MaxSlots> Legvolgorde{};
    int16_t AantalGelegd = 0;
    SpelersRij Spelers{};

    // Which game of the session this is: the games begun so far, this one
    // included.
    int32_t SpelNummer = 0;
    // The human's hand is kept sorted high to low within a suit.
    bool Aflopend = false;

    // Game constants and the table of rounds
    int16_t MaxKaarten = 10;
    int16_t AantalRondes = 19;
    std::array<int16_t, MaxRondes + 1> KaartenPerRonde{};
    std::array<float, 15> WaardeKans{};

    // Round and trick
    int16_t RondeNr = 0;
    int16_t GescoordeRondes = 0; // rounds of this game scored so far
    std::array<Kaart, MaxRondes + 1> RondeTroef{}; // the trump card of each scored round
    int16_t AantalKaarten = 0;
    Kaart TroefKaart{};
    int16_t Troef = 0;
    int16_t EersteOpkomer = 1;
    int16_t Voorspeller = 1;
    int16_t Opkomer = 1;
    int16_t AanDeBeurt = 1;
    // The cards of the trick, left lying after it is complete until the
    // next one covers them.
    std::array<Kaart, 5> OpTafel{};
    // Who led the last complete trick: the leader moves on to its winner
    // at once.
    int16_t LaatsteSlagOpkomer = 0;
    int16_t SlagWinnaar = 1;
    int16_t SomVoorspeld = 0;
    int16_t AantalVoorspeld = 0;
    int16_t SlagenOver = 0;
    std::array<int16_t, 5> KeerOpgekomen{};

    int16_t Plaats(const Kaart& k) const { return KaartPlaats[k.Kleur][k.Waarde]; }
    void ZetPlaats(const Kaart& k, int16_t plaats)
    {
        int16_t& oud = KaartPlaats[k.Kleur][k.Waarde];
        if (k.Kleur >= 1) {
            const uint64_t bit = KaartBit(k.Kleur, k.Waarde);
            if (oud >= 0 && oud <= 4)
                KaartenBij[oud] &= ~bit;
            if (plaats >= 0 && plaats <= 4)
                KaartenBij[plaats] |= bit;
        }
        oud = plaats;
    }
    // The cards player p cannot see: in the stock or in another hand.
    uint64_t OnbekendVoor(int p) const
    {
        return (KaartenBij[0] | KaartenBij[1] | KaartenBij[2] | KaartenBij[3] | KaartenBij[4]) & ~KaartenBij[p];
    }
    int KaartenDezeRonde() const { return KaartenPerRonde[RondeNr]; }
    // The suit of the card that led the current trick.
    int GevraagdeKleur() const { return OpTafel[Opkomer].Kleur; }
};

// Rounds to the nearest whole number, halves to the even one.
int RondAf(double x);

// Sort key of a card in the human's hand (99 for an empty slot).
int SorteerSleutel(const Kaart& k, bool aflopend);
// Sorts a player's hand in place by suit, then by rank, as `Aflopend` says.
void SorteerHand(Positie& s, int p);

inline int Volgende(int p) { return (p % 4) + 1; }
inline int Vorige(int p) { return ((p + 2) % 4) + 1; }
template <typename T>
T NietNegatief(T x) { return x < 0 ? T(0) : x; }

} // namespace wippel
