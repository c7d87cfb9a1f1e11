// SPDX-License-Identifier: GPL-3.0-or-later
// The last trick looked at again: its four cards where they lay, stacked as
// they were played, each with the name of who played it, the winner's card
// framed, over a dimmed table, until a key or a click; then the keyboard
// goes back to where it was.
#pragma once

#include "core/kaart.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

namespace wippel {

class Beeld;
class SchaduwTekst;

struct GespeeldeSlag {
    std::array<Kaart, 4> kaarten{}; // by seat 1..4 at 0..3
    int winnaar = 0;                // 0: no trick completed yet
    int opkomer = 0;                // who led it: his card lies lowest
};

class LaatsteSlagBeeld : public QWidget {
    Q_OBJECT

public:
    explicit LaatsteSlagBeeld(QWidget* parent);

    // Covers the parent; `plekken` are where the table cards lie, in pixels;
    // the caption keeps clear of what `vrijLaten` covers (hands, names).
    void Toon(const GespeeldeSlag& slag, const std::array<QString, 4>& namen, const std::array<QRect, 4>& plekken,
              const std::vector<QRect>& vrijLaten = {});

    Beeld* Kaart(int speler) const { return kaarten_[speler - 1]; }
    SchaduwTekst* Naam(int speler) const { return namen_[speler - 1]; }
    QString Kop() const;
    QRect KopPlek() const;

signals:
    void Gesloten();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PlaatsKop(int regel, const std::vector<QRect>& vrijLaten);

    std::array<Beeld*, 4> kaarten_{};
    std::array<SchaduwTekst*, 4> namen_{};
    SchaduwTekst* kop_ = nullptr;
    QRect winnaarKaart_;
    QPointer<QWidget> vorigeFocus_;
};

} // namespace wippel
