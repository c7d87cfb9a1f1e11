// SPDX-License-Identifier: GPL-3.0-or-later
// Cards, the rounds table, the deck and the sorting of the human's hand.
#include "core/spelstaat.h"
#include "core/willekeur.h"
#include "support/situatie.h"

#include <QtTest>

#include <set>

using namespace wippel;
using namespace wippel::test;

// Puts the name cleaning, card names, rounds table, shuffle, seat order, rounding and hand sorting
// through separate Qt Test slots. A slot that needs a position builds its own SpelStaat, so
// nothing passes from one test to the next and their order does not matter. A slot with a _data
// twin runs once per row of that table and fetches its columns by name and type. Shuffles draw
// from a fixed series, which makes their outcome repeatable.
class TestSpelstaat : public QObject {
    Q_OBJECT

private slots:
    void kaartNamenEnPlaatjes();
    void rondesTabel();
    void stapelNaSchudden();
    void schuddenHangtAfVanZaad();
    void buren();
    void afrondenNaarEven();
    void sorteren_data();
    void sorteren();
    void schoneNaam_data();
    void schoneNaam();
};

void TestSpelstaat::schoneNaam_data()
{
    QTest::addColumn<QString>("getypt");
    QTest::addColumn<QString>("naam");
    QTest::newRow("gewoon") << "Piet" << "Piet";
    QTest::newRow("spaties eromheen") << "  Piet de Boer \t" << "Piet de Boer";
    QTest::newRow("alleen spaties") << "   " << "Henk";
    QTest::newRow("leeg") << "" << "Henk";
    QTest::newRow("regeleinde") << "Truus\r\n" << "Truus";
    QTest::newRow("64 tekens blijven") << QString(64, 'a') << QString(64, 'a');
    // Blank input falls back on the second argument of SchoneNaam, but input that is merely too
    // long does not: its first 64 characters are kept.
    QTest::newRow("langer wordt 64") << QString(1000000, 'b') << QString(64, 'b');
    // Characters, not bytes: an accent or a sign from beyond the first
    // plane is never cut in two.
    QTest::newRow("tekens met accent") << QString(70, QChar(0xE9)) << QString(64, QChar(0xE9));
    // One such sign takes two QChars and four UTF-8 bytes, so the expected 64 signs are 128 QChars
    // and 256 bytes; a limit counted in either unit would fail here.
    QTest::newRow("tekens buiten het eerste vlak") << QString::fromUcs4(std::u32string(70, U'\U0001F0A1').data(), 70)
                                                   << QString::fromUcs4(std::u32string(64, U'\U0001F0A1').data(), 64);
    // "Piet" and the 60 spaces fill exactly 64 places, so the cut drops "de Boer" and leaves
    // spaces at the end. They must go too, which means trimming before the cut alone is not
    // enough.
    QTest::newRow("spaties voor het einde") << QString("Piet") + QString(60, ' ') + "de Boer" << "Piet";
}

void TestSpelstaat::schoneNaam()
{
    QFETCH(QString, getypt);
    QFETCH(QString, naam);
    QCOMPARE(QString::fromStdString(SchoneNaam(getypt.toStdString(), "Henk")), naam);
}

void TestSpelstaat::kaartNamenEnPlaatjes()
{
    QCOMPARE(KaartNaam(K("r10")), std::string("ruitentien"));
    QCOMPARE(KaartNaam(K("h14")), std::string("hartenaas"));
    QCOMPARE(KaartNaam(K("k11")), std::string("klaverboer"));
    // Numbers run from 101 by suit in the order k, r, s, h, thirteen to a suit. Spades start at
    // 127, so the queen is 127 + 10 = 137.
    QCOMPARE(KaartPlaatje(K("s12")), 137);
    QCOMPARE(KaartPlaatje(K("k2")), 101);
    QCOMPARE(KaartPlaatje(K("k14")), 113);
    QCOMPARE(KaartPlaatje(K("r2")), 114);
    QCOMPARE(KaartPlaatje(K("h14")), 152);
}

void TestSpelstaat::rondesTabel()
{
    SpelStaat s;
    VulKaartenPerRonde(s);
    // Entry 0 is a filler because rounds count from 1. The climb to 10 gives 55 and the descent
    // 45, together the 100 checked below.
    const int verwacht[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    int som = 0;
    for (int r = 1; r <= 19; ++r) {
        QCOMPARE(s.KaartenPerRonde[r], verwacht[r]);
        som += s.KaartenPerRonde[r];
    }
    QCOMPARE(som, 100);
}

void TestSpelstaat::stapelNaSchudden()
{
    SpelStaat s;
    // Every place starts out wrong, so a card whose place is not set while the deck is built shows
    // up in the loop below.
    for (auto& kleur : s.KaartPlaats)
        kleur.fill(3);
    Willekeur rnd(Willekeur::VasteReeks(7));
    BouwEnSchudStapel(s, rnd);
    QCOMPARE(s.AantalInStapel, 52);
    std::set<int> gezien;
    for (int i = 1; i <= 52; ++i) {
        const Kaart& k = s.Stapel[i];
        QVERIFY(k.Kleur >= 1 && k.Kleur <= 4 && k.Waarde >= 2 && k.Waarde <= 14);
        gezien.insert(KaartPlaatje(k));
        QCOMPARE(s.Plaats(k), InStapel);
    }
    // A set drops duplicates: 52 different picture numbers from 52 slots mean that no card occurs
    // twice.
    QCOMPARE(gezien.size(), size_t(52));
}

void TestSpelstaat::schuddenHangtAfVanZaad()
{
    auto schud = [](uint64_t zaad) {
        SpelStaat s;
        Willekeur rnd(Willekeur::VasteReeks(zaad));
        BouwEnSchudStapel(s, rnd);
        std::vector<int> volgorde;
        for (int i = 1; i <= 52; ++i)
            volgorde.push_back(KaartPlaatje(s.Stapel[i]));
        return volgorde;
    };
    QCOMPARE(schud(3), schud(3));
    QVERIFY(schud(3) != schud(4));
}

void TestSpelstaat::buren()
{
    for (int p = 1; p <= 4; ++p) {
        QCOMPARE(Vorige(Volgende(p)), p);
        QCOMPARE(Volgende(Vorige(p)), p);
    }
    // The round trips above would also pass if both functions returned p itself; these two lines
    // fix the direction and the wrap.
    QCOMPARE(Volgende(4), 1);
    QCOMPARE(Vorige(1), 4);
}

void TestSpelstaat::afrondenNaarEven()
{
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up. Both are exact in binary,
    // so they are true ties.
    QCOMPARE(RondAf(2.5), 2);
    QCOMPARE(RondAf(3.5), 4);
    QCOMPARE(RondAf(0.5), 0);
    QCOMPARE(RondAf(2.4999), 2);
    QCOMPARE(RondAf(2.6), 3);
}

void TestSpelstaat::sorteren_data()
{
    QTest::addColumn<bool>("aflopend");
    QTest::addColumn<QStringList>("hand");
    QTest::addColumn<QStringList>("verwacht");

    const QStringList hand = {"h2", "k14", "-", "s9", "k2", "r11", "-", "s13", "h14", "r3"};
    QTest::newRow("oplopend") << false << hand
                              << QStringList{"k2", "k14", "r3", "r11", "s9", "s13", "h2", "h14", "-", "-"};
    // Descending turns round the values within a suit only; the suits keep their order and the
    // empty slots stay at the end.
    QTest::newRow("aflopend") << true << hand
                              << QStringList{"k14", "k2", "r11", "r3", "s13", "s9", "h14", "h2", "-", "-"};
}

void TestSpelstaat::sorteren()
{
    QFETCH(bool, aflopend);
    QFETCH(QStringList, hand);
    QFETCH(QStringList, verwacht);

    SpelStaat s;
    VulKaartenPerRonde(s);
    s.RondeNr = 10;
    s.opties.Aflopend = aflopend;
    for (int k = 1; k <= 10; ++k)
        s.Spelers[1].Kaart[k] = K(hand[k - 1].toStdString());
    SorteerHand(s, 1);
    for (int k = 1; k <= 10; ++k)
        QVERIFY2(s.Spelers[1].Kaart[k].ZelfdeKaart(K(verwacht[k - 1].toStdString())),
                 qPrintable(QString("slot %1").arg(k)));
}

QTEST_APPLESS_MAIN(TestSpelstaat)
#include "test_spelstaat.moc"
