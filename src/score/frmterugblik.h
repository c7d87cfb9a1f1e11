// SPDX-License-Identifier: GPL-3.0-or-later
// frmTerugblik, "Had ik het kunnen halen?": a finished round played again
// on a worker thread for at most a second, then the tricks the human could
// have taken and the cards that make his bid, in a small window.
#pragma once

#include "core/spelstaat.h"
#include "core/stoel.h"
#include "players/terugblik.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QThread;

namespace wippel {

class frmTerugblik : public QDialog {
    Q_OBJECT

public:
    // `begin`: the round after its last bid (Spel::RondeBegin); `spelers`
    // the seats that played it (Stoel::Naspeler; null: the usual players)
    // and `echt` the cards they laid (Spel::RondeKaarten).
    frmTerugblik(const SpelStaat& begin, int ronde, QWidget* ouder = nullptr,
                 std::unique_ptr<Stoel> spelers = nullptr, std::vector<Kaart> echt = {});
    ~frmTerugblik() override;

    bool Klaar() const { return klaar_; }
    QLabel* lblUitkomst = nullptr;
    QPushButton* cmdSluiten = nullptr;

signals:
    void Uitgerekend();

private:
    SpelStaat begin_;
    std::unique_ptr<Stoel> spelers_;
    std::vector<Kaart> echt_;
    Terugblik blik_;
    QThread* draad_ = nullptr;
    bool klaar_ = false;
    bool mislukt_ = false;
};

} // namespace wippel
