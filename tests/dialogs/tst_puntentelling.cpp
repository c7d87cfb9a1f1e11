// SPDX-License-Identifier: GPL-3.0-or-later
// The scoring window: what it shows on opening, which boxes the chosen
// option enables, how the one-character boxes read, and its OK question.
#include "dialogs/frmpuntentelling.h"
#include "schermafdruk.h"
#include "support/tafel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace wippel;

// Each test sets up a Tafel with a game and a view without real boxes. The view answers yes/no
// questions from `jaNeeAntwoorden` and keeps their texts in `vragen`. An answer therefore has to
// be put there before the click on OK.
class TstPuntentelling : public QObject {
    Q_OBJECT

private slots:
    void opening_data()
    {
        QTest::addColumn<bool>("nulPunten");
        QTest::addColumn<int>("punten");
        QTest::addColumn<int>("straf");
        QTest::addColumn<bool>("negatief");

        QTest::newRow("Wippel") << true << 1 << 3 << false;
        QTest::newRow("Boerenbridge") << false << 3 << 3 << false;
        QTest::newRow("negatief toegestaan") << false << 2 << 5 << true;
        // The tick for negative scores shows the stored option even while the box is disabled.
        QTest::newRow("nul punten met negatief vinkje") << true << 0 << 9 << true;
    }

    void opening()
    {
        QFETCH(bool, nulPunten);
        QFETCH(int, punten);
        QFETCH(int, straf);
        QFETCH(bool, negatief);
        test::Tafel tafel;
        // A reference into the game, filled before the window is made, because the window reads
        // the options when it opens.
        Opties& o = tafel.spel.opties;
        o.FoutVoorspeldNulPunten = nulPunten;
        o.PuntenPerSlag = static_cast<int16_t>(punten);
        o.StrafpuntenPerSlag = static_cast<int16_t>(straf);
        o.NegatieveScores = negatief;

        frmPuntentelling venster(tafel.spel);
        QCOMPARE(venster.optFoutVoorspeldNul->isChecked(), nulPunten);
        // The two buttons are each other's opposite, so one boolean option decides both.
        QCOMPARE(venster.optFoutVoorspeldAftrek->isChecked(), !nulPunten);
        QCOMPARE(venster.txtPuntenPerSlag->text(), QString::number(punten));
        QCOMPARE(venster.txtStrafpuntenPerSlag->text(), QString::number(straf));
        QCOMPARE(venster.chkNegatiefMogelijk->isChecked(), negatief);
        // The penalty and the negative scores only count with option 1.
        QCOMPARE(venster.txtStrafpuntenPerSlag->isEnabled(), !nulPunten);
        QCOMPARE(venster.chkNegatiefMogelijk->isEnabled(), !nulPunten);
        QVERIFY(venster.txtPuntenPerSlag->isEnabled());
    }

    void optieKlikZetVakkenAanEnUit()
    {
        test::Tafel tafel;
        frmPuntentelling venster(tafel.spel);
        venster.show();
        // A new Tafel starts with the zero points option, so the click below really changes
        // something.
        QVERIFY(venster.optFoutVoorspeldNul->isChecked());
        QTest::mouseClick(venster.optFoutVoorspeldAftrek, Qt::LeftButton);
        QVERIFY(venster.txtStrafpuntenPerSlag->isEnabled());
        QVERIFY(venster.chkNegatiefMogelijk->isEnabled());
        // Clicks near the left edge of the button; without a point the click would land in its
        // centre.
        QTest::mouseClick(venster.optFoutVoorspeldNul, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(venster.optFoutVoorspeldNul->isChecked());
        QVERIFY(!venster.txtStrafpuntenPerSlag->isEnabled());
        QVERIFY(!venster.chkNegatiefMogelijk->isEnabled());
    }

    void getalwaarde_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("waarde");
        QTest::newRow("cijfer") << "7" << 7;
        QTest::newRow("nul") << "0" << 0;
        QTest::newRow("leeg") << "" << 0;
        QTest::newRow("letter") << "x" << 0;
        QTest::newRow("min") << "-" << 0;
        QTest::newRow("spatie") << " " << 0;
        // Only the digits at the front count, so "12a" gives 12. Text that doesn't start with a
        // digit gives 0, as the rows above show.
        QTest::newRow("cijfers vooraan") << "12a" << 12;
    }

    void getalwaarde()
    {
        QFETCH(QString, tekst);
        QFETCH(int, waarde);
        QCOMPARE(frmPuntentelling::Getalwaarde(tekst), waarde);
    }

    void vakToontCijferNaVerlatenEnHoudtEenTeken()
    {
        test::Tafel tafel;
        // The penalty box is enabled only with this option off. A disabled box can't take the
        // focus, and then the points box would never be left below.
        tafel.spel.opties.FoutVoorspeldNulPunten = false;
        frmPuntentelling venster(tafel.spel);
        venster.show();
        // Focus moves only within the active window, so the typing has to wait for that.
        QVERIFY(QTest::qWaitForWindowActive(&venster));

        struct Geval {
            const char* getypt;
            const char* daarna;
        };
        // A letter or a lone minus turns into 0 once the box is left. Of "45" only the 4 gets in,
        // because the box holds a single typed character.
        for (const Geval& g : {Geval{"x", "0"}, Geval{"-", "0"}, Geval{"8", "8"}, Geval{"45", "4"}}) {
            venster.txtPuntenPerSlag->setFocus();
            // With the old text selected the first key replaces it. Otherwise the full box would
            // refuse each key.
            venster.txtPuntenPerSlag->selectAll();
            QTest::keyClicks(venster.txtPuntenPerSlag, QString::fromLatin1(g.getypt));
            // Moving the focus on is what makes the window read the points box back and rewrite
            // its text.
            venster.txtStrafpuntenPerSlag->setFocus();
            QCOMPARE(venster.txtPuntenPerSlag->text(), QString::fromLatin1(g.daarna));
        }
    }

    // A value of two digits from the settings file shows whole, and OK keeps
    // whatever the player did not touch, also after passing through the box.
    void opgeslagenWaardeBlijftZoalsZe_data()
    {
        QTest::addColumn<int>("punten");
        QTest::addColumn<int>("straf");
        // Neither 12 nor -3 could be typed into a box of one character, yet both have to survive
        // opening, leaving and OK.
        QTest::newRow("twee cijfers") << 12 << 15;
        QTest::newRow("negatief") << -3 << 40;
        QTest::newRow("een cijfer") << 2 << 7;
    }

    void opgeslagenWaardeBlijftZoalsZe()
    {
        QFETCH(int, punten);
        QFETCH(int, straf);
        test::Tafel tafel;
        Opties& o = tafel.spel.opties;
        o.FoutVoorspeldNulPunten = false;
        o.PuntenPerSlag = static_cast<int16_t>(punten);
        o.StrafpuntenPerSlag = static_cast<int16_t>(straf);
        frmPuntentelling venster(tafel.spel);
        venster.show();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        QCOMPARE(venster.txtPuntenPerSlag->text(), QString::number(punten));
        QCOMPARE(venster.txtStrafpuntenPerSlag->text(), QString::number(straf));

        // Each step enters one field and leaves the one before. The last step to the tick box is
        // there so that the penalty box is left too.
        venster.txtPuntenPerSlag->setFocus();
        venster.txtStrafpuntenPerSlag->setFocus();
        venster.chkNegatiefMogelijk->setFocus();
        QCOMPARE(venster.txtPuntenPerSlag->text(), QString::number(punten));
        QCOMPARE(venster.txtStrafpuntenPerSlag->text(), QString::number(straf));

        // The yes has to be ready before the click, because OK asks its question at once.
        tafel.view.jaNeeAntwoorden = {true};
        venster.cmdOK->click();
        QCOMPARE(o.PuntenPerSlag, int16_t(punten));
        QCOMPARE(o.StrafpuntenPerSlag, int16_t(straf));
    }

    // A click in a box selects its digit, so the typed one replaces it.
    void klikEnTypenVervangtHetCijfer()
    {
        test::Tafel tafel;
        tafel.spel.opties.FoutVoorspeldNulPunten = false;
        tafel.spel.opties.PuntenPerSlag = 1;
        // Two digits here, so the test also shows that the whole text is selected: the typed 7
        // replaces 12 and isn't added to it.
        tafel.spel.opties.StrafpuntenPerSlag = 12;
        frmPuntentelling venster(tafel.spel);
        venster.show();
        QVERIFY(QTest::qWaitForWindowActive(&venster));

        for (QLineEdit* vak : {venster.txtPuntenPerSlag, venster.txtStrafpuntenPerSlag}) {
            // A click at the left edge would normally only put the cursor in front of the digit,
            // so the selection has to come from the window.
            QTest::mouseClick(vak, Qt::LeftButton, {}, QPoint(2, vak->height() / 2));
            // The selection may come just after the click, once events have been handled, so this
            // keeps trying for a while.
            QTRY_VERIFY(vak->hasSelectedText());
            QTest::keyClicks(vak, QStringLiteral("7"));
            QCOMPARE(vak->text(), QStringLiteral("7"));
        }
        tafel.view.jaNeeAntwoorden = {true};
        venster.cmdOK->click();
        QCOMPARE(tafel.spel.opties.PuntenPerSlag, int16_t{7});
        QCOMPARE(tafel.spel.opties.StrafpuntenPerSlag, int16_t{7});
    }

    void okNeeLaatAllesZoals()
    {
        test::Tafel tafel;
        // A copy, so the options can be compared with how they were before the click.
        const Opties voor = tafel.spel.opties;
        const int begonnen = tafel.spel.statistiek.SpellenBegonnen;
        frmPuntentelling venster(tafel.spel);
        venster.show();
        venster.txtPuntenPerSlag->setText(QStringLiteral("5"));
        QTest::mouseClick(venster.optFoutVoorspeldAftrek, Qt::LeftButton);

        // With this no, the window has to stay open with the player's changes still in it, and
        // neither the rules nor the count of games begun may change.
        tafel.view.jaNeeAntwoorden = {false};
        venster.cmdOK->click();
        QCOMPARE(tafel.view.vragen.size(), 1u);
        QCOMPARE(tafel.view.vragen[0], "Deze instellingen kunnen alleen gewijzigd worden als je een nieuw spel start. "
                                       "Wil je nu een nieuw spel starten?");
        QVERIFY(venster.isVisible());
        // 0 is also the value of QDialog::Rejected, so only the visibility check above tells a
        // window still open from one that was cancelled.
        QCOMPARE(venster.result(), 0);
        QCOMPARE(tafel.spel.opties.PuntenPerSlag, voor.PuntenPerSlag);
        QCOMPARE(tafel.spel.opties.FoutVoorspeldNulPunten, voor.FoutVoorspeldNulPunten);
        QCOMPARE(tafel.spel.statistiek.SpellenBegonnen, begonnen);
    }

    void okJaZetRegelsEnBegintNieuwSpel()
    {
        test::Tafel tafel;
        // Starts from false, so that the tick below has to make a visible difference.
        tafel.spel.opties.NegatieveScores = false;
        const int begonnen = tafel.spel.statistiek.SpellenBegonnen;
        frmPuntentelling venster(tafel.spel);
        venster.show();
        QTest::mouseClick(venster.optFoutVoorspeldAftrek, Qt::LeftButton);
        // Text not yet read back counts by its numeric value all the same.
        venster.txtPuntenPerSlag->setText(QStringLiteral("x"));
        venster.txtStrafpuntenPerSlag->setText(QStringLiteral("6"));
        venster.chkNegatiefMogelijk->setChecked(true);

        tafel.view.jaNeeAntwoorden = {true};
        // The points box holds "x" and was never left, so its text wasn't rewritten. OK works out
        // the number itself and stores 0.
        venster.cmdOK->click();
        const Opties& o = tafel.spel.opties;
        QCOMPARE(o.PuntenPerSlag, int16_t{0});
        QCOMPARE(o.StrafpuntenPerSlag, int16_t{6});
        QVERIFY(!o.FoutVoorspeldNulPunten);
        QVERIFY(o.NegatieveScores);
        // Exactly one new game begins, which the statistics count.
        QCOMPARE(tafel.spel.statistiek.SpellenBegonnen, begonnen + 1);
        QVERIFY(!venster.isVisible());
        QCOMPARE(venster.result(), int(QDialog::Accepted));
    }

    void annulerenVeranderNiets()
    {
        test::Tafel tafel;
        const Opties voor = tafel.spel.opties;
        frmPuntentelling venster(tafel.spel);
        venster.show();
        QTest::mouseClick(venster.optFoutVoorspeldAftrek, Qt::LeftButton);
        venster.txtStrafpuntenPerSlag->setText(QStringLiteral("9"));
        venster.cmdAnnuleren->click();
        // Cancelling asks nothing, even with changes in the boxes.
        QVERIFY(tafel.view.vragen.empty());
        QVERIFY(!venster.isVisible());
        QCOMPARE(venster.result(), int(QDialog::Rejected));
        QCOMPARE(tafel.spel.opties.StrafpuntenPerSlag, voor.StrafpuntenPerSlag);
        QCOMPARE(tafel.spel.opties.FoutVoorspeldNulPunten, voor.FoutVoorspeldNulPunten);
    }

    void schermafdruk()
    {
        test::Tafel tafel;
        // With this option all the boxes are enabled, so the picture shows them in use.
        tafel.spel.opties.FoutVoorspeldNulPunten = false;
        frmPuntentelling venster(tafel.spel);
        venster.show();
        QVERIFY(QFile::exists(test::BewaarSchermafdruk(venster, QStringLiteral("puntentelling"))));
    }
};

QTEST_MAIN(TstPuntentelling)
#include "tst_puntentelling.moc"
