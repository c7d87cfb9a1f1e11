// SPDX-License-Identifier: GPL-3.0-or-later
// The expert player: the cards laid weigh a deal as the players at the
// table would have laid them, and no decision hangs on the cards it cannot
// see, over many positions of both rule sets; a player that peeks is
// caught by the same test.
#include "core/automaat.h"
#include "core/hiscore.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "core/regels.h"
#include "core/zetten.h"
#include "players/expertspeler.h"
#include "players/uitspelen.h"
#include "sim/stilleweergave.h"
#include "support/herdeling.h"
#include "verklikker.h"

#include <QTest>

#include <functional>

using namespace wippel;
using wippel::test::Boerenbridge;
using wippel::test::DeelVerborgenOpnieuw;
using wippel::test::SpeelSpellen;
using wippel::test::Verklikker;

namespace {

// Plays every choice out once on the real cards: it reads the others'
// hands, which no player may.
class Gluurder : public Stoel {
public:
    Bod Bied(const Positie& s, const Regels& r, int p) override
    {
        const Bod gewoon = gewoon_.Bied(s, r, p);
        return {Beste(BodKeuzes(s, r, gewoon.bod), [&](int b) {
                    werk_ = s;
                    DoeBod(werk_, r, b);
                    return SpeelRondeUit(werk_, r, p);
                }),
                gewoon.verwachting};
    }
    int KiesKaart(const Positie& s, const Regels& r, int p) override
    {
        return Beste(KaartKeuzes(s, r, p, gewoon_.KiesKaart(s, r, p)), [&](int slot) {
            werk_ = s;
            LegKaart(werk_, r, slot);
            return SpeelRondeUit(werk_, r, p);
        });
    }

private:
    template <typename Speel>
    int Beste(const Keuzes& k, Speel speel)
    {
        int beste = k.voorkeur;
        int punten = speel(k.keuze[beste]);
        for (int i = 0; i < k.aantal; ++i)
            if (const int p = speel(k.keuze[i]); p > punten) {
                beste = i;
                punten = p;
            }
        return k.keuze[beste];
    }

    ComputerSpeler gewoon_;
    Positie werk_;
};

struct Lek {
    int posities = 0;      // decisions asked with the hidden cards dealt otherwise
    int anders = 0;        // of those, the ones decided otherwise
    int metGelegd = 0;     // positions after cards were laid this round
};

// Asks `speler` every decision of seeded games twice: as it lies, and with
// the cards the decider cannot see dealt otherwise and the stock shuffled.
Lek ZoekLek(Stoel& speler, Stoel& nogmaals, const Opties& opties, uint64_t zaad, int spellen)
{
    Loting loting(zaad);
    Lek lek;
    Verklikker stoel;
    stoel.bijElkeBeslissing = [&](const Positie& s, const Regels& r, int p) {
        Positie ander = s;
        if (DeelVerborgenOpnieuw(ander, p, loting) == 0)
            return;
        ++lek.posities;
        lek.metGelegd += s.AantalGelegd > 0;
        const bool bod = s.AantalVoorspeld < AantalSpelers;
        const int echt = bod ? speler.Bied(s, r, p).bod : speler.KiesKaart(s, r, p);
        const int anders = bod ? nogmaals.Bied(ander, r, p).bod : nogmaals.KiesKaart(ander, r, p);
        lek.anders += echt != anders;
    };
    SpeelSpellen(stoel, zaad, spellen, opties);
    return lek;
}

Tafelbezetting Bezetting(Tegenstander computers)
{
    return {Tegenstander::Gewoon, Tegenstander::Mens, computers, computers, computers};
}

} // namespace

Q_DECLARE_METATYPE(wippel::Opties)
Q_DECLARE_METATYPE(wippel::Tafelbezetting)

class TstExpertSpeler : public QObject {
    Q_OBJECT

private slots:
    void tafels_data()
    {
        QTest::addColumn<Opties>("opties");
        QTest::addColumn<Tafelbezetting>("wie");
        QTest::newRow("wippel, gewone spelers") << Opties{} << Bezetting(Tegenstander::Gewoon);
        QTest::newRow("boerenbridge, als sterke spelers") << Boerenbridge() << Bezetting(Tegenstander::Sterk);
    }

    // Everybody plays by the usual judgement here, so the real deal fits
    // every card laid; the same deal with two hands exchanged rarely does.
    void wareDelingPastBijDeGelegdeKaarten_data() { tafels_data(); }
    void wareDelingPastBijDeGelegdeKaarten()
    {
        QFETCH(Opties, opties);
        SpelBewijs bewijs;
        Tafelbezetting iedereenGewoon{};
        int metKaarten = 0;
        int geruild = 0;
        int minderNaRuil = 0;
        Verklikker stoel;
        stoel.bijElkeBeslissing = [&](const Positie& s, const Regels& r, int p) {
            bewijs.Bereid(s, r, p, iedereenGewoon, {});
            if (bewijs.Leeg())
                return;
            ++metKaarten;
            QCOMPARE(bewijs.Gewicht(s), 1.0);
            const int a = Volgende(p);
            const int b = Volgende(a);
            if (s.Spelers[a].KaartenInHand != s.Spelers[b].KaartenInHand || s.Spelers[a].KaartenInHand < 2)
                return;
            Positie ruil = s;
            for (int slot = 1; slot <= MaxSlots; ++slot)
                if (ruil.Spelers[a].Kaart[slot].IsKaart() && ruil.Spelers[b].Kaart[slot].IsKaart()) {
                    std::swap(ruil.Spelers[a].Kaart[slot], ruil.Spelers[b].Kaart[slot]);
                    ruil.ZetPlaats(ruil.Spelers[a].Kaart[slot], static_cast<int16_t>(a));
                    ruil.ZetPlaats(ruil.Spelers[b].Kaart[slot], static_cast<int16_t>(b));
                }
            ++geruild;
            minderNaRuil += bewijs.Gewicht(ruil) < 1e-3;
        };
        SpeelSpellen(stoel, 23, 2, opties);
        QVERIFY(metKaarten > 500);
        QVERIFY(geruild > 100);
        QVERIFY2(minderNaRuil > geruild / 2, qPrintable(QString("%1 van %2").arg(minderNaRuil).arg(geruild)));
    }

    void beslissingHangtNietAfVanVerborgenKaarten_data() { tafels_data(); }
    void beslissingHangtNietAfVanVerborgenKaarten()
    {
        QFETCH(Opties, opties);
        QFETCH(Tafelbezetting, wie);
        const Denktijd denktijd{8, 8, {}};
        ExpertSpeler expert(31, denktijd);
        ExpertSpeler nogmaals(31, denktijd);
        expert.ZetTafel(wie);
        nogmaals.ZetTafel(wie);
        const Lek lek = ZoekLek(expert, nogmaals, opties, 29, 3);
        QVERIFY2(lek.posities >= 1000, qPrintable(QString::number(lek.posities)));
        QVERIFY(lek.metGelegd > lek.posities / 2);
        QCOMPARE(lek.anders, 0);
    }

    // With a clock that has run out at once the player still plays out
    // its minimum of deals, and far fewer than its maximum without one.
    void klokLaatHetMinimumStaan()
    {
        long metKlokSom = 0;
        long zonderKlokSom = 0;
        ExpertSpeler metKlok(5, Denktijd{64, 6, std::chrono::nanoseconds(1)});
        ExpertSpeler zonderKlok(5, Denktijd{64, 6, {}});
        int beslissingen = 0;
        Verklikker stoel;
        stoel.bijElkeBeslissing = [&](const Positie& s, const Regels& r, int p) {
            if (s.AantalVoorspeld < AantalSpelers || BepaalSpeelbareKaarten(s, r, p).Speelbaar.aantal < 2)
                return;
            ++beslissingen;
            metKlok.KiesKaart(s, r, p);
            zonderKlok.KiesKaart(s, r, p);
            QVERIFY(metKlok.Monsters() >= 6);
            QCOMPARE(zonderKlok.Monsters(), 64);
            metKlokSom += metKlok.Uitgespeeld();
            zonderKlokSom += zonderKlok.Uitgespeeld();
        };
        SpeelSpellen(stoel, 3, 1, Opties{});
        QVERIFY(beslissingen > 100);
        QVERIFY2(2 * metKlokSom < zonderKlokSom, qPrintable(QString("%1 tegen %2").arg(metKlokSom).arg(zonderKlokSom)));
    }

    // Late in a round hardly a drawn deal fits every card the usual players
    // laid; flattened, the weights still spread the play-outs over many
    // deals, where unflattened one or two would take them all.
    void gewichtenSpreidenDeUitspelingen()
    {
        const Denktijd denktijd{32, 32, {}};
        ExpertOnderdelen vlak;
        ExpertOnderdelen scherp;
        scherp.spreiding = 0;
        ExpertSpeler metSpreiding(9, denktijd, vlak);
        ExpertSpeler zonder(9, denktijd, scherp);
        const Tafelbezetting wie = Bezetting(Tegenstander::Gewoon);
        metSpreiding.ZetTafel(wie);
        zonder.ZetTafel(wie);
        int laat = 0;
        int meer = 0;
        int weinig = 0;
        Verklikker stoel;
        stoel.bijElkeBeslissing = [&](const Positie& s, const Regels& r, int p) {
            if (s.AantalGelegd < 12 || BepaalSpeelbareKaarten(s, r, p).Speelbaar.aantal < 2)
                return;
            ++laat;
            metSpreiding.KiesKaart(s, r, p);
            zonder.KiesKaart(s, r, p);
            meer += metSpreiding.Uitgespeeld() > zonder.Uitgespeeld();
            weinig += zonder.Uitgespeeld() <= 2;
        };
        SpeelSpellen(stoel, 13, 1, Opties{});
        QVERIFY(laat > 100);
        QVERIFY2(weinig > laat / 4 && meer > laat / 4, qPrintable(QString("%1, %2 van %3").arg(weinig).arg(meer).arg(laat)));
    }

    // The control: the same test catches a player that reads the others'
    // hands, in both rule sets.
    void gluurderWordtBetrapt_data() { tafels_data(); }
    void gluurderWordtBetrapt()
    {
        QFETCH(Opties, opties);
        Gluurder gluurder;
        Gluurder nogmaals;
        const Lek lek = ZoekLek(gluurder, nogmaals, opties, 29, 3);
        QVERIFY(lek.posities >= 1000);
        QVERIFY2(lek.anders > lek.posities / 50, qPrintable(QString("%1 van %2").arg(lek.anders).arg(lek.posities)));
    }
};

QTEST_GUILESS_MAIN(TstExpertSpeler)
#include "tst_expertspeler.moc"
