// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore list on screen: entries of games without rondmaken carry
// "NR" as the printed page does, games against strong computer players an
// "S" where it fits and in the tooltip of "NR" where not, the year is written in full when every
// line has room, and the list can be kept as a PDF file.
#include "score/afdrukken.h"
#include "core/hiscore.h"
#include "score/scoretekening.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace wippel;

namespace {

// Six pixels a character, like a small fixed-width type.
int Breedte(const QString& tekst)
{
    return 6 * static_cast<int>(tekst.size());
}

std::vector<const ScoreTekst*> Regel(const ScoreTekening& t, int plaats)
{
    std::vector<const ScoreTekst*> regel;
    for (const ScoreTekst& tekst : t.teksten)
        if (tekst.plek.y() == 16 * plaats + 5)
            regel.push_back(&tekst);
    return regel;
}

} // namespace

class TstHighscoreScherm : public QObject {
    Q_OBJECT

private slots:
    void volJaar_data()
    {
        QTest::addColumn<QString>("kort");
        QTest::addColumn<QString>("vol");
        QTest::newRow("deze eeuw") << "03-24" << "03-2024";
        QTest::newRow("vorige eeuw") << "11-99" << "11-1999";
        QTest::newRow("grens") << "01-89" << "01-2089";
        QTest::newRow("geen datum") << "ooit" << "ooit";
        QTest::newRow("al vol") << "03-2024" << "03-2024";
    }

    void volJaar()
    {
        QFETCH(QString, kort);
        QFETCH(QString, vol);
        QCOMPARE(DatumMetVolJaar(kort), vol);
    }

    void nrStaatAchterDePuntenVanSpellenZonderRondmaken()
    {
        HiScoreLijst lijst;
        lijst.StandaardLijst(Datum{15, 3, 2024});
        lijst.HiScore[2].NR = true;
        lijst.HiScore[2].Punten = 140;
        const ScoreTekening t = TekenHiScore(lijst, Breedte);

        const auto tweede = Regel(t, 2);
        QCOMPARE(tweede.size(), size_t(5));
        QCOMPARE(tweede[3]->tekst, QStringLiteral("140"));
        QCOMPARE(tweede[4]->tekst, QStringLiteral("NR"));
        QCOMPARE(tweede[4]->plek.x(), 139 + Breedte(QStringLiteral("140")) + 3);
        QCOMPARE(tweede[4]->kleur, tweede[3]->kleur);
        QVERIFY(tweede[4]->plek.x() + Breedte(QStringLiteral("NR")) <= ScoreBlokBreedte);
        for (int i : {1, 3, 15})
            QCOMPARE(Regel(t, i).size(), size_t(4));
    }

    void sterkStaatAchterDePuntenAlsHetPast()
    {
        HiScoreLijst lijst;
        lijst.StandaardLijst(Datum{15, 3, 2024});
        lijst.HiScore[3].Sterk = true;
        lijst.HiScore[4] = {"Anna", "03-24", 140, true, 0, true};
        lijst.HiScore[5] = {"Piet", "03-24", 9, true, 0, true};
        const ScoreTekening t = TekenHiScore(lijst, Breedte);
        const QString sterk = QStringLiteral("S betekent: gespeeld tegen sterke computerspelers");

        const auto derde = Regel(t, 3);
        QCOMPARE(derde.size(), size_t(5));
        QCOMPARE(derde[4]->tekst, QStringLiteral("S"));
        QCOMPARE(derde[4]->plek.x(), 139 + Breedte(QStringLiteral("130")) + 3);
        QCOMPARE(derde[4]->volledig, sterk);

        // "140 NR S" would cross the block's edge: the tooltip of NR tells it.
        const auto vierde = Regel(t, 4);
        QCOMPARE(vierde.size(), size_t(5));
        QCOMPARE(vierde[4]->tekst, QStringLiteral("NR"));
        QVERIFY(vierde[4]->volledig.contains(QStringLiteral("Gespeeld tegen sterke computerspelers")));

        const auto vijfde = Regel(t, 5);
        QCOMPARE(vijfde.size(), size_t(6));
        QCOMPARE(vijfde[4]->tekst, QStringLiteral("NR"));
        QCOMPARE(vijfde[4]->volledig, QStringLiteral("NR betekent: rondmaken niet toegestaan"));
        QCOMPARE(vijfde[5]->tekst, QStringLiteral("S"));
        QCOMPARE(vijfde[5]->plek.x(), vijfde[4]->plek.x() + Breedte(QStringLiteral("NR")) + 3);
        QVERIFY(vijfde[5]->plek.x() + Breedte(QStringLiteral("S")) <= ScoreBlokBreedte - 2);
    }

    // Against expert players the mark is an E, and its tooltip says so.
    void expertHeeftZijnEigenLetter()
    {
        HiScoreLijst lijst;
        lijst.StandaardLijst(Datum{15, 3, 2024});
        lijst.HiScore[3].Sterk = true;
        lijst.HiScore[3].Expert = true;
        lijst.HiScore[4] = {"Anna", "03-24", 140, true, 0, true, true};
        const ScoreTekening t = TekenHiScore(lijst, Breedte);

        const auto derde = Regel(t, 3);
        QCOMPARE(derde.size(), size_t(5));
        QCOMPARE(derde[4]->tekst, QStringLiteral("E"));
        QCOMPARE(derde[4]->volledig, QStringLiteral("E betekent: gespeeld tegen expertcomputerspelers"));
        const auto vierde = Regel(t, 4);
        QCOMPARE(vierde[4]->tekst, QStringLiteral("NR"));
        QVERIFY(vierde[4]->volledig.contains(QStringLiteral("Gespeeld tegen expertcomputerspelers")));
    }

    void hetJaarVolAlsHetPast()
    {
        HiScoreLijst lijst;
        lijst.StandaardLijst(Datum{15, 3, 2024});
        const ScoreTekening vol = TekenHiScore(lijst, Breedte);
        for (int i = 1; i <= HiScoreGrootte; ++i) {
            const auto regel = Regel(vol, i);
            QCOMPARE(regel[2]->tekst, QStringLiteral("03-2024"));
            // It ends where the short date ended, before the points.
            QCOMPARE(regel[2]->plek.x() + Breedte(regel[2]->tekst), 105 + Breedte(QStringLiteral("03-24")));
        }

        // One long name leaves no room on its line: every line keeps "mm-yy".
        lijst.HiScore[7].Naam = "Gerrit-Jan (comp)";
        const ScoreTekening kort = TekenHiScore(lijst, Breedte);
        for (int i = 1; i <= HiScoreGrootte; ++i) {
            QCOMPARE(Regel(kort, i)[2]->tekst, QStringLiteral("03-24"));
            QCOMPARE(Regel(kort, i)[2]->plek.x(), 105);
        }
    }

    void deHighscoreAlsPdf()
    {
        QTemporaryDir map;
        HiScoreLijst lijst;
        lijst.StandaardLijst(Datum{15, 3, 2024});
        lijst.HiScore[4].NR = true;
        const QString pad = map.filePath(QStringLiteral("highscore.pdf"));
        QVERIFY(BewaarHighscorePdf(pad, lijst, QStringLiteral("Henk"), Datum{15, 3, 2024}));
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QVERIFY(bestand.read(5) == "%PDF-");
        QVERIFY(!BewaarHighscorePdf(map.filePath(QStringLiteral("weg/highscore.pdf")), lijst, QStringLiteral("Henk"),
                                    Datum{15, 3, 2024}));
    }
};

QTEST_MAIN(TstHighscoreScherm)
#include "tst_highscore_scherm.moc"
