// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its files: "wippel.ini", "hiscore.dat" and its side
// file of marks, the history and the card back folder "Achterkant". An installed program (its data in
// ../share/wippel or ../share/games/wippel) keeps them in the player's own
// data folder, as desktop programs do; a program run from any other folder
// keeps them beside itself when it may write there, and in the player's own
// data folder when it may not. When neither can be written the game reads
// what there is and saves nothing.
#pragma once

#include <array>
#include <string>

namespace wippel {

inline constexpr const char* IniNaam = "wippel.ini";
inline constexpr const char* HiScoreNaam = "hiscore.dat";
inline constexpr const char* AchterkantNaam = "Achterkant";
inline constexpr const char* SterkNaam = "hiscore.sterk";
inline constexpr const char* GeschiedenisBestand = "geschiedenis.sqlite";
// Finished games waiting for the history, and the journal of a game's end
// that a kill cut short.
inline constexpr const char* WachtrijNaam = "geschiedenis.wachtrij";
inline constexpr const char* JournaalNaam = "spel-einde.journaal";

// Every file and folder the game keeps for the player, as named in the
// note after taking them over. A file the game starts to keep belongs here,
// or it stays behind when the files move.
inline constexpr std::array<const char*, 5> SpelerBestanden = {IniNaam, HiScoreNaam, SterkNaam, GeschiedenisBestand,
                                                                AchterkantNaam};
// The unfinished game, kept after every bid and card.
inline constexpr const char* BewaardSpelNaam = "spel.bewaard";
// Files that go with one of those and are not named: the history's
// write-ahead log holds games not yet written into the file itself, the
// queue games not yet in the history, the journal a game's end not yet
// finished in all three records, and the unfinished game goes with the
// settings it was played under.
inline constexpr std::array<const char*, 4> Bijbestanden = {"geschiedenis.sqlite-wal", WachtrijNaam, JournaalNaam,
                                                            BewaardSpelNaam};

struct Bestandsplaatsen {
    std::string map; // the folder that holds them
    std::string ini;
    std::string hiscore;
    std::string achterkant;
    // False when no folder takes files: the game plays on without saving.
    bool opslaan = true;
    // Files of an earlier run in this folder that belong in `map`
    // (NeemBestandenOver); moved rather than copied for an installed program.
    std::string overnemenUit;
    bool verhuizen = false;
};

// The folder, then "/" unless it already ends in "/" or "\", then the file.
// An empty folder gives the file name alone.
std::string PadPlusBestand(const std::string& map, const std::string& bestand);

// The files in that folder.
Bestandsplaatsen BestandsplaatsenIn(const std::string& map);

// The folder of the running program.
std::string ProgrammaMap();

// The shared data folder of an installed game, seen from the program's
// folder: ../share/wippel, else ../share/games/wippel (Debian's place for
// games); empty when neither is a folder.
std::string GedeeldeMap(const std::string& programmaMap);

// Whether the program runs from an installed layout.
bool IsGeinstalleerd(const std::string& programmaMap);

enum class Gegeven { Bestand, Map };
// Where the game's own data `naam` (the manual, the sounds' folder, a
// picture) lies: beside the program (a game run from its build folder),
// else in the shared data folder; empty when it is in neither as that kind.
std::string ZoekGegeven(const std::string& programmaMap, const std::string& naam, Gegeven soort);

// xdgDataHome/Wippel, or home/.local/share/Wippel when xdgDataHome is empty
// or not absolute; empty without either.
std::string EigenGegevensMap(const std::string& home, const std::string& xdgDataHome);

// Whether a file can be created in the folder.
bool KanSchrijvenIn(const std::string& map);

// Whether the folder holds a settings or highscore file.
bool HeeftBestanden(const std::string& map);

// The places as described at the top; the player's own data folder is made
// when missing. Nothing is moved or copied yet.
Bestandsplaatsen ZoekBestandsplaatsen(const std::string& programmaMap, const std::string& home,
                                      const std::string& xdgDataHome);
// The same for this program and the environment's HOME and XDG_DATA_HOME.
Bestandsplaatsen ZoekBestandsplaatsen();

} // namespace wippel
