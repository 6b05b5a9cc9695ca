/*
 * Converts logic puzzles to and from the text diagrams laid out in the header. PuzzleFromDiagram
 * reads the clue digits and the '~' and '#' givens. DiagramOf and SolutionDiagramOf build a
 * row-major grid of either the givens or the solution. GridRows cuts that grid into one string per
 * row, and WithClues adds the clue header and each row's clue digit.
 */
#include "PuzzleDiagrams.h"

namespace broadsider::testing {

namespace {

// Unknown, and any value not listed, draws as '?'.
char SymbolOf(CellValue value) {
    switch (value) {
    case CellValue::Water: return '~';
    case CellValue::Ship: return '#';
    case CellValue::Unknown: break;
    }
    return '?';
}

// Any other character, '?' included, reads as Unknown and never becomes a given.
CellValue ValueOf(char symbol) {
    if (symbol == '~') return CellValue::Water;
    if (symbol == '#') return CellValue::Ship;
    return CellValue::Unknown;
}

// The two leading spaces line up the column clues with the cells, which begin after a row's clue
// and a space. rowClues needs an entry for every row string.
Diagram WithClues(const LogicPuzzle& puzzle, const Diagram& rows) {
    Diagram diagram{"  "};
    for (const int64_t clue : puzzle.columnClues) diagram[0] += std::to_string(clue);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        diagram.push_back(std::to_string(puzzle.rowClues[row]) + " " + rows[row]);
    }
    return diagram;
}

}  // namespace

LogicPuzzle PuzzleFromDiagram(const Diagram& diagram, const std::vector<int64_t>& fleet) {
    LogicPuzzle puzzle;
    // The header line is not a row, so a 7-line diagram gives side 6.
    puzzle.side = static_cast<int64_t>(diagram.size()) - 1;
    puzzle.fleet = fleet;
    // Each clue is one digit, read by subtracting '0'. Reading starts at index 2, after the two
    // leading spaces.
    for (std::size_t col = 2; col < diagram[0].size(); ++col) puzzle.columnClues.push_back(diagram[0][col] - '0');
    for (std::size_t row = 1; row < diagram.size(); ++row) {
        puzzle.rowClues.push_back(diagram[row][0] - '0');
        for (std::size_t col = 2; col < diagram[row].size(); ++col) {
            const CellValue value = ValueOf(diagram[row][col]);
            if (value != CellValue::Unknown) {
                // Indices shift by one row for the header and two columns for the clue and space,
                // so diagram[1][2] is cell (0,0).
                puzzle.givens.push_back({{static_cast<int64_t>(row - 1), static_cast<int64_t>(col - 2)}, value});
            }
        }
    }
    return puzzle;
}

Diagram DiagramOf(const LogicPuzzle& puzzle) {
    // Cells with no given stay Unknown and draw as '?'. Each given lands at row*side+col.
    std::vector<CellValue> grid(static_cast<std::size_t>(puzzle.side * puzzle.side), CellValue::Unknown);
    for (const GivenCell& given : puzzle.givens) {
        grid[static_cast<std::size_t>(given.cell.row * puzzle.side + given.cell.col)] = given.value;
    }
    return WithClues(puzzle, GridRows(puzzle.side, grid));
}

std::vector<CellValue> SolutionGrid(const LogicPuzzle& puzzle) {
    std::vector<CellValue> grid;
    // ShipGrid gives one bool per cell in row-major order. Each true becomes Ship and each false
    // becomes Water.
    for (const bool ship : ShipGrid(puzzle.side, puzzle.solution)) {
        grid.push_back(ship ? CellValue::Ship : CellValue::Water);
    }
    return grid;
}

Diagram SolutionDiagramOf(const LogicPuzzle& puzzle) {
    return WithClues(puzzle, GridRows(puzzle.side, SolutionGrid(puzzle)));
}

Diagram GridRows(int64_t side, const std::vector<CellValue>& grid) {
    Diagram rows;
    for (std::size_t index = 0; index < grid.size(); ++index) {
        // A new string starts every side cells: side 6 with 36 cells gives 6 strings of 6
        // characters.
        if (index % static_cast<std::size_t>(side) == 0) rows.emplace_back();
        rows.back() += SymbolOf(grid[index]);
    }
    return rows;
}

}  // namespace broadsider::testing
