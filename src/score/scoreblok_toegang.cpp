// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoreblok_toegang.h"

#include "scoreblok.h"
#include "scoretabel.h"

#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

namespace wippel {

namespace {

// One cell: made when first asked for, forgotten when the view changes.
class CelToegang : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The table pointer is borrowed, so a cell must be gone before its table is; ~ScoreBlokToegang
    // sees to that through VergeetCellen. Of the cell itself just the row and column are kept:
    // text, place and state are asked from the table or widget at each call, so a changed figure
    // needs no new cell.
    CelToegang(ScoreBlokToegang* tabel, int rij, int kolom) : tabel_(tabel), rij_(rij), kolom_(kolom) {}

    bool isValid() const override { return tabel_->isValid(); }
    // A cell has no QObject behind it, which is why MeldCel builds its focus event from the
    // interface and not from an object.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return tabel_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        // The headers with each cell: whose column, which round.
        if (t == QAccessible::Description)
            return tabel_->columnDescription(kolom_) + QStringLiteral(", ") + tabel_->rowDescription(rij_);
        return t == QAccessible::Name ? tabel_->Tabel().Cel(rij_, kolom_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return tabel_->CelPlek(rij_, kolom_); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.focusable = true;
        const auto* blok = static_cast<const ScoreBlok*>(tabel_->object());
        // ScoreBlok::Cel() holds the column in x and the row in y, so row 3, column 1 compares
        // with QPoint(1, 3).
        s.focused = blok->hasFocus() && blok->Cel() == QPoint(kolom_, rij_);
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The static_cast is needed: the cell interface is a second base class at its own address,
        // and the caller gets a bare void* that can no longer be adjusted.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return kolom_; }
    int rowIndex() const override { return rij_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return tabel_; }

private:
    ScoreBlokToegang* tabel_;
    int rij_;
    int kolom_;
};

} // namespace

ScoreBlokToegang::ScoreBlokToegang(ScoreBlok* blok)
    : QAccessibleWidget(blok, QAccessible::Table)
{
}

ScoreBlokToegang::~ScoreBlokToegang()
{
    // The cells point back to this table, so they go first.
    VergeetCellen();
}

void* ScoreBlokToegang::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ScoreBlokToegang::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return Tabel().naam;
    return QAccessibleWidget::text(t);
}

ScoreTabel ScoreBlokToegang::Tabel() const
{
    // The table is asked from the widget again at each call and nothing of it is cached here, so
    // headers, counts and texts follow the view that is on now.
    return static_cast<ScoreBlok*>(widget())->Tabel();
}

int ScoreBlokToegang::childCount() const
{
    return rowCount() * columnCount();
}

QAccessibleInterface* ScoreBlokToegang::child(int index) const
{
    const int kolommen = columnCount();
    // Tested before the division below, which a table without columns would turn into a division
    // by zero.
    if (index < 0 || kolommen == 0 || index >= childCount())
        return nullptr;
    // Children are numbered row by row: with 5 columns, index 7 is row 1, column 2. indexOfChild
    // does the reverse, 1 * 5 + 2 = 7.
    return cellAt(index / kolommen, index % kolommen);
}

int ScoreBlokToegang::indexOfChild(const QAccessibleInterface* kind) const
{
    // tableCellInterface() is not a const method, hence the const_cast; nothing is changed through
    // it. An interface that is no cell, or a cell of another table, gives -1.
    auto* cel = kind ? const_cast<QAccessibleInterface*>(kind)->tableCellInterface() : nullptr;
    if (!cel || cel->table() != this)
        return -1;
    return cel->rowIndex() * columnCount() + cel->columnIndex();
}

QAccessibleInterface* ScoreBlokToegang::cellAt(int rij, int kolom) const
{
    if (rij < 0 || rij >= rowCount() || kolom < 0 || kolom >= columnCount())
        return nullptr;
    // A position asked for twice gives the same interface, so a screen reader can recognise the
    // cell by its id.
    auto plek = cellen_.find({rij, kolom});
    if (plek == cellen_.end()) {
        auto* cel = new CelToegang(const_cast<ScoreBlokToegang*>(this), rij, kolom);
        // Registering hands the cell to QAccessible, which owns it from then on. The map keeps the
        // id alone, and VergeetCellen must give it back through that id, not with delete.
        plek = cellen_.emplace(std::make_pair(rij, kolom), QAccessible::registerAccessibleInterface(cel)).first;
    }
    return QAccessible::accessibleInterface(plek->second);
}

QString ScoreBlokToegang::columnDescription(int kolom) const
{
    // value() gives an empty string for a column out of range, where at() would not allow it.
    return Tabel().kolomKoppen.value(kolom);
}

QString ScoreBlokToegang::rowDescription(int rij) const
{
    return Tabel().rijKoppen.value(rij);
}

int ScoreBlokToegang::columnCount() const
{
    return static_cast<int>(Tabel().kolomKoppen.size());
}

int ScoreBlokToegang::rowCount() const
{
    return static_cast<int>(Tabel().rijKoppen.size());
}

QAccessibleInterface* ScoreBlokToegang::focusChild() const
{
    const auto* blok = static_cast<const ScoreBlok*>(widget());
    // Without keyboard focus on the widget no cell has the focus either. The swap of y and x turns
    // the point into row and column.
    return blok->hasFocus() ? cellAt(blok->Cel().y(), blok->Cel().x()) : nullptr;
}

void ScoreBlokToegang::modelChange(QAccessibleTableModelChangeEvent*)
{
    VergeetCellen();
}

void ScoreBlokToegang::VergeetCellen()
{
    // Deleting by id destroys the cell and takes it out of Qt's registry. The map must be emptied
    // afterwards, or cellAt would look up ids that no longer exist.
    for (const auto& [plek, id] : cellen_)
        QAccessible::deleteAccessibleInterface(id);
    cellen_.clear();
}

QRect ScoreBlokToegang::CelPlek(int rij, int kolom) const
{
    const QWidget* blok = widget();
    const int hoogte = blok->height();
    QRect cel;
    if (static_cast<const ScoreBlok*>(blok)->Modus() == ModusHighscore) {
        // Left edges of name, date and points as TekenHiScore places them, with the block's right
        // edge as the last. Column k runs from links[k] to links[k + 1], so kolom must be 0..2;
        // the date, column 1, is 139 - 105 = 34 wide.
        static const int links[] = {22, 105, 139, 177};
        cel = QRect(links[kolom], 16 * (rij + 1) + 5, links[kolom + 1] - links[kolom], 16);
    } else {
        // Table rows start at 0 and drawn rounds at 1, so row 0 is round 1. The last table row is
        // the totals, which are drawn at TotalenRij however many rounds the game has.
        const int r = rij + 1 == rowCount() ? TotalenRij : rij + 1;
        // Column 0 is the first player: x runs from 2 up to 40, the line where CelX ends that
        // player's figures.
        cel = QRect(40 * (kolom + 1) - 38, RijY(r, hoogte), 38, 14);
    }
    return QRect(blok->mapToGlobal(cel.topLeft()), cel.size());
}

void ScoreBlok::keyPressEvent(QKeyEvent* event)
{
    const QPoint voor = m_cel;
    const int rijen = static_cast<int>(Tabel().rijKoppen.size());
    const int kolommen = static_cast<int>(Tabel().kolomKoppen.size());
    switch (event->key()) {
    case Qt::Key_Up: m_cel.ry() -= 1; break;
    case Qt::Key_Down: m_cel.ry() += 1; break;
    case Qt::Key_Left: m_cel.rx() -= 1; break;
    case Qt::Key_Right: m_cel.rx() += 1; break;
    case Qt::Key_Home: m_cel = {0, event->modifiers() & Qt::ControlModifier ? 0 : m_cel.y()}; break;
    case Qt::Key_End:
        // In an empty table this gives -1, which the clamp below brings back to 0.
        m_cel = {kolommen - 1, event->modifiers() & Qt::ControlModifier ? rijen - 1 : m_cel.y()};
        break;
    // Other keys go to the base class, which leaves them for the parent widget; m_cel is
    // untouched.
    default: QWidget::keyPressEvent(event); return;
    }
    // The inner max keeps the upper bound at 0 or more, as std::clamp is undefined when it lies
    // below the lower one. An arrow at the edge thus leaves the cell where it was, and nothing is
    // announced.
    m_cel = {std::clamp(m_cel.x(), 0, std::max(0, kolommen - 1)), std::clamp(m_cel.y(), 0, std::max(0, rijen - 1))};
    if (m_cel != voor)
        MeldCel();
}

void ScoreBlok::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // After the table's own focus, so the screen reader ends on the cell.
    QTimer::singleShot(0, this, &ScoreBlok::MeldCel);
}

void ScoreBlok::MeldCel()
{
    const int rijen = static_cast<int>(Tabel().rijKoppen.size());
    const int kolommen = static_cast<int>(Tabel().kolomKoppen.size());
    // Clamped again because the view may have become smaller since the last key: from row 19 to a
    // list of 10 rows the cell ends on row 9.
    m_cel = {std::clamp(m_cel.x(), 0, std::max(0, kolommen - 1)), std::clamp(m_cel.y(), 0, std::max(0, rijen - 1))};
    // The call from focusInEvent comes by way of the event loop, and the focus may have moved on
    // by then.
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleInterface* tabel = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* cel = tabel && tabel->tableInterface() ? tabel->tableInterface()->cellAt(m_cel.y(), m_cel.x())
                                                                 : nullptr;
    // Also the way out for an empty table, where cellAt finds nothing at (0, 0).
    if (!cel)
        return;
    QAccessibleEvent focus(cel, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace wippel
