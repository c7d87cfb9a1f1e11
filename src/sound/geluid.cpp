// SPDX-License-Identifier: GPL-3.0-or-later
#include "geluid.h"

#include "storage/paden.h"

#include <algorithm>

namespace wippel {

std::string EigenGeluidBestand(const std::string& gebeurtenis)
{
    // The match is exact, capitals included.
    if (std::find(GeluidGebeurtenissen.begin(), GeluidGebeurtenissen.end(), gebeurtenis) ==
        GeluidGebeurtenissen.end())
        return {};
    std::string naam;
    // Only A to Z are lowered, independent of the locale: "Slag te veel" becomes
    // "slag-te-veel.wav".
    for (const char c : gebeurtenis)
        naam += c == ' ' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return naam + ".wav";
}

std::string LeesRegistry(Register& register_, const std::string& sleutel)
{
    // Missing and emptied entries become the same here, which suits playing; VulEigenGeluiden
    // needs the difference and calls Lees itself.
    return register_.Lees(sleutel).value_or(std::string());
}

std::string SchemaSleutel(const std::string& gebeurtenis)
{
    return "AppEvents\\Schemes\\Apps\\Wippel\\" + gebeurtenis + "\\.Current";
}

void Geluiden::SpeelGeluid(const std::string& gebeurtenis)
{
    // opties_ is a reference, so switching sound on or off counts from the next event.
    if (!opties_.Geluid)
        return;
    const std::string pad = LeesRegistry(register_, SchemaSleutel(gebeurtenis));
    if (pad.empty())
        return;
    speler_.Stop();
    speler_.Speel(pad);
}

bool VulEigenGeluiden(Register& register_, const std::string& map)
{
    // All events are checked before anything is written, and an entry with empty text also ends
    // the filling.
    for (const auto& gebeurtenis : GeluidGebeurtenissen)
        if (register_.Lees(SchemaSleutel(gebeurtenis)))
            return false;
    for (const auto& gebeurtenis : GeluidGebeurtenissen)
        register_.Schrijf(SchemaSleutel(gebeurtenis), PadPlusBestand(map, EigenGeluidBestand(gebeurtenis)));
    register_.Bewaar();
    return true;
}

} // namespace wippel
