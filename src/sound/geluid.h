// SPDX-License-Identifier: GPL-3.0-or-later
// The sound events: the nine moments the game names, the player's sound
// scheme that gives each a file, and playing that file without waiting.
// The store and the player are interfaces, so the rules here run without
// Qt, without a sound card and in tests.
#pragma once

#include "core/opties.h"

#include <array>
#include <optional>
#include <string>

namespace wippel {

// Every event the game raises, in the order the player meets them.
inline const std::array<std::string, 9> GeluidGebeurtenissen = {
    "Programma starten", "Programma sluiten",   "Onvoorkombare ondergang",
    "Medespeler nat",    "Slag te veel",        "Slag te weinig",
    "Goed voorspeld",    "Zeer goed gespeeld",  "Goed gespeeld",
};

// The file of our own sound for an event ("goed-voorspeld.wav"); empty for
// a name that is not an event.
std::string EigenGeluidBestand(const std::string& gebeurtenis);

// The current user's part of the settings store. A key is a path with
// backslashes, as in the registry; its value is the key's unnamed value.
class Register {
public:
    virtual ~Register() = default;
    // No value when the key does not exist; an empty text is an entry.
    virtual std::optional<std::string> Lees(const std::string& sleutel) = 0;
    virtual void Schrijf(const std::string& sleutel, const std::string& waarde) = 0;
    // Puts what was written into lasting storage now rather than later.
    virtual void Bewaar() {}
};

// The text of a key, or the empty text when it is missing. Unlike on a
// file system that ignores case, the path keeps its capitals.
std::string LeesRegistry(Register& register_, const std::string& sleutel);

// "AppEvents\Schemes\Apps\Wippel\" + event + "\.Current".
std::string SchemaSleutel(const std::string& gebeurtenis);

// Plays one sound file at a time, in the background.
class GeluidSpeler {
public:
    virtual ~GeluidSpeler() = default;
    // Returns at once; a file that cannot be played is silent.
    virtual void Speel(const std::string& pad) = 0;
    // Ends the sound still playing, if any.
    virtual void Stop() = 0;
    // Whether a sound is still being heard.
    virtual bool Speelt() { return false; }
};

// For tests and for machines without a sound library.
class StilleSpeler : public GeluidSpeler {
public:
    void Speel(const std::string&) override {}
    void Stop() override {}
};

// Raises the events: reads the scheme only while sound is on, and lets a
// new sound replace the one still playing.
class Geluiden {
public:
    Geluiden(const Opties& opties, Register& register_, GeluidSpeler& speler)
        : opties_(opties), register_(register_), speler_(speler)
    {
    }

    void SpeelGeluid(const std::string& gebeurtenis);

private:
    const Opties& opties_;
    Register& register_;
    GeluidSpeler& speler_;
};

// What an installer does on the first run: when the scheme has no entry
// for any event, every event gets our own sound from `map`. A scheme with
// even one entry, also an emptied one, is the player's and stays as it is.
// Returns whether it filled the scheme.
bool VulEigenGeluiden(Register& register_, const std::string& map);

} // namespace wippel
