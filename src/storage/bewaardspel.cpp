// SPDX-License-Identifier: GPL-3.0-or-later
#include "bewaardspel.h"

#include "bestand.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <charconv>
#include <map>
#include <string_view>

namespace wippel {

namespace {

// Turns an unfinished game into "key values" lines and back. BewaardSpelRegels gathers the lines
// in a Schrijver and closes them with a check sum; BewaardSpelUitRegels splits them into a map,
// checks version and sum, and takes each value out through a Lezer. The Lezer's flag goed gathers
// failures while reading goes on, and Samenhangend judges the finished position, so the outcome is
// settled at the very end. The paired write and read functions must agree on keys, number of
// values and their order within a line.
constexpr std::string_view Kop = "Wippel bewaard spel";

// FNV-1a over 64 bits, taken over the first `aantal` lines; the caller leaves out the control line
// itself. It detects damage and changes by hand, and ZetControlesom can renew it.
uint64_t Controlesom(const std::vector<std::string>& regels, size_t aantal)
{
    uint64_t h = 0xCBF29CE484222325ull;
    for (size_t i = 0; i < aantal; ++i) {
        for (const char c : regels[i]) {
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001B3ull;
        }
        // The line end counts too, so moving a character across a line break changes the input:
        // "ab", "c" is not hashed as "a", "bc".
        h ^= '\n';
        h *= 0x100000001B3ull;
    }
    return h;
}

// One number per card: colour times 16 plus value, and 256 on top when Speelbaar is set. Colour 3,
// value 12, playable gives 48 + 12 + 256 = 316; an empty slot gives 0. Lezer::EenKaart takes it
// apart again.
int KaartGetal(const Kaart& k)
{
    return k.Kleur * 16 + k.Waarde + (k.Speelbaar ? 256 : 0);
}

// Writes "key v v v ...".
class Schrijver {
public:
    void Regel(std::string_view sleutel, std::initializer_list<long long> waarden)
    {
        std::string regel(sleutel);
        for (const long long w : waarden)
            regel += ' ' + std::to_string(w);
        regels.push_back(std::move(regel));
    }
    // `van` is the first index written: with van = 1, slot 0 stays out of the file. The reader
    // must pass the same van, because it expects exactly N - van numbers and calls the file
    // damaged otherwise.
    template <typename Rij>
    void Reeks(std::string_view sleutel, const Rij& rij, size_t van = 0)
    {
        std::string regel(sleutel);
        for (size_t i = van; i < rij.size(); ++i)
            regel += ' ' + std::to_string(static_cast<long long>(rij[i]));
        regels.push_back(std::move(regel));
    }
    template <typename Rij>
    void Kaarten(std::string_view sleutel, const Rij& rij, size_t van = 0)
    {
        std::string regel(sleutel);
        for (size_t i = van; i < rij.size(); ++i)
            regel += ' ' + std::to_string(KaartGetal(rij[i]));
        regels.push_back(std::move(regel));
    }
    // Open to the callers, since lines that hold free text or mixed triples are pushed here
    // directly. The order matters for the check sum, not for finding a key.
    std::vector<std::string> regels;
};

// Reads the same back; every value is held to the range given, and a key
// missing or out of range makes the whole file damaged.
class Lezer {
public:
    // Keeps a reference, so the map must outlive the Lezer.
    explicit Lezer(const std::map<std::string, std::string>& velden) : velden_(velden) {}

    // Goes from true to false and never back. Callers may read on after a failure and look at it
    // once, at the end.
    bool goed = true;

    // The result has exactly `aantal` values, each within laag..hoog, even when the key is missing
    // or the text is bad; then goed is false and the gaps are filled with laag. Callers can
    // therefore index the result without checking first.
    std::vector<long long> Waarden(const std::string& sleutel, size_t aantal, long long laag, long long hoog)
    {
        std::vector<long long> uit;
        const auto it = velden_.find(sleutel);
        if (it == velden_.end()) {
            goed = false;
            return std::vector<long long>(aantal, laag);
        }
        const std::string& tekst = it->second;
        const char* p = tekst.data();
        const char* eind = p + tekst.size();
        while (p < eind) {
            while (p < eind && *p == ' ')
                ++p;
            if (p == eind)
                break;
            long long w = 0;
            const auto [na, fout] = std::from_chars(p, eind, w);
            // Tested before the value is stored, so nothing outside the range reaches the caller.
            // A number too large for long long comes back as an error from from_chars and ends
            // here as well.
            if (fout != std::errc{} || w < laag || w > hoog) {
                goed = false;
                break;
            }
            uit.push_back(w);
            p = na;
        }
        // Too many numbers is as wrong as too few. A partial list is thrown away whole instead of
        // being padded.
        if (uit.size() != aantal) {
            goed = false;
            uit.assign(aantal, laag);
        }
        return uit;
    }
    long long Een(const std::string& sleutel, long long laag, long long hoog)
    {
        return Waarden(sleutel, 1, laag, hoog)[0];
    }
    template <typename T, size_t N>
    void Reeks(const std::string& sleutel, std::array<T, N>& rij, long long laag, long long hoog, size_t van = 0)
    {
        // The file holds no value for the slots before van, so those keep what they had; number 0
        // of the line goes to rij[van].
        const auto w = Waarden(sleutel, N - van, laag, hoog);
        for (size_t i = van; i < N; ++i)
            rij[i] = static_cast<T>(w[i - van]);
    }
    // Undoes KaartGetal: 316 is at least 256, so Speelbaar; 316 % 256 = 60, 60 / 16 = colour 3 and
    // 60 % 16 = value 12. Expects 0..511, which the callers ask of Waarden.
    Kaart EenKaart(long long getal)
    {
        Kaart k;
        k.Speelbaar = getal >= 256;
        getal %= 256;
        k.Kleur = static_cast<int16_t>(getal / 16);
        k.Waarde = static_cast<int16_t>(getal % 16);
        // Colour 0 with value 0 is an empty slot and allowed. Any other pair must be colour 1..4
        // and value 2..14, since 0..511 also holds numbers that are no card, such as 255 (colour
        // 15, value 15).
        const bool leeg = k.Kleur == 0 && k.Waarde == 0;
        if (!leeg && (k.Kleur < 1 || k.Kleur > 4 || k.Waarde < 2 || k.Waarde > 14))
            goed = false;
        return k;
    }
    template <size_t N>
    void Kaarten(const std::string& sleutel, std::array<Kaart, N>& rij, size_t van = 0)
    {
        const auto w = Waarden(sleutel, N - van, 0, 511);
        for (size_t i = van; i < N; ++i)
            rij[i] = EenKaart(w[i - van]);
    }
    std::string Tekst(const std::string& sleutel)
    {
        const auto it = velden_.find(sleutel);
        if (it == velden_.end()) {
            goed = false;
            return {};
        }
        return it->second;
    }

private:
    const std::map<std::string, std::string>& velden_;
};

// A float goes to disk as its 32-bit pattern in decimal, so it returns bit for bit, without
// rounding through text: 1.0 is written as 1065353216. UitBits is the way back, and its input must
// lie in 0..UINT32_MAX.
long long Bits(float f)
{
    return std::bit_cast<uint32_t>(f);
}
float UitBits(long long b)
{
    return std::bit_cast<float>(static_cast<uint32_t>(b));
}

void SchrijfStatistiek(Schrijver& s, const Statistiek& t)
{
    s.Regel("gemiddelden", {Bits(t.Gemiddelde), Bits(t.PCGemiddelde)});
    s.Reeks("freq", t.Freq, 1);
    s.Regel("spellen", {t.Sessies, t.SpellenBegonnen, t.SpellenVoltooid});
    s.Regel("voorspeld", {t.TotaalVoorspeld, t.TotaalVoorspeldMax, t.GoedAant, t.FoutAant, t.FoutSaldo,
                          t.Rondgemaakt, t.NietRondgemaakt});
    s.Regel("duur", {t.Totaalduur, t.DagenGespeeld});
    s.Regel("laatstgespeeld", {t.LaatstGespeeld.dag, t.LaatstGespeeld.maand, t.LaatstGespeeld.jaar});
    s.Regel("installdate", {t.InstallDate.dag, t.InstallDate.maand, t.InstallDate.jaar});
}

Datum LeesDatum(Lezer& l, const std::string& sleutel)
{
    // One range serves all three numbers, wide enough for the year; day and month are held to
    // their own limits below. A zero in the date makes the file damaged.
    const auto w = l.Waarden(sleutel, 3, 1, 9999);
    Datum d{static_cast<int>(w[0]), static_cast<int>(w[1]), static_cast<int>(w[2])};
    if (d.dag > 31 || d.maand > 12)
        l.goed = false;
    return d;
}

void LeesStatistiek(Lezer& l, Statistiek& t)
{
    constexpr long long Min32 = INT32_MIN, Max32 = INT32_MAX;
    // The full unsigned range, because these are float patterns and not amounts.
    const auto g = l.Waarden("gemiddelden", 2, 0, UINT32_MAX);
    t.Gemiddelde = UitBits(g[0]);
    t.PCGemiddelde = UitBits(g[1]);
    l.Reeks("freq", t.Freq, Min32, Max32, 1);
    const auto sp = l.Waarden("spellen", 3, Min32, Max32);
    t.Sessies = static_cast<int32_t>(sp[0]);
    t.SpellenBegonnen = static_cast<int32_t>(sp[1]);
    t.SpellenVoltooid = static_cast<int32_t>(sp[2]);
    const auto v = l.Waarden("voorspeld", 7, Min32, Max32);
    t.TotaalVoorspeld = static_cast<int32_t>(v[0]);
    t.TotaalVoorspeldMax = static_cast<int32_t>(v[1]);
    t.GoedAant = static_cast<int32_t>(v[2]);
    t.FoutAant = static_cast<int32_t>(v[3]);
    // FoutSaldo is narrower than the others in this line, so the wide value is checked before the
    // cast could wrap it.
    if (v[4] < INT16_MIN || v[4] > INT16_MAX)
        l.goed = false;
    t.FoutSaldo = static_cast<int16_t>(v[4]);
    t.Rondgemaakt = static_cast<int32_t>(v[5]);
    t.NietRondgemaakt = static_cast<int32_t>(v[6]);
    const auto d = l.Waarden("duur", 2, Min32, Max32);
    t.Totaalduur = static_cast<int32_t>(d[0]);
    t.DagenGespeeld = static_cast<int32_t>(d[1]);
    t.LaatstGespeeld = LeesDatum(l, "laatstgespeeld");
    t.InstallDate = LeesDatum(l, "installdate");
}

void SchrijfSpeler(Schrijver& s, const Speler& sp, int p)
{
    const std::string n = std::to_string(p);
    // Written as text, not through Regel. The reader cuts a line at its first space, so "naam1 Jan
    // Piet" gives key "naam1" and the name "Jan Piet" with its space intact.
    s.regels.push_back("naam" + n + ' ' + sp.Naam);
    s.Regel("speler" + n, {sp.Soort, sp.KaartenInHand, sp.Slagen, sp.Voorspelling, Bits(sp.Verwachting), sp.Totaal,
                           sp.Rang, sp.HiScorePlaats});
    s.Reeks("geenkleur" + n, sp.GeenKleur, 1);
    s.Kaarten("hand" + n, sp.Kaart, 1);
    s.Reeks("score" + n, sp.Score, 1);
    s.Reeks("doorgestreept" + n, sp.Doorgestreept, 1);
    s.Reeks("bod" + n, sp.Bod, 1);
    s.Reeks("gehaald" + n, sp.Gehaald, 1);
}

void LeesSpeler(Lezer& l, Speler& sp, int p)
{
    const std::string n = std::to_string(p);
    sp.Naam = l.Tekst("naam" + n);
    // The range is this wide because the fifth value is a float pattern up to UINT32_MAX while
    // others may be negative. The narrower limits per field follow below.
    const auto w = l.Waarden("speler" + n, 8, -32768, UINT32_MAX);
    sp.Soort = static_cast<int32_t>(w[0]);
    sp.KaartenInHand = static_cast<int16_t>(w[1]);
    sp.Slagen = static_cast<int16_t>(w[2]);
    sp.Voorspelling = static_cast<int16_t>(w[3]);
    sp.Verwachting = UitBits(w[4]);
    sp.Totaal = static_cast<int16_t>(w[5]);
    sp.Rang = static_cast<int16_t>(w[6]);
    sp.HiScorePlaats = static_cast<int16_t>(w[7]);
    // Totaal may take any int16_t value, so its overflow shows only in the wide number: 70000
    // would have become 4464 in the field.
    if ((sp.Soort != 0 && sp.Soort != 1) || sp.KaartenInHand < 0 || sp.KaartenInHand > MaxSlots || sp.Slagen < 0
        || sp.Slagen > MaxSlots || sp.Voorspelling < -1 || sp.Voorspelling > MaxSlots || w[5] > INT16_MAX
        || sp.Rang < 0 || sp.Rang > 4 || sp.HiScorePlaats < 0 || sp.HiScorePlaats > 15)
        l.goed = false;
    l.Reeks("geenkleur" + n, sp.GeenKleur, 0, 1, 1);
    l.Kaarten("hand" + n, sp.Kaart, 1);
    l.Reeks("score" + n, sp.Score, -32768, 32767, 1);
    l.Reeks("doorgestreept" + n, sp.Doorgestreept, 0, 1, 1);
    l.Reeks("bod" + n, sp.Bod, -1, MaxSlots, 1);
    l.Reeks("gehaald" + n, sp.Gehaald, -1, MaxSlots, 1);
}

// What the moves and the computer players rely on: whatever a hand slot
// holds lies in that hand, and the counts fit.
bool Samenhangend(const SpelStaat& s)
{
    // The round number is settled before KaartenDezeRonde is asked for this round's hand size.
    if (s.RondeNr < 1 || s.RondeNr > s.AantalRondes || s.AantalKaarten < 1)
        return false;
    const int n = s.KaartenDezeRonde();
    for (int p = 1; p <= AantalSpelers; ++p) {
        int inHand = 0;
        for (int i = 1; i <= MaxSlots; ++i) {
            const Kaart& k = s.Spelers[p].Kaart[i];
            if (!k.IsKaart())
                continue;
            // A card may not sit in a slot beyond this round's hand size, and KaartPlaats, read
            // from its own lines, must agree that player p holds it. Hand and place table are
            // stored separately and could contradict each other.
            if (i > n || s.Plaats(k) != p)
                return false;
            ++inHand;
        }
        if (inHand != s.Spelers[p].KaartenInHand)
            return false;
    }
    // A position without a trump card is refused here, though the reader of a single card lets an
    // empty one pass.
    return s.TroefKaart.IsKaart() && s.Troef == s.TroefKaart.Kleur;
}

} // namespace

std::vector<std::string> BewaardSpelRegels(const BewaardSpel& spel)
{
    const SpelStaat& s = spel.staat;
    const Opties& o = s.opties;
    Schrijver w;
    w.regels.emplace_back(Kop);
    w.Regel("versie", {BewaardSpelVersie});
    const Tijdstip& t = spel.bewaard;
    w.Regel("bewaard", {t.datum.dag, t.datum.maand, t.datum.jaar, t.uur, t.minuut, t.seconde});
    // A 64-bit number is split into two halves of 32 bits, high half first, because the values
    // travel as signed long long: 0x0000000500000007 becomes "5 7". The reader shifts the first
    // half back up by 32.
    w.Regel("willekeur", {static_cast<long long>(spel.willekeur.toestand >> 32),
                          static_cast<long long>(spel.willekeur.toestand & 0xFFFFFFFFu), spel.willekeur.vast,
                          static_cast<long long>(spel.willekeur.reeks >> 32),
                          static_cast<long long>(spel.willekeur.reeks & 0xFFFFFFFFu)});
    w.Regel("spelerszaad", {static_cast<long long>(spel.spelersZaad >> 32),
                            static_cast<long long>(spel.spelersZaad & 0xFFFFFFFFu)});
    w.Regel("regels", {o.Rondmaken, o.IntroevenVerplicht, o.PuntenPerSlag, o.StrafpuntenPerSlag,
                       o.FoutVoorspeldNulPunten, o.NegatieveScores});
    w.Regel("computersterkte", {o.Computersterkte, o.HintOpSterkte});
    w.regels.push_back("sterkten " + o.Sterkten);
    SchrijfStatistiek(w, s.statistiek);

    w.Regel("spel", {s.SpelNummer, s.Aflopend, s.MaxKaarten, s.AantalRondes, s.SpelSterkte, s.OndergangGemeld,
                     s.HulpSlagen});
    w.Reeks("kaartenperronde", s.KaartenPerRonde, 1);
    w.Regel("ronde", {s.RondeNr, s.GescoordeRondes, s.AantalKaarten, s.EersteOpkomer, s.Voorspeller, s.Opkomer,
                      s.AanDeBeurt, s.LaatsteSlagOpkomer, s.SlagWinnaar, s.SomVoorspeld, s.AantalVoorspeld,
                      s.SlagenOver});
    w.Regel("troef", {KaartGetal(s.TroefKaart)});
    w.Kaarten("rondetroef", s.RondeTroef, 1);
    w.Kaarten("optafel", s.OpTafel, 1);
    w.Reeks("keeropgekomen", s.KeerOpgekomen, 1);
    w.Regel("instapel", {s.AantalInStapel});
    w.Kaarten("stapel", s.Stapel);
    for (int k = 0; k <= 4; ++k) {
        w.Reeks("kaartplaats" + std::to_string(k), s.KaartPlaats[k]);
        w.Reeks("gelegddoor" + std::to_string(k), s.GelegdDoor[k]);
    }
    // Three numbers per card laid, in the order they were laid: card, player, slot. With nothing
    // laid the line is the bare key without a space, which the reader takes as an empty text.
    std::string gelegd = "legvolgorde";
    for (int i = 0; i < s.AantalGelegd; ++i) {
        const auto& g = s.Legvolgorde[i];
        gelegd += ' ' + std::to_string(KaartGetal(g.kaart)) + ' ' + std::to_string(g.speler) + ' '
                  + std::to_string(g.slot);
    }
    w.regels.push_back(std::move(gelegd));
    for (int p = 1; p <= AantalSpelers; ++p)
        SchrijfSpeler(w, s.Spelers[p], p);

    // The sum is worked out before push_back adds the line, so it covers everything above and not
    // itself.
    w.regels.push_back("controle " + std::to_string(Controlesom(w.regels, w.regels.size())));
    return w.regels;
}

// Starts out as Beschadigd and returns that from each early exit; Gelezen is set at the very end.
// Unless the outcome is Gelezen, uit.spel may be empty or half filled and must not be used.
GelezenBewaardSpel BewaardSpelUitRegels(const std::vector<std::string>& regels)
{
    GelezenBewaardSpel uit;
    uit.uitkomst = BewaardSpelUitkomst::Beschadigd;
    if (regels.size() < 3 || regels[0] != Kop)
        return uit;
    std::map<std::string, std::string> velden;
    for (size_t i = 1; i < regels.size(); ++i) {
        const std::string& r = regels[i];
        const size_t spatie = r.find(' ');
        const std::string sleutel = r.substr(0, spatie);
        // A key that comes twice makes the file damaged; otherwise the later line would silently
        // win.
        if (velden.count(sleutel))
            return uit;
        velden[sleutel] = spatie == std::string::npos ? std::string() : r.substr(spatie + 1);
    }
    Lezer l(velden);
    // A newer version may write more and other keys: only its number is read.
    const long long versie = l.Een("versie", 1, INT32_MAX);
    if (!l.goed)
        return uit;
    // Decided before the check sum and the other keys, so a file from a newer version is reported
    // as Nieuwer and not as damaged, even if that version sums differently.
    if (versie > BewaardSpelVersie) {
        uit.uitkomst = BewaardSpelUitkomst::Nieuwer;
        return uit;
    }
    // The last line must match to the letter; a control line anywhere else does not count.
    if (regels.back() != "controle " + std::to_string(Controlesom(regels, regels.size() - 1)))
        return uit;

    BewaardSpel& spel = uit.spel;
    const auto t = l.Waarden("bewaard", 6, 0, 9999);
    spel.bewaard.datum = {static_cast<int>(t[0]), static_cast<int>(t[1]), static_cast<int>(t[2])};
    spel.bewaard.uur = static_cast<int>(t[3]);
    spel.bewaard.minuut = static_cast<int>(t[4]);
    spel.bewaard.seconde = static_cast<int>(t[5]);
    const auto r = l.Waarden("willekeur", 5, 0, UINT32_MAX);
    spel.willekeur.toestand = static_cast<uint64_t>(r[0]) << 32 | static_cast<uint64_t>(r[1]);
    spel.willekeur.vast = r[2] != 0;
    spel.willekeur.reeks = static_cast<uint64_t>(r[3]) << 32 | static_cast<uint64_t>(r[4]);
    const auto z = l.Waarden("spelerszaad", 2, 0, UINT32_MAX);
    spel.spelersZaad = static_cast<uint64_t>(z[0]) << 32 | static_cast<uint64_t>(z[1]);

    SpelStaat& s = spel.staat;
    Opties& o = s.opties;
    // One range for flags and points together. A flag is true for any value but 0.
    const auto rg = l.Waarden("regels", 6, -32768, 32767);
    o.Rondmaken = rg[0] != 0;
    o.IntroevenVerplicht = rg[1] != 0;
    o.PuntenPerSlag = static_cast<int16_t>(rg[2]);
    o.StrafpuntenPerSlag = static_cast<int16_t>(rg[3]);
    o.FoutVoorspeldNulPunten = rg[4] != 0;
    o.NegatieveScores = rg[5] != 0;
    const auto cs = l.Waarden("computersterkte", 2, 0, HoogsteSterkte);
    o.Computersterkte = static_cast<int16_t>(cs[0]);
    o.HintOpSterkte = cs[1] != 0;
    o.Sterkten = l.Tekst("sterkten");
    if (!o.Sterkten.empty() && o.Sterkten.size() != 3)
        l.goed = false;
    LeesStatistiek(l, s.statistiek);

    const auto sp = l.Waarden("spel", 7, INT32_MIN, INT32_MAX);
    s.SpelNummer = static_cast<int32_t>(sp[0]);
    s.Aflopend = sp[1] != 0;
    s.MaxKaarten = static_cast<int16_t>(sp[2]);
    s.AantalRondes = static_cast<int16_t>(sp[3]);
    s.SpelSterkte = static_cast<int16_t>(sp[4]);
    s.OndergangGemeld = sp[5] != 0;
    s.HulpSlagen = static_cast<int16_t>(sp[6]);
    // SpelSterkte and HulpSlagen are judged on the wide numbers, before the casts can hide an
    // overflow. MaxKaarten must equal MaxSlots, the size the card slots are checked against.
    if (s.MaxKaarten != MaxSlots || s.AantalRondes < 1 || s.AantalRondes > MaxRondes || sp[4] < 0
        || sp[4] > HoogsteSterkte || sp[6] < INT16_MIN || sp[6] > INT16_MAX)
        l.goed = false;
    l.Reeks("kaartenperronde", s.KaartenPerRonde, 1, MaxSlots, 1);
    // A rough range that fits twelve different fields and int16_t; the checks below narrow it for
    // those with tighter limits.
    const auto rn = l.Waarden("ronde", 12, -52, 52);
    s.RondeNr = static_cast<int16_t>(rn[0]);
    s.GescoordeRondes = static_cast<int16_t>(rn[1]);
    s.AantalKaarten = static_cast<int16_t>(rn[2]);
    s.EersteOpkomer = static_cast<int16_t>(rn[3]);
    s.Voorspeller = static_cast<int16_t>(rn[4]);
    s.Opkomer = static_cast<int16_t>(rn[5]);
    s.AanDeBeurt = static_cast<int16_t>(rn[6]);
    s.LaatsteSlagOpkomer = static_cast<int16_t>(rn[7]);
    s.SlagWinnaar = static_cast<int16_t>(rn[8]);
    s.SomVoorspeld = static_cast<int16_t>(rn[9]);
    s.AantalVoorspeld = static_cast<int16_t>(rn[10]);
    s.SlagenOver = static_cast<int16_t>(rn[11]);
    // These name a player and must be 1..AantalSpelers. LaatsteSlagOpkomer is left out of the list
    // because it may also be 0.
    for (const int speler : {s.EersteOpkomer, s.Voorspeller, s.Opkomer, s.AanDeBeurt, s.SlagWinnaar})
        if (speler < 1 || speler > AantalSpelers)
            l.goed = false;
    if (s.RondeNr < 1 || s.RondeNr > MaxRondes || s.GescoordeRondes < 0 || s.GescoordeRondes > MaxRondes
        || s.AantalKaarten < 1 || s.AantalKaarten > MaxSlots || s.LaatsteSlagOpkomer < 0
        || s.LaatsteSlagOpkomer > AantalSpelers || s.AantalVoorspeld < 0 || s.AantalVoorspeld > AantalSpelers)
        l.goed = false;
    s.TroefKaart = l.EenKaart(l.Een("troef", 0, 511));
    // Not stored on its own but taken from the trump card, so the two cannot disagree.
    s.Troef = s.TroefKaart.Kleur;
    l.Kaarten("rondetroef", s.RondeTroef, 1);
    l.Kaarten("optafel", s.OpTafel, 1);
    l.Reeks("keeropgekomen", s.KeerOpgekomen, 0, MaxSlots, 1);
    s.AantalInStapel = static_cast<int16_t>(l.Een("instapel", 0, 52));
    l.Kaarten("stapel", s.Stapel);
    for (int k = 0; k <= 4; ++k) {
        l.Reeks("kaartplaats" + std::to_string(k), s.KaartPlaats[k], AlGespeeld, AantalSpelers);
        l.Reeks("gelegddoor" + std::to_string(k), s.GelegdDoor[k], 0, AantalSpelers);
    }
    // Derived, not stored: one set of card bits per place, rebuilt from KaartPlaats. Emptied first
    // because the bits are added with |=. A negative place belongs to no set, and the range asked
    // of Reeks keeps the index at AantalSpelers or lower, even in a damaged file.
    s.KaartenBij = {};
    for (int kleur = 1; kleur <= 4; ++kleur)
        for (int waarde = 2; waarde <= 14; ++waarde) {
            const int16_t plaats = s.KaartPlaats[kleur][waarde];
            if (plaats >= 0)
                s.KaartenBij[static_cast<size_t>(plaats)] |= KaartBit(kleur, waarde);
        }
    const std::string gelegd = l.Tekst("legvolgorde");
    // The number of cards is not written, so it follows from the spaces: "316 2 5 45 3 1" has
    // five, so six numbers and two cards. Doubled spaces give a count that Waarden then finds
    // wrong.
    const size_t aantal = static_cast<size_t>(std::count(gelegd.begin(), gelegd.end(), ' ')) + (gelegd.empty() ? 0 : 1);
    // The length comes from the file, so it is held to the size of Legvolgorde before anything is
    // written into it.
    if (aantal % 3 != 0 || aantal / 3 > s.Legvolgorde.size()) {
        l.goed = false;
    } else {
        const auto g = l.Waarden("legvolgorde", aantal, 0, 511);
        s.AantalGelegd = static_cast<int16_t>(aantal / 3);
        for (size_t i = 0; i < aantal / 3; ++i) {
            s.Legvolgorde[i].kaart = l.EenKaart(g[3 * i]);
            s.Legvolgorde[i].speler = static_cast<int8_t>(g[3 * i + 1]);
            s.Legvolgorde[i].slot = static_cast<int8_t>(g[3 * i + 2]);
            // Tests the numbers as read, not the int8_t fields: 258 would have turned into player
            // 2.
            if (g[3 * i + 1] < 1 || g[3 * i + 1] > AantalSpelers || g[3 * i + 2] < 1 || g[3 * i + 2] > MaxSlots)
                l.goed = false;
        }
    }
    for (int p = 1; p <= AantalSpelers; ++p)
        LeesSpeler(l, s.Spelers[p], p);
    VulWaardeKans(s);

    // Samenhangend runs only when all values passed, so it may rely on cards and counts that are
    // each within range and need only compare them with one another.
    if (l.goed && Samenhangend(s))
        uit.uitkomst = BewaardSpelUitkomst::Gelezen;
    return uit;
}

// Overwrites the last line whatever it holds, so the list must already end in a control line or a
// line of data is lost. An empty list stays empty.
void ZetControlesom(std::vector<std::string>& regels)
{
    if (!regels.empty())
        regels.back() = "controle " + std::to_string(Controlesom(regels, regels.size() - 1));
}

bool SchrijfBewaardSpel(const std::string& pad, const BewaardSpel& spel)
{
    return SchrijfTekstBestand(pad, BewaardSpelRegels(spel));
}

GelezenBewaardSpel LeesBewaardSpel(const std::string& pad)
{
    const GelezenTekst tekst = LeesTekstBestand(pad);
    if (tekst.uitkomst == LeesUitkomst::Ontbreekt)
        return {};
    // A file that is too large or cannot be opened counts as damaged, not as missing, so the
    // caller can tell it from a first run.
    if (tekst.uitkomst != LeesUitkomst::Gelezen)
        return {BewaardSpelUitkomst::Beschadigd, {}};
    return BewaardSpelUitRegels(tekst.regels);
}

// Tries ".onbruikbaar", then ".onbruikbaar2" up to ".onbruikbaar99", and takes the first name that
// is free.
std::string ZetBewaardSpelOpzij(const std::string& pad)
{
    for (int i = 1; i <= 99; ++i) {
        const std::string naar = pad + (i == 1 ? std::string(".onbruikbaar") : ".onbruikbaar" + std::to_string(i));
        if (ZetNeerZonderVervangen(pad, naar))
            return naar;
        // errno still belongs to the failed rename, so no other call may come in between. Only a
        // taken name is worth another try; any other error would meet the next name as well.
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// An equal InstallDate is the sign that both belong to the same count. With 12 sessions kept and
// 11 in the settings the kept ones win; at 12 and 12, or with another InstallDate, the settings
// do.
Statistiek StatistiekNaHervatten(const Statistiek& gelezen, const Statistiek& bewaard)
{
    const bool zelfdeTelling = gelezen.InstallDate == bewaard.InstallDate;
    return zelfdeTelling && bewaard.Sessies > gelezen.Sessies ? bewaard : gelezen;
}

} // namespace wippel
