// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play: the rules in force, which cards a player may play,
// which card wins the trick, and why a card is refused. The rule of following (follow suit, or
// trump in when that is compulsory) lives in `Weiger` alone; legality, the
// refusal's text and the voids a played card reveals all ask it.
#pragma once

#include "opties.h"
#include "positie.h"

namespace wippel {

// The rules a game is played by: what the moves and the computer players
// consult, taken from the options when a move is made.
struct Regels {
    bool rondmaken = true;          // the last bidder may make the bids add up to the cards
    bool introevenVerplicht = false; // who cannot follow suit must trump when he can
    int16_t puntenPerSlag = 1;       // a right bid scores 10 + this a trick
    int16_t strafpuntenPerSlag = 3;  // a wrong one 10 - this a trick off
    bool foutNulPunten = true;       // or nothing at all
    bool negatieveScores = false;    // whether a round may score below 0

    static Regels Van(const Opties& opties)
    {
        return {opties.Rondmaken,        opties.IntroevenVerplicht,     opties.PuntenPerSlag,
                opties.StrafpuntenPerSlag, opties.FoutVoorspeldNulPunten, opties.NegatieveScores};
    }
};

// What a round adds to a player's total under these rules.
int RondePunten(const Regels& regels, int bod, int slagen);

// Why a card may not be played now.
enum class Weigering { Geen, KleurBekennen, Introeven };

// The rule of following, for a hand that holds the led suit or not and a
// trump or not. The leader has no led suit to follow.
// Asked for every card a move lays, so it lives here to be inlined.
inline Weigering Weiger(const Kaart& kaart, int gevraagd, int troef, bool introevenVerplicht, bool heeftKleur,
                        bool heeftTroef)
{
    if (heeftKleur)
        return kaart.Kleur == gevraagd ? Weigering::Geen : Weigering::KleurBekennen;
    if (heeftTroef && introevenVerplicht && kaart.Kleur != troef)
        return Weigering::Introeven;
    return Weigering::Geen;
}
// Why player `spelerNr` may not play `kaart` now; Geen when he may.
Weigering WaaromGeweigerd(const Positie& s, const Regels& r, int spelerNr, const Kaart& kaart);

// Whether a player who must follow holds the led suit, or a trump.
bool HeeftKleur(const Positie& s, int spelerNr);
bool HeeftTroef(const Positie& s, int spelerNr);

// 2 when `nieuw` beats `beste`, else 1.
inline int HoogsteKaart(const Kaart& beste, const Kaart& nieuw, int troef)
{
    if (nieuw.Kleur == beste.Kleur && nieuw.Waarde > beste.Waarde)
        return 2;
    if (nieuw.Kleur == troef && beste.Kleur != troef)
        return 2;
    return 1;
}

// Hand slots of one player that may be played, split by trumps, and by
// whether they win the trick as it lies. The lists split by trumps are
// made when asked, from the hand's slots as bits: a decision seldom needs
// one.
struct SpeelbareLijsten {
    SlotLijst Speelbaar;
    SlotLijst SlagTeHalenMet;
    SlotLijst SlagNietTeHalenMet;
    // The hand's slots as bits: its cards, its trumps, the playable ones.
    unsigned kaartSlots = 0;
    unsigned troefSlots = 0;
    unsigned speelbareSlots = 0;

    SlotLijst Troeven() const;
    SlotLijst SpeelbareTroeven() const;
    SlotLijst NietTroeven() const;
    SlotLijst SpeelbareNietTroeven() const;
};

// Fills every list but the two of winning, from the rules alone.
SpeelbareLijsten BepaalSpeelbareKaarten(const Positie& s, const Regels& r, int spelerNr);
// Splits the playable slots into those that win the trick now and the rest.
void VerdeelSpeelbareKaarten(const Positie& s, int spelerNr, SpeelbareLijsten& lijsten);
// Whether the card in this slot may be played now.
bool MagSpelen(const SpeelbareLijsten& lijsten, int slot);

// Marks the cards of a hand the table may accept (`Kaart::Speelbaar`),
// from lists already made for this hand or from the rules.
void MarkeerSpeelbareKaarten(Positie& s, int spelerNr, const SpeelbareLijsten& lijsten);
void MarkeerSpeelbareKaarten(Positie& s, const Regels& r, int spelerNr);

} // namespace wippel
