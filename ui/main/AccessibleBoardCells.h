#pragma once

#include <QAccessible>

#include <vector>

namespace broadsider {

class AccessibleBoard;

// The cell interfaces of a board's table. Each is registered with Qt when first asked for
// and handed back the same while the board keeps its size, since its id is its address
// for a screen reader. Asked for a cell of a board of another size, it first lets go of
// all the cells it made for the old size; it lets go of everything when it goes.
class AccessibleBoardCells {
public:
    AccessibleBoardCells() = default;
    AccessibleBoardCells(const AccessibleBoardCells&) = delete;
    AccessibleBoardCells& operator=(const AccessibleBoardCells&) = delete;
    ~AccessibleBoardCells();

    // The interface of the cell at `index` (row by row) of a board of `side`; the caller
    // has checked that the index is on that board.
    QAccessibleInterface* At(AccessibleBoard& table, int side, int index);

    // The one stand-in for "no cell" (AccessibleBoardCell::OffTheBoard), whatever the size.
    QAccessibleInterface* NoCell(AccessibleBoard& table);

private:
    void LetGoOfCells();

    int mSide = 0;
    std::vector<QAccessible::Id> mCells;  // 0 until the cell is first asked for
    QAccessible::Id mNoCell = 0;
};

}  // namespace broadsider
