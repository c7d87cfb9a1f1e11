// SPDX-License-Identifier: GPL-3.0-or-later
#include "laatsteslag.h"

#include "beeld.h"
#include "look/lettertypen.h"
#include "score/scoretekening.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace wippel {

// Lays a dimming widget over its parent and shows one finished trick on it until a key or click
// hides it. The four cards, four names and the caption are child widgets made once; Toon fills and
// places them and then has PlaatsKop find a free spot for the caption. The dimming and the
// winner's frame are painted here, from the rectangle Toon keeps in winnaarKaart_. Toon also
// remembers which widget had the focus, and hideEvent gives it back before it emits Gesloten.
LaatsteSlagBeeld::LaatsteSlagBeeld(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    hide();
    for (int p = 0; p < 4; ++p) {
        kaarten_[p] = new Beeld(this);
        // Cards, names and caption let the mouse through, so a click on one of them still reaches
        // mousePressEvent and closes the view.
        kaarten_[p]->setAttribute(Qt::WA_TransparentForMouseEvents);
        namen_[p] = new SchaduwTekst(this);
        namen_[p]->ZetUitlijning(Qt::AlignHCenter);
        namen_[p]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    kop_ = new SchaduwTekst(this);
    kop_->ZetUitlijning(Qt::AlignHCenter);
    kop_->ZetKleur(QColor(Geel));
    kop_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// May be called again while the view is up, for instance after a resize. The rectangles are in the
// parent's coordinates, which are also the view's own because it covers the parent from its
// corner.
void LaatsteSlagBeeld::Toon(const GespeeldeSlag& slag, const std::array<QString, 4>& namen,
                            const std::array<QRect, 4>& plekken, const std::vector<QRect>& vrijLaten)
{
    QWidget* ouder = parentWidget();
    setGeometry(ouder->rect());
    const QFontMetrics maat(font());
    const int regel = maat.height();
    for (int p = 0; p < 4; ++p) {
        kaarten_[p]->ZetKaart(slag.kaarten[p]);
        kaarten_[p]->setGeometry(plekken[p]);
        namen_[p]->ZetTekst(namen[p]);
        // Seats count from 1 and p from 0; with winnaar 0 no name turns yellow.
        namen_[p]->ZetKleur(QColor(p + 1 == slag.winnaar ? Geel : FelGroen));
        // The name just outside its card, on the side away from the middle:
        // below the human's, left and right of the side players', above
        // the one across.
        const QRect& kaart = plekken[p];
        const int breedte = maat.horizontalAdvance(namen[p]) + 8;
        QRect vak(0, 0, breedte, regel);
        switch (p) {
        case 0: vak.moveCenter({kaart.center().x(), kaart.bottom() + 3 + regel / 2}); break;
        case 1: vak.moveTopRight({kaart.left() - 4, kaart.center().y() - regel / 2}); break;
        case 2: vak.moveCenter({kaart.center().x(), kaart.top() - 3 - regel / 2}); break;
        default: vak.moveTopLeft({kaart.right() + 5, kaart.center().y() - regel / 2}); break;
        }
        // std::clamp needs a lower bound no greater than the upper one. The inner max sees to that
        // when a name is wider than the view, which then starts at 0.
        vak.moveLeft(std::clamp(vak.left(), 0, std::max(0, width() - vak.width())));
        vak.moveTop(std::clamp(vak.top(), 0, std::max(0, height() - regel)));
        namen_[p]->setGeometry(vak);
    }
    // As they were played: the leader's card lowest, the last one on top.
    if (slag.opkomer >= 1 && slag.opkomer <= 4)
        for (int i = 0; i < 4; ++i)
            kaarten_[(slag.opkomer - 1 + i) % 4]->raise();
    // With opkomer 3 the cards were raised in the order 3, 4, 1, 2. The names come after them, so
    // no card covers a name.
    for (SchaduwTekst* naam : namen_)
        naam->raise();
    winnaarKaart_ = slag.winnaar >= 1 && slag.winnaar <= 4 ? plekken[slag.winnaar - 1] : QRect();
    kop_->ZetTekst(slag.winnaar >= 1 && slag.winnaar <= 4
                       ? QStringLiteral("De laatste slag ging naar %1.").arg(namen[slag.winnaar - 1])
                       : QString());
    // Needs the names in place and the caption's text set, because it measures both.
    PlaatsKop(regel, vrijLaten);
    // Only on opening: while the view is up it normally has the focus itself, and a second call
    // would replace the remembered widget with null.
    if (!isVisible()) {
        QWidget* focus = QApplication::focusWidget();
        vorigeFocus_ = focus && focus != this && window()->isAncestorOf(focus) ? focus : nullptr;
    }
    show();
    raise();
    setFocus();
}

// Takes the first of six spots that lies wholly inside the view and touches no card, name or
// rectangle to be kept free. If none qualifies, the first spot is used even where it overlaps
// something.
void LaatsteSlagBeeld::PlaatsKop(int regel, const std::vector<QRect>& vrijLaten)
{
    // Where the table is free: above the cross's names, under them, or in
    // a corner; over a hand or a name only when nothing else is free.
    const int breedte = std::min(width(), kop_->fontMetrics().horizontalAdvance(kop_->Tekst()) + 8);
    const int hoogte = regel + 2;
    const int rand = std::max(4, regel / 3);
    const QRect boven = namen_[2]->geometry();
    const QRect onder = namen_[0]->geometry();
    const int midden = (width() - breedte) / 2;
    const std::array<QRect, 6> keuzes = {
        QRect(midden, boven.top() - hoogte - rand, breedte, hoogte),
        QRect(midden, onder.bottom() + 1 + rand, breedte, hoogte),
        QRect(rand, rand, breedte, hoogte),
        QRect(width() - breedte - rand, rand, breedte, hoogte),
        QRect(rand, height() - hoogte - rand, breedte, hoogte),
        QRect(width() - breedte - rand, height() - hoogte - rand, breedte, hoogte),
    };
    const auto vrij = [&](const QRect& vak) {
        if (!rect().contains(vak))
            return false;
        for (const QRect& bezet : vrijLaten)
            if (bezet.intersects(vak))
                return false;
        for (int p = 0; p < 4; ++p)
            if (kaarten_[p]->geometry().intersects(vak) || namen_[p]->geometry().intersects(vak))
                return false;
        return true;
    };
    const auto plek = std::find_if(keuzes.begin(), keuzes.end(), vrij);
    kop_->setGeometry(plek != keuzes.end() ? *plek : keuzes[0]);
    kop_->raise();
}

QRect LaatsteSlagBeeld::KopPlek() const
{
    return kop_->geometry();
}

QString LaatsteSlagBeeld::Kop() const
{
    return kop_->Tekst();
}

// The frame's line is 3 wide and centred 2.5 outside the card, so it runs from 1 to 4 pixels out.
// It has to stay outside, since child widgets paint over their parent.
void LaatsteSlagBeeld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 120));
    if (!winnaarKaart_.isNull()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(Geel), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(winnaarKaart_).adjusted(-2.5, -2.5, 2.5, 2.5), 5, 5);
    }
}

void LaatsteSlagBeeld::keyPressEvent(QKeyEvent*)
{
    hide();
}

void LaatsteSlagBeeld::mousePressEvent(QMouseEvent*)
{
    hide();
}

// The focus goes back only if the view still holds it and the remembered widget can take it. The
// QPointer is null if that widget was deleted meanwhile.
void LaatsteSlagBeeld::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Before the focus would move on to the next widget: back where it was,
    // so Return and Space press "Doorgaan" again.
    if (hasFocus() && vorigeFocus_ && vorigeFocus_->isVisible() && vorigeFocus_->isEnabled())
        vorigeFocus_->setFocus(Qt::OtherFocusReason);
    vorigeFocus_ = nullptr;
    emit Gesloten();
}

} // namespace wippel
