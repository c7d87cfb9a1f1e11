// SPDX-License-Identifier: GPL-3.0-or-later
// The guided help's instructions: what Vlinda explains at each moment of
// play, naming the cards, players and suits of that moment, and how the
// explanations stop once the player has seen enough tricks.
#include "vlinda.h"

#include "core/kaart.h"
#include "core/regels.h"


namespace wippel {

namespace {

std::string Kleur(int kleur)
{
    return std::string(KleurNamen[kleur]);
}

} // namespace

void clsVlinda::ZegHulp(HulpMoment moment)
{
    HulpToonDoorgaanknop = false;
    std::string tekst = HulpVoor(moment);
    if (tekst.empty())
        return;
    if (HulpToonDoorgaanknop)
        tekst += " Klik op 'Doorgaan'.";
    HulpTekst = tekst;
    if (spel_.opties.Spelhulp)
        ToonPraatwolkje(true);
}

std::string clsVlinda::HulpVoor(HulpMoment g)
{
    const SpelStaat& s = spel_;
    const Speler& mens = s.Spelers[1];

    if (g == HulpMoment::Welkom) {
        HulpToonDoorgaanknop = true;
        return "Hallo, welkom bij Wippel. Ik ben Vlinda en ik ga je tijdens het spelen uitleggen wat je moet doen.";
    }
    if (g == HulpMoment::Voorspellen) {
        // The arrow starts blinking when the instruction shows, not before.
        toonPijltje_ = true;
        if (s.HulpSlagen > 1)
            return "Je moet nu het aantal slagen voorspellen. Klik op een cijferknop. Mijn advies: kies " +
                   std::to_string(RondAf(mens.Verwachting)) + ".";
        return "Je moet nu het aantal slagen voorspellen. Je leert later wat dat inhoudt. Klik op een cijferknop.";
    }
    if (g == HulpMoment::Voorspeld) {
        if (s.HulpSlagen > 2)
            return {};
        HulpToonDoorgaanknop = true;
        const int v = mens.Voorspelling;
        std::string t;
        if (v == 0)
            t = "Je hebt 0 slagen voorspeld. Dat kun je zien aan het grijze kruisje boven je kaarten. ";
        else if (v == 1)
            t = "Je hebt 1 slag voorspeld. Dat kun je zien aan het rondje boven je kaarten. ";
        else
            t = "Je hebt " + std::to_string(v) + " slagen voorspeld. Dat kun je zien aan de rondjes boven je kaarten. ";
        return t + "Zo kun je ook zien wat de andere spelers voorspellen.";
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
        std::string t = w == 1 ? "Je hebt nu een slag" : s.Spelers[w].Naam + " heeft nu een slag";
        return t + (s.Spelers[w].Slagen == 1 ? "." : " erbij.");
    }
    if (g == HulpMoment::Score) {
        if (s.HulpSlagen > 5)
            return {};
        HulpToonDoorgaanknop = true;
        const int v = mens.Voorspelling;
        const int n = mens.Slagen;
        std::string t = v == 1 ? "Je had 1 slag voorspeld" : "Je had " + std::to_string(v) + " slagen voorspeld";
        // The points of the standard scoring, whatever the rules of this game.
        if (n == v)
            t += " en ook gekregen. Nu krijg je " + std::to_string(n + 10) + " ( = " + std::to_string(n) +
                 " + 10) punten erbij.";
        else
            t += ", maar dat is niet gelukt: je hebt er " + std::to_string(n) + " gehaald. Geen punten erbij.";
        if (s.HulpSlagen <= 3)
            t += " De score wordt op het scoreblok boven mij bijgehouden.";
        return t;
    }
    return {}; // not a key of ours: no instruction
}

std::string clsVlinda::KiesEenKaart() const
{
    const SpelStaat& s = spel_;
    const Speler& mens = s.Spelers[1];
    const int k = mens.KaartenInHand;
    const bool eersteSlag = k == s.KaartenPerRonde[s.RondeNr];

    std::string zijnKaart;
    for (int slot = 1; slot <= MaxSlots; ++slot)
        if (mens.Kaart[slot].IsKaart()) {
            zijnKaart = KaartNaam(mens.Kaart[slot]);
            break;
        }

    if (s.Opkomer == 1) {
        if (eersteSlag)
            return "Je moet nu uitkomen (als eerste je kaart opleggen). Dat kun je zien aan je naam: die is nu geel. "
                   "Klik met de muis op " +
                   (k == 1 ? "je kaart (de " + zijnKaart + ")." : std::string("een kaart."));
        if (k == 1)
            return "Jij moet nu je kaart opleggen, omdat je net een slag hebt gehaald. Klik met de muis op je kaart (de " +
                   zijnKaart + ").";
        return "Jij moet nu een kaart opleggen, omdat je net een slag hebt gehaald. Klik met de muis op een kaart.";
    }
    if (k == 1)
        return "De spelers die voor je aan de beurt waren, hebben hun kaart opgelegd. Nu moet jij ook een kaart "
               "opleggen: klik met de muis op je kaart (de " +
               zijnKaart + ").";

    const std::string gevraagd = Kleur(s.GevraagdeKleur());
    std::string t = "De eerste kaart op tafel is de " + KaartNaam(s.OpTafel[s.Opkomer]) +
                    ". Nu moet jij kleur bekennen (ook een " + gevraagd + " opleggen).";
    if (HeeftKleur(s, 1))
        return t + " Klik met de muis op een " + gevraagd + "kaart.";
    return t + " Je hebt geen " + gevraagd + "; klik met de muis op een willekeurige kaart.";
}

std::string clsVlinda::SlagNaarHoogste() const
{
    const SpelStaat& s = spel_;
    // The trick just taken: its leader has handed the lead to its winner.
    const int opkomer = s.LaatsteSlagOpkomer;
    const int w = s.SlagWinnaar;
    const int gevraagd = s.OpTafel[opkomer].Kleur;
    const std::string troef = Kleur(s.Troef);

    std::string t = opkomer == 1 ? "Je legde als eerste een " + KaartNaam(s.OpTafel[1]) + " op. "
                                 : s.Spelers[opkomer].Naam + " legde als eerste een " +
                                       KaartNaam(s.OpTafel[opkomer]) + " op. ";

    const bool ingetroefd = s.OpTafel[w].Kleur == s.Troef && gevraagd != s.Troef;
    if (w == 1) {
        t += "Je krijgt nu deze vier kaarten, omdat ";
        if (opkomer == 1)
            return t + "niemand een hogere " + Kleur(gevraagd) + "kaart had.";
        if (ingetroefd)
            return t + "je een " + troef + "kaart hebt opgelegd, en " + troef + " is troef (zie de troefkaart links van mij).";
        return t + "je de hoogste " + Kleur(s.OpTafel[1].Kleur) + " had.";
    }
    t += s.Spelers[w].Naam + " krijgt nu deze vier kaarten, omdat ";
    if (w == opkomer)
        return t + "niemand een hogere " + Kleur(gevraagd) + "kaart had.";
    if (ingetroefd)
        return t + "deze speler een " + troef + "kaart heeft opgelegd, en " + troef +
               " is troef (zie de troefkaart links van mij).";
    return t + "deze speler de hoogste " + Kleur(s.OpTafel[w].Kleur) + " had.";
}

} // namespace wippel
