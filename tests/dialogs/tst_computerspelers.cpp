// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the computer players' levels: it shows each seat's level
// by the player's name, "&Ok" stores them (three alike as the quick choice
// for all), "&Annuleren" changes nothing.
#include "core/opties.h"
#include "dialogs/frmcomputerspelers.h"
#include "schermafdruk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace wippel;

namespace {

// The index is the seat number, so entry 0 is only a filler: seat 1 is "Speler", and
// `cboSterkte[2]` to `[4]` belong to Henk, Truus and Kees.
const std::array<std::string, 5> Namen = {"", "Speler", "Henk", "Truus", "Kees"};

} // namespace

class TstComputerspelers : public QObject {
    Q_OBJECT

private slots:
    void opening()
    {
        Opties opties;
        opties.Computersterkte = 1;
        // One digit per computer seat, starting at seat 2: '2' is Expert for Henk, '0' Gewoon for
        // Truus, '1' Sterk for Kees. Three different digits show up a swapped seat, and they must
        // win over the `Computersterkte` of 1, which would make all three Sterk.
        opties.Sterkten = "201";
        frmComputerspelers venster(opties, Namen);
        QCOMPARE(venster.windowTitle(), QStringLiteral("Computerspelers"));
        QCOMPARE(venster.cboSterkte[2]->currentText(), QStringLiteral("Expert"));
        QCOMPARE(venster.cboSterkte[3]->currentText(), QStringLiteral("Gewoon"));
        QCOMPARE(venster.cboSterkte[4]->currentText(), QStringLiteral("Sterk"));
        QCOMPARE(venster.cboSterkte[3]->accessibleName(), QStringLiteral("Truus"));
        QVERIFY(!venster.chkHint->isChecked());
        test::BewaarSchermafdruk(venster, QStringLiteral("computerspelers"));
    }

    void okBewaart_data()
    {
        QTest::addColumn<int>("henk");
        QTest::addColumn<int>("truus");
        QTest::addColumn<int>("kees");
        QTest::addColumn<int>("sterkte");
        QTest::addColumn<QString>("sterkten");
        // Levels that differ go into the digits, seat 2 first: 2, 1, 1 becomes "211", and
        // `Computersterkte` must read 0.
        QTest::newRow("verschillend") << 2 << 1 << 1 << 0 << "211";
        QTest::newRow("drie experts") << 2 << 2 << 2 << 2 << "";
        // `Computersterkte` is 0 here as in the first row; only the empty `Sterkten` tells "all
        // Gewoon" from "see the digits".
        QTest::newRow("drie gewone") << 0 << 0 << 0 << 0 << "";
    }
    void okBewaart()
    {
        QFETCH(int, henk);
        QFETCH(int, truus);
        QFETCH(int, kees);
        QFETCH(int, sterkte);
        QFETCH(QString, sterkten);
        Opties opties;
        // No row expects "111", so an Ok that left the old digits standing fails in each of them.
        opties.Sterkten = "111";
        frmComputerspelers venster(opties, Namen);
        venster.cboSterkte[2]->setCurrentIndex(henk);
        venster.cboSterkte[3]->setCurrentIndex(truus);
        venster.cboSterkte[4]->setCurrentIndex(kees);
        venster.chkHint->setChecked(true);
        venster.cmdOk->click();
        QCOMPARE(venster.result(), int(QDialog::Accepted));
        QCOMPARE(opties.Computersterkte, int16_t(sterkte));
        QCOMPARE(QString::fromStdString(opties.Sterkten), sterkten);
        QVERIFY(opties.HintOpSterkte);
        // Reads the level back per seat, which must work for both ways of storing: the digits and
        // the single choice for all.
        QCOMPARE(SterkteVan(opties, 2), int16_t(henk));
        QCOMPARE(SterkteVan(opties, 4), int16_t(kees));
    }

    void annulerenLaatAllesStaan()
    {
        Opties opties;
        frmComputerspelers venster(opties, Namen);
        // Both a level and the hint box are changed first, so that there is something for the
        // cancel button to throw away.
        venster.cboSterkte[3]->setCurrentIndex(2);
        venster.chkHint->setChecked(true);
        venster.cmdAnnuleren->click();
        QCOMPARE(venster.result(), int(QDialog::Rejected));
        QVERIFY(opties.Sterkten.empty());
        QVERIFY(!opties.HintOpSterkte);
    }
};

QTEST_MAIN(TstComputerspelers)
#include "tst_computerspelers.moc"
