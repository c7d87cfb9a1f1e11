// SPDX-License-Identifier: GPL-3.0-or-later
#include "eindejournaal.h"

#include "bestand.h"
#include "paden.h"
#include "spelwachtrij.h"

#include <algorithm>
#include <atomic>
#include <charconv>

namespace wippel {

namespace {

// Makes the writes at the end of a game repeatable after a crash. VoerJournaalUit stores them as
// one text, carries them out through Voltooi and removes the text; MaakJournaalAf finds a leftover
// text at the next start, parses it and runs the same Voltooi. NaSchrijven calls the shared hook
// after the separate steps.
constexpr std::string_view Kop = "wippel-journaal 1\n";
constexpr std::string_view Slot = "klaar\n";

std::atomic<SchrijfHaak> haak_{nullptr};

// The name is joined to the folder, so a slash or ".." would lead out of it, and a line break
// would end the record's line too early.
bool GeldigeNaam(const std::string& naam)
{
    return !naam.empty() && naam != "." && naam != ".." && naam.find('/') == std::string::npos
           && naam.find('\n') == std::string::npos && naam.find('\0') == std::string::npos;
}

// Goes on after a failure, so one bad file does not hold up the rest. The results follow the order
// of the files, with the game last if there is one.
std::vector<bool> Voltooi(const std::string& map, const EindeJournaal& journaal, const std::string& wachtrijPad)
{
    std::vector<bool> geschreven;
    for (const EindeJournaal::Bestand& b : journaal.bestanden) {
        const std::string pad = PadPlusBestand(map, b.naam);
        geschreven.push_back(b.bytes ? SchrijfBestand(pad, *b.bytes) : VerwijderBestand(pad));
        NaSchrijven();
    }
    if (journaal.spel) {
        geschreven.push_back(SpelWachtrij(wachtrijPad).Voeg(*journaal.spel));
        NaSchrijven();
    }
    return geschreven;
}

bool Alles(const std::vector<bool>& geschreven)
{
    return std::find(geschreven.begin(), geschreven.end(), false) == geschreven.end();
}

} // namespace

void ZetSchrijfHaak(SchrijfHaak haak)
{
    haak_ = haak;
}

void NaSchrijven()
{
    // Loaded once, so the pointer tested is the one called even if another thread changes the
    // hook.
    if (const SchrijfHaak haak = haak_)
        haak();
}

std::string JournaalAlsTekst(const EindeJournaal& journaal)
{
    std::string tekst(Kop);
    for (const EindeJournaal::Bestand& b : journaal.bestanden) {
        // The length goes first because the bytes may hold line breaks themselves: "a\nb" under
        // the name x becomes "bestand 3 x\na\nb\n".
        if (b.bytes)
            tekst += "bestand " + std::to_string(b.bytes->size()) + ' ' + b.naam + '\n' + *b.bytes + '\n';
        else
            tekst += "weg " + b.naam + '\n';
    }
    if (journaal.spel)
        tekst += SpelAlsTekst(*journaal.spel);
    tekst += Slot;
    return tekst;
}

std::optional<EindeJournaal> JournaalUitTekst(std::string_view tekst)
{
    if (!tekst.starts_with(Kop) || !tekst.ends_with(Slot))
        return std::nullopt;
    EindeJournaal journaal;
    size_t pos = Kop.size();
    const size_t eind = tekst.size() - Slot.size();
    while (pos < eind) {
        const size_t regelEind = tekst.find('\n', pos);
        if (regelEind == std::string_view::npos || regelEind > eind)
            return std::nullopt;
        const std::string_view regel = tekst.substr(pos, regelEind - pos);
        if (regel.starts_with("weg ")) {
            journaal.bestanden.push_back({std::string(regel.substr(4)), std::nullopt});
            pos = regelEind + 1;
        } else if (regel.starts_with("bestand ")) {
            const size_t spatie = regel.find(' ', 8);
            size_t lengte = 0;
            if (spatie == std::string_view::npos)
                return std::nullopt;
            const auto [p, fout] = std::from_chars(regel.data() + 8, regel.data() + spatie, lengte);
            // The digits must run right up to the space. The length is compared with what is left
            // by subtraction, so a huge number cannot overflow the sum begin + lengte below.
            if (fout != std::errc() || p != regel.data() + spatie || lengte > eind - regelEind - 1)
                return std::nullopt;
            const size_t begin = regelEind + 1;
            if (begin + lengte >= eind + 1 || tekst[begin + lengte] != '\n')
                return std::nullopt;
            journaal.bestanden.push_back({std::string(regel.substr(spatie + 1)), std::string(tekst.substr(begin, lengte))});
            pos = begin + lengte + 1;
        } else {
            // Any other line must start the game. SpelUitTekst has to move pos past it, as this
            // branch does not, and its text is cut off before the closing line. A second game is
            // refused.
            auto spel = SpelUitTekst(tekst.substr(0, eind), pos);
            if (!spel || journaal.spel)
                return std::nullopt;
            journaal.spel = std::move(spel);
        }
    }
    // One bad name refuses the whole journal, before any file has been touched.
    for (const EindeJournaal::Bestand& b : journaal.bestanden)
        if (!GeldigeNaam(b.naam))
            return std::nullopt;
    return journaal;
}

bool VoerJournaalUit(const std::string& map, const EindeJournaal& journaal, const std::string& wachtrijPad,
                     std::vector<bool>* geschreven)
{
    const std::string pad = PadPlusBestand(map, JournaalNaam);
    if (!SchrijfBestand(pad, JournaalAlsTekst(journaal))) {
        if (geschreven)
            geschreven->assign(journaal.bestanden.size() + (journaal.spel ? 1 : 0), false);
        return false;
    }
    NaSchrijven();
    std::vector<bool> uitkomst = Voltooi(map, journaal, wachtrijPad);
    // Must come before the move below, which empties uitkomst.
    const bool gelukt = Alles(uitkomst);
    if (geschreven)
        *geschreven = std::move(uitkomst);
    // A file that failed stays failed at the next start too (a full disk
    // is reported now): the journal would only write the others again.
    VerwijderBestand(pad);
    NaSchrijven();
    return gelukt;
}

void MaakJournaalAf(const std::string& map, const std::string& wachtrijPad)
{
    const std::string pad = PadPlusBestand(map, JournaalNaam);
    std::string bytes;
    if (LeesRuweBytes(pad, bytes, 4 * GrootsteBestand) != LeesUitkomst::Gelezen)
        return;
    if (const auto journaal = JournaalUitTekst(bytes)) {
        // Unlike in VoerJournaalUit, the journal stays when something failed, and the next start
        // tries it all again.
        if (Alles(Voltooi(map, *journaal, wachtrijPad)))
            VerwijderBestand(pad);
        return;
    }
    ZetNeerZonderVervangen(pad, pad + ".onleesbaar");
}

} // namespace wippel
