#pragma once

#include "CellSet.h"
#include "LogicSolver.h"
#include "PuzzleBoard.h"

// The deductions of the logic puzzle on what is known of its board. Shared by the solver
// and the generator.
namespace broadsider {

// The cells known to be ship and known to be water; every other cell is unknown.
struct Knowledge {
    CellSet ship;
    CellSet water;
};

enum class Consistency {
    Consistent,     // no contradiction met (which is not to say there is a solution)
    Contradiction,  // what is known cannot all hold
};

// The givens as knowledge; a contradiction when two of them disagree about a cell.
Consistency LearnGivens(const PuzzleBoard& board, const std::vector<GivenCell>& givens, Knowledge& known);

// The allowed deductions until none decides anything more. The cheapest deduction that
// decides something goes first, and a trial is made only when the others are stuck.
// Adds to used (when given) every deduction that decided a cell.
Consistency Reason(const PuzzleBoard& board, Knowledge& known, DeductionSet allowed, DeductionSet* used = nullptr);

CellSet UnknownCells(const PuzzleBoard& board, const Knowledge& known);

// Whether these ship cells answer the puzzle: every clue met, no two ships touching, and
// the ships exactly the fleet.
bool AnswersPuzzle(const PuzzleBoard& board, const CellSet& ships);

}  // namespace broadsider
