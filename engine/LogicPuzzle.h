#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "GameCodes.h"
#include "Outcomes.h"

namespace broadsider {

// The largest board a logic puzzle is made for: the largest board of the fleet table.
constexpr int64_t MaxLogicPuzzleSide = 10;

// What is known about a cell: a given, or what the deductions decided.
enum class CellValue {
    Unknown,
    Water,
    Ship,
};

// A cell uncovered at the start of a logic puzzle.
struct GivenCell {
    Cell cell;
    CellValue value = CellValue::Unknown;  // Water or Ship
};

// A ship where it lies; its bow is its left end (horizontal) or top end (vertical).
struct PlacedShip {
    Cell bow;
    int64_t size = 0;
    Orientation orientation = Orientation::Horizontal;
};

// A logic puzzle as data: the side x side board, the fleet hidden on it, the number of
// ship cells in every row and column, the cells shown at the start, and the solution.
struct LogicPuzzle {
    int64_t side = 0;
    std::vector<int64_t> fleet;        // ship sizes, in any order
    std::vector<int64_t> rowClues;     // top row first
    std::vector<int64_t> columnClues;  // leftmost column first
    std::vector<GivenCell> givens;
    std::vector<PlacedShip> solution;  // the fleet where it lies; the solver never reads it
};

// Why a puzzle cannot even be read. A puzzle that reads but has no solution (clues that no
// fleet can meet, givens that disagree, a fleet too big for the board) is not a fault.
enum class PuzzleFault {
    SideOutOfRange,       // below 1 or above MaxLogicPuzzleSide
    CluesDoNotMatchSide,  // not one clue per row and per column
    GivenOffBoard,
    GivenWithoutValue,  // a given that is neither water nor ship
    ShipWithoutCells,   // a fleet size below 1
};

std::optional<PuzzleFault> FindFault(const LogicPuzzle& puzzle);

// The ship cells of a layout as a row-major side x side grid; a ship that does not lie
// wholly on the board is left out, and a side out of range gives an empty grid.
std::vector<bool> ShipGrid(int64_t side, const std::vector<PlacedShip>& ships);

// A puzzle without givens whose fleet is the layout's and whose clues count its ship cells
// (a ship off the board counts in the fleet but in no clue).
LogicPuzzle PuzzleOfLayout(int64_t side, const std::vector<PlacedShip>& layout);

// Whether the puzzle reads and its solution answers it: the whole fleet on the board with
// no two ships touching, the clues counting its cells, every given telling the truth.
bool SolutionFits(const LogicPuzzle& puzzle);

}  // namespace broadsider
