// SPDX-License-Identifier: GPL-3.0-or-later
// frmStatistiek: the player's long-term statistics in four boxes, with a
// tooltip per figure, Vlinda's verdict on request, and the clearing of the
// whole record.
#pragma once

#include "core/datum.h"
#include "dialooghulp.h"

#include <QDialog>

#include <functional>
#include <map>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace wippel {

class IniOpslag;
struct Statistiek;
struct StatistiekRij;

class frmStatistiek : public QDialog {
    Q_OBJECT

public:
    // `sessieStart` is when this run began; clearing the statistics starts
    // the count anew from that moment. `klok` tells the time.
    frmStatistiek(Statistiek& statistiek, IniOpslag& opslag, Tijdstip& sessieStart, QWidget* ouder = nullptr,
                  Meldingen meldingen = Meldingen::Standaard(), std::function<Tijdstip()> klok = Tijdstip::Nu);

    // Fills the boxes with the figures of this moment.
    void Tonen();

    // The labels of the row with this caption, e.g. "Gemiddelde:"; nullptr
    // when there is no such row.
    QLabel* Bijschrift(const QString& bijschrift) const;
    QLabel* Waarde(const QString& bijschrift) const;

    // Shows "Geschiedenis..." in the row of buttons; it calls `open`.
    void ZetGeschiedenis(std::function<void()> open);

    QPushButton* cmdInfo = nullptr;
    QPushButton* cmdConclusies = nullptr;
    QPushButton* cmdWissen = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdGeschiedenis = nullptr;

private:
    struct RijLabels {
        QLabel* bijschrift = nullptr;
        QLabel* waarde = nullptr;
        QLabel* eenheid = nullptr;
        int midden = 0; // centre of the value column, in pixels
    };

    void VulVak(QGroupBox* vak, const std::vector<StatistiekRij>& rijen, bool metTooltips);
    const RijLabels* Zoek(const QString& bijschrift) const;
    void Info();
    void ToonConclusies();
    void Wissen();

    Statistiek& statistiek_;
    IniOpslag& opslag_;
    Tijdstip& sessieStart_;
    Meldingen meldingen_;
    std::function<Tijdstip()> klok_;
    QGroupBox* fraScore = nullptr;
    QGroupBox* fraTijd = nullptr;
    QGroupBox* fraVoorspellen = nullptr;
    QGroupBox* fraSpellen = nullptr;
    std::map<QGroupBox*, std::vector<RijLabels>> rijen_;
};

} // namespace wippel
