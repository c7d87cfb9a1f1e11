#include "paden.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace wippel {

namespace {

// Whether a file can be created in the folder. Asking the system (access)
// is not enough: root passes it on a read-only mount.
bool KanSchrijvenIn(const std::string& map)
{
    static std::atomic<unsigned> volgnummer{0};
    const std::string proef =
        PadPlusBestand(map, ".wippel-proef-" + std::to_string(::getpid()) + "-" + std::to_string(volgnummer++));
    const int fd = ::open(proef.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(proef.c_str());
    return true;
}

Bestandsplaatsen In(const std::string& map)
{
    return {map, PadPlusBestand(map, IniNaam), PadPlusBestand(map, HiScoreNaam), PadPlusBestand(map, AchterkantNaam)};
}

std::string Omgeving(const char* naam)
{
    const char* waarde = std::getenv(naam);
    return waarde ? waarde : "";
}

} // namespace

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
    if (!fout && programma.has_parent_path())
        return programma.parent_path().string();
    return std::filesystem::current_path(fout).string();
}

Bestandsplaatsen ZoekBestandsplaatsen(const std::string& programmaMap, const std::string& home,
                                      const std::string& xdgDataHome)
{
    if (KanSchrijvenIn(programmaMap))
        return In(programmaMap);

    std::string gegevens;
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/')
        gegevens = xdgDataHome;
    else if (!home.empty())
        gegevens = PadPlusBestand(home, ".local/share");
    else
        return In(programmaMap);

    const std::string map = PadPlusBestand(gegevens, "Wippel");
    std::error_code fout;
    std::filesystem::create_directories(map, fout);
    return In(map);
}

Bestandsplaatsen ZoekBestandsplaatsen()
{
    return ZoekBestandsplaatsen(ProgrammaMap(), Omgeving("HOME"), Omgeving("XDG_DATA_HOME"));
}

} // namespace wippel
