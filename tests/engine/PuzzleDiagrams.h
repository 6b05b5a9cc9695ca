#pragma once

#include <string>
#include <vector>

#include "engine/LogicPuzzle.h"

// Logic puzzles and grids drawn as text, one string per row:
//
//     "  2011"     the column clues, one digit each, after two spaces
//     "1 ?#??"     a row: its clue, a space, then a character per cell
//
// A cell is '?' when unknown, '~' for water and '#' for a ship; in a puzzle, '~' and '#'
// are its givens.
namespace broadsider::testing {

using Diagram = std::vector<std::string>;

LogicPuzzle PuzzleFromDiagram(const Diagram& diagram, const std::vector<int64_t>& fleet);

// The puzzle drawn with its givens, or with its solution in place of the givens.
Diagram DiagramOf(const LogicPuzzle& puzzle);
Diagram SolutionDiagramOf(const LogicPuzzle& puzzle);

// The puzzle's solution as a row-major grid of water and ships, as the solver answers.
std::vector<CellValue> SolutionGrid(const LogicPuzzle& puzzle);

// A row-major grid of a solver's answer, one string per row.
Diagram GridRows(int64_t side, const std::vector<CellValue>& grid);

}  // namespace broadsider::testing
