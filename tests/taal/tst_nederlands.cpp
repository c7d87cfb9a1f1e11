// SPDX-License-Identifier: GPL-3.0-or-later
// With Dutch in force the windows and Vlinda say, to the character, what
// they said before their texts went through translation: every text is
// compared with the one recorded then. WIPPEL_TEKSTEN_VASTLEGGEN=1 records
// them anew (only when a Dutch text is meant to change).
#include "vensterteksten.h"

#include <QFile>
#include <QTest>

using namespace wippel::test;

class TstNederlands : public QObject {
    Q_OBJECT

    QList<Tekstgroep> groepen;

private slots:
    void initTestCase() { groepen = AlleTeksten(); }

    void ongewijzigd_data()
    {
        QTest::addColumn<int>("groep");
        for (int i = 0; i < groepen.size(); ++i)
            QTest::newRow(qPrintable(groepen[i].naam)) << i;
    }

    void ongewijzigd()
    {
        QFETCH(int, groep);
        const Tekstgroep& g = groepen[groep];
        QVERIFY(!g.teksten.isEmpty());
        QFile bestand(Vastlegging(g.naam));
        if (qEnvironmentVariableIsSet("WIPPEL_TEKSTEN_VASTLEGGEN")) {
            QVERIFY(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
            bestand.write(g.teksten.join(QLatin1Char('\n')).toUtf8() + '\n');
            return;
        }
        const QStringList vastgelegd = Vastgelegd(g.naam);
        QVERIFY2(!vastgelegd.isEmpty(), qPrintable(bestand.fileName()));
        for (int i = 0; i < std::min(vastgelegd.size(), g.teksten.size()); ++i)
            QCOMPARE(g.teksten[i], vastgelegd[i]);
        QCOMPARE(g.teksten.size(), vastgelegd.size());
    }
};

QTEST_MAIN(TstNederlands)
#include "tst_nederlands.moc"
