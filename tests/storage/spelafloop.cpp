// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one whole game in a folder, saving its end as the game does
// (journal, highscore, settings, history), and stops itself with SIGKILL
// right after write number N when N is given; at the highscore question it
// answers "Anna". Without N it says how many writes there were. With N = -1
// it says "naamvraag" at the question and waits there to be killed.
// Arguments: the folder, N (0: no stop).
#include "core/automaat.h"
#include "core/opnameweergave.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "storage/eindejournaal.h"
#include "storage/geschiedenis.h"
#include "storage/hiscore_bestand.h"
#include "storage/ini_opslag.h"
#include "storage/paden.h"
#include "storage/records.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <string>

#include <unistd.h>

using namespace wippel;

namespace {

int stopNa = 0;
int geschreven = 0;

void Geschreven()
{
    if (++geschreven == stopNa)
        std::raise(SIGKILL);
}

class VragendeWeergave : public OpnameWeergave {
public:
    std::optional<std::string> VraagTekst(const std::string& vraag, const std::string& titel,
                                          const std::string& standaard) override
    {
        if (stopNa < 0) {
            std::printf("naamvraag\n");
            std::fflush(stdout);
            while (true)
                ::pause();
        }
        return OpnameWeergave::VraagTekst(vraag, titel, standaard);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const Bestandsplaatsen plaatsen = BestandsplaatsenIn(argv[1]);
    stopNa = std::stoi(argv[2]);
    const std::string wachtrij = PadPlusBestand(plaatsen.map, WachtrijNaam);

    IniBestand ini(plaatsen.ini);
    ini.LeesIniBestand();
    HiScoreLijst hiscore;
    InlezenHiScore(hiscore, plaatsen.hiscore, Datum::Vandaag());
    VragendeWeergave view;
    view.opnemen = false;
    view.tekstAntwoorden = {std::string("Anna")};
    Willekeur rnd(Willekeur::VasteReeks(5));
    ComputerSpeler spelers;
    Geschiedenis geschiedenis(PadPlusBestand(plaatsen.map, GeschiedenisNaam));
    geschiedenis.ZetWachtrij(wachtrij);
    Spel spel(hiscore, rnd, spelers);
    spel.ZetWeergave(view);
    LeesOpties(ini, spel.opties, spel.Spelers);
    LeesStatistiek(ini, spel.statistiek);
    spel.InitVars();
    IniOpslag opslag(ini, spel.opties, spel.statistiek, spel.Spelers, hiscore, plaatsen.hiscore, {});
    opslag.ZetJournaal(plaatsen.map, wachtrij, [&] { geschiedenis.Verwerk(); });
    spel.ZetOpslag(opslag);
    ZetSchrijfHaak(Geschreven);

    spel.NieuwSpel();
    SpeelSpelUit(spel);
    std::printf("geschreven %d\n", geschreven);
    return 0;
}
