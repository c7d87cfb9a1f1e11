// SPDX-License-Identifier: GPL-3.0-or-later
// The table for a player with the keyboard alone and a screen reader: the
// keys that stand in for the mouse, and what the accessibility interface
// tells of the hand, the table, the trump, the names and the scoreblock.
#include "controls/aankondiger.h"
#include "controls/ctlstatusbar.h"
#include "core/spel.h"
#include "score/scoreblok.h"
#include "table/beeld.h"
#include "table/toegang.h"
#include "hostess/ctlpraatwolkje.h"
#include "hostess/vlinda.h"
#include "hostess/vlindabeeld.h"
#include "table/frmmain.h"
#include "opstelling.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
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
    // The window's `focusWidget` names the child that would have the keyboard, even when the
    // window isn't active. Without such a child the window gets the key itself.
    QWidget* doel = venster.focusWidget() ? venster.focusWidget() : &venster;
    QTest::keyClick(doel, teken.toLatin1());
}

// Plays on with the hint until the human is to bid in round `ronde`.
void SpeelTotBiedenIn(Spel& s, int ronde)
{
    // Gives up after 2000 steps without a sign, which keeps a stuck game from hanging the test.
    // The callers therefore check `toestand` next.
    for (int beurt = 0; beurt < 2000 && !(s.RondeNr == ronde && s.toestand == Toestand::Voorspel); ++beurt)
        wippel::test::SpeelMetAdvies(s);
}

QAccessibleInterface* Toegang(QObject* object)
{
    // Qt keeps the interface in its own cache, so callers must not delete it.
    return QAccessible::queryAccessibleInterface(object);
}

QString Naam(QObject* object)
{
    return Toegang(object)->text(QAccessible::Name);
}

QString KaartTekst(const Kaart& kaart)
{
    return QString::fromStdString(KaartNaam(kaart, " "));
}

// Plays on with the hint until `klaar` holds.
template <typename Voorwaarde>
bool SpeelTot(Spel& s, Voorwaarde klaar)
{
    for (int beurt = 0; beurt < 2000; ++beurt) {
        // Checked before each step, so a condition that already holds plays nothing. The result is
        // false when 2000 steps went by without it.
        if (klaar())
            return true;
        wippel::test::SpeelMetAdvies(s);
    }
    return false;
}

// Every child knows its parent and its own place there, as a screen
// reader walking the tree expects.
void ControleerBoom(QAccessibleInterface* iface, int diepte = 0)
{
    // The bound stops the recursion if a child leads back to an ancestor. A failing QVERIFY or
    // QCOMPARE leaves just this call: the failure is recorded, but the caller goes on.
    QVERIFY(diepte < 20);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* kind = iface->child(i);
        QVERIFY2(kind, qPrintable(iface->text(QAccessible::Name)));
        QCOMPARE(kind->parent(), iface);
        QCOMPARE(iface->indexOfChild(kind), i);
        ControleerBoom(kind, diepte + 1);
    }
}

} // namespace

// Drives a main window with key presses and checks what a player who can't see it would learn, by
// two routes: Qt's accessibility interfaces, asked from the widgets, and the `Aangekondigd`
// signal, whose texts are gathered in `gezegd`. A test that needs a game builds its own
// `Opstelling` and plays the hint until the wanted state comes up. Some then overwrite cards,
// names or scores in `Spel` directly and call a `Toon...` method, so that the table shows the new
// values before they are read.
class TestToegankelijk : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before the other tests. In test mode QStandardPaths points at separate
    // directories, away from the player's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void returnDrukOpDoorgaan();
    void tienBiedenMetT();
    void handAlsLijst();
    void toetsenVanHetOor();
    void tafelTroefEnNamen();
    void scoreblokAlsTabel();
    void tabVolgorde();
    void aankondigingen();
    void podiumGezegd_data();
    void podiumGezegd();
    void namenMetHetToetsenbord();
    void toetsenbordHintNaMuistekst_data();
    void toetsenbordHintNaMuistekst();
};

void TestToegankelijk::returnDrukOpDoorgaan()
{
    // The welcome of the guided help waits for "Doorgaan", which has the
    // focus; Return ends the wait as a click would.
    QWidget* focus = nullptr;
    // Starts as true, and `focus` as null, so that the test fails if the callback below is not
    // called at all.
    bool wachtNaReturn = true;
    // The watcher has to exist before `Opstelling`, because the welcome comes up while that is
    // being constructed: the checks right after it already rely on what the callback stored.
    wippel::test::DoorgaanKijker kijker([&](frmMain& v) {
        focus = v.focusWidget();
        if (focus)
            QTest::keyClick(focus, Qt::Key_Return);
        // Read straight after the key and before the menu action, so that the end of the wait can
        // be put down to Return alone.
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
    // -1 means no bid yet. The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(s.Spelers[1].Voorspelling, int16_t(-1));

    SpeelTotBiedenIn(s, 10);
    QCOMPARE(s.toestand, Toestand::Voorspel);
    // With ten cards a bid of 10 fits, so the key that was ignored in round 9 now counts.
    Toets(o.venster(), 'T');
    QCOMPARE(s.Spelers[1].Voorspelling, int16_t(10));
}

void TestToegankelijk::handAlsLijst()
{
    // Accessibility is normally switched on when a screen reader asks for it. While it is off, Qt
    // drops the updates that widgets send.
    QAccessible::setActive(true);
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    // Three cards; the human's first card turn.
    QVERIFY(SpeelTot(s, [&] { return s.RondeNr == 3 && s.toestand == Toestand::KiesKaart; }));
    // A hand laid out by hand, so the names are known.
    s.Spelers[1].Kaart[1] = {12, Harten, true};
    // The third field decides what the list says of a card: false here gives "niet speelbaar"
    // below.
    s.Spelers[1].Kaart[2] = {9, Ruiten, false};
    s.Spelers[1].Kaart[3] = {14, Schoppen, true};
    v.Tafel().ToonHand(1);
    // Hand slots count from 1 and the list's children from 0, so pointing at card 1 must make
    // child 0 the selected and focused one.
    v.Tafel().WijsKaartAan(1);

    QAccessibleInterface* hand = Toegang(v.Tafel().Hand());
    QCOMPARE(hand->role(), QAccessible::List);
    QCOMPARE(hand->text(QAccessible::Name), QStringLiteral("Jouw kaarten"));
    QCOMPARE(hand->childCount(), 3);
    // Its place on screen is around its cards.
    for (int i = 0; i < 3; ++i)
        QVERIFY(hand->rect().contains(hand->child(i)->rect()));
    const QStringList namen{"harten vrouw", "ruiten negen", "schoppen aas"};
    const QList<bool> speelbaar{true, false, true};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* kaart = hand->child(i);
        QCOMPARE(kaart->role(), QAccessible::ListItem);
        QCOMPARE(kaart->text(QAccessible::Name), namen[i]);
        QCOMPARE(kaart->text(QAccessible::Description),
                 speelbaar[i] ? QStringLiteral("speelbaar") : QStringLiteral("niet speelbaar"));
        QCOMPARE(kaart->state().selected, i == 0);
    }
    // The turn gave the hand the keyboard: the pointed card has the focus.
    QCOMPARE(v.focusWidget(), v.Tafel().Hand());
    QCOMPARE(hand->focusChild(), hand->child(0));

    // On the list the arrows reach the card that may not be played too,
    // and stop at the ends.
    struct Stap {
        Qt::Key toets;
        int kaart;
    };
    // From card 1: Right goes to 2, the unplayable one, and to 3, where another Right stays. Home
    // goes to 1, where Left stays; End goes to 3 and Left back to 2.
    const QList<Stap> stappen{{Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Right, 3},
                              {Qt::Key_Home, 1},  {Qt::Key_Left, 1},  {Qt::Key_End, 3}, {Qt::Key_Left, 2}};
    for (const Stap& stap : stappen) {
        QTest::keyClick(v.Tafel().Hand(), stap.toets);
        QCOMPARE(v.Tafel().AangewezenKaart(), stap.kaart);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(hand->child(i)->state().focused, i == stap.kaart - 1);
        QCOMPARE(v.Tafel().Aanwijzer()->x(), v.Tafel().HandBeeld(1, stap.kaart)->x());
    }
    ControleerBoom(Toegang(&v));
}

void TestToegankelijk::toetsenVanHetOor()
{
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    QStringList gezegd;
    QObject::connect(AankondigerVan(&v), &Aankondiger::Aangekondigd, [&](const QString& tekst) { gezegd << tekst; });
    // The first trick of a round of four cards or more, someone else led.
    QVERIFY(SpeelTot(s, [&] {
        // Someone else must have led, or there would be nothing on the table to read out. A full
        // hand means that the human hasn't played in this round yet.
        return s.RondeNr >= 4 && s.toestand == Toestand::KiesKaart && s.Opkomer != 1 &&
               s.Spelers[1].KaartenInHand == s.KaartenDezeRonde();
    }));
    // The round may have more than four cards, so the slots above 4 are emptied to match the four
    // set here.
    for (int k = 5; k <= 10; ++k)
        s.Spelers[1].Kaart[k] = GeenKaart;
    s.Spelers[1].Kaart[1] = {12, Harten, true};
    s.Spelers[1].Kaart[2] = {7, Harten, true};
    s.Spelers[1].Kaart[3] = {14, Schoppen, true};
    s.Spelers[1].Kaart[4] = {2, Klaver, true};
    s.Troef = Harten;
    v.Tafel().ToonHand(1);
    QStringList gelegd;
    // Walks from the leader up to the human, with p % 4 + 1 turning 4 into 1. If `Opkomer` is 3,
    // that gives players 3 and 4, the ones who have laid a card.
    for (int p = s.Opkomer; p != 1; p = p % 4 + 1)
        gelegd << QString::fromStdString(s.Spelers[p].Naam) + " " + KaartTekst(s.OpTafel[p]);
    const QString opTafel = "Op tafel: " + gelegd.join(", ") + ".";

    struct Geval {
        char toets;
        QString tekst;
    };
    // Cards of one suit are joined under its name, the trump suit is marked and a semicolon parts
    // the suits. The text for "p" is put together by a lambda that is called on the spot, because
    // it loops over the players.
    const QList<Geval> gevallen{
        {'h', QStringLiteral("4 kaarten: harten (troef) vrouw en zeven; schoppen aas; klaver twee.")},
        {'s', opTafel},
        {'p', QStringLiteral("Stand: %1.").arg([&] {
             QStringList punten;
             for (int p = 1; p <= 4; ++p)
                 punten << QString::fromStdString(s.Spelers[p].Naam) + " " + QString::number(s.Spelers[p].Totaal);
             return punten.join(", ");
         }())},
    };
    for (const Geval& geval : gevallen) {
        Toets(v, QChar(geval.toets));
        QCOMPARE(gezegd.last(), geval.tekst);
    }
    // The hint is said as well as raised, once while the key is held.
    const int voor = static_cast<int>(gezegd.size());
    // Two presses with no release in between imitate the repeat of a held key, so `gezegd` may
    // grow by one and not by two.
    QTest::keyPress(v.focusWidget(), '/');
    QTest::keyPress(v.focusWidget(), '/');
    QTest::keyRelease(v.focusWidget(), '/');
    QCOMPARE(gezegd.size(), voor + 1);
    // `Advies` is a slot number in the human's hand, so the expected card is looked up there.
    QCOMPARE(gezegd.last(), "Advies: " + KaartTekst(s.Spelers[1].Kaart[s.Advies]) + ".");
    // None of these keys plays a card.
    QCOMPARE(s.toestand, Toestand::KiesKaart);
}

void TestToegankelijk::tafelTroefEnNamen()
{
    QAccessible::setActive(true);
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    // The human plays last: three cards lie on the table, and someone has
    // already taken a trick.
    QVERIFY(SpeelTot(s, [&] {
        int slagen = 0;
        for (int p = 1; p <= 4; ++p)
            slagen += s.Spelers[p].Slagen;
        // With player 2 leading, players 2, 3 and 4 have laid a card and the place of player 1 is
        // still empty. The checks on `invisible` below depend on that.
        return s.toestand == Toestand::KiesKaart && s.Opkomer == 2 && slagen > 0;
    }));
    QAccessibleInterface* tafel = Toegang(v.Tafel().Speelveld());
    // Played cards have left the hand's list.
    QCOMPARE(Toegang(v.Tafel().Hand())->childCount(), s.Spelers[1].KaartenInHand);
    for (int p = 2; p <= 4; ++p) {
        QCOMPARE(Naam(v.Tafel().TafelBeeld(p)),
                 QString::fromStdString(s.Spelers[p].Naam) + ": " + KaartTekst(s.OpTafel[p]));
        QVERIFY(!Toegang(v.Tafel().TafelBeeld(p))->state().invisible);
        QVERIFY(tafel->indexOfChild(Toegang(v.Tafel().TafelBeeld(p))) >= 0);
    }
    QVERIFY(Toegang(v.Tafel().TafelBeeld(1))->state().invisible);
    // The backs of the others' cards and the bid markers tell nothing.
    QCOMPARE(tafel->indexOfChild(Toegang(v.Tafel().HandBeeld(2, 1))), -1);
    QCOMPARE(tafel->indexOfChild(Toegang(v.Tafel().RondjeBeeld(2, 1))), -1);

    QCOMPARE(Naam(v.Tafel().Troef()), "troef: " + KaartTekst(s.TroefKaart));
    // The spoken name is made from the card, rank included; the caption passed along is not what
    // is read.
    v.Tafel().ToonTroef({9, Ruiten, false}, "ruiten is troef");
    QCOMPARE(Naam(v.Tafel().Troef()), QStringLiteral("troef: ruiten negen"));

    for (int p = 1; p <= 4; ++p) {
        const Speler& speler = s.Spelers[p];
        QCOMPARE(Naam(v.Tafel().NaamLabel(p)), QStringLiteral("%1, voorspeld %2, gehaald %3")
                                           .arg(QString::fromStdString(speler.Naam))
                                           .arg(speler.Voorspelling)
                                           .arg(speler.Slagen));
        QCOMPARE(Toegang(v.Tafel().NaamLabel(p))->role(), QAccessible::StaticText);
    }
    s.Spelers[3].Naam = "Truus";
    s.Spelers[3].Voorspelling = 2;
    s.Spelers[3].Slagen = 1;
    // The fields were set directly in the game, so the label has to be shown anew before its name
    // is read.
    v.Tafel().ToonNaam(3);
    QCOMPARE(Naam(v.Tafel().NaamLabel(3)), QStringLiteral("Truus, voorspeld 2, gehaald 1"));
    ControleerBoom(Toegang(&v));
}

void TestToegankelijk::scoreblokAlsTabel()
{
    QAccessible::setActive(true);
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    QVERIFY(SpeelTot(s, [&] { return s.RondeNr == 2 && s.toestand == Toestand::Voorspel; }));
    QVERIFY(s.opties.Optellen);

    QAccessibleInterface* blok = Toegang(v.Tafel().Scoreblok());
    QCOMPARE(blok->role(), QAccessible::Table);
    QCOMPARE(blok->text(QAccessible::Name), QStringLiteral("Scoreblok"));
    QAccessibleTableInterface* tabel = blok->tableInterface();
    QVERIFY(tabel);
    // Rows count from 0, so round n is row n - 1: round 10 is row 9. The last row, 19, holds the
    // totals.
    QCOMPARE(tabel->rowCount(), 20);
    QCOMPARE(tabel->columnCount(), 4);
    QCOMPARE(tabel->rowDescription(0), QStringLiteral("Ronde 1 (1 kaart)"));
    QCOMPARE(tabel->rowDescription(9), QStringLiteral("Ronde 10 (10 kaarten)"));
    QCOMPARE(tabel->rowDescription(19), QStringLiteral("Totaal"));
    for (int p = 1; p <= 4; ++p) {
        QCOMPARE(tabel->columnDescription(p - 1), QString::fromStdString(s.Spelers[p].Naam));
        const Speler& speler = s.Spelers[p];
        // A struck-out score keeps its number and gets the word after it, because a line through a
        // number can't be heard.
        const QString score =
            QString::number(speler.Score[1]) + (speler.Doorgestreept[1] ? QStringLiteral(" doorgestreept") : QString());
        QAccessibleInterface* cel = tabel->cellAt(0, p - 1);
        QCOMPARE(cel->text(QAccessible::Name), score);
        QCOMPARE(cel->tableCellInterface()->rowIndex(), 0);
        QCOMPARE(cel->tableCellInterface()->columnIndex(), p - 1);
        // Round two: the bids so far, in words; the totals run along.
        QCOMPARE(tabel->cellAt(1, p - 1)->text(QAccessible::Name),
                 speler.Voorspelling < 0 ? QString() : QStringLiteral("voorspeld %1").arg(speler.Voorspelling));
        QCOMPARE(tabel->cellAt(19, p - 1)->text(QAccessible::Name), QString::number(speler.Totaal));
    }
    QCOMPARE(tabel->cellAt(1, 0)->text(QAccessible::Name), QString());
    // Zero is a bid like any other, unlike -1: the cell goes from empty to "voorspeld 0".
    s.VoorspeldMens(0);
    QCOMPARE(tabel->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("voorspeld 0"));

    // The keyboard walks the cells; each is heard with its player and round.
    ScoreBlok* sb = v.Tafel().Scoreblok();
    // The block may still be out of the Tab round because of the bidding, so the policy is set
    // here.
    sb->setFocusPolicy(Qt::TabFocus);
    sb->setFocus();
    QVERIFY(sb->hasFocus());
    struct Stap {
        Qt::Key toets;
        Qt::KeyboardModifiers mods;
        int rij;
        int kolom;
    };
    // Starts at row 0, column 0. Up in the top row and Right in the last column stay put. End and
    // Home move along the row, and with Ctrl to the far corners, (19, 3) and (0, 0).
    const QList<Stap> stappen{{Qt::Key_Down, {}, 1, 0},   {Qt::Key_Right, {}, 1, 1},
                              {Qt::Key_Up, {}, 0, 1},     {Qt::Key_Up, {}, 0, 1},
                              {Qt::Key_End, {}, 0, 3},    {Qt::Key_Right, {}, 0, 3},
                              {Qt::Key_End, Qt::ControlModifier, 19, 3}, {Qt::Key_Home, {}, 19, 0},
                              {Qt::Key_Home, Qt::ControlModifier, 0, 0}};
    for (const Stap& stap : stappen) {
        QTest::keyClick(sb, stap.toets, stap.mods);
        QAccessibleInterface* cel = blok->focusChild();
        QVERIFY(cel);
        QCOMPARE(cel->tableCellInterface()->rowIndex(), stap.rij);
        QCOMPARE(cel->tableCellInterface()->columnIndex(), stap.kolom);
        QVERIFY(cel->state().focused);
        QCOMPARE(cel->text(QAccessible::Description),
                 tabel->columnDescription(stap.kolom) + ", " + tabel->rowDescription(stap.rij));
    }
    QCOMPARE(tabel->cellAt(1, 1)->text(QAccessible::Description),
             QString::fromStdString(s.Spelers[2].Naam) + QStringLiteral(", Ronde 2 (2 kaarten)"));
    // The menu's switch is confirmed aloud, both ways.
    QStringList gezegd;
    QObject::connect(AankondigerVan(&v), &Aankondiger::Aangekondigd, [&](const QString& t) { gezegd << t; });
    // Two triggers bring the block back to the scores, so `ScoreblokMenuKlik` below turns it to
    // the high scores again.
    v.MenuItems().mnuScoreblok->trigger();
    v.MenuItems().mnuScoreblok->trigger();
    QCOMPARE(gezegd, (QStringList{QStringLiteral("Highscore getoond."), QStringLiteral("Scoreblok getoond.")}));

    v.Tafel().Scoreblok()->ScoreblokMenuKlik();
    QCOMPARE(blok->text(QAccessible::Name), QStringLiteral("Highscore"));
    // The interface fetched earlier must follow the switch: the same `tabel` pointer now answers
    // with 15 rows and 3 columns. `HiScore` counts from 1, so row 0 is entry 1 and row 14 is entry
    // 15.
    QCOMPARE(tabel->rowCount(), 15);
    QCOMPARE(tabel->columnCount(), 3);
    QCOMPARE(tabel->columnDescription(2), QStringLiteral("Punten"));
    QCOMPARE(tabel->cellAt(0, 0)->text(QAccessible::Name),
             QString::fromStdString(o.app->hiscore().HiScore[1].Naam));
    // The first word alone is compared, so text after the points makes no difference.
    QCOMPARE(tabel->cellAt(14, 2)->text(QAccessible::Name).split(' ').first(),
             QString::number(o.app->hiscore().HiScore[15].Punten));
    ControleerBoom(blok);
}

void TestToegankelijk::tabVolgorde()
{
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    QVERIFY(SpeelTot(s, [&] { return s.toestand == Toestand::Voorspel; }));
    // Hand, bid panel, Vlinda's help button, scoreblock (which the bid
    // panel takes out of the round while it is up).
    QCOMPARE(v.Tafel().Hand()->nextInFocusChain(), v.Tafel().BiedKnop(0));
    QWidget* w = v.Tafel().BiedKnop(0);
    QList<QWidget*> verder;
    // The focus chain is a ring that also holds widgets Tab can't reach, which is why the
    // scoreblock turns up during the bidding. Other widgets in between are skipped, and 500 steps
    // bound the walk. Ending at the hand shows that the round closes.
    for (int i = 0; i < 500 && verder.size() < 3; ++i) {
        w = w->nextInFocusChain();
        if (w == v.Tafel().HelpKnop() || w == v.Tafel().Scoreblok() || w == v.Tafel().Hand())
            verder << w;
    }
    QCOMPARE(verder, (QList<QWidget*>{v.Tafel().HelpKnop(), v.Tafel().Scoreblok(), v.Tafel().Hand()}));
}

void TestToegankelijk::aankondigingen()
{
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    Aankondiger* aankondiger = AankondigerVan(&v);
    QStringList gezegd;
    QObject::connect(aankondiger, &Aankondiger::Aangekondigd, [&](const QString& tekst) { gezegd << tekst; });

    // Round one: a prompt for the card, one trick, the round's points.
    QVERIFY(SpeelTot(s, [&] { return s.RondeNr == 2; }));
    QVERIFY2(gezegd.contains(QStringLiteral("Kies een kaart.")), qPrintable(gezegd.join('|')));
    QStringList slagen = gezegd.filter(QStringLiteral(" haalt de slag"));
    QCOMPARE(slagen.size(), 1);
    // 0 means that no name matched. The whole sentence is compared, so a name that is part of
    // another can't be mistaken for it.
    int winnaar = 0;
    for (int p = 1; p <= 4; ++p)
        if (s.Spelers[p].Naam + " haalt de slag" == slagen.first().toStdString())
            winnaar = p;
    QVERIFY2(winnaar, qPrintable(slagen.first()));
    // A struck-out score counts as 0 in the spoken points, whereas the scoreblock gives the number
    // and says that it is struck out.
    QStringList punten;
    for (int p = 1; p <= 4; ++p)
        punten << QStringLiteral("%1 %2").arg(QString::fromStdString(s.Spelers[p].Naam))
                      .arg(s.Spelers[p].Doorgestreept[1] ? 0 : s.Spelers[p].Score[1]);
    QVERIFY2(gezegd.contains("Ronde 1 is afgelopen. Punten: " + punten.join(", ") + "."), qPrintable(gezegd.join('|')));
    // Each card as it falls, who took the trick, the points, the next deal.
    const QStringList gespeeld = gezegd.filter(QStringLiteral(" speelt "));
    QCOMPARE(gespeeld.size(), 4);
    const auto plek = [&](const QString& tekst) { return gezegd.indexOf(tekst); };
    const QRegularExpression deling(QStringLiteral("^Ronde 2, 2 kaarten\\. Troef: (klaver|ruiten|schoppen|harten) \\w+\\.$"));
    QCOMPARE(gezegd.filter(deling).size(), 1);
    // `indexOf` wants the regular expression to match the whole entry, hence the `.*`; `filter` is
    // content with a match anywhere.
    const int uitslag = static_cast<int>(gezegd.indexOf(QRegularExpression(QStringLiteral("Ronde 1 is afgelopen.*"))));
    QVERIFY(plek(gespeeld.last()) < plek(slagen.first()));
    QVERIFY(plek(slagen.first()) < uitslag);
    QVERIFY(uitslag < gezegd.indexOf(deling));
    // Computer turns and the trick's status line are not read out as well.
    QVERIFY(gezegd.filter(QStringLiteral("Wacht op de beurt")).isEmpty());
    QVERIFY(gezegd.filter(QStringLiteral("De slag is voor")).isEmpty());

    // A remark of Vlinda is said as she shows it, and the keyboard stays
    // where it was.
    QWidget* focus = v.focusWidget();
    v.Vlinda()->Zeg(Gebeurtenis::TeVeel);
    // Rules out an empty remark, for which the comparison below would prove nothing.
    QVERIFY(!v.Vlinda()->CommentaarTekst.empty());
    QCOMPARE(gezegd.last(), QString::fromStdString(v.Vlinda()->CommentaarTekst));
    QCOMPARE(v.focusWidget(), focus);
    QCOMPARE(Toegang(aankondiger->LaatsteMelding())->role(), QAccessible::Notification);
    QCOMPARE(Toegang(aankondiger->LaatsteMelding())->text(QAccessible::Name), gezegd.last());

    // A refused card: the status bar's answer is said too.
    QVERIFY(SpeelTot(s, [&] {
        // A refusal needs another player's lead and a hand that holds both the suit asked for and
        // a card of some other suit. If either is missing, there is no wrong card to choose.
        if (s.toestand != Toestand::KiesKaart || s.Opkomer == 1)
            return false;
        bool bekennen = false;
        bool ander = false;
        for (int k = 1; k <= s.KaartenDezeRonde(); ++k) {
            bekennen = bekennen || s.Spelers[1].Kaart[k].Kleur == s.GevraagdeKleur();
            // `IsKaart` keeps an empty slot from counting as a card of another suit.
            ander = ander || (s.Spelers[1].Kaart[k].IsKaart() && s.Spelers[1].Kaart[k].Kleur != s.GevraagdeKleur());
        }
        return bekennen && ander;
    }));
    for (int k = 1; k <= s.KaartenDezeRonde(); ++k)
        if (s.Spelers[1].Kaart[k].IsKaart() && s.Spelers[1].Kaart[k].Kleur != s.GevraagdeKleur()) {
            s.KaartGekozenMens(k);
            break;
        }
    const QString weigering = v.StatusBar()->SimpleText();
    QVERIFY(weigering.startsWith(QStringLiteral("Je moet kleur bekennen. Kies een ")));
    QVERIFY(gezegd.contains(weigering));
}

void TestToegankelijk::podiumGezegd_data()
{
    QTest::addColumn<QList<int>>("rangen");
    QTest::addColumn<QString>("tekst");
    // The test derives the points from the rank as 50 - 10 * rank, so rank 1 has 40 and rank 4 has
    // 10.
    QTest::newRow("gewonnen") << QList<int>{1, 2, 3, 4}
                              << QStringLiteral("Het spel is afgelopen. 1e plaats: A, 40 punten. 2e plaats: B, 30 "
                                                "punten. 3e plaats: C, 20 punten. 4e plaats: D, 10 punten. Je hebt gewonnen!");
    // The ranks are those of A, B, C and D. B and C share first place, so no second place is
    // named, and A, the human, is third and hears nothing about winning.
    QTest::newRow("gedeeld, niet gewonnen")
        << QList<int>{3, 1, 1, 4}
        << QStringLiteral("Het spel is afgelopen. 1e plaats: B en C, 40 punten. 3e plaats: A, 20 punten. 4e plaats: D, 10 punten.");
}

void TestToegankelijk::podiumGezegd()
{
    QFETCH(QList<int>, rangen);
    QFETCH(QString, tekst);
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    QStringList gezegd;
    QObject::connect(AankondigerVan(&v), &Aankondiger::Aangekondigd, [&](const QString& t) { gezegd << t; });
    for (int p = 1; p <= 4; ++p) {
        s.Spelers[p].Naam = std::string(1, char('A' + p - 1));
        s.Spelers[p].Rang = static_cast<int16_t>(rangen[p - 1]);
        s.Spelers[p].Totaal = static_cast<int16_t>(50 - 10 * rangen[p - 1]);
    }
    v.Tafel().ToonRanglijst();
    QVERIFY(gezegd.contains(tekst));
}

void TestToegankelijk::namenMetHetToetsenbord()
{
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    QVERIFY(SpeelTot(s, [&] { return s.toestand == Toestand::KiesKaart; }));
    const std::string tweede = s.Spelers[2].Naam;
    // "n" opens the human's name; Tab keeps what was typed and opens the next.
    Toets(v, 'n');
    // One edit field serves the names in turn, so this pointer stays good while Tab and Backtab go
    // from player to player.
    QLineEdit* editor = v.Tafel().NaamWijzig();
    QCOMPARE(v.focusWidget(), editor);
    QCOMPARE(Toegang(editor)->text(QAccessible::Name), QStringLiteral("Naam van speler 1"));
    // The name must come out as "Anna" alone, so the typing has to replace whatever the field
    // showed when it opened.
    QTest::keyClicks(editor, QStringLiteral("Anna"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(s.Spelers[1].Naam, std::string("Anna"));
    QCOMPARE(v.focusWidget(), editor);
    QCOMPARE(editor->text(), QString::fromStdString(tweede));
    // Escape leaves the second name, and the keyboard is back on the cards.
    QTest::keyClicks(editor, QStringLiteral("Bert"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(s.Spelers[2].Naam, tweede);
    QVERIFY(editor->isHidden());
    QCOMPARE(v.focusWidget(), v.Tafel().Hand());
    // Back from player 1 goes round to player 4.
    Toets(v, 'n');
    QTest::keyClick(editor, Qt::Key_Backtab);
    QCOMPARE(Toegang(editor)->text(QAccessible::Name), QStringLiteral("Naam van speler 4"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(v.focusWidget(), v.Tafel().Hand());
}

void TestToegankelijk::toetsenbordHintNaMuistekst_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("hint");
    // The hint goes by the wording of the text: a click on a card, on a number of tricks or on
    // another button each brings its own sentence.
    QTest::newRow("kaart") << QStringLiteral("Klik met de muis op je kaart (de harten vrouw).")
                           << QStringLiteral("Met het toetsenbord: kies een kaart met de pijltjes en gooi hem op met spatie.");
    QTest::newRow("bieden") << QStringLiteral("Klik op een knop om het aantal slagen te voorspellen.")
                            << QStringLiteral("Met het toetsenbord: typ het aantal slagen als cijfer.");
    QTest::newRow("knop") << QStringLiteral("Klik op Doorgaan.")
                          << QStringLiteral("Met het toetsenbord: Tab gaat naar de knoppen, spatie drukt erop.");
    // This text asks for no click, so there is nothing to put into keys and the hint stays empty.
    QTest::newRow("geen muis") << QStringLiteral("Kees haalt de slag.") << QString();
}

void TestToegankelijk::toetsenbordHintNaMuistekst()
{
    QFETCH(QString, tekst);
    QFETCH(QString, hint);
    QCOMPARE(ToetsenbordHint(tekst), hint);
}

// Makes a QApplication, which the widgets in these tests can't do without.
QTEST_MAIN(TestToegankelijk)
#include "test_toegankelijk.moc"
