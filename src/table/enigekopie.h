// SPDX-License-Identifier: GPL-3.0-or-later
// One game per data folder: two games over the same files would each write
// them whole, and the last to save would undo the other. The first start
// holds a lock in the data folder (one left by a game that was killed is
// taken over); a later start asks the holder to come to the front and ends
// without writing anything.
#pragma once

#include <QLockFile>

#include <string>

namespace wippel {

enum class Kopie {
    Enige,       // this start plays
    NaarVoren,   // the running game was asked to come forward
    Onbereikbaar // another game holds the folder and cannot be asked
};

class EnigeKopie {
public:
    explicit EnigeKopie(const std::string& map);

    // Claims the folder for this process. The holder is asked through
    // SIGUSR1, which a process that holds the lock always handles
    // (Signaalwacht).
    Kopie Claim();
    void LaatLos() { slot_.unlock(); }

private:
    QLockFile slot_;
};

// What a start that cannot reach the running game tells the player.
std::string AlGestartTekst(const std::string& map);

} // namespace wippel
