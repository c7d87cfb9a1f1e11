// SPDX-License-Identifier: GPL-3.0-or-later
// Our own sound effects, one per sound event, made from sine partials under
// soft envelopes: chimes, a 'tada', a water drop, a sinking tone. Each
// starts and ends in silence, stays under a second and well below full
// scale, and is written as a 16-bit mono PCM WAV file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wippel::klank {

inline constexpr int Bemonstering = 44100; // samples per second

using Golf = std::vector<float>; // samples in [-1, 1]

// The sound of one event; empty for a name that is not an event.
Golf MaakGeluid(const std::string& gebeurtenis);

// The whole file: RIFF header, "fmt " and "data" chunks.
std::string WavBytes(const Golf& golf);

} // namespace wippel::klank
