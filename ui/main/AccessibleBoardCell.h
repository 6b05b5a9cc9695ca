#pragma once

#include <QAccessibleInterface>

#include "engine/Outcomes.h"

namespace broadsider {

class AccessibleBoard;

// One cell of a board's table, made for a board of one size. It stands for no object of
// its own (object() is null), so that Qt keeps mapping the board's widget to the table.
//
// A cell is valid only while its board has the size it was made for: after a size change
// Qt's bridge refuses to talk about it, until the table lets it go. A cell off the board
// is never valid, names nothing and answers extents of 1 and not selected: the table
// hands one out where Qt needs a cell and there is none (AccessibleBoard::cellAt).
class AccessibleBoardCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    static constexpr Cell OffTheBoard{-1, -1};

    AccessibleBoardCell(AccessibleBoard& table, Cell cell, int side);

    // QAccessibleInterface
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return static_cast<int>(mCell.col); }
    int rowIndex() const override { return static_cast<int>(mCell.row); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    AccessibleBoard& mTable;
    Cell mCell;
    int mSide;
};

}  // namespace broadsider
