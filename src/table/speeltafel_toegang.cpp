// SPDX-License-Identifier: GPL-3.0-or-later
// The table for a player with the keyboard alone and a screen reader: the
// roles and names of the table's elements, the hand as one list, the order
// of the Tab key, and what is said aloud as it happens.
#include "speeltafel.h"

#include "beeld.h"
#include "controls/aankondiger.h"
#include "core/spel.h"
#include "hostess/ctlpraatwolkje.h"
#include "hostess/vlindabeeld.h"
#include "score/scoreblok.h"
#include "toegang.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace wippel {

// Turns the state in spel_ into spoken Dutch sentences and lets the keyboard walk through the
// human's hand. MaakToegang gives handLijst_ its callbacks and has to run first, because browsing,
// focus and geometry here all ask handLijst_->kaarten() which cards are in sight. The place in the
// hand is aangewezenKaart_, a slot counted from 1, while the pictures in imgInHanden_ count from
// 0. The text functions only read the game and return a string; SpreekToets picks one by key and
// announces it.
QString Uitgesproken(const Kaart& kaart)
{
    return QString::fromStdString(KaartNaam(kaart, " "));
}

void Speeltafel::MaakToegang()
{
    // Worked out afresh at each call, so the list follows the round and the cards already gone.
    // Slots without a picture or with a hidden one are skipped, so an index in this list is not a
    // slot number.
    handLijst_->kaarten = [this] {
        std::vector<Beeld*> kaarten;
        if (spel_.RondeNr < 1)
            return kaarten;
        for (int k = 1; k <= spel_.KaartenDezeRonde(); ++k)
            if (imgInHanden_[k - 1] && !imgInHanden_[k - 1]->isHidden())
                kaarten.push_back(imgInHanden_[k - 1]);
        return kaarten;
    };
    handLijst_->staat = [this](const Beeld* kaart) { return HandKaartStaat(kaart); };
    handLijst_->wijsEersteAan = [this] { BladerDoorHand(Qt::Key_Home); };
    // Under its siblings: the list's rectangle surrounds the cards and would otherwise lie over
    // them.
    handLijst_->lower();

    for (Beeld* kaart : imgOpTafel_)
        kaart->ZetRol(QAccessible::Graphic);
    picTroef_->ZetRol(QAccessible::Graphic);
    fraVoorspellen_->setAccessibleName(QStringLiteral("Hoeveel slagen?"));
    for (int k = 0; k <= 10; ++k)
        cmdVoorspellen_[k]->setAccessibleName(
            k == 1 ? QStringLiteral("1 slag") : QStringLiteral("%1 slagen").arg(k));
    imgVrouw_->setAccessibleName(QStringLiteral("Vlinda"));
    ZetTabVolgorde();
    // Her buttons go away once pressed; the keyboard goes back to the cards,
    // not on to the next button, where Space would press what was not chosen.
    const auto terug = [this] { QTimer::singleShot(0, this, &Speeltafel::HandNaKnop); };
    connect(praatwolkje_, &CtlPraatwolkje::Doorgaan, this, terug);
    connect(praatwolkje_, &CtlPraatwolkje::StopHulp, this, terug);
}

// Runs from a zero timer, so the button's own signal handling is finished and the visibility
// tested here is the new one. Focus on another visible widget, such as a bid button, stays where
// it is.
void Speeltafel::HandNaKnop()
{
    // The window's own focus widget, which is also known while the window is not the active one.
    QWidget* focus = window()->focusWidget();
    if (!handLijst_->isVisibleTo(window()) || handLijst_->kaarten().empty())
        return;
    if (!focus || !focus->isVisible() || praatwolkje_->isAncestorOf(focus) || focus == cmdHelp_ || focus == picScore_)
        handLijst_->setFocus(Qt::OtherFocusReason);
}

// setTabOrder places its second widget right after its first, so the pairs are linked from front
// to back; in another order a later call could break an earlier link.
void Speeltafel::ZetTabVolgorde()
{
    // As the table lies: the hand, the bid panel, Vlinda's buttons, the scoreblock.
    QList<QWidget*> volgorde{handLijst_};
    for (QPushButton* knop : cmdVoorspellen_)
        volgorde << knop;
    volgorde << praatwolkje_->cmdDoorgaan() << praatwolkje_->cmdStopHulp() << cmdHelp_ << picScore_;
    for (qsizetype i = 0; i + 1 < volgorde.size(); ++i)
        setTabOrder(volgorde[i], volgorde[i + 1]);
}

// Finds the slot by comparing picture pointers; a picture that is not in the hand gets the default
// state.
KaartStaat Speeltafel::HandKaartStaat(const Beeld* kaart) const
{
    KaartStaat staat;
    for (int k = 1; k <= 10; ++k) {
        if (imgInHanden_[k - 1] != kaart)
            continue;
        staat.kiezen = spel_.toestand == Toestand::KiesKaart;
        // Speelbaar counts only while a card is being chosen; at other times no card is reported
        // as playable.
        staat.speelbaar = staat.kiezen && spel_.Spelers[1].Kaart[k].Speelbaar;
        staat.aangewezen = k == aangewezenKaart_;
    }
    return staat;
}

// Home, End and Left are named, every other key steps right. With slots 2, 5 and 7 in sight and 5
// pointed at, i is 1: Left gives slot 2, Right gives slot 7, and Right again stays at 7.
void Speeltafel::BladerDoorHand(int toets)
{
    const std::vector<Beeld*> kaarten = handLijst_->kaarten();
    if (kaarten.empty())
        return;
    const int laatste = static_cast<int>(kaarten.size()) - 1;
    // Stays -1 when the card pointed at is no longer in sight; Left and Right then both land on
    // the first card.
    int i = -1;
    for (int j = 0; j <= laatste; ++j)
        if (kaarten[j] == imgInHanden_[std::clamp(aangewezenKaart_, 1, 10) - 1])
            i = j;
    switch (toets) {
    case Qt::Key_Home: i = 0; break;
    case Qt::Key_End: i = laatste; break;
    case Qt::Key_Left: i = std::max(0, i - 1); break;
    default: i = i < 0 ? 0 : std::min(laatste, i + 1); break;
    }
    // Back from the index among visible cards to the slot number, which differs once there are
    // gaps.
    for (int k = 1; k <= 10; ++k)
        if (imgInHanden_[k - 1] == kaarten[i])
            aangewezenKaart_ = k;
    // The pointer is drawn only in the human's turn; at other times browsing still moves the slot
    // and tells the list.
    if (spel_.toestand == Toestand::KiesKaart)
        ToonAanwijzer();
    handLijst_->MeldAangewezen(kaarten[i]);
}

// True means the key was used. False, for another key, a capital, a hidden table or no round yet,
// leaves the key to the caller.
bool Speeltafel::SpreekToets(const QString& toets)
{
    if (spel_.RondeNr < 1 || !fraSpelen_->isVisible())
        return false;
    QString tekst;
    if (toets == QStringLiteral("h"))
        tekst = HandPerKleur();
    else if (toets == QStringLiteral("s"))
        tekst = SlagTotNu();
    else if (toets == QStringLiteral("p"))
        tekst = Stand();
    else
        return false;
    KondigAan(this, tekst);
    return true;
}

QString Speeltafel::HandPerKleur() const
{
    // By suit as the hand lies, the ranks after their suit's name.
    QStringList groepen;
    // No suit yet. The first call of sluit finds no ranks and returns before this value is used as
    // an index.
    int vorigeKleur = 0;
    QStringList waarden;
    int aantal = 0;
    auto sluit = [&] {
        if (waarden.isEmpty())
            return;
        QString groep = QString::fromStdString(std::string(KleurNamen[vorigeKleur]));
        if (vorigeKleur == spel_.Troef)
            groep += QStringLiteral(" (troef)");
        // Taken off first, so that an empty list afterwards means a single rank: one rank stands
        // alone, three become "a, b en c".
        const QString laatste = waarden.takeLast();
        groep += QLatin1Char(' ') + (waarden.isEmpty() ? laatste : waarden.join(QStringLiteral(", ")) +
                                                                      QStringLiteral(" en ") + laatste);
        groepen << groep;
        waarden.clear();
    };
    for (int k = 1; k <= spel_.KaartenDezeRonde(); ++k) {
        const Kaart& kaart = spel_.Spelers[1].Kaart[k];
        if (!kaart.IsKaart())
            continue;
        // Close the group before vorigeKleur changes, since sluit names the group by it.
        if (kaart.Kleur != vorigeKleur)
            sluit();
        vorigeKleur = kaart.Kleur;
        waarden << QString::fromStdString(std::string(WaardeNamen[kaart.Waarde]));
        ++aantal;
    }
    // No change of suit follows the last group, so it is closed here.
    sluit();
    if (aantal == 0)
        return QStringLiteral("Je hebt geen kaarten meer.");
    return (aantal == 1 ? QStringLiteral("1 kaart: ") : QStringLiteral("%1 kaarten: ").arg(aantal)) +
           groepen.join(QStringLiteral("; ")) + QLatin1Char('.');
}

// In order of play from the leader: with Opkomer 3 the seats go 3, 4, 1, 2. A card counts only if
// its picture is also in sight.
QString Speeltafel::SlagTotNu() const
{
    QStringList gelegd;
    for (int i = 0, p = spel_.Opkomer; i < 4; ++i, p = p % 4 + 1)
        if (!imgOpTafel_[p - 1]->isHidden() && spel_.OpTafel[p].IsKaart())
            gelegd << QString::fromStdString(spel_.Spelers[p].Naam) + QLatin1Char(' ') + Uitgesproken(spel_.OpTafel[p]);
    if (gelegd.isEmpty())
        return QStringLiteral("Er ligt geen kaart op tafel.");
    return QStringLiteral("Op tafel: ") + gelegd.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString Speeltafel::Stand() const
{
    QStringList punten;
    for (int p = 1; p <= 4; ++p)
        punten << QStringLiteral("%1 %2").arg(QString::fromStdString(spel_.Spelers[p].Naam)).arg(spel_.Spelers[p].Totaal);
    return QStringLiteral("Stand: ") + punten.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// Players with the same rank share one line and a rank nobody holds is left out: ranks 1, 1, 3, 4
// give a first, third and fourth place.
QString Speeltafel::RanglijstTekst() const
{
    QStringList plaatsen;
    for (int rang = 1; rang <= 4; ++rang) {
        QStringList namen;
        int punten = 0;
        for (int p = 1; p <= 4; ++p)
            if (spel_.Spelers[p].Rang == rang) {
                namen << QString::fromStdString(spel_.Spelers[p].Naam);
                // One total speaks for the whole place, so equal ranks must mean equal totals.
                punten = spel_.Spelers[p].Totaal;
            }
        if (!namen.isEmpty())
            plaatsen << QStringLiteral("%1e plaats: %2, %3 punten").arg(rang).arg(namen.join(QStringLiteral(" en "))).arg(punten);
    }
    QString tekst = QStringLiteral("Het spel is afgelopen. ") + plaatsen.join(QStringLiteral(". ")) + QLatin1Char('.');
    // A shared first place counts as won too.
    if (spel_.Spelers[1].Rang == 1)
        tekst += QStringLiteral(" Je hebt gewonnen!");
    return tekst;
}

// The same number means a slot from 1 to 10 while choosing a card, and a bid from 0 to 10 while
// bidding. Outside those ranges or states the text is empty.
QString Speeltafel::AdviesTekst(int advies) const
{
    if (spel_.toestand == Toestand::KiesKaart && advies >= 1 && advies <= 10)
        return QStringLiteral("Advies: ") + Uitgesproken(spel_.Spelers[1].Kaart[advies]) + QLatin1Char('.');
    if (spel_.toestand == Toestand::Voorspel && advies >= 0 && advies <= 10)
        return advies == 1 ? QStringLiteral("Advies: 1 slag.") : QStringLiteral("Advies: %1 slagen.").arg(advies);
    return {};
}

// The name is a snapshot: call this again when the bid or the tricks change. A negative
// Voorspelling means no bid yet.
void Speeltafel::ZetNaamToegang(int p)
{
    const Speler& speler = spel_.Spelers[p];
    QString tekst = QString::fromStdString(speler.Naam);
    if (spel_.RondeNr >= 1) {
        if (speler.Voorspelling < 0)
            tekst += QStringLiteral(", nog niet voorspeld");
        else
            tekst += QStringLiteral(", voorspeld %1, gehaald %2").arg(speler.Voorspelling).arg(speler.Slagen);
    }
    lblNaam_[p - 1]->setAccessibleName(tekst);
}

// Needs a round of at least 1, as RondeNr indexes the scores; ToonVoorspelling checks that before
// calling.
QString Speeltafel::RondeUitslag() const
{
    const int r = spel_.RondeNr;
    QStringList punten;
    for (int p = 1; p <= 4; ++p) {
        const Speler& speler = spel_.Spelers[p];
        // A struck-through figure is the failed bid, worth nothing.
        const int score = speler.Doorgestreept[r] ? 0 : speler.Score[r];
        punten << QStringLiteral("%1 %2").arg(QString::fromStdString(speler.Naam)).arg(score);
    }
    return QStringLiteral("Ronde %1 is afgelopen. Punten: %2.").arg(r).arg(punten.join(QStringLiteral(", ")));
}

// Call this after the cards are placed and shown or hidden, because only visible ones count. With
// no cards left the list keeps its old place.
void Speeltafel::LegHandOmheen()
{
    QRect omtrek;
    for (Beeld* kaart : handLijst_->kaarten())
        omtrek |= kaart->geometry();
    if (omtrek.isEmpty())
        return;
    handLijst_->setGeometry(omtrek.adjusted(-3, -3, 3, 3));
    handLijst_->lower();
}

// Unlike HandNaKnop this leaves the focus on a visible button in Vlinda's bubble, on Help or on
// the scoreblock.
void Speeltafel::HandKrijgtFocus()
{
    // Left over from the bid, or nowhere: the hand is where play goes on.
    // A button or a name being typed keeps it.
    QWidget* focus = window()->focusWidget();
    if (!focus || !focus->isVisible() || fraVoorspellen_->isAncestorOf(focus) || focus == handLijst_)
        handLijst_->setFocus(Qt::OtherFocusReason);
}

} // namespace wippel
