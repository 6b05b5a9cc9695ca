/*
 * Answers for one cell of the board's table by asking the table each time, so a cell keeps only
 * its table, its coordinate and the side it was made for. Each answer that depends on the board
 * checks isValid first, so a stale cell or the off-the-board cell names nothing, has an empty rect
 * and is never focused.
 */
#include "AccessibleBoardCell.h"

#include "AccessibleBoard.h"

namespace broadsider {

AccessibleBoardCell::AccessibleBoardCell(AccessibleBoard& table, Cell cell, int side)
    : mTable(table), mCell(cell), mSide(side) {}

// Both checks matter: with a board of side 6, cell (2, 3) made for side 10 still fits on the board
// but is invalid because its side no longer matches.
bool AccessibleBoardCell::isValid() const { return mTable.Side() == mSide && mTable.IsOnBoard(mCell); }

QWindow* AccessibleBoardCell::window() const { return mTable.window(); }

QAccessibleInterface* AccessibleBoardCell::parent() const { return &mTable; }

QAccessibleInterface* AccessibleBoardCell::table() const { return &mTable; }

QString AccessibleBoardCell::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name && isValid() ? mTable.CellName(mCell) : QString();
}

QRect AccessibleBoardCell::rect() const { return isValid() ? mTable.CellRect(mCell) : QRect(); }

// A cell is always focusable, even when invalid; only the focused flag depends on the board and
// the cursor.
QAccessible::State AccessibleBoardCell::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.focused = isValid() && mTable.IsFocusedCell(mCell);
    return state;
}

void* AccessibleBoardCell::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
}

}  // namespace broadsider
