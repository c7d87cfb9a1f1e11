// SPDX-License-Identifier: GPL-3.0-or-later
#include "terugblik.h"

#include "core/regels.h"

#include <bit>
#include <unordered_map>

namespace wippel {

int Terugblik::MinSlagen() const
{
    return mogelijk ? std::countr_zero(mogelijk) : -1;
}

int Terugblik::MaxSlagen() const
{
    return mogelijk ? 31 - std::countl_zero(mogelijk) : -1;
}

void LegKaartStil(SpelStaat& s, int slot)
{
    const int p = s.AanDeBeurt;
    LegOpTafel(s, p, slot, s.Spelers[p].Kaart[slot]);

    s.AanDeBeurt = static_cast<int16_t>(Volgende(p));
    if (s.AanDeBeurt != s.Opkomer)
        return;
    const int w = s.SlagWinnaar;
    --s.AantalKaarten;
    ++s.Spelers[w].Slagen;
    for (int q = 1; q <= AantalSpelers; ++q)
        s.ZetPlaats(s.OpTafel[q], AlGespeeld);
    // After the last trick the round is scored and the leader stays.
    if (s.AantalKaarten > 0)
        s.Opkomer = s.AanDeBeurt = static_cast<int16_t>(w);
}

void SpeelComputersStil(SpelStaat& s, Stoel& stoel)
{
    while (s.AantalKaarten > 0 && s.Spelers[s.AanDeBeurt].Soort == 0)
        LegKaartStil(s, stoel.KiesKaart(s, s.AanDeBeurt));
}

namespace {

// Everything of a position the computer players can tell apart: the cards
// still held, the trick on the table (with the cards left there from the
// last one), who leads and wins it, the tricks taken, the voids shown and
// how often each suit was led.
using Sleutel = std::array<uint64_t, 3>;

struct SleutelHash {
    size_t operator()(const Sleutel& k) const
    {
        uint64_t h = k[0] * 0x9E3779B97F4A7C15ull;
        h ^= (k[1] + 0x7F4A7C15ull + (h << 6) + (h >> 2));
        h ^= (k[2] + 0x9E3779B9ull + (h << 6) + (h >> 2));
        return static_cast<size_t>(h);
    }
};

int KaartBit(const Kaart& k)
{
    return k.IsKaart() ? (k.Kleur - 1) * 13 + (k.Waarde - 2) + 1 : 0;
}

Sleutel MaakSleutel(const SpelStaat& s)
{
    Sleutel k{};
    for (int p = 1; p <= AantalSpelers; ++p) {
        const Speler& sp = s.Spelers[p];
        for (int slot = 1; slot <= MaxSlots; ++slot)
            if (sp.Kaart[slot].IsKaart())
                k[0] |= 1ull << (KaartBit(sp.Kaart[slot]) - 1);
        k[1] |= static_cast<uint64_t>(sp.Slagen & 15) << (4 * (p - 1));
        for (int kleur = 1; kleur <= 4; ++kleur)
            if (sp.GeenKleur[kleur])
                k[1] |= 1ull << (16 + 4 * (p - 1) + (kleur - 1));
        k[2] |= static_cast<uint64_t>(KaartBit(s.OpTafel[p])) << (6 * (p - 1));
    }
    for (int kleur = 1; kleur <= 4; ++kleur)
        k[1] |= static_cast<uint64_t>(s.KeerOpgekomen[kleur] & 15) << (32 + 4 * (kleur - 1));
    k[2] |= static_cast<uint64_t>(s.Opkomer) << 24 | static_cast<uint64_t>(s.SlagWinnaar) << 28
            | static_cast<uint64_t>(s.AanDeBeurt) << 32;
    return k;
}

class Zoeker {
public:
    Zoeker(Stoel& stoel, std::chrono::steady_clock::time_point tot, int bod)
        : m_stoel(stoel), m_tot(tot), m_bod(bod)
    {
    }

    // The tricks he can end with from here, where he is to play or the
    // round is over. Positions fully searched are remembered.
    uint32_t Zoek(const SpelStaat& s)
    {
        if (s.AantalKaarten == 0) {
            if (s.Spelers[1].Slagen == m_bod && !m_lijnGevonden) {
                m_lijnGevonden = true;
                m_lijn = m_pad;
            }
            return 1u << s.Spelers[1].Slagen;
        }
        const Sleutel sleutel = MaakSleutel(s);
        if (const auto it = m_geheugen.find(sleutel); it != m_geheugen.end()) {
            if (!m_lijnGevonden && (it->second >> m_bod & 1u)) {
                m_lijn = m_pad;
                m_lijnGevonden = VolgLijn(s);
            }
            return it->second;
        }
        if ((m_knopen++ & 63) == 0 && std::chrono::steady_clock::now() > m_tot)
            m_op = true;
        if (m_op)
            return 0;

        const Speler& mens = s.Spelers[1];
        // Every count from his tricks now to all of the rest: no order adds more.
        const uint32_t alles = ((1u << (mens.KaartenInHand + 1)) - 1) << mens.Slagen;
        const SpeelbareLijsten lijsten = BepaalSpeelbareKaarten(s, 1);
        uint32_t uit = 0;
        for (int i = 1; i <= lijsten.Speelbaar.aantal && uit != alles && !m_op; ++i) {
            SpelStaat t = s;
            m_pad.push_back(t.Spelers[1].Kaart[lijsten.Speelbaar[i]]);
            LegKaartStil(t, lijsten.Speelbaar[i]);
            SpeelComputersStil(t, m_stoel);
            uit |= Zoek(t);
            m_pad.pop_back();
        }
        if (!m_op)
            m_geheugen.emplace(sleutel, uit);
        return uit;
    }

    bool Op() const { return m_op; }
    long Knopen() const { return m_knopen; }
    std::vector<Kaart> Lijn() const { return m_lijnGevonden ? m_lijn : std::vector<Kaart>{}; }

private:
    // From a remembered position that can make the bid, down the children
    // that can, to the end of the round; appends his cards to the line.
    bool VolgLijn(const SpelStaat& s)
    {
        if (s.AantalKaarten == 0)
            return s.Spelers[1].Slagen == m_bod;
        const SpeelbareLijsten lijsten = BepaalSpeelbareKaarten(s, 1);
        for (int i = 1; i <= lijsten.Speelbaar.aantal; ++i) {
            SpelStaat t = s;
            const Kaart kaart = t.Spelers[1].Kaart[lijsten.Speelbaar[i]];
            LegKaartStil(t, lijsten.Speelbaar[i]);
            SpeelComputersStil(t, m_stoel);
            const bool kan = t.AantalKaarten == 0 ? t.Spelers[1].Slagen == m_bod : KanHalen(t);
            if (!kan)
                continue;
            m_lijn.push_back(kaart);
            if (VolgLijn(t))
                return true;
            m_lijn.pop_back();
        }
        return false;
    }

    bool KanHalen(const SpelStaat& s) const
    {
        const auto it = m_geheugen.find(MaakSleutel(s));
        return it != m_geheugen.end() && (it->second >> m_bod & 1u);
    }

    Stoel& m_stoel;
    std::chrono::steady_clock::time_point m_tot;
    int m_bod;
    bool m_op = false;
    long m_knopen = 0;
    std::unordered_map<Sleutel, uint32_t, SleutelHash> m_geheugen;
    std::vector<Kaart> m_pad;
    std::vector<Kaart> m_lijn;
    bool m_lijnGevonden = false;
};

} // namespace

Terugblik KijkTerug(const SpelStaat& begin, Stoel& stoel, std::chrono::milliseconds tijd)
{
    Terugblik blik;
    blik.bod = begin.Spelers[1].Voorspelling;
    SpelStaat s = begin;
    SpeelComputersStil(s, stoel);
    Zoeker zoeker(stoel, std::chrono::steady_clock::now() + tijd, blik.bod);
    blik.mogelijk = zoeker.Zoek(s);
    blik.volledig = !zoeker.Op();
    blik.lijn = zoeker.Lijn();
    blik.knopen = zoeker.Knopen();
    return blik;
}

namespace {

std::string Slagen(int n)
{
    return std::to_string(n) + (n == 1 ? " slag" : " slagen");
}

} // namespace

std::string TerugblikTekst(const Terugblik& blik)
{
    if (blik.mogelijk == 0)
        return "Ik heb deze ronde niet op tijd kunnen narekenen.";
    std::string tekst;
    const int laag = blik.MinSlagen();
    const int hoog = blik.MaxSlagen();
    if (blik.volledig) {
        tekst = laag == hoog ? "Met deze kaarten kon je alleen " + Slagen(laag) + " halen."
                             : "Met deze kaarten kon je " + std::to_string(laag) + " tot " + Slagen(hoog) + " halen.";
    } else {
        // Only part of the orders was tried: the counts found so far bound
        // the true ones from one side.
        tekst = "Ik heb niet alles kunnen narekenen. Je kon minstens " + Slagen(hoog)
                + " halen, en het kon ook met hoogstens " + Slagen(laag) + ".";
    }
    tekst += "\n\n";
    if (!blik.lijn.empty()) {
        tekst += "Je bod van " + std::to_string(blik.bod) + " had je zo kunnen halen:";
        for (size_t i = 0; i < blik.lijn.size(); ++i)
            tekst.append("\n").append(std::to_string(i + 1)).append(". ").append(KaartNaam(blik.lijn[i]));
    } else if (blik.volledig) {
        tekst += "Je bod van " + std::to_string(blik.bod) + " was met deze kaarten niet te halen.";
    } else {
        tekst += "Een manier om je bod van " + std::to_string(blik.bod) + " te halen heb ik niet gevonden.";
    }
    return tekst;
}

} // namespace wippel
