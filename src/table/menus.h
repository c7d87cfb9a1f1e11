// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar of the table and its context menus, by the names the game
// gives them. An option is one checkable item: a context menu shows that
// item, or a twin that follows it where the name differs.
#pragma once

class QAction;
class QMenu;

namespace wippel {

struct Menus {
    // Spel
    QAction* mnuNieuwSpel = nullptr;
    QAction* mnuSpelNieuwSpelWippel = nullptr;
    QAction* mnuSpelNieuwSpelBoerenbridge = nullptr;
    QAction* mnuLaatsteSlag = nullptr; // also in the cards' context menu
    QAction* mnuSpelWebpagina = nullptr;
    QAction* mnuVerwijderen = nullptr;
    QAction* mnuAfsluiten = nullptr;
    // Score
    QAction* mnuScorePuntentelling = nullptr;
    QAction* mnuScoreblok = nullptr;
    QAction* mnuTotaal = nullptr;
    QAction* mnuSpelHighscoreAfdrukken = nullptr;
    QAction* mnuScoreHighscoreWissen = nullptr;
    QAction* mnuScoreHighscorePdf = nullptr;
    QAction* mnuStatistiek = nullptr;
    QAction* mnuScoreVerloop = nullptr;
    // Opties
    QAction* mnuOmgekeerdSorteren = nullptr;
    QAction* mnuBreedUitspreiden = nullptr;
    QAction* mnuOptiesGroot = nullptr;
    QAction* mnuAutomatischeKaarten = nullptr; // also in the cards' context menu
    QAction* mnuKaarten = nullptr;
    QAction* mnuVoorkant = nullptr; // the deck of the card faces
    QAction* mnuGeluid = nullptr;
    QAction* mnuGeluiden = nullptr;
    QAction* mnuCommentaar = nullptr;
    QAction* mnuOptiesComputersInHighscore = nullptr;
    QAction* mnuSterkeComputerspelers = nullptr;
    QAction* mnuExpertcomputerspelers = nullptr;
    QAction* mnuComputerspelers = nullptr;
    QAction* mnuSnelheid = nullptr;
    QAction* mnuOptiesNamen = nullptr;
    QAction* mnuOptiesRondmaken = nullptr;
    QAction* mnuOptiesVerplichtIntroeven = nullptr;
    // Help
    QAction* mnuSpelhulp = nullptr;
    QAction* mnuHelpHelponderwerpen = nullptr;
    QAction* mnuHelpNieuw = nullptr;
    QAction* mnuInfo = nullptr;

    // Context menus
    QMenu* mnuVlinda = nullptr;
    QAction* mnuVlindaHerhaal = nullptr;
    QMenu* mnuKaartenMenu = nullptr;
    QAction* mnuKaartenBreed = nullptr; // follows mnuBreedUitspreiden
    QAction* mnuKaartenGroot = nullptr; // follows mnuOptiesGroot
    QMenu* mnuSpelerNaam = nullptr;
    QMenu* mnuVoorspellen = nullptr;
    QMenu* mnuTroef = nullptr;
    QMenu* mnuRondjes = nullptr;
    QMenu* mnuSpeltype = nullptr;
    QMenu* mnuSlagenOver = nullptr;
};

// Makes `tweeling` the option `optie` under another name.
void Volgt(QAction* tweeling, QAction* optie);

} // namespace wippel
