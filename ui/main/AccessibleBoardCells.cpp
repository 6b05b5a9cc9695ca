/*
 * Keeps the Qt ids of a table's cell interfaces, one slot per cell row by row, and registers each
 * interface with Qt on its first request. It deletes them through Qt when the side changes or when
 * it is destroyed. The off-the-board cell has an id of its own that survives size changes.
 */
#include "AccessibleBoardCells.h"

#include "AccessibleBoardCell.h"

namespace broadsider {

AccessibleBoardCells::~AccessibleBoardCells() {
    LetGoOfCells();
    if (mNoCell != 0) QAccessible::deleteAccessibleInterface(mNoCell);
}

QAccessibleInterface* AccessibleBoardCells::At(AccessibleBoard& table, int side, int index) {
    // A new side first deletes every interface made for the old side; going from side 10 to 6
    // deletes up to 100 interfaces and leaves 36 empty slots.
    if (side != mSide) {
        LetGoOfCells();
        mSide = side;
        mCells.assign(static_cast<std::size_t>(side * side), 0);
    }
    // Slots run row by row: with side 10, index 23 is row 2, column 3.
    QAccessible::Id& id = mCells[static_cast<std::size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            new AccessibleBoardCell(table, {index / side, index % side}, side));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* AccessibleBoardCells::NoCell(AccessibleBoard& table) {
    if (mNoCell == 0)
        mNoCell = QAccessible::registerAccessibleInterface(
            new AccessibleBoardCell(table, AccessibleBoardCell::OffTheBoard, 0));
    return QAccessible::accessibleInterface(mNoCell);
}

void AccessibleBoardCells::LetGoOfCells() {
    for (const QAccessible::Id id : mCells) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    mCells.clear();
}

}  // namespace broadsider
