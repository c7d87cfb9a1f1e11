// SPDX-License-Identifier: GPL-3.0-or-later
#include "klanken.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wippel::klank {

namespace {

constexpr double Pi = std::numbers::pi;

struct Boventoon {
    double verhouding; // to the fundamental
    double sterkte;
    double demping;    // how much faster than the fundamental it dies away
};

struct Timbre {
    std::vector<Boventoon> boventonen;
    double uitsterven; // seconds for the fundamental to fall to 1/e
    double aanzet;     // seconds of the soft onset
};

// A small bell: the slightly stretched fourth partial keeps it from
// sounding like an organ.
const Timbre Klokje{{{1.0, 1.0, 1.0}, {2.0, 0.35, 1.8}, {3.0, 0.12, 2.6}, {4.07, 0.06, 3.5}}, 0.45, 0.004};
// Wood: a strong fundamental with a quickly fading fourth harmonic.
const Timbre Hout{{{1.0, 1.0, 1.0}, {4.0, 0.25, 6.0}, {10.0, 0.04, 12.0}}, 0.22, 0.003};
// Round and soft, for the sad sounds.
const Timbre Zacht{{{1.0, 1.0, 1.0}, {2.0, 0.18, 1.3}, {3.0, 0.05, 1.6}}, 0.9, 0.025};
// A drop of water: one pure partial that rises while it dies.
const Timbre Druppel{{{1.0, 1.0, 1.0}}, 0.045, 0.002};

struct Toon {
    double start;      // seconds
    double duur;       // seconds, including the fade at the end
    double van;        // Hz at the start
    double naar;       // Hz at the end; glides between them
    double sterkte;
    const Timbre* timbre;
    double vibrato = 0; // relative depth of a slow wobble in pitch
};

double Noot(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Toon Noot(double start, double duur, int midi, double sterkte, const Timbre& timbre)
{
    const double f = Noot(midi);
    return {start, duur, f, f, sterkte, &timbre};
}

// Raised cosine from 0 to 1 over `lengte` seconds.
double Opkomst(double t, double lengte)
{
    return t >= lengte ? 1.0 : 0.5 - 0.5 * std::cos(Pi * t / lengte);
}

void Voeg(Golf& golf, const Toon& toon)
{
    const int begin = static_cast<int>(std::lround(toon.start * Bemonstering));
    const int aantal = static_cast<int>(std::lround(toon.duur * Bemonstering));
    // Every tone ends with its own fade, so cutting it off never clicks.
    const double uitloop = std::min(0.05, toon.duur / 3);
    std::vector<double> fase(toon.timbre->boventonen.size(), 0.0);
    for (int i = 0; i < aantal && begin + i < static_cast<int>(golf.size()); ++i) {
        const double t = double(i) / Bemonstering;
        const double deel = t / toon.duur;
        double f = toon.van * std::pow(toon.naar / toon.van, deel);
        f *= 1.0 + toon.vibrato * std::sin(2 * Pi * 5.5 * t) * Opkomst(t, 0.15);
        const double omhulling = Opkomst(t, toon.timbre->aanzet) * Opkomst(toon.duur - t, uitloop);
        double waarde = 0;
        for (size_t k = 0; k < fase.size(); ++k) {
            const Boventoon& b = toon.timbre->boventonen[k];
            if (b.verhouding * f >= Bemonstering / 2.0)
                continue;
            waarde += b.sterkte * std::exp(-t * b.demping / toon.timbre->uitsterven) * std::sin(fase[k]);
            fase[k] += 2 * Pi * b.verhouding * f / Bemonstering;
        }
        golf[begin + i] += static_cast<float>(toon.sterkte * omhulling * waarde);
    }
}

struct Ontwerp {
    double lengte; // seconds
    std::vector<Toon> tonen;
};

Ontwerp Ontwerpen(const std::string& g)
{
    // MIDI numbers: 60 is the middle C, 12 to the octave.
    if (g == "Programma starten") // a rising C major arpeggio on little bells
        return {0.9,
                {Noot(0.00, 0.90, 72, 0.8, Klokje), Noot(0.09, 0.81, 76, 0.7, Klokje),
                 Noot(0.18, 0.72, 79, 0.7, Klokje), Noot(0.27, 0.63, 84, 0.6, Klokje)}};
    if (g == "Programma sluiten") // the same bells going down to rest
        return {0.85,
                {Noot(0.00, 0.45, 79, 0.6, Klokje), Noot(0.12, 0.45, 76, 0.6, Klokje),
                 Noot(0.24, 0.61, 72, 0.7, Klokje), Noot(0.36, 0.49, 67, 0.7, Klokje)}};
    if (g == "Onvoorkombare ondergang") { // three soft steps down, the last one wavering
        Toon laatste = Noot(0.44, 0.51, 67, 0.9, Zacht);
        laatste.vibrato = 0.008;
        return {0.95, {Noot(0.00, 0.26, 69, 0.8, Zacht), Noot(0.22, 0.26, 68, 0.8, Zacht), laatste}};
    }
    if (g == "Medespeler nat") // two drops of water
        return {0.4, {{0.00, 0.14, 520, 1400, 1.0, &Druppel}, {0.17, 0.14, 700, 1900, 0.8, &Druppel}}};
    if (g == "Slag te veel") // a wooden "oops": a falling minor third
        return {0.6, {Noot(0.00, 0.30, 79, 0.9, Hout), Noot(0.14, 0.46, 76, 0.9, Hout)}};
    if (g == "Slag te weinig") // one soft tone sinking a fifth
        return {0.7, {{0.00, 0.70, Noot(67), Noot(60), 0.9, &Zacht}}};
    if (g == "Goed voorspeld") // tada: a quick upbeat, then a bright chord
        return {0.9,
                {Noot(0.00, 0.12, 67, 0.6, Klokje), Noot(0.09, 0.81, 72, 0.7, Klokje),
                 Noot(0.09, 0.81, 76, 0.6, Klokje), Noot(0.09, 0.81, 79, 0.6, Klokje)}};
    if (g == "Zeer goed gespeeld") // a little fanfare up to a wide chord
        return {0.98,
                {Noot(0.00, 0.12, 72, 0.6, Klokje), Noot(0.08, 0.12, 76, 0.6, Klokje),
                 Noot(0.16, 0.12, 79, 0.6, Klokje), Noot(0.26, 0.72, 72, 0.6, Klokje),
                 Noot(0.26, 0.72, 76, 0.5, Klokje), Noot(0.26, 0.72, 79, 0.5, Klokje),
                 Noot(0.26, 0.72, 84, 0.6, Klokje)}};
    if (g == "Goed gespeeld") // a friendly nod: two steps up and a third
        return {0.8,
                {Noot(0.00, 0.20, 67, 0.6, Klokje), Noot(0.11, 0.69, 72, 0.7, Klokje),
                 Noot(0.22, 0.58, 76, 0.6, Klokje)}};
    return {0, {}};
}

void Schrijf16(std::string& uit, uint16_t waarde)
{
    uit += static_cast<char>(waarde & 0xff);
    uit += static_cast<char>(waarde >> 8);
}

void Schrijf32(std::string& uit, uint32_t waarde)
{
    Schrijf16(uit, static_cast<uint16_t>(waarde & 0xffff));
    Schrijf16(uit, static_cast<uint16_t>(waarde >> 16));
}

} // namespace

Golf MaakGeluid(const std::string& gebeurtenis)
{
    const Ontwerp ontwerp = Ontwerpen(gebeurtenis);
    Golf golf(static_cast<size_t>(std::lround(ontwerp.lengte * Bemonstering)), 0.0f);
    for (const Toon& toon : ontwerp.tonen)
        Voeg(golf, toon);

    // About the same loudness for every event, well clear of the top: the
    // peak of a short chime, the average power of a long soft tone.
    double piek = 0;
    double kwadraten = 0;
    for (const float s : golf) {
        piek = std::max(piek, double(std::abs(s)));
        kwadraten += double(s) * s;
    }
    if (piek > 0) {
        const double rms = std::sqrt(kwadraten / golf.size());
        const float factor = static_cast<float>(std::min(0.55 / piek, 0.13 / rms));
        for (float& s : golf)
            s *= factor;
    }
    return golf;
}

std::string WavBytes(const Golf& golf)
{
    const uint32_t data = static_cast<uint32_t>(golf.size() * 2);
    std::string uit;
    uit.reserve(44 + data);
    uit += "RIFF";
    Schrijf32(uit, 36 + data);
    uit += "WAVEfmt ";
    Schrijf32(uit, 16);
    Schrijf16(uit, 1); // PCM
    Schrijf16(uit, 1); // mono
    Schrijf32(uit, Bemonstering);
    Schrijf32(uit, Bemonstering * 2);
    Schrijf16(uit, 2);
    Schrijf16(uit, 16);
    uit += "data";
    Schrijf32(uit, data);
    for (const float s : golf) {
        const long waarde = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Schrijf16(uit, static_cast<uint16_t>(static_cast<int16_t>(waarde)));
    }
    return uit;
}

} // namespace wippel::klank
