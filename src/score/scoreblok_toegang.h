// SPDX-License-Identifier: GPL-3.0-or-later
// The scoreblock for screen readers: the view on screen, scoreblock or
// highscore list, as an accessible table whose cells are read from the
// same figures the picture shows.
#pragma once

#include <QAccessibleWidget>

#include <map>
#include <utility>

namespace wippel {

// Offers the ScoreBlok widget to assistive technology as a table that can be read but not selected
// in. ScoreBlokToegang answers from the ScoreTabel its widget gives at that moment, and hands out
// cells through cellAt, which child and focusChild use as well. Cells are kept by row and column
// until modelChange or the destructor clears them, so a cell pointer must not be held past either.
class ScoreBlok;
// Declared alone, this is enough for a return by value in the class below; code that calls Tabel()
// needs scoretabel.h.
struct ScoreTabel;

class ScoreBlokToegang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ScoreBlokToegang(ScoreBlok* blok);
    ~ScoreBlokToegang() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int rij, int kolom) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int kolom) const override;
    QString rowDescription(int rij) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    ScoreTabel Tabel() const;
    // Where a cell is drawn, on the screen.
    QRect CelPlek(int rij, int kolom) const;

private:
    void VergeetCellen();

    // Key is (row, column), both from 0. Mutable because the const cellAt fills it on demand; the
    // ids stand for interfaces that QAccessible owns.
    mutable std::map<std::pair<int, int>, QAccessible::Id> cellen_;
};

} // namespace wippel
