// SPDX-License-Identifier: GPL-3.0-or-later
// The fast usual computer player against the plain one, on every bid and
// card of thousands of seeded games under each rule set: the same
// expectation to the bit, the same bid, the same card.
#include "core/fouten.h"
#include "core/regels.h"
#include "players/computerspeler.h"
#include "referentiespeler.h"
#include "verklikker.h"

#include <QTest>

#include <optional>

using namespace wippel;
using namespace wippel::test;

namespace {

// The slot chosen, or nothing when the choice ended in a broken rule.
template <typename Kies>
std::optional<int> Keuze(Kies kies)
{
    try {
        return kies();
    } catch (const FataleFout&) {
        return std::nullopt;
    }
}

struct Verschil {
    int biedingen = 0;
    int kaarten = 0;
    int afwijkingen = 0;
    QString eerste;

    void Noteer(const QString& wat)
    {
        if (afwijkingen++ == 0)
            eerste = wat;
    }
};

} // namespace

class TstReferentie : public QObject {
    Q_OBJECT

private slots:
    void elkeBeslissingGelijk_data()
    {
        QTest::addColumn<Opties>("opties");
        Opties wippel;
        ZetRegelsWippel(wippel);
        Opties boerenbridge;
        ZetRegelsBoerenbridge(boerenbridge);
        Opties introeven = wippel;
        introeven.IntroevenVerplicht = true;
        QTest::newRow("wippel") << wippel;
        QTest::newRow("boerenbridge") << boerenbridge;
        QTest::newRow("wippel, introeven verplicht") << introeven;
    }
    void elkeBeslissingGelijk()
    {
        QFETCH(Opties, opties);
        ComputerSpeler snel;
        Verschil v;
        Verklikker stoel;
        stoel.bijElkeBeslissing = [&](const Positie& s, const Regels& r, int p) {
            const QString waar = QString("ronde %1, speler %2").arg(s.RondeNr).arg(p);
            if (s.AantalVoorspeld < AantalSpelers && p == s.Voorspeller) {
                ++v.biedingen;
                const Stoel::Bod bod = snel.Bied(s, r, p);
                if (bod.verwachting != ReferentieVerwachting(s, p) || bod.bod != ReferentieBod(s, r))
                    v.Noteer("bod, " + waar);
                return;
            }
            ++v.kaarten;
            if (Keuze([&] { return snel.KiesKaart(s, r, p); }) != Keuze([&] { return ReferentieKaart(s, r, p); }))
                v.Noteer("kaart, " + waar);
        };
        SpeelSpellen(stoel, 2026, 2000, opties);
        QVERIFY2(v.afwijkingen == 0, qPrintable(QString("%1 keer anders, het eerst bij %2").arg(v.afwijkingen).arg(v.eerste)));
        // Every bid and card of every game was compared: 19 rounds of four
        // bids, and 100 cards for each player.
        QCOMPARE(v.biedingen, 2000 * 19 * 4);
        QCOMPARE(v.kaarten, 2000 * 100 * 4);
    }
};

QTEST_GUILESS_MAIN(TstReferentie)
#include "tst_referentie.moc"
