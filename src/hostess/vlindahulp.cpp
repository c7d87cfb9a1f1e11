// SPDX-License-Identifier: GPL-3.0-or-later
// The guided help's instructions: what Vlinda explains at each moment of
// play, naming the cards, players and suits of that moment, and how the
// explanations stop once the player has seen enough tricks.
#include "vlinda.h"

#include "core/kaart.h"
#include "core/regels.h"
#include "kaartwoorden.h"
#include "taal/tekst.h"

namespace wippel {

namespace {

// Chooses what the guide says at a moment of play and puts it in the speech bubble. ZegHulp clears
// the button flag, lets HulpVoor pick a text from the state of the game, then stores and shows it;
// an empty text means silence. HulpVoor words the short moments itself and leaves the card choice
// to KiesEenKaart and the taken trick to SlagNaarHoogste. HulpSlagen rations the talk: some
// explanations end after 2, 3, 5 or 10. Player 1 is the one spoken to, so that number gets "je"
// and the others get their name.
constexpr const char* Vlinda = "Vlinda";

// Digits, not a word: 13 becomes "13".
std::string Getalwoord(long long n)
{
    return std::to_string(n);
}

} // namespace

// Reads the game as it stands at the call, so the state must already match `moment`.
void clsVlinda::ZegHulp(HulpMoment moment)
{
    // HulpVoor can only turn this on. Without the reset, the button of an earlier instruction
    // would carry over to one that waits for a click on a card or a number.
    HulpToonDoorgaanknop = false;
    std::string tekst = HulpVoor(moment);
    // With nothing to say, HulpTekst and the bubble stay as they were; a bubble already on show is
    // not hidden here.
    if (tekst.empty())
        return;
    //: Names the speech bubble's button as the bubble shows it.
    if (HulpToonDoorgaanknop)
        tekst += WIPPEL_TR("Vlinda", " Klik op 'Doorgaan'.");
    HulpTekst = tekst;
    // The text is stored even with the option off; only showing the bubble depends on it.
    if (spel_.opties.Spelhulp)
        ToonPraatwolkje(true);
}

// Not a plain lookup: besides returning the text it may set the button flag and start the arrow.
// Moments that the player answers with a number or a card leave the flag off.
std::string clsVlinda::HulpVoor(HulpMoment g)
{
    const SpelStaat& s = spel_;
    const Speler& mens = s.Spelers[1];

    if (g == HulpMoment::Welkom) {
        HulpToonDoorgaanknop = true;
        return WIPPEL_TR("Vlinda",
                         "Hallo, welkom bij Wippel. Ik ben Vlinda en ik ga je tijdens het spelen uitleggen "
                         "wat je moet doen.");
    }
    if (g == HulpMoment::Voorspellen) {
        // The arrow starts blinking when the instruction shows, not before.
        toonPijltje_ = true;
        // Up to 1 the text gives no advice. From 2 on it names Verwachting, rounded, so that
        // estimate must be worked out before this moment comes.
        if (s.HulpSlagen > 1)
            return Vul(WIPPEL_TR("Vlinda",
                                 "Je moet nu het aantal slagen voorspellen. Klik op een cijferknop. Mijn "
                                 "advies: kies %1."),
                       {Getalwoord(RondAf(mens.Verwachting))});
        return WIPPEL_TR("Vlinda",
                         "Je moet nu het aantal slagen voorspellen. Je leert later wat dat inhoudt. Klik op "
                         "een cijferknop.");
    }
    if (g == HulpMoment::Voorspeld) {
        // Returns before the flag is touched, so silence does not ask for a button.
        if (s.HulpSlagen > 2)
            return {};
        HulpToonDoorgaanknop = true;
        const int v = mens.Voorspelling;
        // The marks above the cards differ, hence three texts: a cross for 0, one circle for 1,
        // several circles from 2 on.
        if (v == 0)
            return WIPPEL_TR("Vlinda",
                             "Je hebt 0 slagen voorspeld. Dat kun je zien aan het grijze kruisje boven je "
                             "kaarten. Zo kun je ook zien wat de andere spelers voorspellen.");
        if (v == 1)
            return WIPPEL_TR("Vlinda",
                             "Je hebt 1 slag voorspeld. Dat kun je zien aan het rondje boven je kaarten. Zo "
                             "kun je ook zien wat de andere spelers voorspellen.");
        return Vul(WIPPEL_TR("Vlinda",
                             "Je hebt %1 slagen voorspeld. Dat kun je zien aan de rondjes boven je kaarten. "
                             "Zo kun je ook zien wat de andere spelers voorspellen."),
                   {Getalwoord(v)});
    }
    if (g == HulpMoment::KiesEenKaart)
        return KiesEenKaart();
    if (g == HulpMoment::SlagNaarHoogste) {
        HulpToonDoorgaanknop = true;
        return s.HulpSlagen <= 10 ? SlagNaarHoogste() : std::string();
    }
    if (g == HulpMoment::SlagErbij) {
        if (s.HulpSlagen > 3)
            return {};
        HulpToonDoorgaanknop = true;
        const int w = s.SlagWinnaar;
        // Slagen must already include the trick just taken: 1 means it is the winner's first, 2 or
        // more gives the "erbij" text.
        const bool eerste = s.Spelers[w].Slagen == 1;
        if (w == 1)
            return eerste ? WIPPEL_TR("Vlinda", "Je hebt nu een slag.")
                          : WIPPEL_TR("Vlinda", "Je hebt nu een slag erbij.");
        return Vul(eerste ? WIPPEL_TR("Vlinda", "%1 heeft nu een slag.")
                          : WIPPEL_TR("Vlinda", "%1 heeft nu een slag erbij."),
                   {s.Spelers[w].Naam});
    }
    if (g == HulpMoment::Score) {
        if (s.HulpSlagen > 5)
            return {};
        HulpToonDoorgaanknop = true;
        const int v = mens.Voorspelling;
        const int n = mens.Slagen;
        // The points of the standard scoring, whatever the rules of this game.
        std::string t;
        // With v = n = 3 the text reads 3 tricks and 13 ( = 3 + 10) points; with v = 2 and n = 0
        // it tells of 2 bid and 0 made. The bid picks singular or plural, and both forms get the
        // same arguments, so the numbering must match: the singular miss skips %1 but still needs
        // %2.
        if (n == v)
            t = Vul(Vertaal(Vlinda,
                            Getal(v,
                                  WIPPEL_NOOP("Vlinda",
                                              "Je had 1 slag voorspeld en ook gekregen. Nu krijg "
                                              "je %2 ( = %1 + 10) punten erbij."),
                                  WIPPEL_NOOP("Vlinda",
                                              "Je had %1 slagen voorspeld en ook gekregen. Nu krijg "
                                              "je %2 ( = %1 + 10) punten erbij."))),
                    {Getalwoord(n), Getalwoord(n + 10)});
        else
            t = Vul(Vertaal(Vlinda,
                            Getal(v,
                                  WIPPEL_NOOP("Vlinda",
                                              "Je had 1 slag voorspeld, maar dat is niet gelukt: je "
                                              "hebt er %2 gehaald. Geen punten erbij."),
                                  WIPPEL_NOOP("Vlinda",
                                              "Je had %1 slagen voorspeld, maar dat is niet gelukt: "
                                              "je hebt er %2 gehaald. Geen punten erbij."))),
                    {Getalwoord(v), Getalwoord(n)});
        // The result is told up to 5, the pointer to the scoreblock only up to 3, so at 4 and 5
        // the text is just the result.
        if (s.HulpSlagen <= 3)
            t += WIPPEL_TR("Vlinda", " De score wordt op het scoreblok boven mij bijgehouden.");
        return t;
    }
    return {}; // not a key of ours: no instruction
}

std::string clsVlinda::KiesEenKaart() const
{
    const SpelStaat& s = spel_;
    const Speler& mens = s.Spelers[1];
    const int k = mens.KaartenInHand;
    // True while the hand is still as large as the round dealt it. In a round of one card this and
    // k == 1 both hold, so that pair is tested first below.
    const bool eersteSlag = k == s.KaartenPerRonde[s.RondeNr];

    std::string zijnKaart;
    // Takes the first filled slot, as lower ones may be empty. The word is used only in the texts
    // for k == 1, where this is the one card left.
    for (int slot = 1; slot <= MaxSlots; ++slot)
        if (mens.Kaart[slot].IsKaart()) {
            zijnKaart = KaartWoord(mens.Kaart[slot]);
            break;
        }

    if (s.Opkomer == 1) {
        if (eersteSlag && k == 1)
            return Vul(WIPPEL_TR("Vlinda",
                                 "Je moet nu uitkomen (als eerste je kaart opleggen). Dat kun je zien aan je "
                                 "naam: die is nu geel. Klik met de muis op je kaart (de %1)."),
                       {zijnKaart});
        if (eersteSlag)
            return WIPPEL_TR("Vlinda",
                             "Je moet nu uitkomen (als eerste je kaart opleggen). Dat kun je zien aan je "
                             "naam: die is nu geel. Klik met de muis op een kaart.");
        // Leading after the first trick means having won the previous one, which is the reason
        // these last two texts give.
        if (k == 1)
            return Vul(WIPPEL_TR("Vlinda",
                                 "Jij moet nu je kaart opleggen, omdat je net een slag hebt gehaald. Klik met "
                                 "de muis op je kaart (de %1)."),
                       {zijnKaart});
        return WIPPEL_TR("Vlinda",
                         "Jij moet nu een kaart opleggen, omdat je net een slag hebt gehaald. Klik met de "
                         "muis op een kaart.");
    }
    // Another player led, but a single card leaves no choice, so following suit is not explained.
    if (k == 1)
        return Vul(WIPPEL_TR("Vlinda",
                             "De spelers die voor je aan de beurt waren, hebben hun kaart opgelegd. Nu moet "
                             "jij ook een kaart opleggen: klik met de muis op je kaart (de %1)."),
                   {zijnKaart});

    // OpTafel is indexed by player number. Reading the leader's card is valid here because the
    // cases where player 1 leads, with that place still to be filled, have returned above.
    const int gevraagd = s.GevraagdeKleur();
    const std::string eerste = KaartWoord(s.OpTafel[s.Opkomer]);
    if (HeeftKleur(s, 1))
        return Vul(WIPPEL_TR("Vlinda",
                             "De eerste kaart op tafel is de %1. Nu moet jij kleur bekennen (ook een %2 "
                             "opleggen). Klik met de muis op een %2kaart."),
                   {eerste, EenKleur(gevraagd)});
    // Without the led suit any card may be laid. %2 and %3 are the same suit in two word forms.
    return Vul(WIPPEL_TR("Vlinda",
                         "De eerste kaart op tafel is de %1. Nu moet jij kleur bekennen (ook een %2 "
                         "opleggen). Je hebt geen %3; klik met de muis op een willekeurige kaart."),
               {eerste, EenKleur(gevraagd), KleurWoord(gevraagd)});
}

// Who led what, then why the trick goes where it goes: two whole sentences.
std::string clsVlinda::SlagNaarHoogste() const
{
    const SpelStaat& s = spel_;
    // The trick just taken: its leader has handed the lead to its winner.
    const int opkomer = s.LaatsteSlagOpkomer;
    const int w = s.SlagWinnaar;
    // Taken from the old leader's card, since Opkomer now names the winner. The four cards must
    // therefore still be in OpTafel when this runs.
    const int gevraagd = s.OpTafel[opkomer].Kleur;
    const int troef = s.Troef;

    const std::string uitgekomen = opkomer == 1
        ? Vul(WIPPEL_TR("Vlinda", "Je legde als eerste een %1 op."), {KaartWoord(s.OpTafel[1])})
        : Vul(WIPPEL_TR("Vlinda", "%1 legde als eerste een %2 op."),
              {s.Spelers[opkomer].Naam, KaartWoord(s.OpTafel[opkomer])});

    // Won by a trump on another suit's lead. With hearts led and spades trump, a winning spade
    // makes this true; with spades led it is false, and the plain "highest" reasons apply.
    const bool ingetroefd = s.OpTafel[w].Kleur == s.Troef && gevraagd != s.Troef;
    std::string waarom;
    // The reasons in order: the leader's card held, a trump took it, or a higher card of the led
    // suit did. If player 3 leads the ten of hearts and player 1 wins with the king, the last one
    // is told.
    if (w == 1) {
        if (opkomer == 1)
            waarom = Vul(WIPPEL_TR("Vlinda", "Je krijgt nu deze vier kaarten, omdat niemand een hogere %1kaart had."),
                         {EenKleur(gevraagd)});
        else if (ingetroefd)
            waarom = Vul(WIPPEL_TR("Vlinda",
                                   "Je krijgt nu deze vier kaarten, omdat je een %1kaart hebt opgelegd, en %2 "
                                   "is troef (zie de troefkaart links van mij)."),
                         {EenKleur(troef), KleurWoord(troef)});
        else
            waarom = Vul(WIPPEL_TR("Vlinda", "Je krijgt nu deze vier kaarten, omdat je de hoogste %1 had."),
                         {EenKleur(s.OpTafel[1].Kleur)});
    } else {
        const std::string& naam = s.Spelers[w].Naam;
        if (w == opkomer)
            waarom = Vul(WIPPEL_TR("Vlinda", "%1 krijgt nu deze vier kaarten, omdat niemand een hogere %2kaart had."),
                         {naam, EenKleur(gevraagd)});
        else if (ingetroefd)
            waarom = Vul(WIPPEL_TR("Vlinda",
                                   "%1 krijgt nu deze vier kaarten, omdat deze speler een %2kaart heeft "
                                   "opgelegd, en %3 is troef (zie de troefkaart links van mij)."),
                         {naam, EenKleur(troef), KleurWoord(troef)});
        else
            waarom = Vul(WIPPEL_TR("Vlinda", "%1 krijgt nu deze vier kaarten, omdat deze speler de hoogste %2 had."),
                         {naam, EenKleur(s.OpTafel[w].Kleur)});
    }
    return uitgekomen + " " + waarom;
}

} // namespace wippel
