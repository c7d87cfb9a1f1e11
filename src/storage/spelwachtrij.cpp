// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelwachtrij.h"

#include "bestand.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <random>

namespace wippel {

namespace {

// Turns finished games into tab-separated lines and back, and keeps the waiting ones in a file of
// such blocks. SpelAlsTekst writes a block from this header line to "einde"; SpelUitTekst reads
// one back and moves the caller's position on, so that Spellen can ask for the next block. Voeg
// reads the whole list, changes it and hands it to Zet, which rewrites the file or removes it when
// the list is empty. Writer and reader must agree on the number and order of fields in a line, as
// the reader rejects a game over one field too many or too few.
constexpr std::string_view Kop = "wippel-spel 1";

// Tabs and line breaks inside a text would break the line it is on.
std::string Ontsnapt(std::string_view tekst)
{
    std::string uit;
    // The cut comes before the escaping, so the limit counts bytes of the plain text and no escape
    // is split; 200 tabs become 400 bytes.
    for (const char c : tekst.substr(0, LangsteBewaardeTekst)) {
        switch (c) {
        case '\\': uit += "\\\\"; break;
        case '\t': uit += "\\t"; break;
        case '\n': uit += "\\n"; break;
        case '\r': uit += "\\r"; break;
        default: uit += c;
        }
    }
    return uit;
}

// Undoes Ontsnapt in one pass from left to right, so an escaped backslash followed by a "t" gives
// back those two characters and not a tab. The limit counts characters already unescaped, as in
// Ontsnapt.
std::string Terug(std::string_view tekst)
{
    std::string uit;
    for (size_t i = 0; i < tekst.size() && uit.size() < LangsteBewaardeTekst; ++i) {
        // A lone backslash at the very end is kept as it is; this test also keeps the step to the
        // next character below within the text.
        if (tekst[i] != '\\' || i + 1 == tekst.size()) {
            uit += tekst[i];
            continue;
        }
        const char c = tekst[++i];
        // A character without a meaning of its own stands for itself, which is also how a doubled
        // backslash becomes one.
        uit += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return uit;
}

// Splits at every tab and keeps empty fields: an empty line gives one empty field, so the result
// has at least one element. The fields are views into the given text, which must outlive them.
std::vector<std::string_view> Velden(std::string_view regel)
{
    std::vector<std::string_view> velden;
    size_t begin = 0;
    while (true) {
        const size_t tab = regel.find('\t', begin);
        velden.push_back(regel.substr(begin, tab == std::string_view::npos ? std::string_view::npos : tab - begin));
        if (tab == std::string_view::npos)
            return velden;
        begin = tab + 1;
    }
}

bool Getal(std::string_view tekst, int& waarde)
{
    // The number must fill the whole field: "12x" stores 12 but returns false. A minus sign is
    // taken, a plus sign or a leading space is not.
    const auto [eind, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde);
    return fout == std::errc() && eind == tekst.data() + tekst.size();
}

// Fields from `vanaf` on as numbers into the given places.
bool Getallen(const std::vector<std::string_view>& velden, size_t vanaf, std::initializer_list<int*> waarden)
{
    // The count must fit exactly: seven places from field 1 on need a line of eight fields. On a
    // bad number the places before it are already filled, so the caller has to discard them.
    if (velden.size() != vanaf + waarden.size())
        return false;
    size_t i = vanaf;
    for (int* w : waarden)
        if (!Getal(velden[i++], *w))
            return false;
    return true;
}

std::string_view VolgendeRegel(std::string_view tekst, size_t& pos)
{
    const size_t eind = tekst.find('\n', pos);
    const std::string_view regel = tekst.substr(pos, eind == std::string_view::npos ? std::string_view::npos : eind - pos);
    // Skips the line break; after a last line without one, pos stops at the end of the text, which
    // ends the readers' loops.
    pos = eind == std::string_view::npos ? tekst.size() : eind + 1;
    return regel;
}

} // namespace

std::string NieuweSleutel()
{
    std::random_device bron;
    // The clock is mixed in so that the seeds still differ between runs where random_device
    // repeats its series.
    std::mt19937_64 rnd((static_cast<uint64_t>(bron()) << 32) ^ bron()
                        ^ static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Two numbers of 16 hex digits and the closing zero take 33 bytes.
    char tekst[40];
    std::snprintf(tekst, sizeof tekst, "%016llx%016llx", static_cast<unsigned long long>(rnd()),
                  static_cast<unsigned long long>(rnd()));
    return tekst;
}

std::string SpelAlsTekst(const WachtendSpel& w)
{
    const GespeeldSpel& g = w.spel;
    // Through int, so that booleans come out as 1 or 0, the form Getallen can read.
    const auto n = [](auto waarde) { return std::to_string(static_cast<int>(waarde)); };
    std::string t;
    t += std::string(Kop) + '\n';
    t += "sleutel\t" + Ontsnapt(w.sleutel) + '\n';
    t += "datum\t" + Ontsnapt(g.datum) + '\n';
    t += "type\t" + Ontsnapt(g.spelType) + '\n';
    t += "regels\t" + n(g.rondmaken) + '\t' + n(g.introevenVerplicht) + '\t' + n(g.puntenPerSlag) + '\t'
         + n(g.strafpuntenPerSlag) + '\t' + n(g.foutVoorspeldNulPunten) + '\t' + n(g.negatieveScores) + '\t'
         + n(g.sterkte) + '\n';
    // No seat number is written: the order of these lines is the seat, and SpelUitTekst counts
    // them to find it again.
    for (int p = 1; p <= AantalSpelers; ++p)
        t += "speler\t" + n(g.soort[p]) + '\t' + n(g.totaal[p]) + '\t' + n(g.rang[p]) + '\t' + Ontsnapt(g.namen[p]) + '\n';
    for (const GespeeldeRonde& r : g.rondes) {
        // The word, three numbers for the round and four for each of the four players make 20
        // fields.
        t += "ronde\t" + n(r.kaarten) + '\t' + n(r.troef.Kleur) + '\t' + n(r.troef.Waarde);
        for (int p = 1; p <= AantalSpelers; ++p)
            t += '\t' + n(r.bod[p]) + '\t' + n(r.slagen[p]) + '\t' + n(r.punten[p]) + '\t' + n(r.doorgestreept[p]);
        t += '\n';
    }
    t += "einde\n";
    return t;
}

// Reads line by line, choosing by the first field, until "einde". An unknown word, a wrong number
// of fields, a fifth player or a round beyond MaxRondes leaves goed false and rejects the whole
// game. After a rejection pos stands behind the last line read, not necessarily at the start of a
// next game.
std::optional<WachtendSpel> SpelUitTekst(std::string_view tekst, size_t& pos)
{
    if (VolgendeRegel(tekst, pos) != Kop)
        return std::nullopt;
    WachtendSpel w;
    GespeeldSpel& g = w.spel;
    int speler = 0;
    while (pos < tekst.size()) {
        const std::vector<std::string_view> v = Velden(VolgendeRegel(tekst, pos));
        const std::string_view soort = v[0];
        // Only the player lines are required; a game without a key, date, type, rules or rounds is
        // accepted and keeps the initial values for them.
        if (soort == "einde")
            return speler == AantalSpelers ? std::optional(std::move(w)) : std::nullopt;
        bool goed = false;
        if (soort == "sleutel" && v.size() == 2) {
            w.sleutel = Terug(v[1]);
            goed = true;
        } else if (soort == "datum" && v.size() == 2) {
            g.datum = Terug(v[1]);
            goed = true;
        } else if (soort == "type" && v.size() == 2) {
            g.spelType = Terug(v[1]);
            goed = true;
        } else if (soort == "regels") {
            // Getallen fills ints only, so the booleans pass through these; any number but 0
            // counts as true.
            int r = 0, iv = 0, nul = 0, neg = 0;
            goed = Getallen(v, 1, {&r, &iv, &g.puntenPerSlag, &g.strafpuntenPerSlag, &nul, &neg, &g.sterkte});
            g.rondmaken = r != 0;
            g.introevenVerplicht = iv != 0;
            g.foutVoorspeldNulPunten = nul != 0;
            g.negatieveScores = neg != 0;
        } else if (soort == "speler" && v.size() == 5 && speler < AantalSpelers) {
            ++speler;
            g.namen[speler] = Terug(v[4]);
            // The name is left out because Getallen wants numbers only and an exact count: the
            // word and three numbers.
            goed = Getallen({v.begin(), v.begin() + 4}, 1, {&g.soort[speler], &g.totaal[speler], &g.rang[speler]});
        } else if (soort == "ronde" && g.rondes.size() < MaxRondes) {
            GespeeldeRonde r;
            int kleur = 0, waarde = 0;
            std::array<int, AantalSpelers + 1> weg{};
            goed = Getallen(v, 1,
                            {&r.kaarten, &kleur, &waarde, &r.bod[1], &r.slagen[1], &r.punten[1], &weg[1], &r.bod[2],
                             &r.slagen[2], &r.punten[2], &weg[2], &r.bod[3], &r.slagen[3], &r.punten[3], &weg[3],
                             &r.bod[4], &r.slagen[4], &r.punten[4], &weg[4]});
            r.troef.Kleur = static_cast<int16_t>(kleur);
            r.troef.Waarde = static_cast<int16_t>(waarde);
            for (int p = 1; p <= AantalSpelers; ++p)
                r.doorgestreept[p] = weg[p] != 0;
            // Added before goed is tested; a round that failed disappears with the game it is in.
            g.rondes.push_back(r);
        }
        if (!goed)
            return std::nullopt;
    }
    // The text ran out before "einde", as in a file cut short.
    return std::nullopt;
}

std::vector<WachtendSpel> SpelWachtrij::Spellen() const
{
    std::string bytes;
    // Any outcome other than Gelezen gives the same answer as a file without games.
    if (LeesRuweBytes(pad_, bytes, GrootsteBestand) != LeesUitkomst::Gelezen)
        return {};
    std::vector<WachtendSpel> spellen;
    size_t pos = 0;
    while (pos < bytes.size()) {
        auto spel = SpelUitTekst(bytes, pos);
        // Reading stops at the first block that is not a whole game, since pos need not be at a
        // next header then; the games before it are still returned.
        if (!spel)
            break;
        spellen.push_back(std::move(*spel));
    }
    return spellen;
}

bool SpelWachtrij::Voeg(const WachtendSpel& spel)
{
    std::vector<WachtendSpel> spellen = Spellen();
    bool vervangen = false;
    for (WachtendSpel& g : spellen) {
        // An empty key matches nothing, so games without one are added side by side. A replaced
        // game keeps its place in the order.
        if (!spel.sleutel.empty() && g.sleutel == spel.sleutel) {
            g = spel;
            vervangen = true;
        }
    }
    if (!vervangen)
        spellen.push_back(spel);
    return Zet(spellen);
}

bool SpelWachtrij::Zet(const std::vector<WachtendSpel>& spellen)
{
    // Leeg relies on this: it looks only whether the file exists.
    if (spellen.empty())
        return VerwijderBestand(pad_);
    std::string tekst;
    for (const WachtendSpel& g : spellen)
        tekst += SpelAlsTekst(g);
    return SchrijfBestand(pad_, tekst);
}

bool SpelWachtrij::Leeg() const
{
    return !BestandBestaat(pad_);
}

} // namespace wippel
