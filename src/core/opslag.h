// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of its files at the end of a game: the settings
// (statistics, options, names), the highscore list and the game itself for
// the history, written to disk.
#pragma once

namespace wippel {

struct SpelStaat;

class Opslag {
public:
    virtual ~Opslag() = default;
    virtual void BewaarInstellingen() = 0;
    virtual void BewaarHiScore() = 0;
    // The finished game, with its final names and ranks.
    virtual void BewaarSpel(const SpelStaat&) {}
    // All a game's end keeps, at once: the highscore when someone entered
    // it, the game and the settings. Called again with `naNaam` when the
    // player named himself for his highscore place afterwards.
    virtual void BewaarEinde(const SpelStaat& s, bool metHiScore, bool naNaam)
    {
        if (metHiScore)
            BewaarHiScore();
        if (!naNaam)
            BewaarSpel(s);
        BewaarInstellingen();
    }
};

class GeenOpslag : public Opslag {
public:
    void BewaarInstellingen() override {}
    void BewaarHiScore() override {}
};

} // namespace wippel
