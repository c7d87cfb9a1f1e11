// What the game asks of its files at the end of a game: the settings
// (statistics, options, names) and the highscore list written to disk.
#pragma once

namespace wippel {

class Opslag {
public:
    virtual ~Opslag() = default;
    virtual void BewaarInstellingen() = 0;
    virtual void BewaarHiScore() = 0;
};

class GeenOpslag : public Opslag {
public:
    void BewaarInstellingen() override {}
    void BewaarHiScore() override {}
};

} // namespace wippel
