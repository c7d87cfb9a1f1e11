// SPDX-License-Identifier: GPL-3.0-or-later
// Without guided help the first game is dealt just after the first frame:
// the window first paints the empty table, and once the start-up is over
// exactly one game has been dealt.
#include "core/spel.h"
#include "table/eerstebeeld.h"
#include "table/frmmain.h"
#include "table/toepassing.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <optional>

using namespace wippel;

class TestEersteSpel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void gedeeldNaHetEersteBeeld();
};

void TestEersteSpel::gedeeldNaHetEersteBeeld()
{
    QTemporaryDir map;
    std::ofstream(map.filePath("wippel.ini").toStdString())
        << "[Opties]\r\nSpelsnelheid = 6\r\nAnimatiesnelheid = 6\r\nSpelhulp = 0\r\n";
    Toepassing app(BestandsplaatsenIn(map.path().toStdString()));
    bool gestopt = false;
    app.ZetStop([&] { gestopt = true; });

    // Asked before the start, so it runs before anything the game waits with.
    struct Stand {
        int ronde;
        int begonnen;
    };
    std::optional<Stand> bijEersteBeeld;
    QObject context;
    NaEersteBeeld(&context, [&] {
        bijEersteBeeld = Stand{app.spel().RondeNr, app.spel().statistiek.SpellenBegonnen};
    });

    app.Main(1280);
    QVERIFY(bijEersteBeeld);
    QCOMPARE(bijEersteBeeld->ronde, 0);
    QCOMPARE(bijEersteBeeld->begonnen, 0);
    QCOMPARE(app.spel().RondeNr, 1);
    QCOMPARE(app.spel().statistiek.SpellenBegonnen, 1);

    app.venster().close();
    QVERIFY(gestopt);
}

QTEST_MAIN(TestEersteSpel)
#include "test_eerste_spel.moc"
