// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for the first frame, as the first game does without guided help:
// without a window the wait ends at its limit and what waits for the frame
// stays waiting; with one it ends once the window has painted and what was
// asked for earlier has run; after the first frame it does not wait at all.
#include "table/eerstebeeld.h"

#include <QWidget>
#include <QtTest>

#include <chrono>

using namespace wippel;
using namespace std::chrono_literals;

namespace {

class TelVenster : public QWidget {
public:
    int getekend = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++getekend; }
};

} // namespace

class TestWachtOpEersteBeeld : public QObject {
    Q_OBJECT

private slots:
    void wachtTotHetVensterGetekendIs();
};

void TestWachtOpEersteBeeld::wachtTotHetVensterGetekendIs()
{
    QStringList gedaan;
    QObject blijft;
    NaEersteBeeld(&blijft, [&] { gedaan << QStringLiteral("kaartspel"); });

    // Nothing shows: the wait gives up, and the deck still waits.
    TelVenster venster;
    venster.resize(200, 100);
    WachtOpEersteBeeld(50ms);
    QCOMPARE(venster.getekend, 0);
    QVERIFY(gedaan.isEmpty());

    // A limit this long would hang the test if the frame were missed.
    venster.show();
    WachtOpEersteBeeld(1h);
    QVERIFY(venster.getekend > 0);
    QCOMPARE(gedaan, QStringList{QStringLiteral("kaartspel")});

    WachtOpEersteBeeld(1h);
    QCOMPARE(gedaan, QStringList{QStringLiteral("kaartspel")});
}

QTEST_MAIN(TestWachtOpEersteBeeld)
#include "test_wacht_op_eerste_beeld.moc"
