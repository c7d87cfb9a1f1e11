// SPDX-License-Identifier: GPL-3.0-or-later
#include "watisdit.h"

namespace wippel {

// Gives the Dutch help text for a part of the table, or for a numbered help topic. WatIsDit picks
// the text by TafelDeel and hands the game type and the open tricks on to HelpOnderwerp, so those
// two texts exist once and read the same by either route. Neither function keeps state or looks at
// the running game, and a value without a text gives an empty string.
std::string WatIsDit(TafelDeel deel)
{
    // There is no default, so a compiler that warns about enum switches can point out a new part
    // without a text.
    switch (deel) {
    case TafelDeel::EigenKaarten:
        // Adjacent literals are joined with nothing between them, so a line that runs on must end
        // in its own space.
        return "Dit zijn jouw kaarten. Als je aan de beurt bent, klik je op een kaart om hem op te gooien. "
               "Met de pijltjestoetsen wijs je een kaart aan en met de spatiebalk gooi je hem op.";
    case TafelDeel::KaartenComputer:
        return "De kaarten van een tegenspeler. Je ziet alleen de achterkant; welke kaart hij opgooit, "
               "kiest de computer zelf.";
    case TafelDeel::TafelKaarten:
        return "De slag: de kaarten die in deze slag zijn opgegooid. De hoogste kaart van de gevraagde kleur "
               "wint, tenzij er getroefd is: dan wint de hoogste troef.";
    case TafelDeel::Troef:
        return "De troefkaart. Na het delen wordt deze kaart omgedraaid; zijn kleur is deze ronde troef. "
               "Een troef wint van elke kaart van een andere kleur.";
    case TafelDeel::Rondjes:
        return "De rondjes laten zien hoeveel slagen een speler heeft voorspeld en gehaald. Een groene ring "
               "is een voorspelde slag, zwart ingevuld is hij gehaald, een rode ring is onhaalbaar geworden, "
               "een rood bolletje is een slag te veel en een kruisje betekent 0 slagen voorspeld.";
    case TafelDeel::Naam:
        return "De naam van een speler. Klik erop om de naam te veranderen. Een gele naam hoort bij de speler "
               "die deze ronde als eerste voorspelt en uitkomt.";
    case TafelDeel::Voorspellen:
        return "Hier voorspel je hoeveel slagen je deze ronde haalt: klik op een knop of typ een cijfer, "
               "en de letter t voor 10. Houd de toets / ingedrukt om het advies te zien.";
    case TafelDeel::Scoreblok:
        return "Het scoreblok: per ronde de score van elke speler. Gele getallen zijn de voorspellingen van "
               "deze ronde; een doorgestreept getal is een foute voorspelling. De naam van de leider wordt wit "
               "als de tussenstand te zien is of het spel is afgelopen.";
    case TafelDeel::Highscore:
        return "De highscore: de vijftien beste eindscores. De scores van het laatste spel staan in het wit.";
    case TafelDeel::Vlinda:
        return "Dit is Vlinda, je gastvrouw. Ze geeft commentaar op je spel en legt het spel uit als de "
               "begeleidende hulp aan staat. Klik op haar voor een opmerking.";
    case TafelDeel::HelpKnop:
        return "Zet de begeleidende hulp van Vlinda aan: zij legt dan stap voor stap uit wat je moet doen.";
    case TafelDeel::Speltype:
        return HelpOnderwerp(1006);
    case TafelDeel::SlagenOver:
        return HelpOnderwerp(1007);
    case TafelDeel::Podium:
        return "Het podium: de eindstand van het spel. Klik op 'Nieuw Spel' om opnieuw te beginnen.";
    }
    // Reached only by a value that is none of the enumerators; without it the function would end
    // without a result.
    return {};
}

// Looks a topic up by its number. WatIsDit relies on 1006 and 1007 being here: without them it
// would return an empty text for those two parts.
std::string HelpOnderwerp(int onderwerp)
{
    switch (onderwerp) {
    case 1006:
        // The points are fixed words and are not read from the options, so a change in the scoring
        // of either game has to be repeated here.
        return "Het spel dat je speelt. Wippel: rondmaken mag, een goede voorspelling levert 10 punten plus "
               "1 per slag op en een foute niets. Boerenbridge: rondmaken mag niet en een foute voorspelling "
               "levert 10 punten min strafpunten per slag verschil op. Met andere regels staat hier Hybride, "
               "met r (rondmaken mag) of nr (mag niet) en iv (introeven is verplicht).";
    case 1007:
        // In a round of 5 cards, bids of 2 and 1 leave 5 - 3 = 2 open.
        return "Het aantal slagen dat nog niet voorspeld is: het aantal kaarten van deze ronde min de "
               "voorspellingen tot nu toe. 'Rond' betekent dat de voorspellingen samen precies op het aantal "
               "slagen uitkomen; tussen haakjes zolang nog meer dan een speler moet voorspellen.";
    default:
        return {};
    }
}

} // namespace wippel
