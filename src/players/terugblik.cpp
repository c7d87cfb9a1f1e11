// SPDX-License-Identifier: GPL-3.0-or-later
#include "terugblik.h"

#include "core/regels.h"
#include "core/zetten.h"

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

void SpeelComputersStil(Positie& s, const Regels& r, Stoel& stoel)
{
    while (s.AantalKaarten > 0 && s.Spelers[s.AanDeBeurt].Soort == 0)
        LegKaart(s, r, stoel.KiesKaart(s, r, s.AanDeBeurt));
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

Sleutel MaakSleutel(const Positie& s)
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

// The seats as they play in the look-back: on the line really played they
// lay the cards they really laid; elsewhere the seat decides, and what it
// decided once in a position it is not asked again (a strong player would
// think it all over).
class Naspelen {
public:
    Naspelen(const Regels& regels, Stoel& stoel, const Positie& begin, const std::vector<Kaart>& echt)
        : m_regels(regels), m_stoel(stoel)
    {
        if (static_cast<int>(echt.size()) == AantalSpelers * begin.KaartenDezeRonde())
            m_echt = echt;
    }

    bool HeeftEcht() const { return !m_echt.empty(); }

    // The card really laid now, when the round is still as it was played.
    Kaart Echt(const Positie& s) const
    {
        const size_t n = static_cast<size_t>(AantalSpelers * (s.KaartenDezeRonde() - s.AantalKaarten)
                                             + (s.AanDeBeurt - s.Opkomer + AantalSpelers) % AantalSpelers);
        return n < m_echt.size() ? m_echt[n] : GeenKaart;
    }

    // The computer players lay their cards until the human is to play or
    // the round is over; `opPad` stays true while they lay the real ones.
    void Computers(Positie& s, bool& opPad, std::vector<LijnSlag>* slagen = nullptr)
    {
        while (s.AantalKaarten > 0 && s.Spelers[s.AanDeBeurt].Soort == 0) {
            int slot = opPad ? Slot(s, s.AanDeBeurt, Echt(s)) : 0;
            if (slot == 0) {
                opPad = false;
                slot = Kies(s);
            }
            Leg(s, slot, slagen);
        }
    }

    static int Slot(const Positie& s, int p, const Kaart& kaart)
    {
        if (!kaart.IsKaart())
            return 0;
        for (int k = 1; k <= MaxSlots; ++k)
            if (s.Spelers[p].Kaart[k].ZelfdeKaart(kaart))
                return k;
        return 0;
    }

    void Leg(Positie& s, int slot, std::vector<LijnSlag>* slagen) const
    {
        if (slagen) {
            if (s.AanDeBeurt == s.Opkomer)
                slagen->push_back(LijnSlag{s.Opkomer, 0, {}});
            slagen->back().kaart[s.AanDeBeurt] = s.Spelers[s.AanDeBeurt].Kaart[slot];
        }
        const KaartUitkomst zet = LegKaart(s, m_regels, slot);
        if (slagen && zet.slagKlaar)
            slagen->back().winnaar = zet.winnaar;
    }

    const Regels& Spelregels() const { return m_regels; }

private:
    int Kies(const Positie& s)
    {
        // A strong player reads who laid which card, so that is part of
        // what tells its positions apart.
        const Sleutel sleutel = MaakSleutel(s);
        std::string k(reinterpret_cast<const char*>(sleutel.data()), sizeof sleutel);
        k.append(reinterpret_cast<const char*>(&s.GelegdDoor), sizeof s.GelegdDoor);
        if (const auto it = m_keuzes.find(k); it != m_keuzes.end())
            return it->second;
        const int slot = m_stoel.KiesKaart(s, m_regels, s.AanDeBeurt);
        m_keuzes.emplace(std::move(k), slot);
        return slot;
    }

    const Regels& m_regels;
    Stoel& m_stoel;
    std::vector<Kaart> m_echt;
    std::unordered_map<std::string, int> m_keuzes;
};

class Zoeker {
public:
    Zoeker(Naspelen& spelers, std::chrono::steady_clock::time_point tot, int bod)
        : m_spelers(spelers), m_tot(tot), m_bod(bod)
    {
    }

    // The tricks he can end with from here, where he is to play or the
    // round is over. Positions fully searched are remembered. On the line
    // really played his real card comes first and the clock is not read,
    // so that line is always played out.
    uint32_t Zoek(const Positie& s, bool opPad)
    {
        if (s.AantalKaarten == 0) {
            if (s.Spelers[1].Slagen == m_bod && !m_lijnGevonden) {
                m_lijnGevonden = true;
                m_lijn = m_pad;
            }
            return 1u << s.Spelers[1].Slagen;
        }
        Sleutel sleutel = MaakSleutel(s);
        sleutel[2] |= static_cast<uint64_t>(opPad) << 40;
        if (const auto it = m_geheugen.find(sleutel); it != m_geheugen.end()) {
            if (!m_lijnGevonden && (it->second >> m_bod & 1u)) {
                m_lijn = m_pad;
                m_lijnGevonden = VolgLijn(s, opPad);
            }
            return it->second;
        }
        if ((m_knopen++ & 63) == 0 && std::chrono::steady_clock::now() > m_tot)
            m_op = true;
        if (m_op && !opPad)
            return 0;

        const Speler& mens = s.Spelers[1];
        // Every count from his tricks now to all of the rest: no order adds more.
        const uint32_t alles = ((1u << (mens.KaartenInHand + 1)) - 1) << mens.Slagen;
        const std::vector<int> keuzes = Keuzes(s, opPad);
        uint32_t uit = 0;
        const bool echtEerst = opPad && !keuzes.empty() && s.Spelers[1].Kaart[keuzes[0]].ZelfdeKaart(m_spelers.Echt(s));
        for (size_t i = 0; i < keuzes.size() && uit != alles && (!m_op || (echtEerst && i == 0)); ++i) {
            Positie t = s;
            bool pad = echtEerst && i == 0;
            m_pad.push_back(t.Spelers[1].Kaart[keuzes[i]]);
            m_spelers.Leg(t, keuzes[i], nullptr);
            m_spelers.Computers(t, pad);
            uit |= Zoek(t, pad);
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
    // His playable slots; on the line really played, his real card first.
    std::vector<int> Keuzes(const Positie& s, bool opPad) const
    {
        const SpeelbareLijsten lijsten = BepaalSpeelbareKaarten(s, m_spelers.Spelregels(), 1);
        std::vector<int> keuzes;
        const int echt = opPad ? Naspelen::Slot(s, 1, m_spelers.Echt(s)) : 0;
        if (echt)
            keuzes.push_back(echt);
        for (int i = 1; i <= lijsten.Speelbaar.aantal; ++i)
            if (lijsten.Speelbaar[i] != echt)
                keuzes.push_back(lijsten.Speelbaar[i]);
        return keuzes;
    }

    // From a remembered position that can make the bid, down the children
    // that can, to the end of the round; appends his cards to the line.
    bool VolgLijn(const Positie& s, bool opPad)
    {
        if (s.AantalKaarten == 0)
            return s.Spelers[1].Slagen == m_bod;
        const std::vector<int> keuzes = Keuzes(s, opPad);
        const bool echtEerst = opPad && !keuzes.empty() && s.Spelers[1].Kaart[keuzes[0]].ZelfdeKaart(m_spelers.Echt(s));
        for (size_t i = 0; i < keuzes.size(); ++i) {
            Positie t = s;
            bool pad = echtEerst && i == 0;
            const Kaart kaart = t.Spelers[1].Kaart[keuzes[i]];
            m_spelers.Leg(t, keuzes[i], nullptr);
            m_spelers.Computers(t, pad);
            const bool kan = t.AantalKaarten == 0 ? t.Spelers[1].Slagen == m_bod : KanHalen(t, pad);
            if (!kan)
                continue;
            m_lijn.push_back(kaart);
            if (VolgLijn(t, pad))
                return true;
            m_lijn.pop_back();
        }
        return false;
    }

    bool KanHalen(const Positie& s, bool opPad) const
    {
        Sleutel sleutel = MaakSleutel(s);
        sleutel[2] |= static_cast<uint64_t>(opPad) << 40;
        const auto it = m_geheugen.find(sleutel);
        return it != m_geheugen.end() && (it->second >> m_bod & 1u);
    }

    Naspelen& m_spelers;
    std::chrono::steady_clock::time_point m_tot;
    int m_bod;
    bool m_op = false;
    long m_knopen = 0;
    std::unordered_map<Sleutel, uint32_t, SleutelHash> m_geheugen;
    std::vector<Kaart> m_pad;
    std::vector<Kaart> m_lijn;
    bool m_lijnGevonden = false;
};

// The line's tricks, played out as the search played it.
std::vector<LijnSlag> SpeelLijnUit(const Positie& begin, Naspelen& spelers, const std::vector<Kaart>& lijn)
{
    std::vector<LijnSlag> slagen;
    Positie s = begin;
    bool opPad = spelers.HeeftEcht();
    spelers.Computers(s, opPad, &slagen);
    for (const Kaart& kaart : lijn) {
        const int slot = Naspelen::Slot(s, 1, kaart);
        if (s.AantalKaarten == 0 || s.AanDeBeurt != 1 || slot == 0)
            return {};
        opPad = opPad && kaart.ZelfdeKaart(spelers.Echt(s));
        spelers.Leg(s, slot, &slagen);
        spelers.Computers(s, opPad, &slagen);
    }
    return s.AantalKaarten == 0 ? slagen : std::vector<LijnSlag>{};
}

} // namespace

Terugblik KijkTerug(const Positie& begin, const Regels& regels, Stoel& stoel, std::chrono::milliseconds tijd,
                    const std::vector<Kaart>& echt)
{
    Terugblik blik;
    blik.bod = begin.Spelers[1].Voorspelling;
    for (int p = 1; p <= AantalSpelers; ++p)
        blik.namen[p] = begin.Spelers[p].Naam;
    Naspelen spelers(regels, stoel, begin, echt);
    Positie s = begin;
    bool opPad = spelers.HeeftEcht();
    spelers.Computers(s, opPad);
    Zoeker zoeker(spelers, std::chrono::steady_clock::now() + tijd, blik.bod);
    blik.mogelijk = zoeker.Zoek(s, opPad);
    blik.volledig = !zoeker.Op();
    blik.lijn = zoeker.Lijn();
    blik.knopen = zoeker.Knopen();
    if (!blik.lijn.empty())
        blik.slagen = SpeelLijnUit(begin, spelers, blik.lijn);
    return blik;
}

namespace {

std::string Slagen(int n)
{
    return std::to_string(n) + (n == 1 ? " slag" : " slagen");
}

} // namespace

namespace {

// "0, 2 of 3 slagen"
std::string Opsomming(uint32_t tellingen)
{
    std::string tekst;
    int laatste = -1;
    for (uint32_t rest = tellingen; rest; rest &= rest - 1) {
        const int t = std::countr_zero(rest);
        if (laatste >= 0)
            tekst += (rest & (rest - 1)) ? ", " : " of ";
        tekst += std::to_string(t);
        laatste = t;
    }
    return tekst + (laatste == 1 && std::popcount(tellingen) == 1 ? " slag" : " slagen");
}

std::string Wie(const Terugblik& blik, int p)
{
    return p == 1 ? "jij" : blik.namen[p];
}

} // namespace

std::string TerugblikTekst(const Terugblik& blik)
{
    if (blik.mogelijk == 0)
        return "Ik heb deze ronde niet op tijd kunnen narekenen.";
    std::string tekst;
    const int laag = blik.MinSlagen();
    const int hoog = blik.MaxSlagen();
    // Counts between the lowest and the highest that no order gives.
    const uint32_t gaten = (((2u << hoog) - 1) & ~((1u << laag) - 1)) & ~blik.mogelijk;
    if (blik.volledig) {
        if (laag == hoog)
            tekst = "Met deze kaarten kon je alleen " + Slagen(laag) + " halen.";
        else if (gaten == 0)
            tekst = "Met deze kaarten kon je " + std::to_string(laag) + " tot " + Slagen(hoog) + " halen.";
        else
            tekst = "Met deze kaarten kon je " + Opsomming(blik.mogelijk) + " halen, maar geen "
                    + Opsomming(gaten) + ".";
    } else {
        // Only part of the orders was tried: the counts found so far bound
        // the true ones from one side.
        tekst = "Ik heb niet alles kunnen narekenen. Je kon minstens " + Slagen(hoog)
                + " halen, en het kon ook met hoogstens " + Slagen(laag) + ".";
        if (gaten != 0)
            tekst += " Gevonden heb ik " + Opsomming(blik.mogelijk) + ".";
    }
    tekst += "\n\n";
    if (!blik.lijn.empty()) {
        tekst += "Je bod van " + std::to_string(blik.bod) + " had je zo kunnen halen:";
        if (blik.slagen.empty()) {
            for (size_t i = 0; i < blik.lijn.size(); ++i)
                tekst.append("\n").append(std::to_string(i + 1)).append(". ").append(KaartNaam(blik.lijn[i]));
        }
        for (size_t i = 0; i < blik.slagen.size(); ++i) {
            const LijnSlag& slag = blik.slagen[i];
            tekst.append("\n").append(std::to_string(i + 1)).append(". ");
            for (int n = 0, p = slag.opkomer; n < AantalSpelers; ++n, p = Volgende(p))
                tekst.append(n ? ", " : "").append(Wie(blik, p)).append(" ").append(KaartNaam(slag.kaart[p]));
            tekst.append(slag.winnaar == 1 ? "; de slag is voor jou." : "; de slag is voor " + blik.namen[slag.winnaar] + ".");
        }
    } else if (blik.volledig) {
        tekst += "Je bod van " + std::to_string(blik.bod) + " was met deze kaarten niet te halen.";
    } else {
        tekst += "Een manier om je bod van " + std::to_string(blik.bod) + " te halen heb ik niet gevonden.";
    }
    return tekst;
}

} // namespace wippel
