// SPDX-License-Identifier: GPL-3.0-or-later
// The transcript of simulated games: one JSON object per line for the
// start of a game, every round, bid, card, trick, score and the end, in the
// order they happen. docs/transcript.md describes the format.
#pragma once

#include "core/verslag.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace wippel {

class TranscriptSchrijver : public Verslag {
public:
    // Writes to `uit` in large pieces; without a file everything stays in
    // Tekst(). `zaad` is the seed of the run, shown on every "spel" line.
    explicit TranscriptSchrijver(uint64_t zaad, std::FILE* uit = nullptr);
    ~TranscriptSchrijver() override;

    const std::string& Tekst() const { return buffer_; }
    // Hands what is buffered to the file; false once a write failed.
    bool Doorgeven();

    void RondeBegint(const SpelStaat& s) override;
    void Bod(const SpelStaat& s, int speler, int bod) override;
    void KaartGespeeld(const SpelStaat& s, int speler, int slot) override;
    void SlagGewonnen(const SpelStaat& s, int winnaar) override;
    void RondeGescoord(const SpelStaat& s) override;
    void SpelAfgelopen(const SpelStaat& s) override;

private:
    void Begin(const char* event, int ronde);
    void RegelKlaar();
    void Schrijf();

    uint64_t zaad_;
    std::FILE* uit_;
    std::string buffer_;
    int slag_ = 0; // tricks completed in this round
    bool fout_ = false;
};

} // namespace wippel
