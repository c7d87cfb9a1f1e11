// SPDX-License-Identifier: GPL-3.0-or-later
#include "overnemen.h"

#include "storage/bestand.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#include <sys/stat.h>

namespace wippel {

namespace {

namespace fs = std::filesystem;

// The card backs are the pictures directly in the folder.
bool KopieerMap(const std::string& bron, const std::string& doel)
{
    // The copy is built under a temporary name and gets its real one only when complete, so a
    // half-filled folder never stands at doel.
    const std::string tijdelijk = TijdelijkPad(doel);
    std::error_code fout;
    bool gelukt = fs::create_directory(tijdelijk, fout);
    // create_directory also gives false when the folder already exists. Leaving here skips the
    // remove_all below, which would delete a folder not made by this call.
    if (!gelukt)
        return false;
    for (auto it = fs::directory_iterator(bron, fout); gelukt && !fout && it != fs::directory_iterator();
         it.increment(fout)) {
        if (!it->is_regular_file(fout))
            continue;
        std::string bytes;
        // One picture that cannot be read or written ends the loop and fails the whole copy.
        gelukt = LeesRuweBytes(it->path().string(), bytes) == LeesUitkomst::Gelezen
            && LegNieuwBestandNeer((fs::path(tijdelijk) / it->path().filename()).string(), bytes);
    }
    // A failed step through the folder ends the loop as if it were finished; testing fout here
    // keeps such a partial copy from being put in place.
    gelukt = gelukt && !fout && ZetNeerZonderVervangen(tijdelijk, doel);
    if (!gelukt)
        fs::remove_all(tijdelijk, fout);
    return gelukt;
}

bool Kopieer(const std::string& bron, const std::string& doel)
{
    std::error_code fout;
    if (fs::is_directory(bron, fout))
        return KopieerMap(bron, doel);
    std::string bytes;
    return LeesRuweBytes(bron, bytes) == LeesUitkomst::Gelezen && LegNieuwBestandNeer(doel, bytes);
}

// One rename on the same disk; otherwise a copy, and the old one goes when
// its folder lets it.
bool Verhuis(const std::string& bron, const std::string& doel)
{
    if (ZetNeerZonderVervangen(bron, doel))
        return true;
    // errno must be read right after the failed rename. EEXIST means doel is already taken, so a
    // copy is not tried.
    if (errno == EEXIST || !Kopieer(bron, doel))
        return false;
    std::error_code fout;
    // A failure to remove the old one is ignored: the copy is in place, so the file counts as
    // taken over.
    fs::remove_all(bron, fout);
    return true;
}

bool Bestaat(const std::string& pad)
{
    struct stat info {};
    // stat follows links, so a link that points to nothing counts as absent.
    return ::stat(pad.c_str(), &info) == 0;
}

} // namespace

std::string NeemBestandenOver(const Bestandsplaatsen& plaatsen)
{
    std::error_code fout;
    // equivalent also recognises the same folder under another spelling, which would otherwise be
    // taken over into itself.
    if (plaatsen.overnemenUit.empty() || fs::equivalent(plaatsen.overnemenUit, plaatsen.map, fout)
        || HeeftBestanden(plaatsen.map))
        return {};
    const auto neemOver = [&](const char* naam) {
        const std::string bron = PadPlusBestand(plaatsen.overnemenUit, naam);
        const std::string doel = PadPlusBestand(plaatsen.map, naam);
        return Bestaat(bron) && (plaatsen.verhuizen ? Verhuis(bron, doel) : Kopieer(bron, doel));
    };
    // The companions first: a history without its log would miss games.
    for (const char* naam : Bijbestanden)
        neemOver(naam);
    std::vector<std::string> genomen;
    // Only these names reach the note; when companions alone were taken over, the result is empty.
    for (const char* naam : SpelerBestanden)
        if (neemOver(naam))
            genomen.push_back(naam == std::string(AchterkantNaam) ? std::string("de map ") + naam : naam);
    if (genomen.empty())
        return {};
    std::string lijst = genomen.front();
    // Commas go between the names and " en " before the last: "wippel.ini, hiscore.dat en
    // geschiedenis.sqlite".
    for (size_t i = 1; i < genomen.size(); ++i)
        lijst += (i + 1 == genomen.size() ? " en " : ", ") + genomen[i];
    return std::string(plaatsen.verhuizen ? "Je Wippel-bestanden zijn verhuisd naar " : "Je Wippel-bestanden zijn gekopieerd naar ")
        + plaatsen.map + ": " + lijst + ".";
}

} // namespace wippel
