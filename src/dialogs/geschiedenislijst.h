// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the history window: one row per kept game, newest first,
// filled a page at a time, so a history of any length opens at once.
#pragma once

#include "storage/geschiedenis.h"

#include <QAbstractTableModel>

#include <vector>

namespace wippel {

// "1 spel", "2 spellen".
QString AantalSpellen(long long aantal);
// How the computer players played: "gewoon", "sterk", …
QString NiveauTekst(int sterkte);

class GeschiedenisLijst : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Kolom { Datum, Spel, Computers, Punten, Plaats, AantalKolommen };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;

    void Wis();
    void VoegToe(std::vector<SpelRegel> regels);
    const std::vector<SpelRegel>& Regels() const { return regels_; }

private:
    std::vector<SpelRegel> regels_; // newest first
};

} // namespace wippel
