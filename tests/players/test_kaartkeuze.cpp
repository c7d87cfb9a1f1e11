// SPDX-License-Identifier: GPL-3.0-or-later
// Legal cards, trick winners, and the computer players' card choice: one
// worked-out situation for each branch of the decision tree.
#include "core/fouten.h"
#include "players/kaartkeuze.h"
#include "support/situatie.h"

#include <QtTest>

using namespace wippel;
using namespace wippel::test;

Q_DECLARE_METATYPE(wippel::test::Situatie)

namespace {

Situatie Zet(int opkomer, int speler, std::vector<std::string> tafel, std::vector<std::string> hand)
{
    Situatie z;
    z.opkomer = opkomer;
    z.speler = speler;
    z.tafel = std::move(tafel);
    z.hand = std::move(hand);
    if (!z.tafel.empty())
        z.opgekomen[K(z.tafel.front()).Kleur] = 1;
    return z;
}

QString Speelbaar(const SpelStaat& s, int p)
{
    QString uit;
    for (int k = 1; k <= s.KaartenDezeRonde(); ++k)
        uit += s.Spelers[p].Kaart[k].Speelbaar ? '1' : '0';
    return uit;
}

// Each choosing step for a single ask: one decision's worth of work.
int KaartenErboven(const Positie& s, int p, int k)
{
    return Beslissing(s, p).KaartenErboven(k);
}
int VolgendeKaartZelfdeKleur(const Positie& s, int p, int k)
{
    Beslissing b(s, p);
    return VolgendeKaartZelfdeKleur(b, k);
}
float Sterkte(const Positie& s, int p, int k, bool metTroefBonus)
{
    Beslissing b(s, p);
    return Sterkte(b, k, metTroefBonus);
}
int KiesKaartOpRang(const Positie& s, const SpeelbareLijsten& l, int p, int rang, bool metTroefBonus)
{
    Beslissing b(s, p);
    return KiesKaartOpRang(b, l, rang, metTroefBonus);
}
int GooiWeg(const Positie& s, const SpeelbareLijsten& l, int p, int rang)
{
    Beslissing b(s, p);
    return GooiWeg(b, l, rang);
}

} // namespace

class TestKaartkeuze : public QObject {
    Q_OBJECT

private slots:
    void speelbareKaarten_data();
    void speelbareKaarten();
    void lijstenNaarTroef_data();
    void lijstenNaarTroef();
    void hoogsteKaart_data();
    void hoogsteKaart();
    void kaartenErboven();
    void volgendeKaartZelfdeKleur();
    void kiesKaartOpRangBijGelijkeSterkte();
    void gooiWegDraaitOm();
    void gooiWegFouten();
    void kaartKiezen_data();
    void kaartKiezen();
    void valsSpelenIsFataal();
};

void TestKaartkeuze::speelbareKaarten_data()
{
    QTest::addColumn<Situatie>("z");
    QTest::addColumn<QString>("speelbaar");

    QTest::newRow("opkomer mag alles") << Zet(2, 2, {}, {"h5", "s3", "k9"}) << "111";
    QTest::newRow("kleur bekennen ook als hij kan troeven")
        << Zet(1, 2, {"h5"}, {"h9", "s3", "k9"}) << "100";
    auto vrij = Zet(1, 2, {"r5"}, {"h9", "s3", "k9"});
    QTest::newRow("geen kleur, introeven niet verplicht") << vrij << "111";
    vrij.introeven = true;
    QTest::newRow("geen kleur, introeven verplicht") << vrij << "100";
    auto laag = Zet(1, 3, {"r5", "h12"}, {"h2", "s3", "h13"});
    laag.introeven = true;
    QTest::newRow("ook een lage troef onder een hogere") << laag << "101";
    auto zonder = Zet(1, 2, {"r5"}, {"k2", "s3", "-"});
    zonder.introeven = true;
    QTest::newRow("geen kleur en geen troef, leeg vak") << zonder << "110";
}

void TestKaartkeuze::speelbareKaarten()
{
    QFETCH(Situatie, z);
    QFETCH(QString, speelbaar);
    SpelStaat s;
    z.ronde = 3;
    ZetOp(s, z);
    MarkeerSpeelbareKaarten(s, Regels::Van(s.opties), z.speler);
    QCOMPARE(Speelbaar(s, z.speler), speelbaar);
    QCOMPARE(BepaalSpeelbareKaarten(s, Regels::Van(s.opties), z.speler).Speelbaar.aantal, speelbaar.count('1'));
}

QString Slots(const SlotLijst& lijst)
{
    QStringList plekken;
    for (int i = 1; i <= lijst.aantal; ++i)
        plekken << QString::number(lijst[i]);
    return plekken.join(',');
}

void TestKaartkeuze::lijstenNaarTroef_data()
{
    QTest::addColumn<Situatie>("z");
    QTest::addColumn<QString>("troeven");
    QTest::addColumn<QString>("speelbareTroeven");
    QTest::addColumn<QString>("nietTroeven");
    QTest::addColumn<QString>("speelbareNietTroeven");

    // Harten is trump; slot 4 is empty.
    QTest::newRow("kleur bekennen houdt de troef vast")
        << Zet(1, 2, {"s5"}, {"h9", "s3", "k2", "-", "s9"}) << "1" << "" << "2,3,5" << "2,5";
    auto introeven = Zet(1, 2, {"r5"}, {"h9", "s3", "k2", "-", "h4"});
    introeven.introeven = true;
    QTest::newRow("introeven verplicht") << introeven << "1,5" << "1,5" << "2,3" << "";
}

void TestKaartkeuze::lijstenNaarTroef()
{
    QFETCH(Situatie, z);
    z.ronde = 5;
    SpelStaat s;
    ZetOp(s, z);
    const SpeelbareLijsten l = BepaalSpeelbareKaarten(s, Regels::Van(s.opties), z.speler);
    QTEST(Slots(l.Troeven()), "troeven");
    QTEST(Slots(l.SpeelbareTroeven()), "speelbareTroeven");
    QTEST(Slots(l.NietTroeven()), "nietTroeven");
    QTEST(Slots(l.SpeelbareNietTroeven()), "speelbareNietTroeven");
}

void TestKaartkeuze::hoogsteKaart_data()
{
    QTest::addColumn<QString>("beste");
    QTest::addColumn<QString>("nieuw");
    QTest::addColumn<int>("uitkomst");

    QTest::newRow("hoger in kleur") << "s13" << "s14" << 2;
    QTest::newRow("lager in kleur") << "s13" << "s2" << 1;
    QTest::newRow("troef op bijkleur") << "s14" << "h2" << 2;
    QTest::newRow("hogere troef") << "h2" << "h3" << 2;
    QTest::newRow("derde kleur wint nooit") << "s13" << "r14" << 1;
    QTest::newRow("bijkleur op troef") << "h2" << "s14" << 1;
}

void TestKaartkeuze::hoogsteKaart()
{
    QFETCH(QString, beste);
    QFETCH(QString, nieuw);
    QFETCH(int, uitkomst);
    QCOMPARE(HoogsteKaart(K(beste.toStdString()), K(nieuw.toStdString()), Harten), uitkomst);
}

void TestKaartkeuze::kaartenErboven()
{
    // Schoppen heer: the aas is in hand, so only the unseen trumps count.
    SpelStaat s;
    Situatie z = Zet(1, 2, {"k5"}, {"s13", "s14", "h2"});
    z.weg = {"h14", "h13"};
    ZetOp(s, z);
    QCOMPARE(KaartenErboven(s, 2, 1), 10); // harten 3..12 unseen
    QCOMPARE(KaartenErboven(s, 2, 3), 10); // h3..h12 above the h2

    // Once all three others showed void in schoppen and harten: nobody can beat it.
    z.geenKleur = {"", "sh", "", "sh", "sh"};
    ZetOp(s, z);
    QCOMPARE(KaartenErboven(s, 2, 1), 0);
    // A trump is safe as soon as the others are out of trumps.
    QCOMPARE(KaartenErboven(s, 2, 3), 0);
}

void TestKaartkeuze::volgendeKaartZelfdeKleur()
{
    SpelStaat s;
    ZetOp(s, Zet(2, 2, {}, {"k3", "-", "k9", "s2", "r4"}));
    QCOMPARE(VolgendeKaartZelfdeKleur(s, 2, 1), 3);  // skips the empty slot
    QCOMPARE(VolgendeKaartZelfdeKleur(s, 2, 3), -1); // next card is another suit
    QCOMPARE(VolgendeKaartZelfdeKleur(s, 2, 5), 0);  // last card
}

void TestKaartkeuze::kiesKaartOpRangBijGelijkeSterkte()
{
    // Klaver twee and ruiten twee are worth exactly the same; the later
    // candidate ranks lower.
    SpelStaat s;
    ZetOp(s, Zet(1, 1, {}, {"k2", "r2"}));
    SpeelbareLijsten l = BepaalSpeelbareKaarten(s, Regels::Van(s.opties), 1);
    VerdeelSpeelbareKaarten(s, 1, l);
    QCOMPARE(Sterkte(s, 1, 1, false), Sterkte(s, 1, 2, false));
    QCOMPARE(KiesKaartOpRang(s, l, 1, 1, false), 2);
    QCOMPARE(KiesKaartOpRang(s, l, 1, -1, false), 1);
    QCOMPARE(KiesKaartOpRang(s, l, 1, 5, false), 1);  // held within the candidates
    QCOMPARE(KiesKaartOpRang(s, l, 1, -7, false), 2);
}

void TestKaartkeuze::gooiWegDraaitOm()
{
    // Upwards from rank 2: schoppen 9 and heer win, so the search turns
    // round and takes the schoppen 2 below the start.
    SpelStaat s;
    ZetOp(s, Zet(1, 2, {"s5"}, {"s2", "s9", "s12"}));
    SpeelbareLijsten l = BepaalSpeelbareKaarten(s, Regels::Van(s.opties), 2);
    VerdeelSpeelbareKaarten(s, 2, l);
    QCOMPARE(GooiWeg(s, l, 2, 2), 1);

    // Downwards from the second strongest: the two schoppen may not be
    // played, so the search turns and takes the klaver aas above the start.
    ZetOp(s, Zet(1, 3, {"k5", "h9"}, {"k14", "s2", "s3"}));
    l = BepaalSpeelbareKaarten(s, Regels::Van(s.opties), 3);
    VerdeelSpeelbareKaarten(s, 3, l);
    QCOMPARE(GooiWeg(s, l, 3, -2), 1);
}

void TestKaartkeuze::gooiWegFouten()
{
    SpelStaat s;
    ZetOp(s, Zet(1, 2, {"s5"}, {"s12", "s9"}));
    SpeelbareLijsten l = BepaalSpeelbareKaarten(s, Regels::Van(s.opties), 2);
    VerdeelSpeelbareKaarten(s, 2, l);
    try {
        GooiWeg(s, l, 2, 1);
        QFAIL("GooiWeg zonder verliezende kaart");
    } catch (const FataleFout& fout) {
        QCOMPARE(fout.melding, std::string("Fatale fout: GooiWeg met SlagNietTeHalenMetAantal = 0"));
    }
    ZetOp(s, Zet(1, 2, {"s5"}, {"s2", "s9"}));
    l = BepaalSpeelbareKaarten(s, Regels::Van(s.opties), 2);
    VerdeelSpeelbareKaarten(s, 2, l);
    try {
        GooiWeg(s, l, 2, 0);
        QFAIL("GooiWeg met rang 0");
    } catch (const FataleFout& fout) {
        QCOMPARE(fout.melding, std::string("Fatale fout in GooiWeg"));
    }
}

void TestKaartkeuze::kaartKiezen_data()
{
    QTest::addColumn<Situatie>("z");
    QTest::addColumn<int>("slot");

    QTest::newRow("een speelbare kaart") << Zet(1, 2, {"s5"}, {"s9", "k3", "r4"}) << 1;

    // Bid made, leading: the lowest trump whatever its value.
    auto z = Zet(1, 1, {}, {"h14", "k2", "h13", "r7"});
    z.bod[1] = 1;
    z.slagen[1] = 1;
    QTest::newRow("gehaald, opkomer met troef") << z << 3;
    // Without trumps the weakest card, where a small card followed by a high
    // one of its suit counts as stronger.
    z = Zet(1, 1, {}, {"k3", "k13", "r4"});
    z.bod[1] = 1;
    z.slagen[1] = 1;
    QTest::newRow("gehaald, opkomer zonder troef") << z << 3;
    // Bid made, following: the strongest card that loses.
    z = Zet(1, 2, {"s10"}, {"s2", "s12", "s8", "k5"});
    z.bod[2] = 1;
    z.slagen[2] = 1;
    QTest::newRow("gehaald, gooi de sterkste verliezer weg") << z << 3;
    z.bod[2] = 0;
    z.foutNul = false;
    QTest::newRow("te veel zonder nulpunten: blijf wegspelen") << z << 3;

    // Bid lost: spoil.
    z.foutNul = true;
    z.bod = {0, 3, 0, 2, 0};
    QTest::newRow("bederven, anderen hebben slagen nodig: pak de slag") << z << 2;
    z = Zet(1, 2, {"s13"}, {"s2", "s8", "k5", "s12"});
    z.bod = {0, 3, 0, 2, 0};
    z.slagen[2] = 1;
    QTest::newRow("bederven, kan niet winnen: zwakste weg") << z << 1;
    z = Zet(1, 4, {"s5", "s3", "s4"}, {"s9", "s12", "k2"});
    z.slagen[4] = 1;
    QTest::newRow("bederven, slagen over, laatste: sterkste winnaar") << z << 2;
    z.bod = {0, 2, 2, 0, 0};
    QTest::newRow("bederven, geen slagen over, laatste: zwakste winnaar") << z << 1;

    // Every remaining trick needed.
    z = Zet(1, 1, {}, {"s9", "h5", "k14"});
    z.bod[1] = 3;
    QTest::newRow("alles nodig, opkomer: sterkste") << z << 2;
    z = Zet(1, 2, {"s9"}, {"h5", "h12", "k3"});
    z.bod[2] = 3;
    QTest::newRow("alles nodig, kan niet bekennen: zwakste winnaar") << z << 1;
    z = Zet(1, 2, {"s9"}, {"s10", "s13", "k3"});
    z.bod[2] = 3;
    QTest::newRow("alles nodig, bekent: sterkste winnaar") << z << 2;
    z = Zet(1, 4, {"s9", "s2", "s3"}, {"s10", "s13", "k3"});
    z.bod[4] = 3;
    QTest::newRow("alles nodig, laatste: zwakste winnaar") << z << 1;

    // Tricks needed with strength to spare.
    z = Zet(1, 1, {}, {"h14", "h3", "k2"});
    z.bod[1] = 1;
    QTest::newRow("over, opkomer, lage troef") << z << 2;
    z = Zet(1, 1, {}, {"h14", "h13", "k2"});
    z.bod[1] = 1;
    QTest::newRow("over, opkomer, laagste troef te sterk") << z << 3;
    z = Zet(1, 1, {}, {"k14", "s2", "h2"});
    z.bod[1] = 1;
    QTest::newRow("weinig over, opkomer: zwakste bijkaart") << z << 2;
    z = Zet(1, 3, {"r13", "h14"}, {"k14", "k13", "s14", "h2", "s2"});
    z.bod[3] = 1;
    QTest::newRow("over, kan niet winnen: van boven weggooien") << z << 2;

    // Tricks needed without strength to spare.
    z = Zet(1, 1, {}, {"k14", "s2", "r2"});
    z.bod[1] = 1;
    QTest::newRow("krap, opkomer: sterkste bijkaart") << z << 1;
    z = Zet(1, 2, {"k5"}, {"k9", "k12", "s2"});
    z.bod[2] = 1;
    QTest::newRow("krap, een nodig: sterkste winnaar") << z << 2;
    z.bod[2] = 2;
    QTest::newRow("krap, twee nodig: op een na sterkste") << z << 1;
    z = Zet(1, 2, {"r13"}, {"k2", "k5", "k9", "s3", "s4", "s6"});
    z.bod[2] = 1;
    QTest::newRow("kan niet winnen, meer dan vier kaarten") << z << 4;
    z = Zet(1, 2, {"r13"}, {"k2", "k5", "s3", "s4"});
    z.bod[2] = 1;
    QTest::newRow("kan niet winnen, vier kaarten") << z << 1;
}

void TestKaartkeuze::kaartKiezen()
{
    QFETCH(Situatie, z);
    QFETCH(int, slot);
    SpelStaat s;
    ZetOp(s, z);
    QCOMPARE(KaartKiezenComputer(s, Regels::Van(s.opties), z.speler), slot);
}

void TestKaartkeuze::valsSpelenIsFataal()
{
    // A hand without a single card: the choice has nothing to stand on.
    SpelStaat s;
    ZetOp(s, Zet(1, 2, {"s5"}, {"-", "-"}));
    s.AantalKaarten = 2;
    QVERIFY_THROWS_EXCEPTION(FataleFout, KaartKiezenComputer(s, Regels::Van(s.opties), 2));
}

QTEST_APPLESS_MAIN(TestKaartkeuze)
#include "test_kaartkeuze.moc"
