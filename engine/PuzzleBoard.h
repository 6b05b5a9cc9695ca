#pragma once

#include <cstdint>
#include <vector>

#include "CellSet.h"
#include "LogicPuzzle.h"

namespace broadsider {

// A straight run of cells where a ship of the fleet could lie, with the cells around it
// that must then be water.
struct CandidatePlacement {
    PlacedShip ship;
    CellSet cells;
    CellSet around;    // the neighbours of its cells, corners included, on the board
    int64_t axisLine;  // the line (see PuzzleBoard) that holds every cell
};

// A logic puzzle as the deductions read it: the board's cells and lines as cell sets, the
// clue of every line, the fleet counted by size and every placement of each size.
//
// Lines are numbered rows first (0 .. side-1), then columns (side .. 2*side-1).
class PuzzleBoard {
public:
    static_assert(MaxLogicPuzzleSide * MaxLogicPuzzleSide <= CellSet::Capacity, "a cell set holds the largest board");

    // The puzzle must have no fault (FindFault).
    explicit PuzzleBoard(const LogicPuzzle& puzzle);

    int64_t Side() const { return mSide; }
    int64_t IndexOf(const Cell& cell) const { return cell.row * mSide + cell.col; }
    Cell CellAt(int64_t index) const { return {index / mSide, index % mSide}; }
    const CellSet& AllCells() const { return mAllCells; }

    int64_t LineCount() const { return 2 * mSide; }
    const CellSet& LineCells(int64_t line) const { return mLines[static_cast<std::size_t>(line)]; }
    int64_t Clue(int64_t line) const { return mClues[static_cast<std::size_t>(line)]; }

    // How many ships of each size the fleet holds; sizes above the side count in no list.
    int64_t LongestShip() const { return mLongestShip; }
    int64_t ShipsOfSize(int64_t size) const;
    // False when the fleet cannot lie on the board at all: a ship longer than the side,
    // or more ship cells than the board has.
    bool FleetCanFit() const { return mFleetCanFit; }
    const std::vector<CandidatePlacement>& PlacementsOfSize(int64_t size) const;

    // The neighbours of a set's cells on the board, without the set's own cells.
    CellSet Sideways(const CellSet& cells) const;  // left and right
    CellSet Upright(const CellSet& cells) const;   // above and below
    CellSet Orthogonal(const CellSet& cells) const { return Sideways(cells) | Upright(cells); }
    CellSet Around(const CellSet& cells) const { return (Orthogonal(cells) | Diagonal(cells)) - cells; }
    // The corner neighbours of a set's cells, the set's own cells among them when two of
    // them meet at a corner.
    CellSet Diagonal(const CellSet& cells) const;

private:
    CellSet Left(const CellSet& cells) const;
    CellSet Right(const CellSet& cells) const;
    CellSet Up(const CellSet& cells) const;
    CellSet Down(const CellSet& cells) const;
    void AddPlacements(int64_t size);

    int64_t mSide;
    CellSet mAllCells;
    CellSet mFirstColumn;
    CellSet mLastColumn;
    std::vector<CellSet> mLines;
    std::vector<int64_t> mClues;
    std::vector<int64_t> mShipsBySize;                         // index = size, 0 .. side
    std::vector<std::vector<CandidatePlacement>> mPlacements;  // index = size, 0 .. side
    int64_t mLongestShip = 0;
    bool mFleetCanFit = true;
};

}  // namespace broadsider
