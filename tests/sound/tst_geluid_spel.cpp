// SPDX-License-Identifier: GPL-3.0-or-later
// The sound events of whole games, in order: after every trick the ones
// its outcome calls for, "Onvoorkombare ondergang" only when the bid is
// truly lost and then without the two per-trick warnings for the rest of
// the round, and the verdict's sound at the end.
#include "core/automaat.h"
#include "core/verslag.h"
#include "hostess/vlinda.h"
#include "sound/geluid.h"
#include "support/tafel.h"

#include <QtTest>

#include <algorithm>
#include <map>

using namespace wippel;
using namespace wippel::test;

namespace {

// The hostess without a screen; her sound joins the game's.
struct StilScherm : VlindaScherm {
    std::function<void(const std::string&)> geluid;
    void ToonPraatwolkje(const std::string&, int, bool, bool, int) override {}
    void WegPraatwolkje() override {}
    void VerbergPraatwolkje() override {}
    bool PraatwolkjeZichtbaar() const override { return false; }
    void ZetPijltje(bool) override {}
    void KnipperPijltje() override {}
    void WachtOpDoorgaan() override {}
    void EindigWachten() override {}
    void SpeelGeluid(const std::string& gebeurtenis) override { geluid(gebeurtenis); }
};

// Hears every sound of a game and writes down, from the state at each
// moment, which sounds the rules ask for.
struct Luisteraar : OpnameWeergave, Verslag {
    Spel* spel = nullptr;
    clsVlinda* vlinda = nullptr;
    std::vector<std::string> gehoord;
    std::vector<std::string> verwacht;
    QStringList fouten;
    bool ondergang = false; // heard in this round

    void SpeelGeluid(std::string_view g) override
    {
        gehoord.emplace_back(g);
        if (g != "Onvoorkombare ondergang")
            return;
        const Speler& mens = spel->Spelers[1];
        const int nodig = mens.Voorspelling - mens.Slagen;
        const bool laatste = spel->Opkomer == 2;
        if (spel->AanDeBeurt != 1)
            fouten << "ondergang buiten de beurt van de mens";
        if (nodig != mens.KaartenInHand && !(laatste && nodig == 0))
            fouten << QString("ondergang terwijl het bod nog kan (nodig %1, in hand %2)")
                          .arg(nodig)
                          .arg(mens.KaartenInHand);
        if (ondergang)
            fouten << "twee keer ondergang in een ronde";
        ondergang = true;
        verwacht.emplace_back(g);
    }

    void AfgelopenCommentaar() override
    {
        const Speler& mens = spel->Spelers[1];
        bool gedeeld = false;
        for (int p = 2; p <= AantalSpelers; ++p)
            gedeeld = gedeeld || spel->Spelers[p].Rang == 1;
        const bool telling = spel->opties.FoutVoorspeldNulPunten && spel->opties.PuntenPerSlag == 1;
        if (mens.HiScorePlaats > 0)
            verwacht.push_back("Zeer goed gespeeld");
        else if (mens.Rang == 1)
            verwacht.push_back(gedeeld ? "Goed gespeeld" : "Zeer goed gespeeld");
        else if (telling && mens.Totaal >= 190)
            verwacht.push_back("Zeer goed gespeeld");
        else if (telling && mens.Totaal >= 180)
            verwacht.push_back("Goed gespeeld");
        vlinda->AfgelopenCommentaar();
    }

    void RondeBegint(const SpelStaat&) override { ondergang = false; }

    void SlagGewonnen(const SpelStaat& s, int w) override
    {
        if (s.OndergangGemeld != ondergang)
            fouten << "OndergangGemeld volgt het geluid niet";
        // Any computer player that just went one over, or can no longer
        // reach its bid by exactly one: one sound for all of them.
        for (int p = 2; p <= AantalSpelers; ++p) {
            const Speler& sp = s.Spelers[p];
            if ((p == w && sp.Slagen == sp.Voorspelling + 1) || sp.Voorspelling - sp.Slagen == sp.KaartenInHand + 1) {
                verwacht.push_back("Medespeler nat");
                break;
            }
        }
        const Speler& mens = s.Spelers[1];
        if (w == 1 && mens.Slagen == mens.Voorspelling + 1) {
            if (!ondergang)
                verwacht.push_back("Slag te veel");
        } else if (w != 1 && mens.Voorspelling - mens.Slagen == mens.KaartenInHand + 1) {
            if (!ondergang)
                verwacht.push_back("Slag te weinig");
        } else if (mens.KaartenInHand == 0 && mens.Slagen == mens.Voorspelling) {
            verwacht.push_back("Goed voorspeld");
        }
    }

    void RondeGescoord(const SpelStaat& s) override
    {
        if (ondergang && s.Spelers[1].Slagen == s.Spelers[1].Voorspelling)
            fouten << QString("ronde %1: ondergang gemeld, maar het bod is gehaald").arg(s.RondeNr);
    }
};

struct Afloop {
    std::vector<std::string> gehoord;
    std::vector<std::string> verwacht;
    QStringList fouten;
    bool uitgespeeld = false;
};

Afloop SpeelHeelSpel(uint64_t zaad, bool volleHighscore, bool boerenbridge)
{
    Tafel t(zaad);
    Luisteraar luisteraar;
    clsVlinda vlinda(t.spel, t.rnd);
    StilScherm scherm;
    scherm.geluid = [&](const std::string& g) { luisteraar.SpeelGeluid(g); };
    vlinda.ZetScherm(&scherm);
    luisteraar.spel = &t.spel;
    luisteraar.vlinda = &vlinda;
    t.spel.ZetWeergave(luisteraar);
    t.spel.ZetVerslag(&luisteraar);
    if (volleHighscore)
        for (int i = 1; i <= HiScoreGrootte; ++i)
            t.score.HiScore[i] = {"Wippel", "12-26", 999, false, 0};
    if (boerenbridge) {
        t.spel.opties.Rondmaken = false;
        t.spel.opties.FoutVoorspeldNulPunten = false;
        t.spel.opties.PuntenPerSlag = 3;
    }
    t.spel.NieuwSpel();
    Afloop afloop;
    afloop.uitgespeeld = SpeelSpelUit(t.spel);
    afloop.gehoord = luisteraar.gehoord;
    afloop.verwacht = luisteraar.verwacht;
    afloop.fouten = luisteraar.fouten;
    return afloop;
}

struct Partij {
    uint64_t zaad;
    bool volleHighscore; // no place for the human: the verdict decides
    bool boerenbridge;
};

// Seed 39 is a rare game that ends in "Goed gespeeld".
const Partij Partijen[] = {
    {1, false, false}, {2, false, false}, {3, false, false}, {4, false, false},
    {5, true, false},  {6, true, false},  {7, true, false},  {8, true, false},
    {9, true, false},  {10, true, false}, {39, true, false}, {11, true, true},
    {12, true, true},  {13, true, true},
};

QString Geluidsregels(const std::vector<std::string>& geluiden)
{
    QStringList uit;
    for (const auto& g : geluiden)
        uit << QString::fromStdString(g);
    return uit.join(" | ");
}

} // namespace

class TstGeluidSpel : public QObject {
    Q_OBJECT

private slots:
    void geluid_heelSpel_data()
    {
        QTest::addColumn<uint64_t>("zaad");
        QTest::addColumn<bool>("volleHighscore");
        QTest::addColumn<bool>("boerenbridge");
        for (const Partij& p : Partijen)
            QTest::addRow("%s %d%s", p.boerenbridge ? "boerenbridge" : "wippel", int(p.zaad),
                          p.volleHighscore ? ", highscore vol" : "")
                << p.zaad << p.volleHighscore << p.boerenbridge;
    }

    void geluid_heelSpel()
    {
        QFETCH(uint64_t, zaad);
        QFETCH(bool, volleHighscore);
        QFETCH(bool, boerenbridge);
        const Afloop afloop = SpeelHeelSpel(zaad, volleHighscore, boerenbridge);
        QVERIFY(afloop.uitgespeeld);
        QVERIFY2(afloop.fouten.isEmpty(), qPrintable(afloop.fouten.join("; ")));
        QCOMPARE(Geluidsregels(afloop.gehoord), Geluidsregels(afloop.verwacht));
        for (const auto& g : afloop.gehoord)
            QVERIFY2(!EigenGeluidBestand(g).empty(), g.c_str());
    }

    // The games above must between them raise every event of the game, or
    // they would prove little.
    void geluid_elkeGebeurtenisKomtVoor()
    {
        std::map<std::string, int> keer;
        for (const Partij& p : Partijen)
            for (const auto& g : SpeelHeelSpel(p.zaad, p.volleHighscore, p.boerenbridge).gehoord)
                ++keer[g];
        for (const auto& g : GeluidGebeurtenissen) {
            if (g.starts_with("Programma"))
                continue; // raised by the program, not by a game
            QVERIFY2(keer[g] > 0, g.c_str());
        }
    }
};

QTEST_GUILESS_MAIN(TstGeluidSpel)
#include "tst_geluid_spel.moc"
