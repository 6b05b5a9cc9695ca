/*
 * Stores a board's marks row-major and answers questions about its cells, treating any cell off
 * the board as untouched and refusing to mark it.
 */
#include "ShotRecord.h"

#include <algorithm>
#include <utility>

namespace broadsider {

namespace {

bool IsUsableSide(int64_t side) { return side >= 0 && side <= ShotRecord::MaxSide; }

}  // namespace

ShotRecord::ShotRecord(int64_t rows, int64_t cols) {
    // A refused side leaves the sides at zero and no marks, so every cell then counts as off the
    // board.
    if (!IsUsableSide(rows) || !IsUsableSide(cols)) return;
    mRows = rows;
    mCols = cols;
    mMarks.assign(static_cast<std::size_t>(rows * cols), ShotMark::Untouched);
}

ShotRecord::ShotRecord(int64_t rows, int64_t cols, std::vector<ShotMark> marks) {
    if (!IsUsableSide(rows) || !IsUsableSide(cols)) return;
    // The marks must number exactly rows times cols, for example 12 for three rows of four;
    // otherwise nothing is kept.
    if (marks.size() != static_cast<std::size_t>(rows * cols)) return;
    mRows = rows;
    mCols = cols;
    mMarks = std::move(marks);
}

bool ShotRecord::IsOnBoard(const Cell& cell) const {
    return cell.row >= 0 && cell.row < mRows && cell.col >= 0 && cell.col < mCols;
}

ShotMark ShotRecord::MarkAt(const Cell& cell) const {
    return IsOnBoard(cell) ? MarkAt(IndexOf(cell)) : ShotMark::Untouched;
}

// The board check comes first, so the index lookup never reads outside mMarks.
bool ShotRecord::Is(const Cell& cell, ShotMark mark) const { return IsOnBoard(cell) && MarkAt(IndexOf(cell)) == mark; }

bool ShotRecord::Mark(const Cell& cell, ShotMark mark) {
    if (!IsOnBoard(cell)) return false;
    mMarks[static_cast<std::size_t>(IndexOf(cell))] = mark;
    return true;
}

bool ShotRecord::HasUntouchedCell() const {
    return std::find(mMarks.begin(), mMarks.end(), ShotMark::Untouched) != mMarks.end();
}

}  // namespace broadsider
