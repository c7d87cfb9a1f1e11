// SPDX-License-Identifier: GPL-3.0-or-later
// Playback through libcanberra: one context for the whole run, one sound
// at a time. libcanberra hands the file to the desktop's sound server (or
// its own thread), so playing returns at once and never waits on a device.
#pragma once

#include "geluid.h"

struct ca_context;

namespace wippel {

class CanberraSpeler : public GeluidSpeler {
public:
    CanberraSpeler();
    ~CanberraSpeler() override;
    CanberraSpeler(const CanberraSpeler&) = delete;
    CanberraSpeler& operator=(const CanberraSpeler&) = delete;

    // False when no context could be made; playing is then silent.
    bool Werkt() const { return context_ != nullptr; }

    void Speel(const std::string& pad) override;
    void Stop() override;
    bool Speelt() override;

private:
    ca_context* context_ = nullptr;
};

} // namespace wippel
