// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the manual: what the desktop is asked to open, and the box a
// player sees when the file is missing or nothing can open it.
#include "score/modaal.h"
#include "table/bureaublad.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace wippel;
using wippel::test::Beantwoorder;
using wippel::test::Box;
using wippel::test::KlikOpBox;

class TestBureaublad : public QObject {
    Q_OBJECT

private slots:
    void startBestand_data()
    {
        QTest::addColumn<QString>("naam");    // what is asked for, in the folder
        QTest::addColumn<bool>("kanOpenen");  // whether the desktop takes it
        QTest::addColumn<bool>("gevraagd");   // whether the desktop was asked
        QTest::addColumn<QString>("melding"); // %1 the path, %2 the folder; empty: no box
        QTest::newRow("opened") << "wippel.hlp.html" << true << true << "";
        QTest::newRow("nothing opens it")
            << "wippel.hlp.html" << false << true
            << "Kan wippel.hlp.html niet openen. Er is op deze computer geen programma ingesteld dat dit bestand "
               "kan openen. Je vindt het in de map %2.";
        QTest::newRow("missing") << "Whatsnew.txt" << true << false << "Kan het bestand %1 niet vinden.";
        QTest::newRow("a folder of that name") << "map" << true << false << "Kan het bestand %1 niet vinden.";
    }

    void startBestand()
    {
        QFETCH(QString, naam);
        QFETCH(bool, kanOpenen);
        QFETCH(bool, gevraagd);
        QFETCH(QString, melding);
        QTemporaryDir map;
        QFile handleiding(map.filePath("wippel.hlp.html"));
        QVERIFY(handleiding.open(QIODevice::WriteOnly) && handleiding.write("<html></html>") > 0);
        handleiding.close();
        QVERIFY(QDir(map.path()).mkdir("map"));
        const QString pad = map.filePath(naam);

        QList<QUrl> adressen;
        Box box;
        {
            Beantwoorder ok([&box](QWidget* w) { box = KlikOpBox(w, QMessageBox::Ok); });
            StartBestand(pad, nullptr, [&](const QUrl& adres) {
                adressen << adres;
                return kanOpenen;
            });
        }
        QCOMPARE(adressen, gevraagd ? QList<QUrl>{QUrl::fromLocalFile(pad)} : QList<QUrl>{});
        if (melding.isEmpty()) {
            QCOMPARE(box.tekst, QString());
        } else {
            QCOMPARE(box.titel, QString("Fout"));
            QCOMPARE(box.icoon, QMessageBox::Warning);
            QCOMPARE(box.tekst, melding.replace("%1", pad).replace("%2", map.path()));
        }
    }
};

QTEST_MAIN(TestBureaublad)
#include "test_bureaublad.moc"
