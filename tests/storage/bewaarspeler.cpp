// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one seeded game in a folder, keeping it in spel.bewaard at every
// bid and card as the game does, and taking up the kept one when there is
// one. At the end it writes what the game came to in "uitslag". The test
// kills it at random moments and starts it again.
#include "core/automaat.h"
#include "core/hiscore.h"
#include "core/spel.h"
#include "players/computerspelers.h"
#include "storage/bestand.h"
#include "storage/bewaardspel.h"

#include <cstdio>
#include <string>

using namespace wippel;

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string map = argv[1];
    const std::string niveaus = argv[2];
    const std::string pad = PadPlusBestand(map, BewaardSpelNaam);

    const GelezenBewaardSpel bewaard = LeesBewaardSpel(pad);
    if (bewaard.uitkomst == BewaardSpelUitkomst::Beschadigd || bewaard.uitkomst == BewaardSpelUitkomst::Nieuwer)
        return 3;
    const bool hervat = bewaard.uitkomst == BewaardSpelUitkomst::Gelezen;
    const uint64_t zaad = hervat ? bewaard.spel.spelersZaad : 77;

    HiScoreLijst hiscore;
    Willekeur rnd;
    rnd.ZetVasteReeks(5);
    Computerspelers spelers(zaad, Denktijd{12, 12, {}}, [&niveaus](const Positie& s, int speler) {
        return s.Spelers[speler].Soort == 1 ? 0 : niveaus[static_cast<size_t>(speler - 2)] - '0';
    });
    Spel spel(hiscore, rnd, spelers);
    spel.BewaarRondeBegin(false);
    spel.InitVars();
    spel.statistiek.Sessies = 0;
    spel.ZetBewaarpunt([&] {
        BewaardSpel b;
        b.staat = spel;
        b.willekeur = rnd.HuidigeStand();
        b.spelersZaad = zaad;
        b.bewaard = Tijdstip::Nu();
        SchrijfBewaardSpel(pad, b);
    });
    if (hervat) {
        spel.opties = bewaard.spel.staat.opties;
        spel.statistiek = bewaard.spel.staat.statistiek;
        rnd.ZetStand(bewaard.spel.willekeur);
        spel.Hervat(bewaard.spel.staat);
    } else {
        spel.NieuwSpel();
    }
    if (!SpeelSpelUit(spel))
        return 4;

    std::vector<std::string> uitslag;
    for (int p = 1; p <= AantalSpelers; ++p) {
        std::string regel = std::to_string(spel.Spelers[p].Totaal);
        for (int r = 1; r <= MaxRondes; ++r)
            regel += ' ' + std::to_string(spel.Spelers[p].Bod[r]) + '/' + std::to_string(spel.Spelers[p].Gehaald[r]);
        uitslag.push_back(regel);
    }
    const Statistiek& t = spel.statistiek;
    uitslag.push_back(std::to_string(t.SpellenBegonnen) + ' ' + std::to_string(t.SpellenVoltooid) + ' '
                      + std::to_string(t.TotaalVoorspeld) + ' ' + std::to_string(t.TotaalVoorspeldMax) + ' '
                      + std::to_string(t.GoedAant) + ' ' + std::to_string(t.FoutAant) + ' '
                      + std::to_string(t.FoutSaldo) + ' ' + std::to_string(t.Rondgemaakt) + ' '
                      + std::to_string(t.NietRondgemaakt) + ' ' + std::to_string(t.Gemiddelde));
    // The game is over: the kept one goes, as at a real game's end.
    VerwijderBestand(pad);
    return SchrijfTekstBestand(PadPlusBestand(map, "uitslag"), uitslag) ? 0 : 5;
}
