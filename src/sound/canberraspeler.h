// SPDX-License-Identifier: GPL-3.0-or-later
// Playback through libcanberra: one context for the whole run, one sound
// at a time. libcanberra hands the file to the desktop's sound server (or
// its own thread), so playing returns at once and never waits on a device.
// The library is opened at the first sound, not at start-up; without it
// the game is silent.
#pragma once

#include "geluid.h"

#include <memory>

struct ca_context;

namespace wippel {

class CanberraSpeler : public GeluidSpeler {
public:
    CanberraSpeler();
    ~CanberraSpeler() override;
    CanberraSpeler(const CanberraSpeler&) = delete;
    CanberraSpeler& operator=(const CanberraSpeler&) = delete;

    void Speel(const std::string& pad) override;
    void Stop() override;
    bool Speelt() override;

private:
    struct Bibliotheek;
    // Opens the library and makes the context, once; false when either
    // failed, and playing is then silent.
    bool Open();

    std::unique_ptr<Bibliotheek> bib_;
    bool geprobeerd_ = false;
    ca_context* context_ = nullptr;
};

} // namespace wippel
