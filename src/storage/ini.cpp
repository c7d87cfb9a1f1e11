// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini.h"

#include "bestand.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>

namespace wippel {

namespace {

// Tabs count as spaces: a hand-edited file often has them.
bool IsSpatie(char c)
{
    return c == ' ' || c == '\t';
}

// The result is a shorter view into the caller's own text: nothing is copied, so it is valid only
// as long as that text is. A text of only spaces gives an empty view.
std::string_view ZonderSpatiesVoor(std::string_view s)
{
    while (!s.empty() && IsSpatie(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string_view ZonderSpatiesAchter(std::string_view s)
{
    while (!s.empty() && IsSpatie(s.back()))
        s.remove_suffix(1);
    return s;
}

// Only A to Z change, whatever the locale. The bytes of an accented letter stay as they are, so
// keys that differ in the case of such a letter are different keys.
char Klein(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Klein(a[i]) != Klein(b[i]))
            return false;
    return true;
}

// LeesRegel makes a header of each line that starts with "[", so a setting read from the file
// cannot be taken for one.
bool IsKop(const IniRegel& r)
{
    return r.Sleutel == "[";
}

// Comments and blank lines are never found as a key.
bool IsInstelling(const IniRegel& r)
{
    return !r.Sleutel.empty() && r.Sleutel != "[" && r.Sleutel != ";";
}

constexpr std::string_view SectieGemeld = "Opties";
constexpr std::string_view SleutelGemeld = "GemeldeFouten";
// The box lists this many lines; the rest are counted.
constexpr size_t GetoondeFouten = 5;

// The line number is left out on purpose: a faulty line keeps its fingerprint when lines are added
// above it. The "\n" marks where slot ends and regel begins, so shifting text from one to the
// other gives a different hash input.
std::string Vingerafdruk(std::string_view slot, std::string_view regel)
{
    uint32_t h = 2166136261u; // FNV-1a
    for (const std::string_view deel : {slot, std::string_view("\n"), regel})
        for (const char c : deel)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Eight hex digits and the closing zero. The fixed width without spaces lets Woorden split a
    // stored list again.
    char tekst[9];
    std::snprintf(tekst, sizeof tekst, "%08x", static_cast<unsigned>(h));
    return tekst;
}

// A set, so the order and repeats in the stored text do not matter when it is compared with the
// faults found now.
std::set<std::string> Woorden(std::string_view tekst)
{
    std::set<std::string> woorden;
    while (!tekst.empty()) {
        tekst = ZonderSpatiesVoor(tekst);
        // Without a space find_first_of gives npos, which min turns into the length of the rest.
        // "a1 b2" gives eind 2, leaves " b2", and then gives 2 again. Trailing spaces end with
        // eind 0, which adds no word.
        const size_t eind = std::min(tekst.find_first_of(" \t"), tekst.size());
        if (eind > 0)
            woorden.emplace(tekst.substr(0, eind));
        tekst.remove_prefix(eind);
    }
    return woorden;
}

} // namespace

IniBestand::IniBestand(std::string pad, Melding melding)
    : pad_(std::move(pad)), melding_(std::move(melding))
{
}

void IniBestand::LeesIniBestand()
{
    const GelezenTekst gelezen = LeesTekstBestand(pad_);
    // Set anew at each load, so a later load that does succeed lets SchrijfIniBestand write again.
    onleesbaar_ = gelezen.uitkomst == LeesUitkomst::Mislukt || gelezen.uitkomst == LeesUitkomst::TeGroot;
    LeesIniRegels(gelezen.regels);
    if (!melding_)
        return;
    if (gelezen.uitkomst == LeesUitkomst::Mislukt)
        melding_("Het bestand " + pad_ + " kon niet worden gelezen. Instellingen en statistiek worden niet opgeslagen.",
                 "Fout");
    else if (gelezen.uitkomst == LeesUitkomst::TeGroot)
        melding_("Het bestand " + pad_ + " is groter dan 4 MB en wordt daarom niet gelezen. Instellingen en "
                                         "statistiek worden niet opgeslagen.",
                 "Fout");
}

void IniBestand::LeesIniRegels(const std::vector<std::string>& regels)
{
    regels_.clear();
    regels_.reserve(regels.size());
    std::vector<Syntaxfout> fouten;
    // Each line gives exactly one entry, blank and faulty ones too, so the entry number equals the
    // line number in the file and can be shown in a message.
    for (const auto& regel : regels)
        regels_.push_back(LeesRegel(regel, static_cast<int>(regels_.size()) + 1, fouten));
    // Only now, with the table filled: the faults reported earlier are looked up in the table
    // itself, and storing the new list can add or remove a line in it.
    MeldSyntaxfouten(fouten);
}

IniRegel IniBestand::LeesRegel(std::string_view regel, int nummer, std::vector<Syntaxfout>& fouten)
{
    regel = ZonderSpatiesAchter(ZonderSpatiesVoor(regel));
    if (regel.empty())
        return {};
    if (regel.front() == '[') {
        std::string_view naam = regel.substr(1);
        // "[" and "[]" are both saved as "[]": the same fault.
        if (naam.empty() || naam == "]")
            fouten.push_back({nummer, ".", Vingerafdruk(".", "[]"), true});
        // A missing "]" is accepted: "[Opties" gives the same header as "[Opties]", and
        // Tekstregels writes the bracket back.
        if (!naam.empty() && naam.back() == ']')
            naam.remove_suffix(1);
        return {"[", std::string(naam)};
    }
    if (regel.front() == ';')
        return {";", std::string(regel.substr(1))};

    // The first "=" divides the line, so "a = b = c" has the key "a" and the value "b = c". The
    // spaces in front are already gone, so position 0 means there is no name.
    const size_t is = regel.find('=');
    if (is == std::string_view::npos || is == 0) {
        const std::string_view slot = is == 0 ? ": De variabelenaam ontbreekt." : ": Het teken '=' ontbreekt.";
        fouten.push_back({nummer, std::string(slot), Vingerafdruk(slot, regel), false});
        return {};
    }
    // The outer ends were trimmed above; only the spaces around the "=" are left to remove.
    return {std::string(ZonderSpatiesAchter(regel.substr(0, is))), std::string(ZonderSpatiesVoor(regel.substr(is + 1)))};
}

void IniBestand::MeldSyntaxfouten(const std::vector<Syntaxfout>& fouten)
{
    // A line without "=" or a name is saved as a blank line, so it is gone
    // after the next save; a header without a name stays. What was reported
    // of those is remembered, so a header that stays wrong is reported once.
    const std::set<std::string> gemeld = Woorden(LeesIniWaarde(SectieGemeld, SleutelGemeld, ""));
    // These point into fouten, which does not change while they are in use.
    std::vector<const Syntaxfout*> nieuw;
    std::set<std::string> blijvend;
    for (const Syntaxfout& fout : fouten) {
        if (!gemeld.count(fout.vingerafdruk))
            nieuw.push_back(&fout);
        // Faults reported before are collected as well; with only the new ones, the list stored
        // below would forget the old and they would be reported again at the next start.
        if (fout.blijft)
            blijvend.insert(fout.vingerafdruk);
    }
    if (blijvend.empty()) {
        // With no such header left the memory is cleared, so the same fault is reported again if
        // it ever returns.
        VerwijderIniWaarde(SectieGemeld, SleutelGemeld);
    } else if (blijvend != gemeld) {
        std::string lijst;
        for (const std::string& v : blijvend)
            lijst += (lijst.empty() ? "" : " ") + v;
        // This changes only the table in memory; the list reaches the file at the next
        // SchrijfIniBestand.
        SchrijfIniWaarde(SectieGemeld, SleutelGemeld, lijst);
    }

    if (nieuw.empty() || !melding_)
        return;
    const std::string bestand = "het bestand " + pad_;
    if (nieuw.size() == 1) {
        // The slot follows the number directly: "regelnummer 7." for a header without a name,
        // "regelnummer 7: De variabelenaam ontbreekt." for a missing key.
        melding_("Er is een syntaxfout in " + bestand + " op regelnummer " + std::to_string(nieuw[0]->nummer)
                     + nieuw[0]->slot,
                 "Fout");
        return;
    }
    std::string tekst = "Er zijn syntaxfouten in " + bestand + ":\n";
    for (size_t i = 0; i < nieuw.size() && i < GetoondeFouten; ++i) {
        const Syntaxfout& fout = *nieuw[i];
        tekst += "\nregelnummer " + std::to_string(fout.nummer)
            + (fout.slot == "." ? std::string(": De sectienaam ontbreekt.") : fout.slot);
    }
    if (nieuw.size() > GetoondeFouten) {
        // Six new faults show five lines and "en 1 andere regel."; eight show five and "en 3
        // andere regels."
        const size_t andere = nieuw.size() - GetoondeFouten;
        tekst += "\nen " + std::to_string(andere) + (andere == 1 ? " andere regel." : " andere regels.");
    }
    melding_(tekst, "Fout");
}

// A section may occur more than once: the search goes on through later headers of the same name
// and the first matching key wins. Without a match the result is the last such header, so that is
// where SchrijfIniWaarde adds a key. Settings above the first header are not found.
int IniBestand::ZoekIniRegel(std::string_view sectie, std::string_view sleutel) const
{
    int resultaat = 0;
    bool inSectie = false;
    for (size_t i = 0; i < regels_.size(); ++i) {
        const IniRegel& r = regels_[i];
        const int nummer = static_cast<int>(i) + 1;
        if (IsKop(r)) {
            inSectie = GelijkZonderHoofdletters(r.Waarde, sectie);
            if (inSectie)
                resultaat = -nummer;
        } else if (inSectie && IsInstelling(r) && GelijkZonderHoofdletters(r.Sleutel, sleutel)) {
            return nummer;
        }
    }
    return resultaat;
}

std::optional<std::string> IniBestand::Waarde(std::string_view sectie, std::string_view sleutel) const
{
    const int r = ZoekIniRegel(sectie, sleutel);
    // Zero and the negative header numbers both mean that the key is not there.
    if (r < 1)
        return std::nullopt;
    return regels_[static_cast<size_t>(r) - 1].Waarde;
}

std::string IniBestand::LeesIniWaarde(std::string_view sectie, std::string_view sleutel,
                                      std::string_view standaard) const
{
    // A key with nothing after its "=" is there, so it gives an empty text and not standaard.
    return Waarde(sectie, sleutel).value_or(std::string(standaard));
}

void IniBestand::SchrijfIniWaarde(std::string_view sectie, std::string_view sleutel, std::string_view waarde)
{
    const int r = ZoekIniRegel(sectie, sleutel);
    if (r > 0) {
        regels_[static_cast<size_t>(r) - 1].Waarde = waarde;
        return;
    }
    const IniRegel nieuw{std::string(sleutel), std::string(waarde)};
    if (r < 0) {
        // Directly after the last non-blank line of the section, so the blank
        // lines that end it stay between it and the next section.
        const size_t kop = static_cast<size_t>(-r) - 1;
        // For a section with nothing in it this stays directly below the header. With the header
        // at index 4, settings at 5 and 6, a blank at 7 and the next header at 8, it becomes 7 and
        // the blank moves to 8.
        size_t invoeg = kop + 1;
        for (size_t i = kop + 1; i < regels_.size() && !IsKop(regels_[i]); ++i)
            if (!regels_[i].Sleutel.empty())
                invoeg = i + 1;
        regels_.insert(regels_.begin() + static_cast<std::ptrdiff_t>(invoeg), nieuw);
        return;
    }
    // A blank line sets the new section apart from what stands above it; an empty table needs
    // none.
    if (!regels_.empty())
        regels_.push_back({});
    regels_.push_back({"[", std::string(sectie)});
    regels_.push_back(nieuw);
}

void IniBestand::VerwijderIniWaarde(std::string_view sectie, std::string_view sleutel)
{
    const int r = ZoekIniRegel(sectie, sleutel);
    // Entries after the erased one move up, so numbers from an earlier ZoekIniRegel no longer
    // hold. Only the first match goes.
    if (r > 0)
        regels_.erase(regels_.begin() + (r - 1));
}

// The reverse of LeesRegel, with the spacing made uniform: "a=b" comes back as "a = b". A line
// that was refused there comes back blank.
std::vector<std::string> IniBestand::Tekstregels() const
{
    std::vector<std::string> tekst;
    tekst.reserve(regels_.size());
    for (const IniRegel& r : regels_) {
        if (IsKop(r))
            tekst.push_back("[" + r.Waarde + "]");
        else if (r.Sleutel == ";")
            tekst.push_back(";" + r.Waarde);
        else if (r.Sleutel.empty())
            tekst.emplace_back();
        else
            tekst.push_back(r.Sleutel + " = " + r.Waarde);
    }
    return tekst;
}

bool IniBestand::SchrijfIniBestand() const
{
    // A file that could not be read may hold years of statistics: never
    // replace it by what little is in memory.
    if (onleesbaar_)
        return false;
    return SchrijfTekstBestand(pad_, Tekstregels());
}

} // namespace wippel
