// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the sound tests: a settings store that counts what is read
// and written, and a player that notes what it was told.
#pragma once

#include "sound/geluid.h"

#include <map>
#include <string>
#include <vector>

namespace wippel::test {

struct TelRegister : Register {
    std::map<std::string, std::string> waarden;
    std::vector<std::string> gelezen;
    int geschreven = 0;
    int bewaard = 0;

    std::optional<std::string> Lees(const std::string& sleutel) override
    {
        gelezen.push_back(sleutel);
        const auto it = waarden.find(sleutel);
        if (it == waarden.end())
            return std::nullopt;
        return it->second;
    }
    void Schrijf(const std::string& sleutel, const std::string& waarde) override
    {
        ++geschreven;
        waarden[sleutel] = waarde;
    }
    void Bewaar() override { ++bewaard; }
};

struct OpnameSpeler : GeluidSpeler {
    std::vector<std::string> log; // "Speel <pad>" and "Stop"

    void Speel(const std::string& pad) override { log.push_back("Speel " + pad); }
    void Stop() override { log.push_back("Stop"); }
};

} // namespace wippel::test
