// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything on the table goes, in twips, for a window size and a
// card size: the corners, the playing area, the table cards' cross, the
// fans of the hands, the names and the bid markers with their pictures.
// Plain arithmetic, so the layout can be checked without a window.
#pragma once

#include <array>
#include <string>

namespace wippel {

struct Rechthoek {
    double links = 0;
    double boven = 0;
    double breedte = 0;
    double hoogte = 0;

    double rechts() const { return links + breedte; }
    double onder() const { return boven + hoogte; }
    bool operator==(const Rechthoek&) const = default;
};

inline constexpr int MinimaleBreedte = 8200;
inline constexpr int MinimaleHoogte = 5895;
inline constexpr int NormaleKaartBreedte = 1065;
inline constexpr int NormaleKaartHoogte = 1440;
inline constexpr int KaartAfstand = 225;
inline constexpr int BreedUitgespreid = 300;
inline constexpr int RondjeGrootte = 180;
inline constexpr int NaamBreedte = 1095;
inline constexpr int NaamHoogte = 255;
inline constexpr int ScoreBreedte = 2655;
inline constexpr int TroefBreedte = 1275;
inline constexpr int TroefHoogte = 1575;
inline constexpr int VrouwGrootte = 570;
inline constexpr int HelpBreedte = 570;
inline constexpr int HelpHoogte = 375;
inline constexpr int PuntGrootte = 165;
inline constexpr int BiedPaneelBreedte = 1935;
inline constexpr int BiedPaneelHoogte = 1335;
inline constexpr int AanwijsBreedte = 120;
inline constexpr int AanwijsHoogte = 75;
inline constexpr int AdviesOmhoog = 240;

struct Indeling {
    int W = 0;
    int H = 0;
    double schaal = 1;   // how far the whole table grew
    bool ruimer = false; // the window is larger than the start window both ways
    Rechthoek statusBar;
    Rechthoek picScore;
    Rechthoek fraTroef;
    Rechthoek imgVrouw;
    Rechthoek cmdHelp;
    Rechthoek praatwolkjePunt;
    Rechthoek praatwolkje;
    Rechthoek fraSpelen; // also the podium's rectangle
    std::array<Rechthoek, 4> opTafel;
    Rechthoek fraVoorspellen;
};

// `bubbel` holds the speech bubble's own width and height. `schaal` is how
// far the table grew: the right-hand column, its margins, the cross of the
// table cards and the bid panel grow by it, so at 1 the table is the
// normal one.
Indeling BerekenIndeling(int clientBreedte, int clientHoogte, int statusHoogte, int kaartBreedte,
                         int kaartHoogte, Rechthoek bubbel = {}, double schaal = 1);

// The speech bubble's tail under a bubble this high. In a window larger
// than the start window the bubble stands over the scoreblock's rounds,
// clear of its totals and of the trump card, on a long tail down to the
// face beside the fourth column, as long as it stays below the top of the
// scoreblock; otherwise the tail sits just above the face.
Rechthoek PuntVoorPraatwolkje(const Indeling& in, double bubbelHoogte);
// The bubble stands on its tail, overlapping it by this much.
inline constexpr int PraatwolkjeOverlap = 30;
// The window's inside at the start size, 648 x 460 less the menu bar, and
// the playing area it leaves: there the table has its normal size.
inline constexpr int StartBreedte = 648 * 15;
inline constexpr int StartSpeelHoogte = 430 * 15;

// How far the whole table grows in a window's inside of this size, with
// `statusHoogte` the status bar's normal height: as far as the start
// window's table fits, the status bar grown with it; never below 1.
double AutomatischeSchaal(double clientBreedte, double clientHoogte, double statusHoogte);
// The card for a scale in twips: whole pixels, the normal card's aspect.
struct KaartTwips {
    int breedte = NormaleKaartBreedte;
    int hoogte = NormaleKaartHoogte;
};
KaartTwips GeschaaldeKaart(double schaal);
// A distance of the normal layout grown by the scale.
int GeschaaldeAfstand(int twips, double schaal);
// The corner index of the widest rank, the "10", takes up to this share of
// a face's width in the decks the game uses, and rank and suit together up
// to this share of its height.
inline constexpr double HoekIndexAandeel = 0.27;
inline constexpr double HoekIndexHoogte = 0.34;
// The step in twips, in whole pixels, of a fan of faces `kaartBreedte`
// twips wide that leaves every covered card's corner index whole.
int IndexStap(int kaartBreedte);

// Card k (1..10) of player p in a fan of n cards with step `stap`, in the
// playing area fw × fh.
Rechthoek HandKaart(int p, int k, int n, int stap, int kaartBreedte, int kaartHoogte, double fw, double fh);
// The name label beside card 1 of player p's fan (`eerste`), grown with
// the cards.
Rechthoek NaamLabel(int p, const Rechthoek& eerste, double schaal = 1);
// Whether player p's name is right-aligned.
bool NaamRechts(int p);
// Marker i of player p with bid V, beside card 1 of the fan.
Rechthoek Rondje(int p, int i, int V, const Rechthoek& eerste, double fw, double fh, double schaal = 1);

struct RondjeBeeld {
    int plaatje = 0; // 400..404, 0 = nothing
    std::string tooltip;
};
// What marker position i shows for bid V (-1: none yet), S tricks taken
// and `overigeSlagen` tricks still to play.
RondjeBeeld KiesRondje(int i, int V, int S, int overigeSlagen);

} // namespace wippel
