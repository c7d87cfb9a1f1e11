// SPDX-License-Identifier: GPL-3.0-or-later
// The bid panel: "Hoeveel slagen?" over the eleven bid buttons in their
// grid of four columns, and the guided help's arrow. It grows with the
// cards when they grow with the window.
#pragma once

#include <QWidget>

#include <array>

class QPushButton;

namespace wippel {

class SchaduwTekst;

class VoorspelPaneel : public QWidget {
    Q_OBJECT

public:
    explicit VoorspelPaneel(QWidget* parent = nullptr);

    QPushButton* Knop(int k) const { return knoppen_[k]; }
    // The help's arrow lives in the panel and grows with it.
    void ZetPijltje(QWidget* pijltje);
    // Sizes, places and letters of the normal panel grown by `schaal`.
    void ZetSchaal(double schaal);
    double Schaal() const { return schaal_; }
    // Shows the buttons 0 .. aantal - 1. Grown, the panel closes up around
    // them, so that what shows stands in the middle of the table.
    void ZetAantal(int aantal);

signals:
    void geboden(int bod);
    void menuGevraagd();

private:
    void Schik();

    SchaduwTekst* hoeveel_ = nullptr;
    std::array<QPushButton*, 11> knoppen_{};
    QWidget* pijltje_ = nullptr;
    double schaal_ = 1;
    int aantal_ = 11;
};

} // namespace wippel
