// SPDX-License-Identifier: GPL-3.0-or-later
// The menu Opties > Taal in the running game: a choice puts the language
// in force at once and is written as Taal in [Opties] with the other
// options; without a choice the settings get no such key.
#include "table/frmmain.h"
#include "table/toepassing.h"
#include "taal/taal.h"

#include <QMenuBar>
#include <QStandardPaths>
#include <QtTest>

using namespace wippel;

namespace {

const QByteArray Ini = "[Opties]\r\nSpelsnelheid = 6\r\nAnimatiesnelheid = 6\r\nSpelhulp = 0\r\n";

QByteArray Lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QMenu* TaalMenu(frmMain& venster)
{
    for (QAction* hoofd : venster.menuBar()->actions())
        if (hoofd->menu() && hoofd->text() == QStringLiteral("&Opties"))
            for (QAction* item : hoofd->menu()->actions())
                if (item->menu() && item->menu()->title() == QCoreApplication::translate("Taal", "&Taal"))
                    return item->menu();
    return nullptr;
}

QAction* Item(QMenu* menu, const QString& naam)
{
    for (QAction* actie : menu->actions())
        if (actie->text() == naam)
            return actie;
    return nullptr;
}

} // namespace

class TstTaalmenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { ZetTaal(Taal::Nederlands); }

    void keuzeBewaard_data()
    {
        QTest::addColumn<QStringList>("keuzes"); // chosen in this order; none: no choice
        QTest::addColumn<QByteArray>("regel");   // the line in the settings; empty: none
        QTest::addColumn<QString>("titel");      // the menu's title afterwards
        QTest::newRow("English") << QStringList{"English"} << QByteArray("Taal = en\r\n") << "&Language";
        QTest::newRow("and back") << QStringList{"English", "Nederlands"} << QByteArray("Taal = nl\r\n") << "&Taal";
        QTest::newRow("no choice") << QStringList{} << QByteArray() << "&Taal";
    }

    void keuzeBewaard()
    {
        QFETCH(QStringList, keuzes);
        QFETCH(QByteArray, regel);
        QFETCH(QString, titel);
        QTemporaryDir map;
        {
            QFile f(map.filePath("wippel.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(Ini);
        }
        bool gestopt = false;
        Toepassing app(BestandsplaatsenIn(map.path().toStdString()));
        app.ZetStop([&] { gestopt = true; });
        app.Main(1280);

        QMenu* menu = TaalMenu(app.venster());
        QVERIFY(menu);
        for (const QString& keuze : keuzes) {
            QAction* item = Item(menu, keuze);
            QVERIFY(item);
            item->trigger();
            QCOMPARE(TaalNaam(HuidigeTaal()), keuze);
        }
        QCoreApplication::processEvents();
        QCOMPARE(menu->title(), titel);
        app.venster().close();
        QVERIFY(gestopt);
        const QByteArray ini = Lees(map.filePath("wippel.ini"));
        if (regel.isEmpty())
            QVERIFY(!ini.contains("Taal"));
        else
            QVERIFY2(ini.contains("\r\n" + regel), ini.constData());
    }
};

QTEST_MAIN(TstTaalmenu)
#include "tst_taalmenu.moc"
