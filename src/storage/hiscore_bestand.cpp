// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiscore_bestand.h"

#include "bestand.h"
#include "records.h"

#include <string_view>
#include <vector>

namespace wippel {

namespace {

// Turns the highscore list into text lines and back, three lines per entry, with the marks for
// strong and expert opponents in a second file. Loading fills the entries first and matches the
// marks afterwards, because the text a mark is compared with is built from the entry just read.
// Saving writes the main lines first and then writes or removes the file of marks. Both directions
// build score and mark text with the same helpers, so a saved mark matches its entry again on
// loading.
constexpr size_t RegelsPerPlaats = 3;

std::string_view ZonderSpaties(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// "187" or "187*" (played without rondmaken); false when it is no number.
bool LeesScoreRegel(std::string_view tekst, int16_t& punten, bool& nr)
{
    tekst = ZonderSpaties(tekst);
    nr = !tekst.empty() && tekst.back() == '*';
    // The text is trimmed again after the star is cut off, so "187 *" gives 187 with nr true.
    if (nr)
        tekst = ZonderSpaties(tekst.substr(0, tekst.size() - 1));
    return LeesTekst(tekst, punten);
}

} // namespace

std::string SterkPad(const std::string& pad)
{
    const std::string dat = ".dat";
    // The size test comes first: for a path shorter than ".dat" the subtraction would wrap around.
    // "hiscore.dat" becomes "hiscore.sterk", and a path without ".dat" just gets ".sterk" added.
    const bool metDat = pad.size() >= dat.size() && pad.compare(pad.size() - dat.size(), dat.size(), dat) == 0;
    return (metDat ? pad.substr(0, pad.size() - dat.size()) : pad) + ".sterk";
}

void InlezenHiScore(HiScoreLijst& lijst, const std::string& pad, const Datum& vandaag)
{
    const GelezenTekst gelezen = LeesTekstBestand(pad);
    lijst.ZetBestandGelezen(gelezen.uitkomst == LeesUitkomst::Mislukt, gelezen.uitkomst == LeesUitkomst::TeGroot);
    LeesHiScoreRegels(lijst, gelezen.regels, vandaag);
    const GelezenTekst sterk = LeesTekstBestand(SterkPad(pad));
    // Any outcome but a full read passes no lines, which clears every mark instead of leaving
    // those of an earlier load.
    MarkeerSterkeRegels(lijst, sterk.uitkomst == LeesUitkomst::Gelezen ? sterk.regels : std::vector<std::string>{});
}

bool OpslaanHiScore(const HiScoreLijst& lijst, const std::string& pad)
{
    if (lijst.BestandOnleesbaar() || !SchrijfTekstBestand(pad, HiScoreTekstregels(lijst)))
        return false;
    // The marks are an extra: without them the list is still whole.
    const std::vector<std::string> sterk = SterkeTekstregels(lijst);
    const std::string sterkPad = SterkPad(pad);
    // With no marked entry left the file must go, or its old lines would be offered to the list
    // again at the next load.
    if (!sterk.empty())
        SchrijfTekstBestand(sterkPad, sterk);
    else if (BestandBestaat(sterkPad))
        VerwijderBestand(sterkPad);
    return true;
}

void LeesHiScoreRegels(HiScoreLijst& lijst, const std::vector<std::string>& regels, const Datum& vandaag)
{
    // What cannot be read takes its default entry; every entry is read from
    // its own three lines, so one bad entry does not shift the others.
    const auto vorige = lijst.HiScore;
    // The old entries are copied before this reset: SpelerNr is not among the three lines and is
    // carried over by position.
    lijst.StandaardLijst(vandaag);
    for (int i = 1; i <= HiScoreGrootte; ++i) {
        // Entry 2 starts at index 3 and needs indexes 3 to 5; with only five lines the loop stops
        // there, and entry 2 and those after it keep their defaults.
        const size_t eerste = RegelsPerPlaats * static_cast<size_t>(i - 1);
        if (eerste + RegelsPerPlaats > regels.size())
            break;
        // A name as long as the game gives one, a computer's " (comp)" included.
        HiScoreRegel regel{std::string(BeginTekens(regels[eerste], MaxNaamTekens + 7)), regels[eerste + 1], 0, false,
                           vorige[i].SpelerNr};
        // The entry replaces its default only once the score is read, so a bad score line drops
        // its name and date too.
        if (LeesScoreRegel(regels[eerste + 2], regel.Punten, regel.NR))
            lijst.HiScore[i] = std::move(regel);
    }
}

namespace {

std::string ScoreRegel(const HiScoreRegel& regel)
{
    return std::to_string(regel.Punten) + (regel.NR ? "*" : "");
}

constexpr const char* ExpertVeld = "\tE";

std::string SterkeRegel(const HiScoreRegel& regel)
{
    return regel.Naam + '\t' + regel.Datum + '\t' + ScoreRegel(regel);
}

} // namespace

void MarkeerSterkeRegels(HiScoreLijst& lijst, const std::vector<std::string>& regels)
{
    // A used line cannot mark a second entry: two identical entries need two lines to be both
    // marked.
    std::vector<bool> gebruikt(regels.size(), false);
    for (int i = 1; i <= HiScoreGrootte; ++i) {
        HiScoreRegel& regel = lijst.HiScore[i];
        regel.Sterk = false;
        regel.Expert = false;
        const std::string sleutel = SterkeRegel(regel);
        for (size_t j = 0; j < regels.size(); ++j) {
            // The expert line is the same key with one more field, so it has to be compared
            // separately; it sets both Sterk and Expert.
            const bool expert = regels[j] == sleutel + ExpertVeld;
            if (!gebruikt[j] && (regels[j] == sleutel || expert)) {
                gebruikt[j] = true;
                regel.Sterk = true;
                regel.Expert = expert;
                break;
            }
        }
    }
}

std::vector<std::string> SterkeTekstregels(const HiScoreLijst& lijst)
{
    std::vector<std::string> regels;
    for (int i = 1; i <= HiScoreGrootte; ++i)
        if (lijst.HiScore[i].Sterk)
            regels.push_back(SterkeRegel(lijst.HiScore[i]) + (lijst.HiScore[i].Expert ? ExpertVeld : ""));
    return regels;
}

std::vector<std::string> HiScoreTekstregels(const HiScoreLijst& lijst)
{
    std::vector<std::string> regels;
    regels.reserve(RegelsPerPlaats * HiScoreGrootte);
    for (int i = 1; i <= HiScoreGrootte; ++i) {
        regels.push_back(lijst.HiScore[i].Naam);
        regels.push_back(lijst.HiScore[i].Datum);
        regels.push_back(ScoreRegel(lijst.HiScore[i]));
    }
    return regels;
}

bool HighscoreWissen(HiScoreLijst& lijst, const std::string& pad, const Datum& vandaag)
{
    const bool verwijderd = VerwijderBestand(pad);
    if (BestandBestaat(SterkPad(pad)))
        VerwijderBestand(SterkPad(pad));
    // Reading again, instead of just resetting, keeps the list in step with the disk: when the
    // deletion failed, the old entries come back.
    InlezenHiScore(lijst, pad, vandaag);
    return verwijderd;
}

} // namespace wippel
