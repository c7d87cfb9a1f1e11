// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hiscore.h"
#include "storage/hiscore_bestand.h"
#include "storage/testbestanden.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace wippel;
using namespace wippel::test;

namespace {

const Datum Vandaag{15, 6, 2024};

// The list as "Naam|Datum|Punten" with "*" for NR, one string per entry.
QStringList AlsTekst(const HiScoreLijst& lijst)
{
    QStringList tekst;
    for (int i = 1; i <= HiScoreGrootte; ++i) {
        const HiScoreRegel& r = lijst.HiScore[i];
        tekst << QString::fromStdString(r.Naam + "|" + r.Datum + "|" + std::to_string(r.Punten) + (r.NR ? "*" : ""));
    }
    return tekst;
}

QStringList StandaardTekst()
{
    QStringList tekst;
    for (int i = 1; i <= HiScoreGrootte; ++i)
        tekst << QString("Wippel|06-24|%1").arg(160 - 10 * i);
    return tekst;
}

// A file of n entries "Speler<i>", "01-05", 100 - i.
QStringList Entries(int n)
{
    QStringList regels;
    for (int i = 1; i <= n; ++i)
        regels << QString("Speler%1").arg(i) << "01-05" << QString::number(100 - i);
    return regels;
}

} // namespace

class TstHiScoreBestand : public QObject {
    Q_OBJECT

private slots:
    void bestandsvorm()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("hiscore.dat");
        HiScoreLijst lijst;
        lijst.StandaardLijst(Vandaag);
        lijst.HiScore[1] = {"Henk", "03-02", 187, true, 2};
        lijst.HiScore[2] = {"Zoë", "12-99", -5, false, 0};
        QVERIFY(OpslaanHiScore(lijst, Std(pad)));

        const QByteArray bytes = LeesBytes(pad);
        QVERIFY(bytes.startsWith("Henk\r\n03-02\r\n187*\r\nZo\xEB\r\n12-99\r\n-5\r\nWippel\r\n06-24\r\n130\r\n"));
        QVERIFY(bytes.endsWith("Wippel\r\n06-24\r\n10\r\n"));
        QCOMPARE(bytes.count("\r\n"), 45);

        HiScoreLijst terug;
        terug.HiScore[1].SpelerNr = 3;
        InlezenHiScore(terug, Std(pad), Datum{1, 1, 2030});
        QCOMPARE(AlsTekst(terug), AlsTekst(lijst));
        QCOMPARE(terug.HiScore[1].SpelerNr, int16_t{3});
    }

    // What cannot be read takes its default entry; the rest is read by
    // position as it stands.
    void slechteBestanden_data()
    {
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<QStringList>("lijst");
        QStringList goed;
        for (int i = 1; i <= HiScoreGrootte; ++i)
            goed << QString("Speler%1|01-05|%2").arg(i).arg(100 - i);

        QStringList nr = Entries(15);
        nr[2] = "120*";
        nr[5] = "120";
        QStringList nrLijst = goed;
        nrLijst[0] = "Speler1|01-05|120*";
        nrLijst[1] = "Speler2|01-05|120";
        QTest::newRow("score with and without *") << nr << nrLijst;

        const auto metScore = [&](int plaats, const QString& score) {
            QStringList regels = Entries(15);
            regels[3 * plaats - 1] = score;
            return regels;
        };
        QStringList derdeStandaard = goed;
        derdeStandaard[2] = "Wippel|06-24|130";
        QTest::newRow("not a number") << metScore(3, "honderd") << derdeStandaard;
        QTest::newRow("beyond 16 bits") << metScore(3, "40000") << derdeStandaard;
        QTest::newRow("only *") << metScore(3, "*") << derdeStandaard;
        QTest::newRow("empty score") << metScore(3, "") << derdeStandaard;
        QTest::newRow("two stars") << metScore(3, "97**") << derdeStandaard;
        QStringList spaties = goed;
        spaties[2] = "Speler3|01-05|97*";
        QTest::newRow("spaces around") << metScore(3, " 97 * ") << spaties;
        QStringList negatief = goed;
        negatief[2] = "Speler3|01-05|-7";
        QTest::newRow("negative") << metScore(3, "-7") << negatief;

        QStringList kort = Entries(5);
        kort.removeLast();
        QStringList kortLijst = StandaardTekst();
        for (int i = 0; i < 4; ++i)
            kortLijst[i] = goed[i];
        QTest::newRow("ends inside entry 5") << kort << kortLijst;
        QTest::newRow("more than 45 lines") << (Entries(15) << "Extra" << "01-05" << "1") << goed;
        QTest::newRow("empty file") << QStringList{} << StandaardTekst();
    }

    void slechteBestanden()
    {
        QFETCH(QStringList, regels);
        QFETCH(QStringList, lijst);
        QTemporaryDir map;
        const QString pad = map.filePath("hiscore.dat");
        QVERIFY(SchrijfBytes(pad, regels.isEmpty() ? QByteArray() : (regels.join("\r\n") + "\r\n").toUtf8()));
        HiScoreLijst gelezen;
        InlezenHiScore(gelezen, Std(pad), Vandaag);
        QCOMPARE(AlsTekst(gelezen), lijst);
        // Reading leaves the file alone.
        QCOMPARE(LeesBytes(pad), regels.isEmpty() ? QByteArray() : (regels.join("\r\n") + "\r\n").toUtf8());
    }

    void geenBestand()
    {
        QTemporaryDir map;
        HiScoreLijst lijst;
        lijst.HiScore[4] = {"Henk", "03-02", 187, true, 2};
        InlezenHiScore(lijst, Std(map.filePath("hiscore.dat")), Vandaag);
        QCOMPARE(AlsTekst(lijst), StandaardTekst());
        QCOMPARE(lijst.HiScore[4].SpelerNr, int16_t{0});
    }

    void wissen()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("hiscore.dat");
        QVERIFY(SchrijfBytes(pad, (Entries(15).join("\r\n") + "\r\n").toUtf8()));
        HiScoreLijst lijst;
        InlezenHiScore(lijst, Std(pad), Vandaag);
        QVERIFY(HighscoreWissen(lijst, Std(pad), Vandaag));
        QVERIFY(!QFile::exists(pad));
        QCOMPARE(AlsTekst(lijst), StandaardTekst());
        QVERIFY(HighscoreWissen(lijst, Std(pad), Vandaag));

        // The cleared list reaches the disk at the next save, renamed
        // entries included.
        SpelersRij spelers{};
        spelers[1].Soort = 1;
        spelers[1].Naam = "Speler";
        spelers[1].Totaal = 155;
        lijst.TestHiScore(spelers, Opties{}, Vandaag);
        spelers[1].Naam = "Anna";
        lijst.UpdateSpelerNaam(spelers);
        QVERIFY(OpslaanHiScore(lijst, Std(pad)));
        QVERIFY(LeesBytes(pad).startsWith("Anna\r\n06-24\r\n155\r\nWippel\r\n06-24\r\n150\r\n"));
    }

    // Games against strong computer players are marked in a file beside the
    // list: the list's own file stays byte for byte what it was, the marks
    // follow their entries when another program rewrote the list, and a
    // list without marks leaves no side file.
    void sterkeSpellen()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("hiscore.dat");
        const QString sterkPad = map.filePath("hiscore.sterk");
        QCOMPARE(QString::fromStdString(SterkPad(Std(pad))), sterkPad);

        HiScoreLijst gewoon;
        gewoon.StandaardLijst(Vandaag);
        gewoon.HiScore[1] = {"Henk", "03-02", 187, true, 0};
        gewoon.HiScore[2] = {"Anna", "03-02", 170, false, 0};
        HiScoreLijst lijst = gewoon;
        lijst.HiScore[2].Sterk = true;
        lijst.HiScore[3].Sterk = true; // a default entry: "Wippel", 130
        QVERIFY(OpslaanHiScore(gewoon, Std(pad)));
        const QByteArray zonderMerk = LeesBytes(pad);
        QVERIFY(!QFile::exists(sterkPad));
        QVERIFY(OpslaanHiScore(lijst, Std(pad)));
        QCOMPARE(LeesBytes(pad), zonderMerk);
        QCOMPARE(LeesBytes(sterkPad), QByteArray("Anna\t03-02\t170\r\nWippel\t06-24\t130\r\n"));

        // Against expert players the line says so; read back it marks the
        // entry as both.
        HiScoreLijst expert = lijst;
        expert.HiScore[2].Expert = true;
        QVERIFY(OpslaanHiScore(expert, Std(pad)));
        QCOMPARE(LeesBytes(pad), zonderMerk);
        QCOMPARE(LeesBytes(sterkPad), QByteArray("Anna\t03-02\t170\tE\r\nWippel\t06-24\t130\r\n"));
        HiScoreLijst expertTerug;
        InlezenHiScore(expertTerug, Std(pad), Vandaag);
        QVERIFY(expertTerug.HiScore[2].Sterk && expertTerug.HiScore[2].Expert);
        QVERIFY(expertTerug.HiScore[3].Sterk && !expertTerug.HiScore[3].Expert);
        QVERIFY(OpslaanHiScore(lijst, Std(pad)));

        const auto merken = [](const HiScoreLijst& l) {
            QList<int> plaatsen;
            for (int i = 1; i <= HiScoreGrootte; ++i)
                if (l.HiScore[i].Sterk)
                    plaatsen << i;
            return plaatsen;
        };
        HiScoreLijst terug;
        InlezenHiScore(terug, Std(pad), Vandaag);
        QCOMPARE(merken(terug), (QList<int>{2, 3}));

        // An older version put a new best game on top and dropped Anna: the
        // default entry keeps its mark one place lower, each line marks once.
        QStringList regels = {"Kees", "04-02", "200", "Henk", "03-02", "187*"};
        for (int i = 3; i <= HiScoreGrootte; ++i)
            regels << "Wippel" << "06-24" << QString::number(160 - 10 * i);
        QVERIFY(SchrijfBytes(pad, (regels.join("\r\n") + "\r\n").toUtf8()));
        InlezenHiScore(terug, Std(pad), Vandaag);
        QCOMPARE(merken(terug), (QList<int>{3}));

        // Once no entry is marked the side file goes.
        terug.HiScore[3].Sterk = false;
        QVERIFY(OpslaanHiScore(terug, Std(pad)));
        QVERIFY(!QFile::exists(sterkPad));

        QVERIFY(OpslaanHiScore(lijst, Std(pad)));
        QVERIFY(HighscoreWissen(lijst, Std(pad), Vandaag));
        QVERIFY(!QFile::exists(sterkPad));
        QVERIFY(merken(lijst).isEmpty());
    }

    // A folder where the file should be: the defaults in memory, and the
    // folder is neither written over nor deleted.
    void onleesbaar()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("hiscore.dat");
        QVERIFY(QDir(map.path()).mkdir("hiscore.dat"));
        HiScoreLijst lijst;
        InlezenHiScore(lijst, Std(pad), Vandaag);
        QCOMPARE(AlsTekst(lijst), StandaardTekst());
        QVERIFY(!OpslaanHiScore(lijst, Std(pad)));
        QVERIFY(!HighscoreWissen(lijst, Std(pad), Vandaag));
        QVERIFY(QFileInfo(pad).isDir());
    }

    // A file far larger than any highscore list is not read and never
    // written over: it may be something else that got the name.
    void teGroot()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("hiscore.dat");
        QByteArray bytes = "Anna\r\n06-24\r\n999\r\n";
        bytes += QByteArray(4 * 1024 * 1024, '\n');
        QVERIFY(SchrijfBytes(pad, bytes));
        HiScoreLijst lijst;
        InlezenHiScore(lijst, Std(pad), Vandaag);
        QVERIFY(lijst.BestandTeGroot());
        QCOMPARE(AlsTekst(lijst), StandaardTekst());
        QVERIFY(!OpslaanHiScore(lijst, Std(pad)));
        QCOMPARE(LeesBytes(pad), bytes);

        bytes.chop(bytes.size() - 4 * 1024 * 1024);
        QVERIFY(SchrijfBytes(pad, bytes));
        InlezenHiScore(lijst, Std(pad), Vandaag);
        QVERIFY(!lijst.BestandTeGroot());
        QCOMPARE(lijst.HiScore[1].Naam, std::string("Anna"));
    }

    // Any bytes at all: no crash, and the list read then survives a save
    // and a load unchanged.
    void willekeurigeBestanden()
    {
        QTemporaryDir map;
        const std::string pad = Std(map.filePath("hiscore.dat"));
        const std::string terugPad = Std(map.filePath("terug.dat"));
        std::mt19937 rnd(150);
        for (int n = 0; n < 150; ++n) {
            const std::string bytes = WillekeurigeBytes(rnd, "0123456789-*\r\n \r\nWippel", 400);
            QVERIFY(SchrijfBytes(QString::fromStdString(pad), QByteArray::fromStdString(bytes)));
            HiScoreLijst lijst;
            InlezenHiScore(lijst, pad, Vandaag);
            QVERIFY(OpslaanHiScore(lijst, terugPad));
            HiScoreLijst terug;
            InlezenHiScore(terug, terugPad, Vandaag);
            QCOMPARE(AlsTekst(terug), AlsTekst(lijst));
        }
    }
};

QTEST_APPLESS_MAIN(TstHiScoreBestand)
#include "tst_hiscore_bestand.moc"
