// SPDX-License-Identifier: GPL-3.0-or-later
// frmSnelheid: the animation speed and the game speed on two sliders from
// slow (0) to fast (6). Nothing changes until "&Ok".
#pragma once

#include <QDialog>

class QPushButton;

namespace wippel {

class CtlSlider;
struct Opties;

class frmSnelheid : public QDialog {
    Q_OBJECT

public:
    frmSnelheid(Opties& opties, QWidget* ouder = nullptr);

    CtlSlider* sldAniSnelheid = nullptr;
    CtlSlider* sldSpelSnelheid = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdAnnuleren = nullptr;

private:
    void Ok();

    Opties& opties_;
};

} // namespace wippel
