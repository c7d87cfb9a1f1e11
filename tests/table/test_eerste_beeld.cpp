// SPDX-License-Identifier: GPL-3.0-or-later
// What waits for the first frame: nothing of it runs before a window has
// painted, then all of it in the order asked, from the event loop, except
// what belonged to an object that is gone; asked later, it runs at the
// next turn of the event loop.
#include "table/eerstebeeld.h"

#include <QWidget>
#include <QtTest>

#include <memory>

using namespace wippel;

class TestEersteBeeld : public QObject {
    Q_OBJECT

private slots:
    void wachtOpHetEersteBeeld();
};

void TestEersteBeeld::wachtOpHetEersteBeeld()
{
    QStringList gedaan;
    QObject blijft;
    auto weg = std::make_unique<QObject>();
    NaEersteBeeld(&blijft, [&] { gedaan << QStringLiteral("geluid"); });
    NaEersteBeeld(weg.get(), [&] { gedaan << QStringLiteral("van een weggegaan object"); });
    NaEersteBeeld(&blijft, [&] { gedaan << QStringLiteral("kaartspel"); });
    weg.reset();

    // A window that is made but not shown paints nothing.
    QWidget venster;
    venster.resize(200, 100);
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QVERIFY(gedaan.isEmpty());

    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    QTRY_COMPARE(gedaan, (QStringList{QStringLiteral("geluid"), QStringLiteral("kaartspel")}));

    // After the first frame: not inside the call, but soon after.
    NaEersteBeeld(&blijft, [&] { gedaan << QStringLiteral("later"); });
    QCOMPARE(gedaan.size(), 2);
    QTRY_COMPARE(gedaan.size(), 3);
    QCOMPARE(gedaan.back(), QStringLiteral("later"));
}

QTEST_MAIN(TestEersteBeeld)
#include "test_eerste_beeld.moc"
