/*
 * Precomputes what the deductions use again and again about a puzzle's board. This covers the cell
 * set of each row and each column, the clues in that same line order, the fleet counted by size,
 * and every candidate placement of each size the fleet holds. The shifting helpers move a whole
 * CellSet one step in a direction, dropping cells that would wrap across a row edge or run past
 * the board.
 */
#include "PuzzleBoard.h"

#include <algorithm>

namespace broadsider {

PuzzleBoard::PuzzleBoard(const LogicPuzzle& puzzle) : mSide(puzzle.side) {
    const auto side = static_cast<std::size_t>(mSide);
    mLines.assign(2 * side, CellSet());
    for (int64_t row = 0; row < mSide; ++row) {
        for (int64_t col = 0; col < mSide; ++col) {
            const int64_t index = IndexOf({row, col});
            mAllCells.Add(index);
            mLines[static_cast<std::size_t>(row)].Add(index);
            mLines[side + static_cast<std::size_t>(col)].Add(index);
        }
    }
    mFirstColumn = LineCells(mSide);
    mLastColumn = LineCells(2 * mSide - 1);
    mClues = puzzle.rowClues;
    mClues.insert(mClues.end(), puzzle.columnClues.begin(), puzzle.columnClues.end());

    mShipsBySize.assign(side + 1, 0);
    int64_t shipCells = 0;
    for (const int64_t size : puzzle.fleet) {
        // A ship longer than the side is not counted, which keeps the index into mShipsBySize in
        // range and marks the fleet as unable to fit.
        if (size > mSide) {
            mFleetCanFit = false;
            continue;
        }
        ++mShipsBySize[static_cast<std::size_t>(size)];
        mLongestShip = std::max(mLongestShip, size);
        shipCells += size;
    }
    // The fleet cannot fit when it has more ship cells than the board, for example ten cells on a
    // side of 3, which has nine.
    if (shipCells > mSide * mSide) mFleetCanFit = false;

    mPlacements.assign(side + 1, {});
    for (int64_t size = 1; size <= mSide; ++size) {
        // Only sizes present in the fleet get placements, so the others keep empty lists.
        if (ShipsOfSize(size) > 0) AddPlacements(size);
    }
}

int64_t PuzzleBoard::ShipsOfSize(int64_t size) const {
    return size >= 1 && size <= mSide ? mShipsBySize[static_cast<std::size_t>(size)] : 0;
}

const std::vector<CandidatePlacement>& PuzzleBoard::PlacementsOfSize(int64_t size) const {
    static const std::vector<CandidatePlacement> none;
    return size >= 1 && size <= mSide ? mPlacements[static_cast<std::size_t>(size)] : none;
}

// A ship of one cell has one placement per cell; longer ships lie either way.
void PuzzleBoard::AddPlacements(int64_t size) {
    std::vector<CandidatePlacement>& placements = mPlacements[static_cast<std::size_t>(size)];
    const std::vector<Orientation> orientations =
        size == 1 ? std::vector<Orientation>{Orientation::Horizontal}
                  : std::vector<Orientation>{Orientation::Horizontal, Orientation::Vertical};
    for (const Orientation orientation : orientations) {
        const bool horizontal = orientation == Orientation::Horizontal;
        // For example, side 10 and size 4 give rows 0..9 and columns 0..6, which is 70 horizontal
        // placements, and the same number vertically.
        for (int64_t row = 0; row + (horizontal ? 1 : size) <= mSide; ++row) {
            for (int64_t col = 0; col + (horizontal ? size : 1) <= mSide; ++col) {
                // The last field is the placement's line: its row when horizontal, or mSide plus
                // its column when vertical, matching mLines.
                CandidatePlacement placement{{{row, col}, size, orientation}, {}, {}, horizontal ? row : mSide + col};
                for (int64_t i = 0; i < size; ++i) {
                    placement.cells.Add(IndexOf(horizontal ? Cell{row, col + i} : Cell{row + i, col}));
                }
                placement.around = Around(placement.cells);
                placements.push_back(placement);
            }
        }
    }
}

// Cells in the first column are removed before the one-index shift, so they do not wrap onto the
// end of the row above; Right does the same with the last column.
CellSet PuzzleBoard::Left(const CellSet& cells) const { return (cells - mFirstColumn).Shifted(-1); }
CellSet PuzzleBoard::Right(const CellSet& cells) const { return (cells - mLastColumn).Shifted(1); }
CellSet PuzzleBoard::Up(const CellSet& cells) const { return cells.Shifted(-mSide); }
// Shifting down by a whole row can pass the last cell, so the result is masked to the board.
CellSet PuzzleBoard::Down(const CellSet& cells) const { return cells.Shifted(mSide) & mAllCells; }

// The cells themselves are subtracted, so for a horizontal run only the two cells at its ends
// remain.
CellSet PuzzleBoard::Sideways(const CellSet& cells) const { return (Left(cells) | Right(cells)) - cells; }
CellSet PuzzleBoard::Upright(const CellSet& cells) const { return (Up(cells) | Down(cells)) - cells; }

// Moving up and down and then sideways gives the corner neighbours, for example exactly four for
// one cell in the middle of the board.
CellSet PuzzleBoard::Diagonal(const CellSet& cells) const {
    const CellSet rowsAround = Up(cells) | Down(cells);
    return Left(rowsAround) | Right(rowsAround);
}

}  // namespace broadsider
