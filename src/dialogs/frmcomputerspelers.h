// SPDX-License-Identifier: GPL-3.0-or-later
// frmComputerspelers: the level of each of the three computer players by
// name, and whether the hint follows the strongest of them. Nothing
// changes until "&Ok"; three alike are the menu's quick choice again.
#pragma once

#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace wippel {

struct Opties;

class frmComputerspelers : public QDialog {
    Q_OBJECT

public:
    // `namen` of the players 1..4; seats 2..4 are the computer's.
    frmComputerspelers(Opties& opties, const std::array<std::string, 5>& namen, QWidget* ouder = nullptr);

    std::array<QComboBox*, 5> cboSterkte{};
    QCheckBox* chkHint = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdAnnuleren = nullptr;

private:
    void Ok();

    Opties& opties_;
};

} // namespace wippel
