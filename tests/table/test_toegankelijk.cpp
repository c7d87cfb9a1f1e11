// SPDX-License-Identifier: GPL-3.0-or-later
// The table for a player with the keyboard alone: the keys that stand in
// for the mouse.
#include "core/spel.h"
#include "hostess/ctlpraatwolkje.h"
#include "hostess/vlinda.h"
#include "table/frmmain.h"
#include "opstelling.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace wippel;
using wippel::test::Opstelling;

namespace {

// The key goes where a real one would: to the focused widget.
void Toets(frmMain& venster, QChar teken)
{
    QWidget* doel = venster.focusWidget() ? venster.focusWidget() : &venster;
    QTest::keyClick(doel, teken.toLatin1());
}

// Plays on with the hint until the human is to bid in round `ronde`.
void SpeelTotBiedenIn(Spel& s, int ronde)
{
    for (int beurt = 0; beurt < 2000 && !(s.RondeNr == ronde && s.toestand == Toestand::Voorspel); ++beurt)
        wippel::test::SpeelMetAdvies(s);
}

} // namespace

class TestToegankelijk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void returnDrukOpDoorgaan();
    void tienBiedenMetT();
};

void TestToegankelijk::returnDrukOpDoorgaan()
{
    // The welcome of the guided help waits for "Doorgaan", which has the
    // focus; Return ends the wait as a click would.
    QWidget* focus = nullptr;
    bool wachtNaReturn = true;
    wippel::test::DoorgaanKijker kijker([&](frmMain& v) {
        focus = v.focusWidget();
        if (focus)
            QTest::keyClick(focus, Qt::Key_Return);
        wachtNaReturn = v.Vlinda()->WachtOpDoorgaan();
        v.MenuItems().mnuSpelhulp->trigger();
    });
    Opstelling o("Spelhulp = 1\r\n");
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QStringLiteral("cmdDoorgaan"));
    QVERIFY(!wachtNaReturn);
}

void TestToegankelijk::tienBiedenMetT()
{
    Opstelling o;
    Spel& s = o.spel();
    // Nine cards: "t" asks for more tricks than there are and is ignored.
    SpeelTotBiedenIn(s, 9);
    QCOMPARE(s.toestand, Toestand::Voorspel);
    Toets(o.venster(), 't');
    QCOMPARE(s.toestand, Toestand::Voorspel);
    QCOMPARE(s.Spelers[1].Voorspelling, int16_t(-1));

    SpeelTotBiedenIn(s, 10);
    QCOMPARE(s.toestand, Toestand::Voorspel);
    Toets(o.venster(), 'T');
    QCOMPARE(s.Spelers[1].Voorspelling, int16_t(10));
}

QTEST_MAIN(TestToegankelijk)
#include "test_toegankelijk.moc"
