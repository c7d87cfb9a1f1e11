// SPDX-License-Identifier: GPL-3.0-or-later
// The card moves on the clock: how long a move lasts at each position of
// the "Animaties" slider, the same on any screen, how far along its way a
// card is at a moment (easing in and out), and when each card of a deal
// leaves the dealer. Plain arithmetic, so it can be checked without a window.
#pragma once

namespace wippel {

// Seconds a card travels at slider position 0 (slow) .. 6 (near instant).
double BewegingsDuur(int animatiesnelheid);

// The share 0..1 of the way at the share `t` 0..1 of the time: slow to
// start, quick in the middle, slow to land.
double Verloop(double t);

// Collecting a trick: the four cards first close up onto the winner's card
// in this share of the time, then go off as one stack.
inline constexpr double VerzamelDeel = 0.4;

// The deal shown flying: card i (0 = the first dealt) of `aantal` leaves
// the dealer at this many seconds and lands after `DeelVlucht` more.
double DeelVertrek(int i, int aantal, int animatiesnelheid);
double DeelVlucht(int animatiesnelheid);
// The whole deal, the last card landed; 0 when it is not shown.
double DeelDuur(int aantal, int animatiesnelheid);

} // namespace wippel
