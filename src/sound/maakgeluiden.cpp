// SPDX-License-Identifier: GPL-3.0-or-later
// Writes our own sound of every event into the folder given on the command
// line, under the file names the sound scheme is filled with.
#include "geluid.h"
#include "klanken.h"
#include "storage/paden.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: %s MAP\n", argv[0]);
        return 2;
    }
    for (const auto& gebeurtenis : wippel::GeluidGebeurtenissen) {
        const std::string pad = wippel::PadPlusBestand(argv[1], wippel::EigenGeluidBestand(gebeurtenis));
        std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
        uit << wippel::klank::WavBytes(wippel::klank::MaakGeluid(gebeurtenis));
        if (!uit.flush()) {
            std::fprintf(stderr, "kan %s niet schrijven\n", pad.c_str());
            return 1;
        }
    }
    return 0;
}
