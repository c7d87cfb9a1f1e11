// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst.h"

#include <vector>

namespace wippel {

namespace {

// The static inside the function is built on the first call, so a text asked for while other
// globals are still being initialised finds an empty translator, not an unbuilt one.
Vertaler& Huidige()
{
    static Vertaler vertaler;
    return vertaler;
}

} // namespace

void ZetVertaler(Vertaler vertaler)
{
    Huidige() = std::move(vertaler);
}

std::string Vertaal(const char* context, const char* tekst, const char* uitleg)
{
    const Vertaler& vertaler = Huidige();
    // Calling an empty std::function throws, so without a translator the key itself is the answer.
    return vertaler ? vertaler(context, tekst, uitleg) : std::string(tekst);
}

std::string Vul(std::string_view sjabloon, std::initializer_list<std::string_view> waarden)
{
    const std::vector<std::string_view> lijst(waarden);
    std::string uit;
    uit.reserve(sjabloon.size() + 16);
    for (std::size_t i = 0; i < sjabloon.size(); ++i) {
        const char c = sjabloon[i];
        // One digit counts, so "%12" is %1 followed by a 2. With two values "%1 van %3" keeps its
        // "%3".
        if (c == '%' && i + 1 < sjabloon.size() && sjabloon[i + 1] >= '1' && sjabloon[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(sjabloon[i + 1] - '1');
            if (n < lijst.size()) {
                uit += lijst[n];
                ++i;
                continue;
            }
        }
        uit += c;
    }
    return uit;
}

} // namespace wippel
