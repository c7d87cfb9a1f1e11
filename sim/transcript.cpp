// SPDX-License-Identifier: GPL-3.0-or-later
// Writing each event of a game as one JSON line.
#include "transcript.h"

#include "core/spelstaat.h"
#include "json.h"

namespace wippel {

namespace {

// Written out once this much is buffered; the buffer never grows past
// twice this, so a long run does not allocate per game.
constexpr std::size_t Brok = 1 << 16;

// [w1,w2,w3,w4]: one value per seat.
template <typename Schrijf>
void PerSpeler(std::string& uit, Schrijf schrijf)
{
    uit += '[';
    for (int p = 1; p <= AantalSpelers; ++p) {
        if (p > 1)
            uit += ',';
        schrijf(p);
    }
    uit += ']';
}

} // namespace

// Room is reserved only when there is a file. A piece goes out as soon as a finished line brings
// the buffer to 65536 bytes, so twice that leaves ample space for the line that crosses the mark.
TranscriptSchrijver::TranscriptSchrijver(uint64_t zaad, std::FILE* uit) : zaad_(zaad), uit_(uit)
{
    if (uit_)
        buffer_.reserve(2 * Brok);
}

// A failure here goes unnoticed, so call Doorgeven() first when the result matters. The file must
// still be open at this point.
TranscriptSchrijver::~TranscriptSchrijver()
{
    Doorgeven();
}

// Needs a file; both callers check for one. The buffer is emptied even after a failed write, so it
// cannot keep growing, while the error flag stays set for the rest of the run.
void TranscriptSchrijver::Schrijf()
{
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), uit_) != buffer_.size())
        fout_ = true;
    buffer_.clear();
}

// Without a file there is nothing to hand over, and the buffer is left alone because Tekst() reads
// it.
bool TranscriptSchrijver::Doorgeven()
{
    if (!uit_)
        return true;
    Schrijf();
    // fwrite may only have filled the buffer of the C library, so some write errors appear first
    // at this flush.
    if (std::fflush(uit_) != 0)
        fout_ = true;
    return !fout_;
}

// Leaves the object open for the caller's fields until RegelKlaar closes it: "bod" in round 3
// gives {"event":"bod","ronde":3. Round 0 leaves the field out. The event name is not escaped, so
// pass plain words only.
void TranscriptSchrijver::Begin(const char* event, int ronde)
{
    buffer_ += "{\"event\":\"";
    buffer_ += event;
    buffer_ += '"';
    if (ronde > 0) {
        buffer_ += ",\"ronde\":";
        json::Getal(buffer_, ronde);
    }
}

// The size is tested only after a complete line, so no piece is cut off inside a JSON object.
void TranscriptSchrijver::RegelKlaar()
{
    buffer_ += "}\n";
    if (uit_ && buffer_.size() >= Brok)
        Schrijf();
}

void TranscriptSchrijver::RondeBegint(const SpelStaat& s)
{
    // There is no separate event for the start of a game; its first round stands for it, and the
    // "spel" line must precede that round's own line.
    if (s.RondeNr == 1) {
        Begin("spel", 0);
        buffer_ += ",\"seed\":";
        json::Getal(buffer_, zaad_);
        buffer_ += ",\"opties\":";
        json::Regels(buffer_, s.opties);
        RegelKlaar();
    }
    slag_ = 0;
    Begin("ronde", s.RondeNr);
    buffer_ += ",\"eersteOpkomer\":";
    json::Getal(buffer_, s.EersteOpkomer);
    buffer_ += ",\"troef\":";
    json::Kaart(buffer_, s.TroefKaart);
    buffer_ += ",\"handen\":";
    PerSpeler(buffer_, [&](int p) {
        buffer_ += '[';
        // Cards are numbered from 1, and only those dealt in this round are written, not the whole
        // array.
        for (int k = 1; k <= s.KaartenDezeRonde(); ++k) {
            if (k > 1)
                buffer_ += ',';
            json::Kaart(buffer_, s.Spelers[p].Kaart[k]);
        }
        buffer_ += ']';
    });
    RegelKlaar();
}

void TranscriptSchrijver::Bod(const SpelStaat& s, int speler, int bod)
{
    Begin("bod", s.RondeNr);
    buffer_ += ",\"speler\":";
    json::Getal(buffer_, speler);
    buffer_ += ",\"bod\":";
    json::Getal(buffer_, bod);
    buffer_ += ",\"verwachting\":";
    json::Negen(buffer_, s.Spelers[speler].Verwachting);
    RegelKlaar();
}

void TranscriptSchrijver::KaartGespeeld(const SpelStaat& s, int speler, int slot)
{
    Begin("kaart", s.RondeNr);
    buffer_ += ",\"slag\":";
    // The counter holds completed tricks, so a card belongs to the next one: cards of the first
    // trick get 1 while the counter is still 0.
    json::Getal(buffer_, slag_ + 1);
    buffer_ += ",\"speler\":";
    json::Getal(buffer_, speler);
    buffer_ += ",\"slot\":";
    json::Getal(buffer_, slot);
    buffer_ += ",\"kaart\":";
    // The card is read from the table, not from the hand, so it must already lie there when this
    // event is sent.
    json::Kaart(buffer_, s.OpTafel[speler]);
    RegelKlaar();
}

void TranscriptSchrijver::SlagGewonnen(const SpelStaat& s, int winnaar)
{
    // Raised before writing, so this line carries the same number as the cards of its trick.
    ++slag_;
    Begin("slag", s.RondeNr);
    buffer_ += ",\"slag\":";
    json::Getal(buffer_, slag_);
    buffer_ += ",\"winnaar\":";
    json::Getal(buffer_, winnaar);
    RegelKlaar();
}

void TranscriptSchrijver::RondeGescoord(const SpelStaat& s)
{
    // Scores and strike-outs are kept per round and need the index; the total is one running
    // figure per seat.
    const int r = s.RondeNr;
    Begin("score", r);
    buffer_ += ",\"score\":";
    PerSpeler(buffer_, [&](int p) { json::Getal(buffer_, s.Spelers[p].Score[r]); });
    buffer_ += ",\"doorgestreept\":";
    PerSpeler(buffer_, [&](int p) { json::Waarheid(buffer_, s.Spelers[p].Doorgestreept[r]); });
    buffer_ += ",\"totaal\":";
    PerSpeler(buffer_, [&](int p) { json::Getal(buffer_, s.Spelers[p].Totaal); });
    RegelKlaar();
}

void TranscriptSchrijver::SpelAfgelopen(const SpelStaat& s)
{
    // Round 0 keeps the round number off this line, since it concerns the whole game.
    Begin("einde", 0);
    buffer_ += ",\"totaal\":";
    PerSpeler(buffer_, [&](int p) { json::Getal(buffer_, s.Spelers[p].Totaal); });
    buffer_ += ",\"rang\":";
    PerSpeler(buffer_, [&](int p) { json::Getal(buffer_, s.Spelers[p].Rang); });
    RegelKlaar();
}

} // namespace wippel
