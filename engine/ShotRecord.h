#pragma once

#include <cstdint>
#include <vector>

#include "GameCodes.h"
#include "Outcomes.h"

namespace broadsider {

// What a shooter knows of the board it fires at: its rows and columns and the mark of
// every cell, row-major. It holds nothing of the fleet it fires at but what the shots
// told.
class ShotRecord {
public:
    static constexpr int64_t MaxSide = 1000;

    ShotRecord() = default;  // a board without cells

    // Every cell untouched. A side below 0 or above MaxSide gives a board without cells.
    ShotRecord(int64_t rows, int64_t cols);

    // The marks row-major. Marks that do not fill the board exactly are refused: the
    // record then has no cells.
    ShotRecord(int64_t rows, int64_t cols, std::vector<ShotMark> marks);

    int64_t Rows() const { return mRows; }
    int64_t Cols() const { return mCols; }
    int64_t CellCount() const { return mRows * mCols; }

    bool IsOnBoard(const Cell& cell) const;
    ShotMark MarkAt(const Cell& cell) const;         // Untouched off the board
    bool Is(const Cell& cell, ShotMark mark) const;  // false off the board
    bool Mark(const Cell& cell, ShotMark mark);      // false, and nothing changes, off the board
    bool HasUntouchedCell() const;

    // Row-major numbering of the cells; only for cells on the board.
    int64_t IndexOf(const Cell& cell) const { return cell.row * mCols + cell.col; }
    Cell CellAt(int64_t index) const { return {index / mCols, index % mCols}; }
    ShotMark MarkAt(int64_t index) const { return mMarks[static_cast<std::size_t>(index)]; }

private:
    int64_t mRows = 0;
    int64_t mCols = 0;
    std::vector<ShotMark> mMarks;
};

}  // namespace broadsider
