// SPDX-License-Identifier: GPL-3.0-or-later
#include "bestand.h"

#include <atomic>
#include <cstdio>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wippel {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// Windows-1252 at 0x80..0x9F. The five bytes Windows leaves undefined map to
// the control characters of the same number, so every byte survives.
constexpr char32_t Cp1252Hoog[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Length of the valid UTF-8 sequence at tekst[i], 0 when it is not valid.
size_t Utf8Lengte(std::string_view tekst, size_t i, char32_t* teken = nullptr)
{
    const auto b = [&](size_t k) { return static_cast<unsigned char>(tekst[k]); };
    const unsigned char c = b(i);
    size_t lengte;
    char32_t cp;
    if (c < 0x80) {
        if (teken)
            *teken = c;
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        lengte = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        lengte = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        lengte = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + lengte > tekst.size())
        return 0;
    for (size_t k = 1; k < lengte; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    const bool teKort = (lengte == 3 && cp < 0x800) || (lengte == 4 && cp < 0x10000);
    if (teKort || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    if (teken)
        *teken = cp;
    return lengte;
}

bool IsUtf8(std::string_view tekst)
{
    for (size_t i = 0; i < tekst.size();) {
        const size_t n = Utf8Lengte(tekst, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

void VoegUtf8Toe(std::string& uit, char32_t cp)
{
    if (cp < 0x80) {
        uit += static_cast<char>(cp);
    } else if (cp < 0x800) {
        uit += static_cast<char>(0xC0 | (cp >> 6));
        uit += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        uit += static_cast<char>(0xE0 | (cp >> 12));
        uit += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        uit += static_cast<char>(0xF0 | (cp >> 18));
        uit += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        uit += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1252NaarUtf8(std::string_view bytes)
{
    std::string uit;
    uit.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        VoegUtf8Toe(uit, b >= 0x80 && b < 0xA0 ? Cp1252Hoog[b - 0x80] : char32_t{b});
    }
    return uit;
}

// The Windows-1252 byte of a character, -1 when it has none.
int Cp1252Byte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (Cp1252Hoog[i] == cp)
            return 0x80 + i;
    return -1;
}

// Windows-1252 bytes of UTF-8 text, false when a character does not fit.
bool Utf8NaarCp1252(std::string_view tekst, std::string& uit)
{
    uit.clear();
    uit.reserve(tekst.size());
    for (size_t i = 0; i < tekst.size();) {
        char32_t cp = 0;
        const size_t n = Utf8Lengte(tekst, i, &cp);
        const int b = n == 0 ? -1 : Cp1252Byte(cp);
        if (b < 0)
            return false;
        uit += static_cast<char>(b);
        i += n;
    }
    return true;
}

bool AllesAscii(std::string_view tekst)
{
    for (const char c : tekst)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Whether a line with bytes beyond ASCII reads as UTF-8; lines end in CR LF.
bool HeeftUtf8Regel(std::string_view tekst)
{
    while (!tekst.empty()) {
        const size_t eind = tekst.find("\r\n");
        const std::string_view regel = tekst.substr(0, eind);
        if (!AllesAscii(regel) && IsUtf8(regel))
            return true;
        tekst.remove_prefix(eind == std::string_view::npos ? tekst.size() : eind + 2);
    }
    return false;
}

bool SchrijfAlles(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The player's home, without links; empty when it cannot be known or is the
// root of the file system (then it would hold every file).
std::filesystem::path EigenThuismap()
{
    std::string thuis;
    if (const char* omgeving = std::getenv("HOME"); omgeving && omgeving[0] == '/')
        thuis = omgeving;
    else if (const passwd* gebruiker = ::getpwuid(::geteuid()); gebruiker && gebruiker->pw_dir)
        thuis = gebruiker->pw_dir;
    std::error_code fout;
    const auto echt = std::filesystem::canonical(thuis, fout);
    if (fout || echt == echt.root_path())
        return {};
    return echt;
}

// Where the bytes go. A link is followed only to a regular file of the
// player's own inside his home, as a player who links his files on purpose
// wants; any other link (to a system file, to another user's file, to
// nothing) is itself replaced, so nothing outside is ever written.
std::filesystem::path Doelpad(const std::string& pad)
{
    std::error_code fout;
    const std::filesystem::path p(pad);
    if (!std::filesystem::is_symlink(p, fout))
        return p;
    const auto doel = std::filesystem::canonical(p, fout);
    struct stat info {};
    if (fout || ::stat(doel.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return p;
    const auto thuis = EigenThuismap();
    const auto binnen = doel.lexically_relative(thuis);
    if (thuis.empty() || binnen.empty() || *binnen.begin() == "..")
        return p;
    return doel;
}

} // namespace

namespace {

// A new temporary file beside `doel` with the bytes, flushed to disk, with
// the permissions a player gave the regular file at `doel`; a link that is
// replaced passes on nothing of the file it pointed at. Empty on failure,
// with nothing left behind.
std::string SchrijfTijdelijk(const std::filesystem::path& doel, std::string_view bytes)
{
    const std::string tijdelijk = TijdelijkPad(doel.string());
    const int fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return {};
    struct stat oud {};
    if (::lstat(doel.c_str(), &oud) == 0 && S_ISREG(oud.st_mode))
        ::fchmod(fd, oud.st_mode & 07777);
    bool gelukt = SchrijfAlles(fd, bytes);
    gelukt = ::fsync(fd) == 0 && gelukt;
    gelukt = ::close(fd) == 0 && gelukt;
    if (!gelukt) {
        ::unlink(tijdelijk.c_str());
        return {};
    }
    return tijdelijk;
}

// The rename that put a file at `pad` must reach the disk too.
void SyncMap(const std::filesystem::path& pad)
{
    std::filesystem::path map = pad.parent_path();
    if (map.empty())
        map = ".";
    const int mapFd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mapFd >= 0) {
        ::fsync(mapFd);
        ::close(mapFd);
    }
}

} // namespace

std::vector<std::string> DecodeerRegels(std::string_view bytes)
{
    // Line by line: one stray byte spoils its own line, not every accented
    // name in the file. CR and LF are the same byte in both encodings.
    std::vector<std::string> regels;
    const auto voegToe = [&](std::string_view regel) {
        const bool utf8 = IsUtf8(regel);
        // A byte order mark only counts in UTF-8; in Windows-1252 the same
        // bytes are the text "ï»¿".
        if (regels.empty() && utf8 && regel.substr(0, 3) == Bom)
            regel.remove_prefix(3);
        regels.push_back(utf8 ? std::string(regel) : Cp1252NaarUtf8(regel));
    };
    size_t begin = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        voegToe(bytes.substr(begin, i - begin));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    if (begin < bytes.size())
        voegToe(bytes.substr(begin));
    return regels;
}

std::string CodeerRegels(const std::vector<std::string>& regels)
{
    std::string tekst;
    for (const auto& regel : regels) {
        for (const char c : regel)
            tekst += (c == '\r' || c == '\n') ? ' ' : c;
        tekst += "\r\n";
    }
    if (AllesAscii(tekst))
        return tekst;
    // A line of Windows-1252 bytes that happen to form valid UTF-8 would be
    // read back as other characters, so such text stays UTF-8.
    std::string cp1252;
    if (Utf8NaarCp1252(tekst, cp1252) && !HeeftUtf8Regel(cp1252))
        return cp1252;
    // UTF-8; bytes that are no UTF-8 at all came from outside and are kept
    // as they are rather than lost. Text that itself starts with a byte order
    // mark gets a second one, as the reader drops the first.
    return tekst.substr(0, 3) == Bom ? std::string(Bom) + tekst : tekst;
}

LeesUitkomst LeesRuweBytes(const std::string& pad, std::string& bytes, size_t grootste)
{
    bytes.clear();
    const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? LeesUitkomst::Ontbreekt : LeesUitkomst::Mislukt;
    struct stat info {};
    bool gelukt = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // Also a file that grows while it is read stops at the limit.
    bool teGroot = gelukt && static_cast<uint64_t>(info.st_size) > grootste;
    char buffer[65536];
    while (gelukt && !teGroot) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            gelukt = n == 0;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(n));
        teGroot = bytes.size() > grootste;
    }
    ::close(fd);
    if (teGroot || !gelukt) {
        bytes.clear();
        return teGroot ? LeesUitkomst::TeGroot : LeesUitkomst::Mislukt;
    }
    return LeesUitkomst::Gelezen;
}

GelezenTekst LeesTekstBestand(const std::string& pad)
{
    GelezenTekst gelezen;
    std::string bytes;
    gelezen.uitkomst = LeesRuweBytes(pad, bytes, GrootsteBestand);
    if (gelezen.uitkomst == LeesUitkomst::Gelezen)
        gelezen.regels = DecodeerRegels(bytes);
    return gelezen;
}

namespace {

constexpr std::string_view TijdelijkStuk = ".tmp-";

bool AlleenCijfers(std::string_view s)
{
    if (s.empty())
        return false;
    for (const char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// ".<name>.tmp-<process>-<number>", as TijdelijkPad makes them.
bool IsTijdelijkeNaam(std::string_view naam)
{
    const size_t stuk = naam.rfind(TijdelijkStuk);
    if (naam.size() < 2 || naam.front() != '.' || stuk == std::string_view::npos || stuk < 2)
        return false;
    const std::string_view nummers = naam.substr(stuk + TijdelijkStuk.size());
    const size_t streep = nummers.find('-');
    return streep != std::string_view::npos && AlleenCijfers(nummers.substr(0, streep))
        && AlleenCijfers(nummers.substr(streep + 1));
}

} // namespace

void RuimTijdelijkeBestandenOp(const std::string& map)
{
    DIR* lijst = ::opendir(map.empty() ? "." : map.c_str());
    if (!lijst)
        return;
    const int mapFd = ::dirfd(lijst);
    const std::time_t grens = std::time(nullptr) - 60;
    while (const dirent* item = ::readdir(lijst)) {
        struct stat info {};
        if (!IsTijdelijkeNaam(item->d_name) || ::fstatat(mapFd, item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0
            || info.st_mtime >= grens)
            continue;
        // A link is never followed: what it points at is not ours.
        if (S_ISREG(info.st_mode)) {
            ::unlinkat(mapFd, item->d_name, 0);
        } else if (S_ISDIR(info.st_mode)) {
            std::error_code fout;
            std::filesystem::remove_all(std::filesystem::path(map.empty() ? "." : map) / item->d_name, fout);
        }
    }
    ::closedir(lijst);
}

std::string TijdelijkPad(const std::string& pad)
{
    static std::atomic<unsigned> volgnummer{0};
    const std::filesystem::path doel(pad);
    std::filesystem::path map = doel.parent_path();
    if (map.empty())
        map = ".";
    return (map / ("." + doel.filename().string() + std::string(TijdelijkStuk) + std::to_string(::getpid()) + "-"
                   + std::to_string(volgnummer++)))
        .string();
}

bool SchrijfTekstBestand(const std::string& pad, const std::vector<std::string>& regels)
{
    return SchrijfBestand(pad, CodeerRegels(regels));
}

bool SchrijfBestand(const std::string& pad, std::string_view bytes)
{
    const std::filesystem::path doel = Doelpad(pad);
    const std::string tijdelijk = SchrijfTijdelijk(doel, bytes);
    if (tijdelijk.empty())
        return false;
    if (::rename(tijdelijk.c_str(), doel.c_str()) != 0) {
        ::unlink(tijdelijk.c_str());
        return false;
    }
    SyncMap(doel);
    return true;
}

bool ZetNeerZonderVervangen(const std::string& van, const std::string& naar)
{
    if (::renameat2(AT_FDCWD, van.c_str(), AT_FDCWD, naar.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    // A file system without that flag: looking first is the best there is.
    struct stat info {};
    if (::lstat(naar.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(van.c_str(), naar.c_str()) == 0;
}

bool LegNieuwBestandNeer(const std::string& pad, std::string_view bytes)
{
    const std::string tijdelijk = SchrijfTijdelijk(pad, bytes);
    if (tijdelijk.empty())
        return false;
    if (!ZetNeerZonderVervangen(tijdelijk, pad)) {
        const int fout = errno;
        ::unlink(tijdelijk.c_str());
        errno = fout;
        return false;
    }
    SyncMap(pad);
    return true;
}

bool BestandBestaat(const std::string& pad)
{
    std::error_code fout;
    return std::filesystem::exists(pad, fout);
}

bool VerwijderBestand(const std::string& pad)
{
    // unlink, not remove: a folder in the file's place is not ours to delete.
    ::unlink(pad.c_str());
    struct stat info {};
    return ::lstat(pad.c_str(), &info) != 0 && errno == ENOENT;
}

} // namespace wippel
