#include "AccessibleBoardCell.h"

#include "AccessibleBoard.h"

namespace broadsider {

AccessibleBoardCell::AccessibleBoardCell(AccessibleBoard& table, int row, int column)
    : mTable(table), mRow(row), mColumn(column) {}

QWindow* AccessibleBoardCell::window() const { return mTable.window(); }

QAccessibleInterface* AccessibleBoardCell::parent() const { return &mTable; }

QAccessibleInterface* AccessibleBoardCell::table() const { return &mTable; }

QString AccessibleBoardCell::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? mTable.CellName(mRow, mColumn) : QString();
}

QRect AccessibleBoardCell::rect() const { return mTable.CellRect(mRow, mColumn); }

QAccessible::State AccessibleBoardCell::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.focused = mTable.IsFocusedCell(mRow, mColumn);
    return state;
}

void* AccessibleBoardCell::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
}

}  // namespace broadsider
