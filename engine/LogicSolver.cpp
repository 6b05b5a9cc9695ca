#include "LogicSolver.h"

#include "LogicDeductions.h"

namespace broadsider {

namespace {

constexpr int64_t EnoughSolutions = 2;

// The unknown cell the search splits on: one that lengthens a known ship if there is
// one, as those are decided soonest; else the first unknown cell.
int64_t SplitCell(const PuzzleBoard& board, const Knowledge& known) {
    const CellSet unknown = UnknownCells(board, known);
    const CellSet nextToShips = board.Orthogonal(known.ship) & unknown;
    return nextToShips.Empty() ? unknown.First() : nextToShips.First();
}

// Counts up to limit solutions below what is known: the deductions narrow it down, and
// an unknown cell splits it in two.
int64_t CountFrom(const PuzzleBoard& board, Knowledge known, int64_t limit) {
    if (Reason(board, known, DeductionSet::All().Without(Deduction::Trial)) == Consistency::Contradiction) return 0;
    if (UnknownCells(board, known).Empty()) return AnswersPuzzle(board, known.ship) ? 1 : 0;
    const CellSet cell = CellSet::Of(SplitCell(board, known));
    Knowledge withShip = known;
    withShip.ship |= cell;
    const int64_t count = CountFrom(board, withShip, limit);
    if (count >= limit) return count;
    Knowledge withWater = known;
    withWater.water |= cell;
    return count + CountFrom(board, withWater, limit - count);
}

std::vector<CellValue> GridOf(const PuzzleBoard& board, const Knowledge& known) {
    std::vector<CellValue> grid(static_cast<std::size_t>(board.Side() * board.Side()), CellValue::Unknown);
    known.ship.ForEach([&grid](int64_t index) { grid[static_cast<std::size_t>(index)] = CellValue::Ship; });
    known.water.ForEach([&grid](int64_t index) { grid[static_cast<std::size_t>(index)] = CellValue::Water; });
    return grid;
}

DeductionOutcome OutcomeOf(const PuzzleBoard& board, const Knowledge& known, Consistency consistency) {
    if (consistency == Consistency::Contradiction) return DeductionOutcome::Contradiction;
    if (!UnknownCells(board, known).Empty()) return DeductionOutcome::Stalled;
    // With some deductions left out, a full grid may still break a rule nobody checked.
    return AnswersPuzzle(board, known.ship) ? DeductionOutcome::Finished : DeductionOutcome::Contradiction;
}

}  // namespace

SolutionCount CountSolutions(const LogicPuzzle& puzzle) {
    if (FindFault(puzzle)) return SolutionCount::None;
    const PuzzleBoard board(puzzle);
    Knowledge known;
    if (LearnGivens(board, puzzle.givens, known) == Consistency::Contradiction) return SolutionCount::None;
    // One round of trials first settles much of what the search would split on.
    if (Reason(board, known, DeductionSet::All()) == Consistency::Contradiction) return SolutionCount::None;
    const int64_t count = CountFrom(board, known, EnoughSolutions);
    if (count == 0) return SolutionCount::None;
    return count == 1 ? SolutionCount::One : SolutionCount::Several;
}

DeductionResult Deduce(const LogicPuzzle& puzzle, DeductionSet allowed) {
    if (FindFault(puzzle)) return {};
    const PuzzleBoard board(puzzle);
    DeductionResult result;
    Knowledge known;
    Consistency consistency = LearnGivens(board, puzzle.givens, known);
    if (consistency == Consistency::Consistent) consistency = Reason(board, known, allowed, &result.used);
    result.grid = GridOf(board, known);
    result.outcome = OutcomeOf(board, known, consistency);
    return result;
}

}  // namespace broadsider
