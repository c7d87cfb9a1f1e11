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
    bool ruimer = false; // the window is larger than the smallest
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
// far automatic cards grew: the cross of the table cards opens with them
// and the bid panel grows with them.
Indeling BerekenIndeling(int clientBreedte, int clientHoogte, int statusHoogte, int kaartBreedte,
                         int kaartHoogte, Rechthoek bubbel = {}, double schaal = 1);

// The speech bubble's tail under a bubble this high. In a window larger
// than the smallest, bubble and tail stand above the trump card, clear of
// it and of the Help button, as long as the bubble stays below the top of
// the scoreblock; otherwise the tail sits just above the face.
Rechthoek PuntVoorPraatwolkje(const Indeling& in, double bubbelHoogte);
// The bubble stands on its tail, overlapping it by this much.
inline constexpr int PraatwolkjeOverlap = 30;

// Automatic card size: how far the normal card may grow in this playing
// area, as the normal card fills the playing area of the start window;
// never below 1.
double AutomatischeSchaal(double speelBreedte, double speelHoogte);
// The card for a scale in twips: whole pixels, the normal card's aspect.
struct KaartTwips {
    int breedte = NormaleKaartBreedte;
    int hoogte = NormaleKaartHoogte;
};
KaartTwips GeschaaldeKaart(double schaal);
// A distance of the normal layout grown by the scale.
int GeschaaldeAfstand(int twips, double schaal);
// The corner index of the widest rank, the "10", takes up to this share of
// a face's width in the decks the game uses.
inline constexpr double HoekIndexAandeel = 0.27;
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
