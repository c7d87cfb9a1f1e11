// SPDX-License-Identifier: GPL-3.0-or-later
// The human's keys and clicks on the table, and editing a name in place.
#include "speeltafel.h"

#include "beeld.h"
#include "controls/ctlstatusbar.h"
#include "controls/aankondiger.h"
#include "controls/twips.h"
#include "core/spel.h"
#include "score/scoreblok.h"
#include "hostess/ctlpraatwolkje.h"
#include "menus.h"
#include "score/scoreblok.h"
#include "core/hiscore.h"
#include "toegang.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace wippel {

// Turns key events and clicks into calls on the game, and runs the name field that lies over a
// player's label. The event filter sends presses to ToetsIngedrukt and releases to
// ToetsLosgelaten; cards go on through KaartGekozenMens and bids through Bied. A hint lives
// between ToonAdvies and VerbergAdvies, tied together by AdviesGetoond and verhoogdeKaart_, and is
// taken down before a clicked card or a bid reaches the game. An edit lives between
// StartNaamWijzigen and either NaamAccepteren or NaamAnnuleren, with naamBezig_ marking it open.
bool Speeltafel::eventFilter(QObject* object, QEvent* event)
{
    if (object == praatwolkje_ && event->type() == QEvent::Resize)
        ZetPraatwolkjeOpPunt();
    if (object == txtNaamWijzig_ && event->type() == QEvent::KeyPress) {
        auto* toets = static_cast<QKeyEvent*>(event);
        if (toets->key() == Qt::Key_Escape) {
            NaamAnnuleren();
            return true;
        }
        if (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter) {
            NaamAccepteren();
            return true;
        }
        // On to the next player's name, or back to the one before.
        if (toets->key() == Qt::Key_Tab || toets->key() == Qt::Key_Backtab) {
            const int p = naamWijzigSpeler_;
            NaamAccepteren();
            // Players count from 1 to 4 and wrap round: Tab takes 1 to 2 and 4 to 1, Shift+Tab
            // takes 3 to 2 and 1 to 4. The old name has to be accepted first, because
            // StartNaamWijzigen overwrites both the field's text and naamWijzigSpeler_.
            StartNaamWijzigen(toets->key() == Qt::Key_Tab ? p % 4 + 1 : (p + 2) % 4 + 1);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(object);
        auto* toets = static_cast<QKeyEvent*>(event);
        // Each key once, where it arrives first: at the focused widget of
        // this window (or the window itself), before that widget sees it.
        QWidget* ontvanger = QApplication::focusWidget();
        if (!ontvanger || ontvanger->window() != window())
            ontvanger = window();
        if (widget != ontvanger || QApplication::activeModalWidget())
            return QWidget::eventFilter(object, event);
        if (event->type() == QEvent::KeyPress)
            return ToetsIngedrukt(toets);
        // A press can be swallowed here, but a release is acted on and then still passed along.
        ToetsLosgelaten(toets);
    }
    return QWidget::eventFilter(object, event);
}

bool Speeltafel::ToetsIngedrukt(QKeyEvent* event)
{
    // While a name is typed the table's keys are off.
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        return false;
    const bool kiezen = spel_.toestand == Toestand::KiesKaart;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        // On the hand's list every card is reached and heard, in any turn.
        if (QApplication::focusWidget() == handLijst_ && !(event->modifiers() & Qt::ControlModifier)) {
            BladerDoorHand(event->key());
            return true;
        }
        // The scoreblock's own arrows walk its cells.
        if (!kiezen || event->key() == Qt::Key_Home || event->key() == Qt::Key_End ||
            QApplication::focusWidget() == static_cast<QWidget*>(picScore_))
            return false;
        ZoekAanTeWijzenKaart(event->key() == Qt::Key_Left ? 'l' : 'r');
        // Zero means no card is pointed at yet, and it stays zero when the search finds nothing.
        // Slots count from 1 and HandSlot from 0, so without this test the index would be -1.
        if (aangewezenKaart_ >= 1) {
            ToonAanwijzer();
            handLijst_->MeldAangewezen(HandSlot(aangewezenKaart_ - 1));
        }
        return true;
    case Qt::Key_Space:
        // On a focused button the space bar has to press that button, so it is left to the widget.
        if (!kiezen || qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
            return false;
        gekozenKaart_ = aangewezenKaart_;
        spel_.KaartGekozenMens(aangewezenKaart_);
        return true;
    default:
        break;
    }
    const QString tekst = event->text();
    if (tekst.size() == 1 && tekst[0].isDigit() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const int cijfer = tekst[0].digitValue();
        // With three cards in the round a 3 is bid, while a 4 bids nothing but is still swallowed
        // as long as the bidding lasts.
        if (spel_.toestand == Toestand::Voorspel && cijfer <= spel_.KaartenDezeRonde())
            Bied(cijfer);
        return spel_.toestand == Toestand::Voorspel;
    }
    // Ten has no digit of its own: "t" for tien.
    if ((tekst == QStringLiteral("t") || tekst == QStringLiteral("T")) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && spel_.toestand == Toestand::Voorspel) {
        if (spel_.KaartenDezeRonde() >= 10)
            Bied(10);
        return true;
    }
    if (tekst == QStringLiteral("/")) {
        // A held key repeats its press; the flag keeps the hint from being worked out and
        // announced again each time.
        if (!spel_.AdviesGetoond)
            ToonAdvies();
        return true;
    }
    if (tekst == QStringLiteral("n") && fraSpelen_->isVisible()) {
        StartNaamWijzigen(1);
        return true;
    }
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return SpreekToets(tekst.toLower());
    return false;
}

void Speeltafel::ToonAanwijzer()
{
    // The height comes from the first slot whichever card is pointed at, so a hint card raised
    // further along the hand does not lift the arrow.
    imgKaartAanwijs_->move(HandSlot(aangewezenKaart_ - 1)->x(), imgInHanden_[0]->y() - imgKaartAanwijs_->height());
    imgKaartAanwijs_->raise();
    imgKaartAanwijs_->show();
}

void Speeltafel::ToetsLosgelaten(QKeyEvent* event)
{
    // A held key also sends repeated releases, which would make the hint flicker; the real one
    // comes when the key is let go. The release of any key then ends the hint, not just that of
    // the slash.
    if (event->isAutoRepeat())
        return;
    if (spel_.AdviesGetoond)
        VerbergAdvies();
    const auto mods = event->modifiers();
    const bool ctrlShift = (mods & Qt::ControlModifier) && (mods & Qt::ShiftModifier) && !(mods & Qt::AltModifier) &&
                           !(mods & Qt::KeypadModifier);
    if (ctrlShift && (event->key() == Qt::Key_1 || event->key() == Qt::Key_Exclam))
        spel_.DebugWisseltruc();
}

// Looks from the neighbouring slot outward for the nearest playable card, without wrapping. With
// slots 2 and 5 playable and the pointer on 2, right skips to 5, and right again leaves it there.
// From 0 the search to the right starts at slot 1.
void Speeltafel::ZoekAanTeWijzenKaart(char richting)
{
    const auto& hand = spel_.Spelers[1].Kaart;
    if (richting == 'l') {
        for (int k = aangewezenKaart_ - 1; k >= 1; --k)
            if (hand[k].Speelbaar) {
                aangewezenKaart_ = k;
                return;
            }
    } else {
        for (int k = aangewezenKaart_ + 1; k <= spel_.KaartenDezeRonde(); ++k)
            if (hand[k].Speelbaar) {
                aangewezenKaart_ = k;
                return;
            }
    }
}

void Speeltafel::ToonAdvies()
{
    const int advies = spel_.BerekenAdvies();
    // As a card the advice must be at least 1, but as a bid 0 counts too: the bid buttons are
    // indexed by the bid itself, 0 to 10.
    if (spel_.toestand == Toestand::KiesKaart && advies >= 1) {
        verhoogdeKaart_ = advies;
        SchikKaartenVanSpeler(1);
    } else if (spel_.toestand == Toestand::Voorspel && advies >= 0 && advies <= 10) {
        QFont letter = cmdVoorspellen_[advies]->font();
        letter.setUnderline(true);
        cmdVoorspellen_[advies]->setFont(letter);
    }
    KondigAan(this, AdviesTekst(advies));
    spel_.AdviesGetoond = true;
}

void Speeltafel::VerbergAdvies()
{
    if (!spel_.AdviesGetoond)
        return;
    if (verhoogdeKaart_) {
        // Cleared before the layout, since laying out the hand raises whatever card is marked
        // here.
        verhoogdeKaart_ = 0;
        SchikKaartenVanSpeler(1);
    }
    // Which button was underlined is not kept, so all of them are reset.
    for (QPushButton* knop : cmdVoorspellen_) {
        QFont letter = knop->font();
        letter.setUnderline(false);
        knop->setFont(letter);
    }
    spel_.AdviesGetoond = false;
}

void Speeltafel::HandKaartGeklikt(int i, Qt::MouseButton knop)
{
    if (knop == Qt::RightButton) {
        if (menus_)
            ToonContextMenu(menus_->mnuKaartenMenu);
        return;
    }
    if (knop != Qt::LeftButton)
        return;
    // The index runs over all four hands, ten slots a player: 0 to 9 are the human's, 10 is the
    // first of player 2. The game counts slots from 1, so a click on index 3 chooses slot 4.
    if (i >= 10) {
        StatusTekst("Deze kaarten zijn niet van jou. Jouw kaarten zie je onderin.");
        return;
    }
    VerbergAdvies();
    gekozenKaart_ = i + 1;
    spel_.KaartGekozenMens(i + 1);
}

void Speeltafel::ToonWeigering(int slot)
{
    if (slot < 1 || slot > 10)
        return;
    // The card hops up and drops back into the hand, outlined in red for a
    // moment; the reason stands just above the hand.
    Beeld* kaart = HandSlot(slot - 1);
    kaart->ZetRand(QColor(220, 0, 0));
    weigerKaart_ = kaart;
    const int hoogte = TwipsNaarPixels(GeschaaldeAfstand(AdviesOmhoog, Schaal())) / 2 + 2;
    weigerSprong_->stop();
    weigerSprong_->setStartValue(0.0);
    weigerSprong_->setEndValue(1.0);
    weigerSprong_->setDuration(280);
    // The previous refusal's handler goes first; otherwise each refusal would add another one,
    // with its own captured height.
    disconnect(weigerSprong_, &QVariantAnimation::valueChanged, this, nullptr);
    connect(weigerSprong_, &QVariantAnimation::valueChanged, this, [this, hoogte](const QVariant& waarde) {
        if (!weigerKaart_ || spel_.RondeNr < 1)
            return;
        // The layout puts the card back at rest on every frame, so the offset below is measured
        // from there and does not add up.
        SchikKaartenVanSpeler(1);
        const double t = waarde.toDouble();
        // Half a sine wave: no lift at the start, the full height at t = 0.5 (140 ms), and back at
        // rest at t = 1.
        weigerKaart_->move(weigerKaart_->x(), weigerKaart_->y() - int(std::lround(hoogte * std::sin(M_PI * t))));
    });
    weigerSprong_->start();

    // The reason is read from the status bar, so it must already stand there when this is called.
    weigerTekst_->ZetTekst(statusBar_->SimpleText());
    const QFontMetrics maat(weigerTekst_->font());
    const int breedte = std::min(fraSpelen_->width(), maat.horizontalAdvance(weigerTekst_->Tekst()) + 8);
    // Starts at the top of the hand and climbs to the highest visible trick marker of the human,
    // so the text covers neither. Marker slots are made on first use and may still be null.
    int boven = HandSlot(0)->y();
    for (int i = 0; i < 10; ++i)
        if (imgSlagen_[i] && imgSlagen_[i]->isVisible())
            boven = std::min(boven, imgSlagen_[i]->y());
    weigerTekst_->setGeometry((fraSpelen_->width() - breedte) / 2, boven - maat.height() - 6, breedte, maat.height() + 2);
    weigerTekst_->raise();
    weigerTekst_->show();
    weigerTijd_->start();
}

void Speeltafel::VerbergWeigering()
{
    weigerTijd_->stop();
    weigerSprong_->stop();
    weigerTekst_->hide();
    if (weigerKaart_)
        weigerKaart_->ZetRand({});
    weigerKaart_ = nullptr;
}

void Speeltafel::Bied(int bod)
{
    VerbergAdvies();
    spel_.VoorspeldMens(bod);
}

void Speeltafel::StartNaamWijzigen(int p)
{
    SchaduwTekst* label = lblNaam_[p - 1];
    const bool rechts = NaamRechts(p);
    const int links = rechts ? label->x() + TwipsNaarPixels(60) : label->x() - TwipsNaarPixels(45);
    naamBezig_ = false; // an open edit of another name is dropped
    txtNaamWijzig_->setGeometry(links, label->y() - TwipsNaarPixels(45),
                                TwipsNaarPixels(GeschaaldeAfstand(NaamBreedte, tekstSchaal_)),
                                TwipsNaarPixels(GeschaaldeAfstand(NaamHoogte, tekstSchaal_)) + 4);
    txtNaamWijzig_->setText(QString::fromStdString(spel_.Spelers[p].Naam));
    txtNaamWijzig_->setAccessibleName(QStringLiteral("Naam van speler %1").arg(p));
    txtNaamWijzig_->setAlignment(rechts ? Qt::AlignRight : Qt::AlignLeft);
    txtNaamWijzig_->selectAll();
    txtNaamWijzig_->raise();
    txtNaamWijzig_->show();
    txtNaamWijzig_->setFocus();
    naamWijzigSpeler_ = p;
    // Set last, once the field is filled, focused and tied to its player: until then
    // NaamAccepteren and NaamAnnuleren do nothing.
    naamBezig_ = true;
}

void Speeltafel::NaamAccepteren()
{
    if (!naamBezig_)
        return;
    // Lowered before the field is hidden, so a second call that arrives during the steps below
    // returns at once.
    naamBezig_ = false;
    std::string& naam = spel_.Spelers[naamWijzigSpeler_].Naam;
    // The reference writes straight into the player's record, which the label, the highscores and
    // the scoreblock are then refreshed from.
    naam = SchoneNaam(txtNaamWijzig_->text().toStdString(), naam);
    ToonNaam(naamWijzigSpeler_);
    NaamWegNaarHand();
    hiscore_.UpdateSpelerNaam(spel_.Spelers);
    // The sheet's heading shows the new name at once, not at the next bid;
    // so does his entry in a highscore list on the screen.
    if (picScore_->Modus() == ModusHighscore)
        picScore_->ToonHiScore();
    else
        picScore_->Update();
}

void Speeltafel::NaamAnnuleren()
{
    if (!naamBezig_)
        return;
    // The typed text was never copied to the player, so there is no old name to put back.
    naamBezig_ = false;
    NaamWegNaarHand();
    hiscore_.UpdateSpelerNaam(spel_.Spelers);
}

void Speeltafel::NaamWegNaarHand()
{
    // Typed at the keyboard, the keyboard goes back to the cards; a click
    // elsewhere keeps the focus where it went.
    const bool focus = window()->focusWidget() == txtNaamWijzig_;
    // Hiding the field takes its focus away, which is why the focus had to be looked up
    // beforehand.
    txtNaamWijzig_->hide();
    if (focus && !handLijst_->kaarten().empty())
        handLijst_->setFocus(Qt::OtherFocusReason);
}

} // namespace wippel
