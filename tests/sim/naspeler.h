// SPDX-License-Identifier: GPL-3.0-or-later
// Replays a transcript line by line under the rules of play and scoring,
// and holds it to what the engine kept at the end of each game.
#pragma once

#include "core/spelstaat.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QString>

#include <array>
#include <cstdlib>
#include <vector>

namespace wippel {

// What the engine held at the end of each game, to hold the transcript to.
struct Eindstand {
    // Indexed by seat and then by round, both from 1; index 0 is unused.
    std::array<std::array<int, MaxRondes + 1>, AantalSpelers + 1> score{};
    std::array<std::array<bool, MaxRondes + 1>, AantalSpelers + 1> doorgestreept{};
    std::array<int, AantalSpelers + 1> totaal{};
    std::array<int, AantalSpelers + 1> rang{};
};

// The keys of the outermost object, in the order they are written.
inline QStringList Sleutels(const QByteArray& regel)
{
    // QJsonObject sorts its keys, so the written order can only be read from the raw bytes. diepte
    // counts the open braces and brackets.
    QStringList sleutels;
    int diepte = 0;
    for (int i = 0; i < regel.size(); ++i) {
        const char c = regel[i];
        if (c == '{' || c == '[') {
            ++diepte;
        } else if (c == '}' || c == ']') {
            --diepte;
        } else if (c == '"') {
            const int begin = i + 1;
            // A backslash skips the character after it, so an escaped quote does not end the
            // string. Braces inside a string are passed over here as well and never reach diepte.
            for (++i; i < regel.size() && regel[i] != '"'; ++i)
                if (regel[i] == '\\')
                    ++i;
            // A string is a key when a colon follows its closing quote directly. In
            // {"a":{"b":"c"}} only a is kept: b lies at depth 2 and c has no colon.
            if (diepte == 1 && i + 1 < regel.size() && regel[i + 1] == ':')
                sleutels << QString::fromUtf8(regel.mid(begin, i - begin));
        }
    }
    return sleutels;
}

// The keys of each event, in order.
inline const QHash<QString, QStringList> Vorm = {
    {"spel", {"event", "seed", "opties"}},
    {"ronde", {"event", "ronde", "eersteOpkomer", "troef", "handen"}},
    {"bod", {"event", "ronde", "speler", "bod", "verwachting"}},
    {"kaart", {"event", "ronde", "slag", "speler", "slot", "kaart"}},
    {"slag", {"event", "ronde", "slag", "winnaar"}},
    {"score", {"event", "ronde", "score", "doorgestreept", "totaal"}},
    {"einde", {"event", "totaal", "rang"}},
};

// A card as the transcript writes it.
struct K {
    // Suits run from 1 to 4 and ranks from 2 to 14, so the default 0, 0 is no card and marks an
    // empty slot.
    int kleur = 0;
    int waarde = 0;
    bool operator==(const K&) const = default;
};

// Anything but a pair becomes the empty card, which the checks on the deal refuse.
inline K LeesKaart(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return a.size() == 2 ? K{a[0].toInt(), a[1].toInt()} : K{};
}

inline int Volgende4(int p)
{
    // 1, 2 and 3 go one up, and 4 gives 4 % 4 + 1 = 1.
    return p % 4 + 1;
}

// Replays a transcript line by line under the rules and writes down the
// first thing that does not add up.
class Naspeler {
public:
    // The options are copied, but eind is kept by reference: the vector must outlive this object
    // and hold an entry for each game by the time its first score line is read.
    Naspeler(quint64 zaad, const Opties& opties, const std::vector<Eindstand>& eind)
        : zaad_(zaad), o_(opties), eind_(eind)
    {
    }

    QString fout;
    // Games finished so far, and therefore also the index in eind_ of the game being replayed.
    int spellen = 0;
    std::vector<QString> verwachtingTeksten;

    // The checks go from form to meaning: valid JSON, a known event, its exact keys, its turn in
    // the sequence, its round number. Only then does a handler run, so handlers can count on the
    // keys being there. After the first fault later lines are ignored, as the replayed state no
    // longer means anything.
    void Regel(const QByteArray& regel, int nr)
    {
        if (!fout.isEmpty())
            return;
        regelNr_ = nr;
        QJsonParseError parse{};
        const QJsonDocument doc = QJsonDocument::fromJson(regel, &parse);
        if (parse.error != QJsonParseError::NoError || !doc.isObject())
            return Fout("geen JSON-object: " + parse.errorString());
        const QJsonObject j = doc.object();
        const QString event = j["event"].toString();
        if (!Vorm.contains(event))
            return Fout("onbekend event " + event);
        if (Sleutels(regel) != Vorm[event])
            return Fout("sleutels " + Sleutels(regel).join(',') + " in plaats van " + Vorm[event].join(','));
        if (event != verwacht_)
            return Fout(event + " waar " + verwacht_ + " hoorde");
        // BijRonde() raises ronde_ itself, so a round line must be one ahead: with ronde_ at 4 it
        // says 5, and the bids after it say 5 too. The events for the start and end of a game
        // carry no round.
        if (event != "spel" && event != "einde" && j["ronde"].toInt() != ronde_ + (event == "ronde" ? 1 : 0))
            return Fout("verkeerd rondenummer");
        if (event == "spel")
            BijSpel(regel);
        else if (event == "ronde")
            BijRonde(j);
        else if (event == "bod")
            BijBod(j, regel);
        else if (event == "kaart")
            BijKaart(j);
        else if (event == "slag")
            BijSlag(j);
        else if (event == "score")
            BijScore(j);
        else
            BijEinde(j);
    }

    // True between games, and also before the first line. It does not look at fout, so a caller
    // has to read both.
    bool Klaar() const { return verwacht_ == "spel"; }

private:
    void Fout(const QString& tekst)
    {
        if (fout.isEmpty())
            fout = QString("regel %1: %2").arg(regelNr_).arg(tekst);
    }

    void BijSpel(const QByteArray& regel)
    {
        // The seed is compared as text, since a double holds whole numbers exactly only up to
        // 2^53. The comma at the end keeps seed 12 from matching 123.
        if (!regel.startsWith(R"({"event":"spel","seed":)" + QByteArray::number(zaad_) + ","))
            return Fout("ander zaad");
        const QByteArray opties = QString(R"("opties":{"Rondmaken":%1,"IntroevenVerplicht":%2,"PuntenPerSlag":%3,)"
                                          R"("StrafpuntenPerSlag":%4,"FoutVoorspeldNulPunten":%5,)"
                                          R"("NegatieveScores":%6,"Aflopend":%7}})")
                                      .arg(o_.Rondmaken ? "true" : "false", o_.IntroevenVerplicht ? "true" : "false")
                                      .arg(o_.PuntenPerSlag)
                                      .arg(o_.StrafpuntenPerSlag)
                                      .arg(o_.FoutVoorspeldNulPunten ? "true" : "false",
                                           o_.NegatieveScores ? "true" : "false", o_.Aflopend ? "true" : "false")
                                      .toUtf8();
        // The options must close the line to the last brace, in this order and without spaces, so
        // the line has to come in without its newline.
        if (!regel.endsWith(opties))
            return Fout("opties anders dan gespeeld");
        ronde_ = 0;
        totaal_ = {};
        verwacht_ = "ronde";
    }

    void BijRonde(const QJsonObject& j)
    {
        ++ronde_;
        // The deal rises to ten cards and falls again: round 1 has 1, round 10 has 10, round 12
        // has 8 and round 19 has 1.
        n_ = 10 - std::abs(ronde_ - 10);
        const int eerste = j["eersteOpkomer"].toInt();
        // Any seat may lead in the first round; after that the lead moves up one seat per round.
        if (eerste < 1 || eerste > 4 || (ronde_ > 1 && eerste != Volgende4(eersteOpkomer_)))
            return Fout("eerste opkomer draait niet door");
        eersteOpkomer_ = eerste;
        troef_ = LeesKaart(j["troef"]);
        // One table for the trump card and all four hands, so no card can turn up twice in a deal.
        // Round 10 marks 41 of the 52 cards.
        bool gezien[5][15] = {};
        auto nieuw = [&](const K& k) {
            if (k.kleur < 1 || k.kleur > 4 || k.waarde < 2 || k.waarde > 14 || gezien[k.kleur][k.waarde])
                return false;
            return gezien[k.kleur][k.waarde] = true;
        };
        if (!nieuw(troef_))
            return Fout("troefkaart ongeldig");
        const QJsonArray handen = j["handen"].toArray();
        if (handen.size() != 4)
            return Fout("geen vier handen");
        for (int p = 1; p <= 4; ++p) {
            const QJsonArray hand = handen[p - 1].toArray();
            if (hand.size() != n_)
                return Fout(QString("hand %1 heeft %2 kaarten").arg(p).arg(hand.size()));
            hand_[p] = {};
            for (int k = 1; k <= n_; ++k) {
                hand_[p][k] = LeesKaart(hand[k - 1]);
                if (!nieuw(hand_[p][k]))
                    return Fout("kaart dubbel of ongeldig");
            }
        }
        // Seat 1 holds his hand sorted by suit, then rank.
        for (int k = 2; k <= n_; ++k) {
            // Thirteen per suit is just enough to keep suits apart: ascending, suit 1 gives 15 to
            // 27 and suit 2 gives 28 to 40. Descending they give -1 to 11 and 12 to 24.
            auto sleutel = [&](const K& c) { return 13 * c.kleur + (o_.Aflopend ? -c.waarde : c.waarde); };
            if (sleutel(hand_[1][k - 1]) >= sleutel(hand_[1][k]))
                return Fout("hand van speler 1 niet gesorteerd");
        }
        bieder_ = eersteOpkomer_;
        biedingen_ = 0;
        somBod_ = 0;
        slag_ = 0;
        slagen_ = {};
        verwacht_ = "bod";
    }

    void BijBod(const QJsonObject& j, const QByteArray& regel)
    {
        const int p = j["speler"].toInt();
        const int b = j["bod"].toInt();
        if (p != bieder_)
            return Fout(QString("speler %1 biedt waar %2 aan de beurt is").arg(p).arg(bieder_));
        if (b < 0 || b > n_)
            return Fout("bod buiten 0.." + QString::number(n_));
        // A value that is no number turns into -1 and fails the range check.
        const double x = j["verwachting"].toDouble(-1);
        if (x < 0 || x > n_)
            return Fout("verwachting buiten 0.." + QString::number(n_));
        // The estimate is kept exactly as written, which a parsed double would not preserve. 14 is
        // the length of the quoted key with its colon, and the last byte is the closing brace;
        // this works because the key check put this key last.
        const int begin = regel.indexOf("\"verwachting\":") + 14;
        verwachtingTeksten.push_back(QString::fromUtf8(regel.mid(begin, regel.size() - begin - 1)));
        bod_[p] = b;
        somBod_ += b;
        bieder_ = Volgende4(p);
        if (++biedingen_ < 4)
            return;
        // Can only be judged after the fourth bid. With five cards, bids of 2, 1, 0 and 2 add up
        // to 5 and are refused unless Rondmaken is on.
        if (!o_.Rondmaken && somBod_ == n_)
            return Fout("rondgemaakt terwijl het niet mag");
        opkomer_ = eersteOpkomer_;
        StartSlag();
    }

    void StartSlag()
    {
        ++slag_;
        aanDeBeurt_ = opkomer_;
        gespeeld_ = 0;
        verwacht_ = "kaart";
    }

    void BijKaart(const QJsonObject& j)
    {
        const int p = j["speler"].toInt();
        const int slot = j["slot"].toInt();
        const K kaart = LeesKaart(j["kaart"]);
        if (j["slag"].toInt() != slag_)
            return Fout("verkeerd slagnummer");
        if (p != aanDeBeurt_)
            return Fout(QString("speler %1 speelt waar %2 aan de beurt is").arg(p).arg(aanDeBeurt_));
        if (slot < 1 || slot > n_ || !(hand_[p][slot] == kaart))
            return Fout(QString("speler %1 had die kaart niet in slot %2").arg(p).arg(slot));
        // The leader is free to play any card. The others are checked while the played card is
        // still in the hand, so the scan sees what the player could choose from.
        if (gespeeld_ > 0) {
            const int gevraagd = tafel_[opkomer_].kleur;
            bool heeftKleur = false;
            bool heeftTroef = false;
            for (int k = 1; k <= n_; ++k) {
                heeftKleur = heeftKleur || hand_[p][k].kleur == gevraagd;
                heeftTroef = heeftTroef || hand_[p][k].kleur == troef_.kleur;
            }
            if (heeftKleur && kaart.kleur != gevraagd)
                return Fout("kleur niet bekend");
            // Any trump will do, even one lower than a trump already on the table. Without the
            // suit asked and without trumps every card is allowed.
            if (!heeftKleur && o_.IntroevenVerplicht && heeftTroef && kaart.kleur != troef_.kleur)
                return Fout("niet ingetroefd");
        }
        // The emptied slot has suit 0, so it no longer counts as holding a suit in later tricks.
        hand_[p][slot] = {};
        tafel_[p] = kaart;
        ++gespeeld_;
        aanDeBeurt_ = Volgende4(p);
        if (gespeeld_ == 4)
            verwacht_ = "slag";
    }

    void BijSlag(const QJsonObject& j)
    {
        // The leader's card stands until a higher card of its suit, or a
        // trump over a card that is none.
        int winnaar = opkomer_;
        for (int p = Volgende4(opkomer_); p != opkomer_; p = Volgende4(p)) {
            const K& hoogste = tafel_[winnaar];
            const K& kaart = tafel_[p];
            // Say trump is suit 4 and the leader plays a 9 of suit 1. A 12 of suit 1 takes over,
            // then a 2 of suit 4 does, and a 14 of suit 1 after that changes nothing.
            if ((kaart.kleur == hoogste.kleur && kaart.waarde > hoogste.waarde) ||
                (kaart.kleur == troef_.kleur && hoogste.kleur != troef_.kleur))
                winnaar = p;
        }
        if (j["slag"].toInt() != slag_ || j["winnaar"].toInt() != winnaar)
            return Fout(QString("slag %1 hoort bij speler %2").arg(slag_).arg(winnaar));
        ++slagen_[winnaar];
        opkomer_ = winnaar;
        if (slag_ < n_)
            StartSlag();
        else
            verwacht_ = "score";
    }

    void BijScore(const QJsonObject& j)
    {
        const QJsonArray score = j["score"].toArray();
        const QJsonArray streep = j["doorgestreept"].toArray();
        const QJsonArray totaal = j["totaal"].toArray();
        // at() throws if the engine's results have no entry for this game.
        const Eindstand& eind = eind_.at(spellen);
        for (int p = 1; p <= 4; ++p) {
            const int b = bod_[p];
            const int s = slagen_[p];
            // A bid that is met earns 10 plus the bid times PuntenPerSlag: at 3 per trick, a bid
            // of 2 gives 16.
            int punten = 10 + b * o_.PuntenPerSlag;
            bool doorgestreept = false;
            if (s != b && o_.FoutVoorspeldNulPunten) {
                // The score line shows the bid itself, struck out, and the total below gets
                // nothing: a bid of 3 with 1 trick is written as 3 and adds 0.
                punten = b;
                doorgestreept = true;
            } else if (s != b) {
                // Every trick too many or too few costs the same. At 4 points per trick, three off
                // gives 10 - 12 = -2, which becomes 0 unless negative scores are allowed.
                punten = 10 - std::abs(s - b) * o_.StrafpuntenPerSlag;
                if (punten < 0 && !o_.NegatieveScores)
                    punten = 0;
            }
            totaal_[p] += doorgestreept ? 0 : punten;
            if (score[p - 1].toInt() != punten || streep[p - 1].toBool() != doorgestreept ||
                totaal[p - 1].toInt() != totaal_[p])
                return Fout(QString("score van speler %1 klopt niet met bod %2 en %3 slagen").arg(p).arg(b).arg(s));
            // The line agrees with the rules by now; this holds the same numbers to what the
            // engine kept.
            if (eind.score[p][ronde_] != punten || eind.doorgestreept[p][ronde_] != doorgestreept)
                return Fout(QString("score van speler %1 anders dan in het spel").arg(p));
        }
        verwacht_ = ronde_ == MaxRondes ? "einde" : "ronde";
    }

    void BijEinde(const QJsonObject& j)
    {
        const QJsonArray totaal = j["totaal"].toArray();
        const QJsonArray rang = j["rang"].toArray();
        const Eindstand& eind = eind_.at(spellen);
        for (int p = 1; p <= 4; ++p) {
            // The rank is one more than the number of strictly higher totals, so equal totals
            // share a place: 50, 40, 40 and 30 give 1, 2, 2 and 4.
            int hoger = 0;
            for (int q = 1; q <= 4; ++q)
                hoger += totaal_[q] > totaal_[p] ? 1 : 0;
            if (totaal[p - 1].toInt() != totaal_[p] || totaal_[p] != eind.totaal[p])
                return Fout(QString("eindtotaal van speler %1 klopt niet").arg(p));
            if (rang[p - 1].toInt() != hoger + 1 || eind.rang[p] != hoger + 1)
                return Fout(QString("plaats van speler %1 klopt niet").arg(p));
        }
        // Raised last, because eind_ is looked up with it until the game is done.
        ++spellen;
        verwacht_ = "spel";
    }

    quint64 zaad_;
    Opties o_;
    const std::vector<Eindstand>& eind_;
    int regelNr_ = 0;
    // The one event that may come next. It runs from spel to ronde, four times bod, then four
    // times kaart and a slag for each trick, then score; after that ronde again, or einde and back
    // to spel.
    QString verwacht_ = "spel";
    int ronde_ = 0;
    int n_ = 0;
    int eersteOpkomer_ = 0;
    K troef_;
    // By seat and slot, both from 1. A card keeps its slot for the whole round, as the transcript
    // names the slot it is played from.
    std::array<std::array<K, MaxSlots + 1>, 5> hand_{};
    // Not cleared between tricks: four new cards have replaced the old ones before BijSlag() reads
    // them.
    std::array<K, 5> tafel_{};
    std::array<int, 5> bod_{};
    std::array<int, 5> slagen_{};
    // Runs on through the whole game and is reset by BijSpel(); the bids and tricks above count
    // for one round.
    std::array<int, 5> totaal_{};
    int bieder_ = 0;
    int biedingen_ = 0;
    int somBod_ = 0;
    int slag_ = 0;
    int opkomer_ = 0;
    int aanDeBeurt_ = 0;
    int gespeeld_ = 0;
};

} // namespace wippel
