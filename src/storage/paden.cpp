// SPDX-License-Identifier: GPL-3.0-or-later
#include "paden.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wippel {

namespace {

// Works out which folder holds the player's files and where the game's own data lies, by looking
// at the disk and trying a real write. ZoekBestandsplaatsen makes the choice: it tries the
// program's folder or the player's data folder, depending on whether the program is installed, and
// falls back to reading without saving. The result also tells whether an earlier folder has files
// to take over, and whether to move or copy them. Folder checks here use error codes, so a folder
// that cannot be examined counts as not there.
std::string Omgeving(const char* naam)
{
    const char* waarde = std::getenv(naam);
    return waarde ? waarde : "";
}

bool Bestaat(const std::string& pad)
{
    struct stat info {};
    // lstat looks at the link itself, so a settings file that is a broken link still counts as
    // present.
    return ::lstat(pad.c_str(), &info) == 0;
}

} // namespace

// Asking the system (access) is not enough: root passes it on a read-only
// mount.
bool KanSchrijvenIn(const std::string& map)
{
    // Process id and counter together give each probe its own name, also when several threads or
    // copies of the game test the same folder.
    static std::atomic<unsigned> volgnummer{0};
    const std::string proef =
        PadPlusBestand(map, ".wippel-proef-" + std::to_string(::getpid()) + "-" + std::to_string(volgnummer++));
    // O_EXCL makes the open fail on an existing name, so the unlink below can only remove a file
    // made here.
    const int fd = ::open(proef.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(proef.c_str());
    return true;
}

bool HeeftBestanden(const std::string& map)
{
    return Bestaat(PadPlusBestand(map, IniNaam)) || Bestaat(PadPlusBestand(map, HiScoreNaam));
}

std::string GedeeldeMap(const std::string& programmaMap)
{
    const std::filesystem::path share = std::filesystem::path(programmaMap) / ".." / "share";
    for (const auto& map : {share / "wippel", share / "games" / "wippel"}) {
        std::error_code fout;
        if (std::filesystem::is_directory(map, fout))
            return map.lexically_normal().string();
    }
    return {};
}

bool IsGeinstalleerd(const std::string& programmaMap)
{
    return !GedeeldeMap(programmaMap).empty();
}

std::string ZoekGegeven(const std::string& programmaMap, const std::string& naam, Gegeven soort)
{
    const auto isSoort = [soort](const std::filesystem::path& pad) {
        std::error_code fout;
        return soort == Gegeven::Map ? std::filesystem::is_directory(pad, fout)
                                     : std::filesystem::is_regular_file(pad, fout);
    };
    const std::filesystem::path naast = std::filesystem::path(programmaMap) / naam;
    // The kind is tested too: a plain file with the name of a wanted folder is passed over and the
    // search goes on in the shared folder.
    if (isSoort(naast))
        return naast.string();
    const std::string gedeeld = GedeeldeMap(programmaMap);
    if (!gedeeld.empty() && isSoort(std::filesystem::path(gedeeld) / naam))
        return (std::filesystem::path(gedeeld) / naam).string();
    return {};
}

std::string EigenGegevensMap(const std::string& home, const std::string& xdgDataHome)
{
    // "/data" gives "/data/Wippel"; a relative "data" is ignored and home is used instead.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/')
        return PadPlusBestand(xdgDataHome, "Wippel");
    if (!home.empty())
        return PadPlusBestand(PadPlusBestand(home, ".local/share"), "Wippel");
    return {};
}

Bestandsplaatsen BestandsplaatsenIn(const std::string& map)
{
    Bestandsplaatsen plaatsen;
    plaatsen.map = map;
    plaatsen.ini = PadPlusBestand(map, IniNaam);
    plaatsen.hiscore = PadPlusBestand(map, HiScoreNaam);
    plaatsen.achterkant = PadPlusBestand(map, AchterkantNaam);
    return plaatsen;
}

std::string PadPlusBestand(const std::string& map, const std::string& bestand)
{
    if (map.empty())
        return bestand;
    if (map.back() == '/' || map.back() == '\\')
        return map + bestand;
    return map + "/" + bestand;
}

std::string ProgrammaMap()
{
    std::error_code fout;
    const auto programma = std::filesystem::read_symlink("/proc/self/exe", fout);
    // When the link cannot be read, the current folder stands in for the program's.
    if (!fout && programma.has_parent_path())
        return programma.parent_path().string();
    return std::filesystem::current_path(fout).string();
}

Bestandsplaatsen ZoekBestandsplaatsen(const std::string& programmaMap, const std::string& home,
                                      const std::string& xdgDataHome)
{
    const bool geinstalleerd = IsGeinstalleerd(programmaMap);
    // An installed program skips this even when its folder can be written, so its files go to the
    // player's own folder.
    if (!geinstalleerd && KanSchrijvenIn(programmaMap))
        return BestandsplaatsenIn(programmaMap);

    const std::string eigen = EigenGegevensMap(home, xdgDataHome);
    std::error_code fout;
    // An error here is not looked at, since the write test that follows decides whether the folder
    // is usable.
    if (!eigen.empty())
        std::filesystem::create_directories(eigen, fout);
    if (!eigen.empty() && KanSchrijvenIn(eigen)) {
        Bestandsplaatsen plaatsen = BestandsplaatsenIn(eigen);
        plaatsen.overnemenUit = programmaMap;
        // A program that is not installed gets here only because its folder refused a write, so
        // its files are copied; those of an installed one are moved.
        plaatsen.verhuizen = geinstalleerd;
        return plaatsen;
    }
    // Without a data folder of the player's own, an installed program may still save beside
    // itself; for any other program this place has already been tried.
    if (eigen.empty() && KanSchrijvenIn(programmaMap))
        return BestandsplaatsenIn(programmaMap);

    // Nothing takes files: read what the player has, wherever it is.
    Bestandsplaatsen plaatsen = BestandsplaatsenIn(!eigen.empty() && HeeftBestanden(eigen) ? eigen : programmaMap);
    // overnemenUit stays empty on this path, so NeemBestandenOver does nothing either.
    plaatsen.opslaan = false;
    return plaatsen;
}

Bestandsplaatsen ZoekBestandsplaatsen()
{
    return ZoekBestandsplaatsen(ProgrammaMap(), Omgeving("HOME"), Omgeving("XDG_DATA_HOME"));
}

} // namespace wippel
