/*
 * Checks, builds and rasterises logic puzzles held as plain data. FindFault rejects a puzzle that
 * cannot be read. PuzzleOfLayout derives a fleet and clues from a layout, and ShipGrid turns a
 * layout into a row-major grid. SolutionFits chains these: it recounts the puzzle's own solution
 * through PuzzleOfLayout and ShipGrid and compares the results with the stored clues and givens.
 * The helpers here expect the side to pass IsUsableSide, and a ship to pass LiesOnBoard, before
 * CellsOf or IndexOf touch its cells.
 */
#include "LogicPuzzle.h"

#include <algorithm>
#include <cstdlib>

namespace broadsider {

namespace {

bool IsOnBoard(int64_t side, const Cell& cell) {
    return cell.row >= 0 && cell.row < side && cell.col >= 0 && cell.col < side;
}

// Row-major index, for example side 10 and cell (2,3) give 23; the cell must already be on the
// board, or the cast can wrap.
std::size_t IndexOf(int64_t side, const Cell& cell) { return static_cast<std::size_t>(cell.row * side + cell.col); }

bool IsUsableSide(int64_t side) { return side >= 1 && side <= MaxLogicPuzzleSide; }

// Checked before any cell of the ship is computed, so that no coordinate overflows.
bool LiesOnBoard(int64_t side, const PlacedShip& ship) {
    if (ship.size < 1 || ship.size > side || !IsOnBoard(side, ship.bow)) return false;
    // The last coordinate along the ship, for example horizontal bow (0,7) of size 3 on side 10
    // gives end 9, which fits, while size 4 gives 10, which does not.
    const int64_t end = (ship.orientation == Orientation::Horizontal ? ship.bow.col : ship.bow.row) + ship.size - 1;
    return end < side;
}

// The cells of a ship that lies on the board, bow first.
std::vector<Cell> CellsOf(const PlacedShip& ship) {
    std::vector<Cell> cells;
    const bool horizontal = ship.orientation == Orientation::Horizontal;
    for (int64_t i = 0; i < ship.size; ++i) {
        cells.push_back(horizontal ? Cell{ship.bow.row, ship.bow.col + i} : Cell{ship.bow.row + i, ship.bow.col});
    }
    return cells;
}

// Ships touch when a cell of one is a neighbour of a cell of the other, corners included.
bool Touch(const PlacedShip& a, const PlacedShip& b) {
    for (const Cell& x : CellsOf(a)) {
        for (const Cell& y : CellsOf(b)) {
            // Distance zero also passes, so overlapping ships count as touching too.
            if (std::abs(x.row - y.row) <= 1 && std::abs(x.col - y.col) <= 1) return true;
        }
    }
    return false;
}

bool NoShipsTouch(const std::vector<PlacedShip>& ships) {
    for (std::size_t i = 0; i < ships.size(); ++i) {
        for (std::size_t j = i + 1; j < ships.size(); ++j) {
            if (Touch(ships[i], ships[j])) return false;
        }
    }
    return true;
}

// The fleet is taken by value, so sorting it leaves the caller's vector unchanged; the comparison
// is of multisets, for example {3,1,2} matches {1,2,3} and a duplicate size must appear equally
// often in both.
bool IsFleetOf(const std::vector<PlacedShip>& ships, std::vector<int64_t> fleet) {
    std::vector<int64_t> sizes;
    for (const PlacedShip& ship : ships) sizes.push_back(ship.size);
    std::sort(sizes.begin(), sizes.end());
    std::sort(fleet.begin(), fleet.end());
    return sizes == fleet;
}

// The grid must be side x side and every given on the board (FindFault guarantees this), or the
// index runs past the grid.
bool GivensTellTheTruth(const LogicPuzzle& puzzle, const std::vector<bool>& ships) {
    return std::all_of(puzzle.givens.begin(), puzzle.givens.end(), [&](const GivenCell& given) {
        const bool ship = ships[IndexOf(puzzle.side, given.cell)];
        return given.value == (ship ? CellValue::Ship : CellValue::Water);
    });
}

}  // namespace

// The side is checked first because the later checks rely on it; the first fault found is
// returned, and an empty fleet or empty givens pass.
std::optional<PuzzleFault> FindFault(const LogicPuzzle& puzzle) {
    if (!IsUsableSide(puzzle.side)) return PuzzleFault::SideOutOfRange;
    const auto side = static_cast<std::size_t>(puzzle.side);
    if (puzzle.rowClues.size() != side || puzzle.columnClues.size() != side) return PuzzleFault::CluesDoNotMatchSide;
    for (const GivenCell& given : puzzle.givens) {
        if (!IsOnBoard(puzzle.side, given.cell)) return PuzzleFault::GivenOffBoard;
        if (given.value == CellValue::Unknown) return PuzzleFault::GivenWithoutValue;
    }
    const bool shipWithoutCells =
        std::any_of(puzzle.fleet.begin(), puzzle.fleet.end(), [](int64_t size) { return size < 1; });
    if (shipWithoutCells) return PuzzleFault::ShipWithoutCells;
    return std::nullopt;
}

std::vector<bool> ShipGrid(int64_t side, const std::vector<PlacedShip>& ships) {
    // The range check keeps side * side small before the grid is sized; overlapping ships simply
    // set the same cells twice.
    if (!IsUsableSide(side)) return {};
    std::vector<bool> grid(static_cast<std::size_t>(side * side), false);
    for (const PlacedShip& ship : ships) {
        if (!LiesOnBoard(side, ship)) continue;
        for (const Cell& cell : CellsOf(ship)) grid[IndexOf(side, cell)] = true;
    }
    return grid;
}

LogicPuzzle PuzzleOfLayout(int64_t side, const std::vector<PlacedShip>& layout) {
    LogicPuzzle puzzle;
    puzzle.side = side;
    puzzle.solution = layout;
    // The solution is stored even for an unusable side, which leaves the clues and the fleet
    // empty.
    if (!IsUsableSide(side)) return puzzle;
    puzzle.rowClues.assign(static_cast<std::size_t>(side), 0);
    puzzle.columnClues.assign(static_cast<std::size_t>(side), 0);
    for (const PlacedShip& ship : layout) {
        // Every ship joins the fleet before the board test, so one off the board still counts
        // there.
        puzzle.fleet.push_back(ship.size);
        if (!LiesOnBoard(side, ship)) continue;
        for (const Cell& cell : CellsOf(ship)) {
            ++puzzle.rowClues[static_cast<std::size_t>(cell.row)];
            ++puzzle.columnClues[static_cast<std::size_t>(cell.col)];
        }
    }
    return puzzle;
}

bool SolutionFits(const LogicPuzzle& puzzle) {
    if (FindFault(puzzle)) return false;
    // More ships than cells cannot lie apart; saying so early keeps the pairwise test short.
    if (puzzle.solution.size() > static_cast<std::size_t>(puzzle.side * puzzle.side)) return false;
    const bool onBoard = std::all_of(puzzle.solution.begin(), puzzle.solution.end(),
                                     [&](const PlacedShip& ship) { return LiesOnBoard(puzzle.side, ship); });
    // && stops at onBoard first, so CellsOf inside NoShipsTouch only ever sees ships that lie on
    // the board.
    if (!onBoard || !NoShipsTouch(puzzle.solution) || !IsFleetOf(puzzle.solution, puzzle.fleet)) return false;
    const LogicPuzzle counted = PuzzleOfLayout(puzzle.side, puzzle.solution);
    if (counted.rowClues != puzzle.rowClues || counted.columnClues != puzzle.columnClues) return false;
    // Givens are read against the grid; FindFault has already kept each of them on the board, so
    // the index stays in range.
    return GivensTellTheTruth(puzzle, ShipGrid(puzzle.side, puzzle.solution));
}

}  // namespace broadsider
