#include "LogicPuzzleGenerator.h"

#include <utility>

#include "FleetLayoutSampler.h"
#include "FleetTable.h"
#include "LogicDeductions.h"

namespace broadsider {

namespace {

constexpr DeductionSet DirectDeductions = DeductionSet::All().Without(Deduction::Trial);

CellSet ShipCellsOf(const PuzzleBoard& board, const std::vector<PlacedShip>& layout) {
    CellSet ships;
    const std::vector<bool> grid = ShipGrid(board.Side(), layout);
    for (std::size_t index = 0; index < grid.size(); ++index) {
        if (grid[index]) ships.Add(static_cast<int64_t>(index));
    }
    return ships;
}

GivenCell GivenAt(const PuzzleBoard& board, int64_t index, const CellSet& ships) {
    return {board.CellAt(index), ships.Has(index) ? CellValue::Ship : CellValue::Water};
}

// The undecided cell that, given, lets the deductions without trials decide the most
// cells; a draw settles ties. Looking ahead this far costs little and saves about a
// given in four against a cell drawn at random.
int64_t MostTellingCell(const PuzzleBoard& board, const Knowledge& known, const CellSet& ships, RandomSource& random) {
    int64_t mostDecided = -1;
    int64_t ties = 0;
    int64_t chosen = 0;
    UnknownCells(board, known).ForEach([&](int64_t index) {
        Knowledge after = known;
        LearnGivens(board, {GivenAt(board, index, ships)}, after);
        Reason(board, after, DirectDeductions);
        const int64_t decided = (after.ship | after.water).Count();
        if (decided < mostDecided) return;
        ties = decided > mostDecided ? 1 : ties + 1;
        mostDecided = decided;
        if (random.InRange(1, ties) == 1) chosen = index;
    });
    return chosen;
}

// Generate, solve, retry: where the deductions stop, a cell they could not decide
// becomes a given, and they go on from there. They never undo a decision, so going on
// ends where starting over with all the givens would.
void AddGivensUntilFinished(const PuzzleBoard& board, const CellSet& ships, LogicPuzzle& puzzle, RandomSource& random) {
    Knowledge known;
    LearnGivens(board, puzzle.givens, known);
    for (Reason(board, known, DeductionSet::All()); !UnknownCells(board, known).Empty();
         Reason(board, known, DeductionSet::All())) {
        const GivenCell given = GivenAt(board, MostTellingCell(board, known, ships, random), ships);
        puzzle.givens.push_back(given);
        LearnGivens(board, {given}, known);
    }
}

bool Finishes(const PuzzleBoard& board, const std::vector<GivenCell>& givens) {
    Knowledge known;
    if (LearnGivens(board, givens, known) == Consistency::Contradiction) return false;
    if (Reason(board, known, DeductionSet::All()) == Consistency::Contradiction) return false;
    return UnknownCells(board, known).Empty() && AnswersPuzzle(board, known.ship);
}

// Each given, in random order, is left out when the deductions finish without it.
void DropNeedlessGivens(const PuzzleBoard& board, LogicPuzzle& puzzle, RandomSource& random) {
    std::vector<GivenCell>& givens = puzzle.givens;
    for (std::size_t i = givens.size(); i > 1; --i) {
        std::swap(givens[i - 1], givens[static_cast<std::size_t>(random.InRange(0, static_cast<int64_t>(i) - 1))]);
    }
    for (std::size_t i = 0; i < givens.size();) {
        std::vector<GivenCell> without = givens;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        if (Finishes(board, without)) {
            givens = std::move(without);
        } else {
            ++i;
        }
    }
}

}  // namespace

std::optional<LogicPuzzle> GenerateLogicPuzzle(int64_t side, RandomSource& random) {
    if (side < 1 || side > MaxLogicPuzzleSide) return std::nullopt;
    const std::vector<int64_t>& fleet = FleetsForRows(side).puzzleFleet;
    const std::optional<std::vector<PlacedShip>> layout = FleetLayoutSampler(side, fleet).Draw(random);
    if (!layout) return std::nullopt;

    LogicPuzzle puzzle = PuzzleOfLayout(side, *layout);
    puzzle.fleet = fleet;
    const PuzzleBoard board(puzzle);
    AddGivensUntilFinished(board, ShipCellsOf(board, puzzle.solution), puzzle, random);
    DropNeedlessGivens(board, puzzle, random);
    return puzzle;
}

}  // namespace broadsider
