#include "bestand.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>

#include <fcntl.h>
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

// Where the bytes really go: a link to the settings file stays a link.
std::filesystem::path Doelpad(const std::string& pad)
{
    std::error_code fout;
    const std::filesystem::path p(pad);
    if (std::filesystem::is_symlink(p, fout)) {
        auto echt = std::filesystem::weakly_canonical(p, fout);
        if (!fout)
            return echt;
    }
    return p;
}

} // namespace

std::vector<std::string> DecodeerRegels(std::string_view bytes)
{
    // A byte order mark only counts in UTF-8; in Windows-1252 the same bytes
    // are the text "ï»¿".
    const bool utf8 = IsUtf8(bytes);
    if (utf8 && bytes.substr(0, 3) == Bom)
        bytes.remove_prefix(3);
    const std::string tekst = utf8 ? std::string(bytes) : Cp1252NaarUtf8(bytes);

    std::vector<std::string> regels;
    size_t begin = 0;
    for (size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != '\r' && tekst[i] != '\n')
            continue;
        regels.emplace_back(tekst, begin, i - begin);
        if (tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    if (begin < tekst.size())
        regels.emplace_back(tekst, begin);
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
    // Windows-1252 bytes that happen to form valid UTF-8 would be read back
    // as other characters, so such text stays UTF-8.
    std::string cp1252;
    if (Utf8NaarCp1252(tekst, cp1252) && !IsUtf8(cp1252))
        return cp1252;
    // UTF-8; bytes that are no UTF-8 at all came from outside and are kept
    // as they are rather than lost. Text that itself starts with a byte order
    // mark gets a second one, as the reader drops the first.
    return tekst.substr(0, 3) == Bom ? std::string(Bom) + tekst : tekst;
}

GelezenTekst LeesTekstBestand(const std::string& pad)
{
    GelezenTekst gelezen;
    const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        gelezen.uitkomst = (errno == ENOENT || errno == ENOTDIR) ? LeesUitkomst::Ontbreekt : LeesUitkomst::Mislukt;
        return gelezen;
    }
    struct stat info {};
    std::string bytes;
    bool gelukt = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[65536];
    while (gelukt) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            gelukt = n == 0;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!gelukt) {
        gelezen.uitkomst = LeesUitkomst::Mislukt;
        return gelezen;
    }
    gelezen.uitkomst = LeesUitkomst::Gelezen;
    gelezen.regels = DecodeerRegels(bytes);
    return gelezen;
}

bool SchrijfTekstBestand(const std::string& pad, const std::vector<std::string>& regels)
{
    static std::atomic<unsigned> volgnummer{0};
    const std::filesystem::path doel = Doelpad(pad);
    std::filesystem::path map = doel.parent_path();
    if (map.empty())
        map = ".";
    const std::string tijdelijk = (map / ("." + doel.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-"
                                          + std::to_string(volgnummer++)))
                                      .string();

    const int fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // Keep the permissions a player gave the old file.
    struct stat oud {};
    if (::stat(doel.c_str(), &oud) == 0 && S_ISREG(oud.st_mode))
        ::fchmod(fd, oud.st_mode & 07777);

    bool gelukt = SchrijfAlles(fd, CodeerRegels(regels));
    gelukt = ::fsync(fd) == 0 && gelukt;
    gelukt = ::close(fd) == 0 && gelukt;
    if (gelukt)
        gelukt = ::rename(tijdelijk.c_str(), doel.c_str()) == 0;
    if (!gelukt) {
        ::unlink(tijdelijk.c_str());
        return false;
    }
    // The rename itself must reach the disk too.
    const int mapFd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mapFd >= 0) {
        ::fsync(mapFd);
        ::close(mapFd);
    }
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
