// SPDX-License-Identifier: GPL-3.0-or-later
// The deal shown flying: card backs leave the dealer one after another and
// land on their places in the hands, each hand card appearing as its flying
// card arrives. It runs on its own timer beside the game, which goes on.
#pragma once

#include "beeld.h"

#include <QElapsedTimer>
#include <QWidget>

#include <vector>

class QTimer;

namespace wippel {

class DelingBeeld : public QWidget {
    Q_OBJECT

public:
    explicit DelingBeeld(QWidget* parent);

    // `doelen` in the order they are dealt; `van` the dealer's place, in
    // the parent's pixels. The targets wait unseen until their card lands.
    void Begin(QPoint van, const std::vector<Beeld*>& doelen, int animatiesnelheid, Beeld::Bron achterkant);
    // Lands every card at once.
    void Klaar();
    bool Bezig() const { return !doelen_.empty(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Tik();

    QTimer* timer_ = nullptr;
    QElapsedTimer klok_;
    QPoint van_;
    std::vector<Beeld*> doelen_;
    std::vector<bool> geland_;
    int snelheid_ = 4;
    Beeld::Bron achterkant_;
};

} // namespace wippel
