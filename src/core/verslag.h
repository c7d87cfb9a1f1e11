// SPDX-License-Identifier: GPL-3.0-or-later
// A listener to the course of a game, for transcripts and measurements:
// told of every round, bid, card, trick, score and the end, in that order.
#pragma once

namespace wippel {

struct SpelStaat;

class Verslag {
public:
    virtual ~Verslag() = default;
    // After the deal and sorting, before the first bid.
    virtual void RondeBegint(const SpelStaat&) {}
    virtual void Bod(const SpelStaat&, int /*speler*/, int /*bod*/) {}
    // The card has left hand slot `slot` and lies on the table.
    virtual void KaartGespeeld(const SpelStaat&, int /*speler*/, int /*slot*/) {}
    virtual void SlagGewonnen(const SpelStaat&, int /*winnaar*/) {}
    virtual void RondeGescoord(const SpelStaat&) {}
    virtual void SpelAfgelopen(const SpelStaat&) {}
};

} // namespace wippel
