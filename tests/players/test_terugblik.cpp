// SPDX-License-Identifier: GPL-3.0-or-later
// "Had ik het kunnen halen?": the round played again unseen is the round
// that was played; the tricks the human could have ended with agree with
// trying every order of his cards one by one; and the line of play it
// offers, played again, makes his bid.
#include "core/automaat.h"
#include "core/opnameweergave.h"
#include "core/opslag.h"
#include "core/regels.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "players/computerspelers.h"
#include "players/sterkespeler.h"
#include "players/terugblik.h"
#include "core/hiscore.h"

#include <QtTest>

using namespace wippel;

namespace {

// A whole game of a fixed seed, the human playing by the hint; the
// round starts are kept by the game.
struct Partij {
    OpnameWeergave view;
    HiScoreLijst score;
    GeenOpslag opslag;
    Willekeur rnd;
    ComputerSpeler spelers;
    Spel spel;

    explicit Partij(uint64_t zaad) : rnd(Willekeur::VasteReeks(zaad)), spel(view, score, opslag, rnd, spelers)
    {
        view.opnemen = false;
        spel.InitVars();
        spel.NieuwSpel();
        SpeelSpelUit(spel);
    }
};

// Every order of his playable cards, one by one, without remembering.
uint32_t AlleVolgordes(const SpelStaat& s, Stoel& stoel)
{
    if (s.AantalKaarten == 0)
        return 1u << s.Spelers[1].Slagen;
    uint32_t uit = 0;
    const SpeelbareLijsten lijsten = BepaalSpeelbareKaarten(s, Regels::Van(s.opties), 1);
    for (int i = 1; i <= lijsten.Speelbaar.aantal; ++i) {
        SpelStaat t = s;
        LegKaart(t, Regels::Van(t.opties), lijsten.Speelbaar[i]);
        SpeelComputersStil(t, Regels::Van(t.opties), stoel);
        uit |= AlleVolgordes(t, stoel);
    }
    return uit;
}

// The same with the strong computer players, at a fixed number of deals so
// each decision is made the same way again.
struct SterkePartij {
    static constexpr Denktijd Denken{6, 6, {}};
    // The strong level in every computer seat.
    static int Sterk(const Positie& s, int speler) { return s.Spelers[speler].Soort == 0 ? 1 : 0; }
    OpnameWeergave view;
    HiScoreLijst score;
    GeenOpslag opslag;
    Willekeur rnd;
    Computerspelers spelers;
    Spel spel;

    explicit SterkePartij(uint64_t zaad)
        : rnd(Willekeur::VasteReeks(zaad)), spelers(zaad * 7919, Denken, Sterk), spel(view, score, opslag, rnd, spelers)
    {
        view.opnemen = false;
        spel.InitVars();
        spel.opties.Computersterkte = 1;
        spel.NieuwSpel();
        SpeelSpelUit(spel);
    }
};

int Slot(const SpelStaat& s, const Kaart& kaart)
{
    for (int k = 1; k <= MaxSlots; ++k)
        if (s.Spelers[1].Kaart[k].ZelfdeKaart(kaart))
            return k;
    return 0;
}

} // namespace

class TestTerugblik : public QObject {
    Q_OBJECT

private slots:
    // Played again with the hint in his seat, every round ends as it did:
    // the computer players answer exactly as they did at the table.
    void deRondeOpnieuwIsDeRondeVanToen()
    {
        for (uint64_t zaad = 1; zaad <= 20; ++zaad) {
            Partij partij(zaad);
            const Spel& spel = partij.spel;
            QVERIFY(spel.SpelIsAfgelopen());
            for (int r = 1; r <= spel.AantalRondes; ++r) {
                const SpelStaat* begin = spel.RondeBegin(r);
                QVERIFY(begin);
                SpelStaat s = *begin;
                SpeelComputersStil(s, Regels::Van(s.opties), partij.spelers);
                while (s.AantalKaarten > 0) {
                    const int slot = partij.spelers.Advies(s, Regels::Van(s.opties), true);
                    LegKaart(s, Regels::Van(s.opties), slot);
                    SpeelComputersStil(s, Regels::Van(s.opties), partij.spelers);
                }
                for (int p = 1; p <= AantalSpelers; ++p)
                    QVERIFY2(s.Spelers[p].Slagen == spel.Spelers[p].Gehaald[r],
                             qPrintable(QString("zaad %1, ronde %2, speler %3").arg(zaad).arg(r).arg(p)));
            }
        }
    }

    // Rounds of one to four cards of 200 games: the same counts as every
    // order tried; his own count among them; a line that makes the bid
    // exactly when the bid was within reach.
    void kleineRondesTegenAlleVolgordes()
    {
        int rondes = 0;
        int haalbaar = 0;
        for (uint64_t zaad = 1; zaad <= 200; ++zaad) {
            Partij partij(zaad);
            const Spel& spel = partij.spel;
            for (int r = 1; r <= spel.AantalRondes; ++r) {
                if (spel.KaartenPerRonde[r] > 4)
                    continue;
                const QString waar = QString("zaad %1, ronde %2").arg(zaad).arg(r);
                const SpelStaat* begin = spel.RondeBegin(r);
                QVERIFY(begin);
                SpelStaat start = *begin;
                SpeelComputersStil(start, Regels::Van(start.opties), partij.spelers);

                const Terugblik blik = KijkTerug(*begin, Regels::Van((*begin).opties), partij.spelers, std::chrono::seconds(10));
                QVERIFY2(blik.volledig, qPrintable(waar));
                QVERIFY2(blik.mogelijk == AlleVolgordes(start, partij.spelers), qPrintable(waar));
                QVERIFY2(blik.mogelijk >> spel.Spelers[1].Gehaald[r] & 1u, qPrintable(waar));
                QCOMPARE(blik.bod, int(spel.Spelers[1].Bod[r]));
                ++rondes;

                const bool kan = blik.mogelijk >> blik.bod & 1u;
                QVERIFY2(blik.lijn.empty() != kan, qPrintable(waar));
                if (!kan)
                    continue;
                ++haalbaar;
                SpelStaat s = start;
                for (const Kaart& kaart : blik.lijn) {
                    QVERIFY2(s.AantalKaarten > 0 && s.AanDeBeurt == 1, qPrintable(waar));
                    const int slot = Slot(s, kaart);
                    QVERIFY2(slot > 0 && WaaromGeweigerd(s, Regels::Van(s.opties), 1, kaart) == Weigering::Geen, qPrintable(waar));
                    LegKaart(s, Regels::Van(s.opties), slot);
                    SpeelComputersStil(s, Regels::Van(s.opties), partij.spelers);
                }
                QVERIFY2(s.AantalKaarten == 0 && s.Spelers[1].Slagen == blik.bod, qPrintable(waar));
            }
        }
        QCOMPARE(rondes, 200 * 8);
        // Both kinds of round were met.
        QVERIFY(haalbaar > 0 && haalbaar < rondes);
    }

    // Against strong players, with the cards really laid: the count he
    // really took is always among those found, also out of time, and the
    // line offered makes his bid against seats that never saw the search,
    // trick by trick as told.
    void sterkeSpelersZoalsGespeeld()
    {
        int lijnen = 0;
        int onvolledig = 0;
        for (uint64_t zaad = 1; zaad <= 6; ++zaad) {
            SterkePartij partij(zaad);
            const Spel& spel = partij.spel;
            QVERIFY(spel.SpelIsAfgelopen());
            for (int r = 1; r <= spel.AantalRondes; ++r) {
                const QString waar = QString("zaad %1, ronde %2").arg(zaad).arg(r);
                const SpelStaat* begin = spel.RondeBegin(r);
                QVERIFY(begin);
                const std::vector<Kaart>& echt = spel.RondeKaarten(r);
                QCOMPARE(int(echt.size()), AantalSpelers * spel.KaartenPerRonde[r]);
                const int gehaald = spel.Spelers[1].Gehaald[r];
                const auto tijd = std::chrono::milliseconds(r % 3 == 0 ? 0 : 120);
                const Terugblik blik = KijkTerug(*begin, Regels::Van(begin->opties), *spel.Stoelen().Naspeler(), tijd, echt);
                QVERIFY2(blik.mogelijk >> gehaald & 1u, qPrintable(waar));
                onvolledig += !blik.volledig;
                if (blik.lijn.empty())
                    continue;
                ++lijnen;

                Computerspelers zelfde(zaad * 7919, SterkePartij::Denken, SterkePartij::Sterk);
                SpelStaat s = *begin;
                SpeelComputersStil(s, Regels::Van(s.opties), zelfde);
                for (const Kaart& kaart : blik.lijn) {
                    QVERIFY2(s.AantalKaarten > 0 && s.AanDeBeurt == 1, qPrintable(waar));
                    const int slot = Slot(s, kaart);
                    QVERIFY2(slot > 0 && WaaromGeweigerd(s, Regels::Van(s.opties), 1, kaart) == Weigering::Geen, qPrintable(waar));
                    LegKaart(s, Regels::Van(s.opties), slot);
                    SpeelComputersStil(s, Regels::Van(s.opties), zelfde);
                }
                QVERIFY2(s.AantalKaarten == 0 && s.Spelers[1].Slagen == blik.bod, qPrintable(waar));

                QCOMPARE(int(blik.slagen.size()), int(spel.KaartenPerRonde[r]));
                int voorHem = 0;
                for (size_t i = 0; i < blik.slagen.size(); ++i) {
                    QVERIFY2(blik.slagen[i].kaart[1].ZelfdeKaart(blik.lijn[i]), qPrintable(waar));
                    voorHem += blik.slagen[i].winnaar == 1;
                }
                QCOMPARE(voorHem, blik.bod);
            }
        }
        // Both a line and a search cut short were met.
        QVERIFY(lijnen > 0);
        QVERIFY(onvolledig > 0);
    }

    // Out of time: what was found so far, said to be incomplete.
    void zonderTijdOnvolledig()
    {
        Partij partij(3);
        const Terugblik blik = KijkTerug(*partij.spel.RondeBegin(10), Regels::Van(partij.spel.opties), partij.spelers,
                                          std::chrono::milliseconds(0));
        QVERIFY(!blik.volledig);
        const Terugblik heel = KijkTerug(*partij.spel.RondeBegin(10), Regels::Van(partij.spel.opties), partij.spelers,
                                          std::chrono::seconds(30));
        QVERIFY(heel.volledig);
        QCOMPARE(blik.mogelijk & ~heel.mogelijk, 0u);
    }

    void tekst_data()
    {
        QTest::addColumn<uint32_t>("mogelijk");
        QTest::addColumn<bool>("volledig");
        QTest::addColumn<int>("bod");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("van tot") << 0b1110u << true << 2
                                 << "Met deze kaarten kon je 1 tot 3 slagen halen.\n\n"
                                    "Je bod van 2 had je zo kunnen halen:\n1. hartenaas\n2. klaverboer";
        QTest::newRow("alleen een") << 0b10u << true << 0
                                    << "Met deze kaarten kon je alleen 1 slag halen.\n\n"
                                       "Je bod van 0 was met deze kaarten niet te halen.";
        QTest::newRow("afgebroken") << 0b1100u << false << 4
                                    << "Ik heb niet alles kunnen narekenen. Je kon minstens 3 slagen halen, "
                                       "en het kon ook met hoogstens 2 slagen.\n\n"
                                       "Een manier om je bod van 4 te halen heb ik niet gevonden.";
        QTest::newRow("niets") << 0u << false << 1 << "Ik heb deze ronde niet op tijd kunnen narekenen.";
        QTest::newRow("bod in een gat") << 0b1101u << true << 1
                                        << "Met deze kaarten kon je 0, 2 of 3 slagen halen, maar geen 1 slag.\n\n"
                                           "Je bod van 1 was met deze kaarten niet te halen.";
        QTest::newRow("twee gaten") << 0b101001u << true << 4
                                    << "Met deze kaarten kon je 0, 3 of 5 slagen halen, maar geen 1, 2 of 4 slagen.\n\n"
                                       "Je bod van 4 was met deze kaarten niet te halen.";
        QTest::newRow("afgebroken met een gat") << 0b101u << false << 1
                                                << "Ik heb niet alles kunnen narekenen. Je kon minstens 2 slagen halen, "
                                                   "en het kon ook met hoogstens 0 slagen. Gevonden heb ik 0 of 2 slagen.\n\n"
                                                   "Een manier om je bod van 1 te halen heb ik niet gevonden.";
    }

    void tekst()
    {
        QFETCH(uint32_t, mogelijk);
        QFETCH(bool, volledig);
        QFETCH(int, bod);
        QFETCH(QString, verwacht);
        Terugblik blik;
        blik.mogelijk = mogelijk;
        blik.volledig = volledig;
        blik.bod = bod;
        if (mogelijk >> bod & 1u)
            blik.lijn = {Kaart{14, Harten}, Kaart{11, Klaver}};
        QCOMPARE(QString::fromStdString(TerugblikTekst(blik)), verwacht);
    }

    // A line played out is told trick by trick, each from its leader on.
    void lijnMetSlagen()
    {
        Terugblik blik;
        blik.mogelijk = 0b110;
        blik.bod = 1;
        blik.namen = {"", "Henk", "Piet", "Klaas", "Jan"};
        blik.lijn = {Kaart{14, Harten}, Kaart{2, Klaver}};
        blik.slagen = {LijnSlag{3, 1, {GeenKaart, Kaart{14, Harten}, Kaart{3, Harten}, Kaart{5, Harten}, Kaart{9, Harten}}},
                       LijnSlag{1, 2, {GeenKaart, Kaart{2, Klaver}, Kaart{11, Klaver}, Kaart{4, Klaver}, Kaart{6, Klaver}}}};
        QCOMPARE(QString::fromStdString(TerugblikTekst(blik)),
                 QStringLiteral("Met deze kaarten kon je 1 tot 2 slagen halen.\n\n"
                                "Je bod van 1 had je zo kunnen halen:\n"
                                "1. Klaas hartenvijf, Jan hartennegen, jij hartenaas, Piet hartendrie; de slag is voor jou.\n"
                                "2. jij klavertwee, Piet klaverboer, Klaas klavervier, Jan klaverzes; de slag is voor Piet."));
    }
};

QTEST_MAIN(TestTerugblik)
#include "test_terugblik.moc"
