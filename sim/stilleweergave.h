// SPDX-License-Identifier: GPL-3.0-or-later
// A view that shows nothing: every role keeps its empty default, so the
// simulator builds no text for a table. Only a fatal error is kept, so the
// run can say why a game stopped.
#pragma once

#include "core/weergave.h"

#include <string>

namespace wippel {

class StilleWeergave : public Weergave {
public:
    // The text of the last fatal error; empty when there was none.
    std::string fataleFout;
    bool fataal = false;

    void FataleFout(const std::string& tekst) override
    {
        fataal = true;
        fataleFout = tekst;
    }
};

} // namespace wippel
