// Where the game keeps its files: "wippel.ini", "hiscore.dat" and the card
// back folder "Achterkant" sit beside the program when its folder can be
// written, and in the player's own data folder when it cannot (an installed
// program), so that nothing is lost to a read-only folder.
#pragma once

#include <string>

namespace wippel {

inline constexpr const char* IniNaam = "wippel.ini";
inline constexpr const char* HiScoreNaam = "hiscore.dat";
inline constexpr const char* AchterkantNaam = "Achterkant";

struct Bestandsplaatsen {
    std::string map; // the folder that holds them
    std::string ini;
    std::string hiscore;
    std::string achterkant;
};

// The folder, then "/" unless it already ends in "/" or "\", then the file.
// An empty folder gives the file name alone.
std::string PadPlusBestand(const std::string& map, const std::string& bestand);

// The folder of the running program.
std::string ProgrammaMap();

// The program folder when a file can be created in it; otherwise
// xdgDataHome/Wippel, or home/.local/share/Wippel when xdgDataHome is empty
// or not absolute, created when missing. Without either, the program folder.
Bestandsplaatsen ZoekBestandsplaatsen(const std::string& programmaMap, const std::string& home,
                                      const std::string& xdgDataHome);
// The same for this program and the environment's HOME and XDG_DATA_HOME.
Bestandsplaatsen ZoekBestandsplaatsen();

} // namespace wippel
