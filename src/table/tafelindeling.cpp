// SPDX-License-Identifier: GPL-3.0-or-later
#include "tafelindeling.h"

#include <algorithm>
#include <cmath>

namespace wippel {

namespace {

// Computes where everything on the table goes, in twips at 15 to the pixel, from the window size,
// the card size and the scale. BerekenIndeling lays out the fixed parts, and HandKaart places each
// card of a hand. NaamLabel and Rondje then hang a player's name and markers on a card rectangle
// c1. The functions keep no state, so the same input gives the same layout.
double RondTwips(double x)
{
    return std::nearbyint(x); // halves to even
}

} // namespace

// The order matters: the right-hand column comes first, because the trump frame, the Help button,
// the bubble and finally the play area take their edges from parts already placed.
Indeling BerekenIndeling(int clientBreedte, int clientHoogte, int statusHoogte, int kaartB, int kaartH,
                         Rechthoek bubbel, double schaal)
{
    Indeling in;
    // Below the minimum the layout stops shrinking and runs past the window's edge.
    in.W = std::max(clientBreedte, MinimaleBreedte);
    in.H = std::max(clientHoogte - statusHoogte, MinimaleHoogte);
    in.schaal = schaal;
    // Tested on the real client size, not on the clamped W and H, and both directions must be
    // larger.
    in.ruimer = clientBreedte > StartBreedte && clientHoogte - statusHoogte > StartSpeelHoogte;
    const double W = in.W;
    const double H = in.H;
    const auto g = [schaal](int twips) { return double(GeschaaldeAfstand(twips, schaal)); };

    in.statusBar = {0, H, W, static_cast<double>(statusHoogte)};
    in.fraTroef.breedte = g(TroefBreedte);
    in.fraTroef.hoogte = g(TroefHoogte);
    // At scale 1 the scoreblock ends exactly where the trump frame begins, at H - TroefHoogte -
    // 120.
    in.picScore = {W - g(ScoreBreedte) - g(120), g(120), g(ScoreBreedte), H - g(TroefHoogte) - g(240)};
    in.fraTroef.links = in.picScore.links;
    in.fraTroef.boven = H - in.fraTroef.hoogte - g(120);
    in.imgVrouw = {W - g(VrouwGrootte) - g(120), H - g(VrouwGrootte) - g(120), g(VrouwGrootte), g(VrouwGrootte)};
    in.cmdHelp = {W - g(HelpBreedte) - g(120), in.imgVrouw.boven - g(HelpHoogte) - g(180), g(HelpBreedte),
                  g(HelpHoogte)};
    in.praatwolkjePunt = {W - g(600), in.imgVrouw.boven - g(180), g(PuntGrootte), g(PuntGrootte)};
    in.praatwolkje = {W - bubbel.breedte - g(120), in.praatwolkjePunt.boven - bubbel.hoogte + g(PraatwolkjeOverlap),
                      bubbel.breedte, bubbel.hoogte};
    in.fraSpelen = {0, 0, in.fraTroef.links, H};

    const double fw = in.fraSpelen.breedte;
    const double fh = in.fraSpelen.hoogte;
    const double cw = kaartB;
    const double ch = kaartH;
    // Grown, the cross opens so that whatever lies on top, the bottom card's
    // lower corner index stays below the side cards and every card shows one
    // corner index whole.
    const double kruis = schaal > 1 ? std::min(g(290), std::floor(ch * (0.5 - HoekIndexHoogte))) : g(290);
    const double zij = g(60);
    // Cards 1 and 3 overlap by twice kruis around the middle; cards 2 and 4 stand at either side,
    // twice zij apart.
    in.opTafel[0] = {(fw - cw) / 2, fh / 2 - kruis, cw, ch};
    in.opTafel[1] = {fw / 2 - cw - zij, (fh - ch) / 2, cw, ch};
    in.opTafel[2] = {(fw - cw) / 2, fh / 2 - ch + kruis, cw, ch};
    in.opTafel[3] = {fw / 2 + zij, (fh - ch) / 2, cw, ch};
    const double bw = g(BiedPaneelBreedte);
    const double bh = g(BiedPaneelHoogte);
    in.fraVoorspellen = {(fw - bw) / 2, (fh - bh) / 2, bw, bh};
    return in;
}

// Gives the higher point beside the scoreblock only if the table is enlarged and the bubble fits
// between the scoreblock's top and the totals; otherwise the usual point.
Rechthoek PuntVoorPraatwolkje(const Indeling& in, double bubbelHoogte)
{
    const auto g = [&in](int twips) { return double(GeschaaldeAfstand(twips, in.schaal)); };
    // The totals' row starts 15 pixels of the grown scoreblock above its
    // bottom; the bubble keeps 60 twips above it.
    const double onder = in.picScore.onder() - g(15 * 15) - g(60);
    if (!in.ruimer || onder - bubbelHoogte < in.picScore.boven)
        return in.praatwolkjePunt;
    // Right of the fourth column's numbers, which end 17 pixels before the
    // scoreblock's right edge, down towards the face, short of the Help button.
    Rechthoek punt;
    punt.breedte = g(PuntGrootte);
    punt.links = in.picScore.rechts() - g(17 * 15) + g(30);
    punt.boven = onder - g(PraatwolkjeOverlap);
    punt.hoogte = in.cmdHelp.boven - g(30) - punt.boven;
    return punt;
}

// The tighter direction decides: a window 1.5 times as wide but 1.2 times as high gives 1.2. Never
// below 1.
double AutomatischeSchaal(double clientBreedte, double clientHoogte, double statusHoogte)
{
    return std::max(1.0, std::min(clientBreedte / StartBreedte, clientHoogte / (StartSpeelHoogte + statusHoogte)));
}

// Keeps cards on whole pixels, the height following from the rounded width to hold the
// proportions. A card 70 pixels wide at 1.25 would be 87.5, cut to 87, or 1305 twips.
KaartTwips GeschaaldeKaart(double schaal)
{
    const int pixels = NormaleKaartBreedte / 15;
    const int breedte = std::max(pixels, static_cast<int>(std::floor(pixels * schaal)));
    const int hoogte = static_cast<int>(std::lround(breedte * double(NormaleKaartHoogte) / NormaleKaartBreedte));
    return {breedte * 15, hoogte * 15};
}

// Halves go away from zero, unlike RondTwips: 15 twips at 1.5 is 22.5 and becomes 23.
int GeschaaldeAfstand(int twips, double schaal)
{
    return static_cast<int>(std::lround(twips * schaal));
}

// Rounded up to a whole pixel so the corner index is not cut off: 14.2 pixels becomes 15, or 225
// twips.
int IndexStap(int kaartBreedte)
{
    const double pixels = kaartBreedte / 15.0;
    return static_cast<int>(std::ceil(pixels * HoekIndexAandeel)) * 15;
}

// Centres a fan of n cards, s apart. With n 3, s 300, cw 1000 and fw 8000 the span is 1600, so
// player 1 gets 3200, 3500 and 3800. Players 3 and 4 run backwards: player 3 starts at 3800 and
// ends at 3200.
Rechthoek HandKaart(int p, int k, int n, int s, int kaartB, int kaartH, double fw, double fh)
{
    const double cw = kaartB;
    const double ch = kaartH;
    // Added after the rounding, so neighbouring cards stay exactly s apart.
    const double stap = (k - 1) * s;
    switch (p) {
    case 1: {
        const double x1 = RondTwips(fw / 2 - ((n - 1) * s + cw) / 2);
        const double y1 = RondTwips(fh - ch - 120);
        return {x1 + stap, y1, cw, ch};
    }
    case 2: {
        const double y2 = RondTwips(fh / 2 - ((n - 1) * s + ch) / 2);
        return {120, y2 + stap, cw, ch};
    }
    case 3: {
        const double x3 = RondTwips(fw / 2 + ((n - 1) * s - cw) / 2);
        return {x3 - stap, 120, cw, ch};
    }
    default: {
        const double x4 = RondTwips(fw - cw - 120);
        const double y4 = RondTwips(fh / 2 + ((n - 1) * s - ch) / 2);
        return {x4, y4 - stap, cw, ch};
    }
    }
}

// The two seats whose label in NaamLabel is placed by its right edge; keep both in step.
bool NaamRechts(int p)
{
    return p == 1 || p == 4;
}

// c1 should be the card with k 1: it lies at the end of the fan where the label goes, so the name
// stays clear of the other cards.
Rechthoek NaamLabel(int p, const Rechthoek& c1, double schaal)
{
    const double lw = GeschaaldeAfstand(NaamBreedte, schaal);
    const double lh = GeschaaldeAfstand(NaamHoogte, schaal);
    switch (p) {
    case 1:
        return {c1.links - lw - 15, c1.boven + c1.hoogte - lh, lw, lh};
    case 2:
        return {c1.links, c1.boven - lh, lw, lh};
    case 3:
        return {c1.links + c1.breedte, c1.boven, lw, lh};
    default:
        return {c1.links + c1.breedte - lw - 15, c1.boven + c1.hoogte, lw, lh};
    }
}

// Centres a row of V markers, or of one when V is 0. With w 200, V 3 and fw 8000 player 1 gets
// 3700, 3900 and 4100. Markers beyond V extend the row without centring it again.
Rechthoek Rondje(int p, int i, int V, const Rechthoek& c1, double fw, double fh, double schaal)
{
    const double w = GeschaaldeAfstand(RondjeGrootte, schaal);
    const double h = w;
    const double a = RondTwips(V != 0 ? V * w : w);
    switch (p) {
    case 1:
        return {(i - 1) * w + (fw - a) / 2, c1.boven - h - 30, w, h};
    case 2:
        return {c1.links + c1.breedte + 30, (i - 1) * h + (fh - a) / 2, w, h};
    case 3:
        return {(a + fw) / 2 - i * w, c1.boven + c1.hoogte + 30, w, h};
    default:
        return {c1.links - w - 30, (a + fh) / 2 - i * h, w, h};
    }
}

// The tests lean on the earlier ones having failed, so keep their order. With V 4, S 1 and overig
// 2, marker 1 is 401, markers 2 and 3 are 400, and marker 4 is 402, needing three more tricks with
// two left. A negative V gives the empty result.
RondjeBeeld KiesRondje(int i, int V, int S, int overig)
{
    if (V >= 0) {
        if (i <= V && i <= S)
            return {401, "Een voorspelde en gehaalde slag"};
        if (i <= V && i - S <= overig)
            return {400, "Een voorspelde slag"};
        if (i <= V)
            return {402, "Een onhaalbare voorspelde slag"};
        if (i <= S)
            return {403, "Een onvoorspelde slag"};
        // Only for a bid of 0 with no trick taken; after the first trick marker 1 has already
        // become 403.
        if (i == 1 && V == 0 && S == 0)
            return {404, "0 slagen voorspeld"};
    }
    return {};
}

} // namespace wippel
