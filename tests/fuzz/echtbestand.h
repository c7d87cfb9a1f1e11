// SPDX-License-Identifier: GPL-3.0-or-later
// For the fuzz targets: part of the inputs goes through real files, so the
// readers and writers meet the disk: the size limit, links the writer
// follows or replaces, temporary files left by a killed save, and the side
// file of marks. One folder for the whole run, in memory where it can be.
#pragma once

#include "storage/bestand.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace wippel::fuzz {

// What an input asks of the disk, from its first byte.
struct Schijf {
    bool link = false;        // the file is a link to a file in the player's home
    bool linkNaarBuiten = false; // ... or to a file outside it, which must stay as it was
    bool losseLink = false;   // ... or to nothing
    bool teGroot = false;     // the file is made larger than the readers take
    bool restje = false;      // a killed save left its temporary file beside it
};

inline Schijf SchijfVoor(std::string_view bytes)
{
    const unsigned vlag = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.front());
    Schijf s;
    s.link = (vlag & 3) == 1;
    s.linkNaarBuiten = (vlag & 3) == 2;
    s.losseLink = (vlag & 3) == 3;
    s.restje = (vlag & 4) != 0;
    // Writing 4 MB is slow: now and then, and only where there is a file.
    s.teGroot = (vlag & 0xF8) == 0xF8 && !s.losseLink;
    return s;
}

// Whether this input goes through the disk: about one in ten.
inline bool OpSchijf(std::string_view bytes)
{
    return !bytes.empty() && static_cast<unsigned char>(bytes.back()) % 10 == 0;
}

// The run's folders: `thuis` stands for the player's home (HOME points at
// it), `buiten` lies outside it.
struct Mappen {
    std::string thuis;
    std::string buiten;
};

inline Mappen MaakMappen()
{
    const char* basis = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string t = std::string(basis) + "/wippel-fuzz-thuis-XXXXXX";
    std::string b = std::string(basis) + "/wippel-fuzz-buiten-XXXXXX";
    if (!::mkdtemp(t.data()) || !::mkdtemp(b.data()))
        std::abort();
    ::setenv("HOME", t.c_str(), 1);
    return Mappen{t, b};
}

inline const Mappen& RunMappen()
{
    static const Mappen mappen = MaakMappen();
    // Nothing of the run stays behind; registered once the folders are
    // made, so it runs while they are still known.
    static const bool opruimen = [] {
        std::atexit([] {
            std::error_code fout;
            std::filesystem::remove_all(RunMappen().thuis, fout);
            std::filesystem::remove_all(RunMappen().buiten, fout);
        });
        return true;
    }();
    (void)opruimen;
    return mappen;
}

inline void Gooi(const std::string& pad)
{
    ::unlink(pad.c_str());
}

inline void SchrijfRauw(const std::string& pad, std::string_view bytes)
{
    std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
    uit.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string LeesRauw(const std::string& pad)
{
    std::string bytes;
    LeesRuweBytes(pad, bytes);
    return bytes;
}

inline bool IsLink(const std::string& pad)
{
    struct stat info {};
    return ::lstat(pad.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Puts `bytes` at `pad` in the home folder as the input's first byte asks:
// a plain file or a link, larger than the limit, with a temporary file of
// a killed save beside it. Returns the file outside the home a link points
// at, empty when there is none.
inline std::string LegNeer(const std::string& pad, std::string_view bytes, const Schijf& s)
{
    const Mappen& m = RunMappen();
    Gooi(pad);
    std::string buiten;
    std::string doel = pad;
    if (s.link) {
        doel = pad + ".echt";
    } else if (s.linkNaarBuiten) {
        buiten = doel = m.buiten + "/doel";
    } else if (s.losseLink) {
        doel = m.buiten + "/nergens";
        Gooi(doel);
    }
    if (doel != pad && ::symlink(doel.c_str(), pad.c_str()) != 0)
        std::abort();
    if (!s.losseLink) {
        std::string inhoud(bytes);
        if (s.teGroot)
            inhoud.resize(GrootsteBestand + 1 + inhoud.size(), '\n');
        SchrijfRauw(doel, inhoud);
    }
    if (s.restje) {
        const std::string rest = TijdelijkPad(pad);
        SchrijfRauw(rest, bytes.substr(0, 16));
        // Two minutes old: a save that was killed, not one running now.
        const timeval oud[2] = {{0, 0}, {0, 0}};
        ::utimes(rest.c_str(), oud);
    }
    return buiten;
}

// After the game's writer: once the clean-up ran no temporary file is left
// in the folder, a link to outside the home was replaced by a file of its
// own and what it pointed at is as it was, and a link inside the home still
// leads to the file it named.
inline void ControleerNaSchrijven(const std::string& pad, const Schijf& s, const std::string& buiten,
                                  const std::string& buitenVoor)
{
    RuimTijdelijkeBestandenOp(RunMappen().thuis);
    if (DIR* map = ::opendir(RunMappen().thuis.c_str())) {
        while (const dirent* item = ::readdir(map))
            if (std::string_view(item->d_name).find(".tmp-") != std::string_view::npos)
                std::abort();
        ::closedir(map);
    }
    if (!buiten.empty() && LeesRauw(buiten) != buitenVoor)
        std::abort();
    if (IsLink(pad) != s.link)
        std::abort();
}

} // namespace wippel::fuzz
