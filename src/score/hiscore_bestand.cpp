// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiscore.h"
#include "hiscoreregels.h"

#include "storage/bestand.h"
#include "storage/records.h"

#include <string_view>
#include <vector>

namespace wippel {

namespace {

// Turns the highscore list into text lines and back, three lines per place: name, date and score.
// Reading goes from the file through LeesHiScoreRegels into the list and notes whether the file
// could be read. Saving writes the lines of HiScoreTekstregels and refuses when that note says the
// read failed, so the order is read first, save later. Clearing deletes the file and reads again,
// which renews both the list and the note.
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
    // Spaces may stand on either side of the star: "187 *" loses the star, then the space, and
    // leaves "187" with nr true.
    if (nr)
        tekst = ZonderSpaties(tekst.substr(0, tekst.size() - 1));
    return LeesTekst(tekst, punten);
}

} // namespace

void HiScoreLijst::InlezenHiScore(const std::string& pad, const wippel::Datum& vandaag)
{
    const GelezenTekst gelezen = LeesTekstBestand(pad);
    bestandTeGroot_ = gelezen.uitkomst == LeesUitkomst::TeGroot;
    bestandOnleesbaar_ = gelezen.uitkomst == LeesUitkomst::Mislukt || bestandTeGroot_;
    LeesHiScoreRegels(*this, gelezen.regels, vandaag);
}

bool HiScoreLijst::OpslaanHiScore(const std::string& pad) const
{
    if (bestandOnleesbaar_)
        return false;
    return SchrijfTekstBestand(pad, HiScoreTekstregels(*this));
}

void LeesHiScoreRegels(HiScoreLijst& lijst, const std::vector<std::string>& regels, const Datum& vandaag)
{
    // What cannot be read takes its default entry; every entry is read from
    // its own three lines, so one bad entry does not shift the others.
    const auto vorige = lijst.HiScore;
    lijst.StandaardLijst(vandaag);
    for (int i = 1; i <= HiScoreGrootte; ++i) {
        const size_t eerste = RegelsPerPlaats * static_cast<size_t>(i - 1);
        // Entry 15 starts at index 42 and needs 45 lines; with 44 it keeps its default. Later
        // places lie further on, so the loop can stop at the first incomplete one.
        if (eerste + RegelsPerPlaats > regels.size())
            break;
        // SpelerNr is not in the file, so it comes from the copy taken before the defaults were
        // filled in.
        HiScoreRegel regel{regels[eerste], regels[eerste + 1], 0, false, vorige[i].SpelerNr};
        if (LeesScoreRegel(regels[eerste + 2], regel.Punten, regel.NR))
            lijst.HiScore[i] = std::move(regel);
    }
}

std::vector<std::string> HiScoreTekstregels(const HiScoreLijst& lijst)
{
    std::vector<std::string> regels;
    regels.reserve(RegelsPerPlaats * HiScoreGrootte);
    for (int i = 1; i <= HiScoreGrootte; ++i) {
        regels.push_back(lijst.HiScore[i].Naam);
        regels.push_back(lijst.HiScore[i].Datum);
        regels.push_back(std::to_string(lijst.HiScore[i].Punten) + (lijst.HiScore[i].NR ? "*" : ""));
    }
    return regels;
}

bool HiScoreLijst::HighscoreWissen(const std::string& pad, const wippel::Datum& vandaag)
{
    const bool verwijderd = VerwijderBestand(pad);
    InlezenHiScore(pad, vandaag);
    return verwijderd;
}

} // namespace wippel
