// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Geluiden": the game's nine sound events, each with the file
// the player's scheme gives it, and buttons to choose another file, to
// clear it, to take our own sound again and to hear it. Every change goes
// into the scheme at once.
#pragma once

#include "sound/geluid.h"

#include <QDialog>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;

namespace wippel {

class frmGeluiden : public QDialog {
    Q_OBJECT

public:
    // `eigenMap` holds our own sounds; empty when the game has none.
    frmGeluiden(Register& schema, GeluidSpeler& speler, QString eigenMap = {}, QWidget* parent = nullptr);

    // Asks for a sound file for the event, starting in folder `begin`; an
    // empty answer is a cancel. The desktop's file window by default.
    using Kiezer = std::function<QString(const QString& gebeurtenis, const QString& begin)>;
    void ZetKiezer(Kiezer kiezer) { kiezer_ = std::move(kiezer); }

    // Row i (0..8) follows GeluidGebeurtenissen.
    QLineEdit* Pad(int i) const { return txtPad_[i]; }
    QPushButton* KiesKnop(int i) const { return cmdKies_[i]; }
    QPushButton* WisKnop(int i) const { return cmdWis_[i]; }
    QPushButton* StandaardKnop(int i) const { return cmdStandaard_[i]; }
    QPushButton* TestKnop(int i) const { return cmdTest_[i]; }

private:
    void Kies(int i);
    void Wis(int i);
    QString EigenGeluid(int i) const;
    void Test(int i);
    void Zet(int i, const QString& pad);
    void Toon(int i);

    Register& schema_;
    GeluidSpeler& speler_;
    QString eigenMap_;
    Kiezer kiezer_;
    static constexpr int Aantal = static_cast<int>(GeluidGebeurtenissen.size());
    std::array<QLineEdit*, Aantal> txtPad_{};
    std::array<QPushButton*, Aantal> cmdKies_{};
    std::array<QPushButton*, Aantal> cmdWis_{};
    std::array<QPushButton*, Aantal> cmdStandaard_{};
    std::array<QPushButton*, Aantal> cmdTest_{};
};

} // namespace wippel
