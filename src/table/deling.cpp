// SPDX-License-Identifier: GPL-3.0-or-later
#include "deling.h"

#include "beweging.h"

#include <QPainter>
#include <QTimer>

namespace wippel {

DelingBeeld::DelingBeeld(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    // The tick just asks for a repaint and checks landings. Positions come from the elapsed time,
    // so a late tick makes a card jump ahead and does not lengthen the deal.
    timer_->setInterval(8);
    connect(timer_, &QTimer::timeout, this, &DelingBeeld::Tik);
}

void DelingBeeld::Begin(QPoint van, const std::vector<Beeld*>& doelen, int animatiesnelheid, Beeld::Bron achterkant)
{
    // Lands a deal still under way first; otherwise its targets would stay unseen once the list is
    // replaced. The new targets are held as plain pointers and must live until the deal is over.
    Klaar();
    if (doelen.empty())
        return;
    van_ = van;
    doelen_ = doelen;
    geland_.assign(doelen_.size(), false);
    snelheid_ = animatiesnelheid;
    achterkant_ = std::move(achterkant);
    for (Beeld* doel : doelen_)
        doel->ZetWachtend(true);
    // Covering the parent from its origin makes both coordinate systems equal, so `van` and the
    // positions of targets with that same parent can be used unchanged.
    setGeometry(parentWidget()->rect());
    show();
    raise();
    klok_.start();
    timer_->start();
}

// Harmless when nothing flies, since the list is then empty. Clearing it is what makes Bezig()
// false.
void DelingBeeld::Klaar()
{
    timer_->stop();
    for (Beeld* doel : doelen_)
        doel->ZetWachtend(false);
    doelen_.clear();
    geland_.clear();
    hide();
}

void DelingBeeld::Tik()
{
    const double nu = klok_.nsecsElapsed() / 1e9;
    const int aantal = static_cast<int>(doelen_.size());
    bool alles = true;
    for (int i = 0; i < aantal; ++i) {
        // With 13 cards at speed 4 they leave 0.3 / 13 = 0.023 s apart; the last goes at 0.277 s
        // and lands 0.18 s later, at 0.457 s.
        if (!geland_[i] && nu >= DeelVertrek(i, aantal, snelheid_) + DeelVlucht(snelheid_)) {
            geland_[i] = true;
            doelen_[i]->ZetWachtend(false);
        }
        alles = alles && geland_[i];
    }
    if (alles)
        Klaar();
    else
        update();
}

void DelingBeeld::paintEvent(QPaintEvent*)
{
    const double nu = klok_.nsecsElapsed() / 1e9;
    const int aantal = static_cast<int>(doelen_.size());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPixmap rug;
    for (int i = 0; i < aantal; ++i) {
        const double vertrek = DeelVertrek(i, aantal, snelheid_);
        if (geland_[i] || nu < vertrek)
            continue;
        const Beeld* doel = doelen_[i];
        // The back is kept from card to card and asked for again when the size in screen pixels
        // differs.
        if (rug.isNull() || rug.size() != doel->size() * devicePixelRatioF())
            rug = achterkant_ ? achterkant_(doel->size(), devicePixelRatioF()) : QPixmap();
        // Past its landing time a card rests on its target until Tik marks it, because Verloop
        // limits the share to 1.
        const double deel = Verloop((nu - vertrek) / DeelVlucht(snelheid_));
        const QPointF plek = QPointF(van_) + (QPointF(doel->pos()) - QPointF(van_)) * deel;
        if (!rug.isNull())
            painter.drawPixmap(QRectF(plek, QSizeF(doel->size())), rug, QRectF(rug.rect()));
    }
}

} // namespace wippel
