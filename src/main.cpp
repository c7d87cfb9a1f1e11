// For now the game plays one whole game headless and prints the scores.
#include "core/automaat.h"
#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "score/hiscore.h"

#include <cstdio>

int main()
{
    using namespace wippel;
    OpnameWeergave weergave;
    weergave.opnemen = false;
    HiScoreLijst score;
    GeenOpslag opslag;
    Willekeur rnd;
    Spel spel(weergave, score, opslag, rnd);
    for (int p = 1; p <= AantalSpelers; ++p)
        spel.Spelers[p].Naam = StandaardNamen[p];
    spel.InitVars();
    spel.NieuwSpel();
    const bool klaar = SpeelSpelUit(spel);

    std::printf("Wippel: %s\n", BepaalSpelType(spel.opties).tekst.c_str());
    for (int p = 1; p <= AantalSpelers; ++p)
        std::printf("%d. %-8s %5d punten\n", spel.Spelers[p].Rang, spel.Spelers[p].Naam.c_str(),
                    spel.Spelers[p].Totaal);
    return klaar ? 0 : 1;
}
