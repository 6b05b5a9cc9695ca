// The logic puzzle's solver: its count of solutions and its deductions checked against
// every layout of small fleets on small boards, each deduction on a puzzle that needs it,
// and puzzles that make no sense.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "LayoutEnumeration.h"
#include "PuzzleDiagrams.h"
#include "engine/LogicSolver.h"

namespace broadsider {

inline void PrintTo(SolutionCount count, std::ostream* os) {
    *os << (count == SolutionCount::None ? "None" : count == SolutionCount::One ? "One" : "Several");
}

inline void PrintTo(DeductionOutcome outcome, std::ostream* os) {
    const char* const names[] = {"Finished", "Stalled", "Contradiction", "Refused"};
    *os << names[static_cast<int>(outcome)];
}

namespace testing {
namespace {

SolutionCount CountOf(std::size_t layouts) {
    if (layouts == 0) return SolutionCount::None;
    return layouts == 1 ? SolutionCount::One : SolutionCount::Several;
}

using Clues = std::pair<std::vector<int64_t>, std::vector<int64_t>>;
using Layout = std::vector<PlacedShip>;

// The layouts of a fleet, grouped by the clues they give: a group is every solution of
// the puzzle with those clues.
std::map<Clues, std::vector<Layout>> LayoutsByClues(int64_t side, const std::vector<int64_t>& fleet) {
    std::map<Clues, std::vector<Layout>> groups;
    for (const Layout& layout : AllLayouts(side, fleet)) {
        const LogicPuzzle puzzle = PuzzleOfLayout(side, layout);
        groups[{puzzle.rowClues, puzzle.columnClues}].push_back(layout);
    }
    return groups;
}

bool AgreesWith(const LogicPuzzle& puzzle, const Layout& layout) {
    const std::vector<bool> ships = ShipGrid(puzzle.side, layout);
    return std::all_of(puzzle.givens.begin(), puzzle.givens.end(), [&](const GivenCell& given) {
        return ships[static_cast<std::size_t>(given.cell.row * puzzle.side + given.cell.col)] ==
               (given.value == CellValue::Ship);
    });
}

// The count is exact up to two; every cell the deductions decide holds in every solution;
// the deductions finish only a puzzle with one solution, on that solution.
void ExpectSolverAgrees(const LogicPuzzle& puzzle, const std::vector<Layout>& candidates) {
    std::vector<Layout> solutions;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(solutions),
                 [&](const Layout& layout) { return AgreesWith(puzzle, layout); });
    SCOPED_TRACE(::testing::PrintToString(DiagramOf(puzzle)));
    EXPECT_EQ(CountSolutions(puzzle), CountOf(solutions.size()));

    const DeductionResult result = Deduce(puzzle);
    for (const Layout& solution : solutions) {
        const std::vector<bool> ships = ShipGrid(puzzle.side, solution);
        for (std::size_t index = 0; index < ships.size(); ++index) {
            const CellValue truth = ships[index] ? CellValue::Ship : CellValue::Water;
            EXPECT_TRUE(result.grid[index] == CellValue::Unknown || result.grid[index] == truth) << "cell " << index;
        }
    }
    if (result.outcome == DeductionOutcome::Finished) {
        EXPECT_EQ(solutions.size(), 1u);
    }
    if (solutions.size() > 1) {
        EXPECT_EQ(result.outcome, DeductionOutcome::Stalled);
    }
}

// A given of each kind taken from the layout: its last ship cell and a water cell that
// depends on where the layout lies.
LogicPuzzle WithGivensFrom(LogicPuzzle puzzle, const Layout& layout) {
    const std::vector<bool> ships = ShipGrid(puzzle.side, layout);
    const auto last = std::find(ships.rbegin(), ships.rend(), true);
    const auto shipIndex = static_cast<int64_t>(ships.rend() - last) - 1;
    puzzle.givens.push_back({{shipIndex / puzzle.side, shipIndex % puzzle.side}, CellValue::Ship});
    const int64_t cells = puzzle.side * puzzle.side;
    for (int64_t step = 0; step < cells; ++step) {
        const int64_t index = (shipIndex * 7 + step) % cells;
        if (ships[static_cast<std::size_t>(index)]) continue;
        puzzle.givens.push_back({{index / puzzle.side, index % puzzle.side}, CellValue::Water});
        break;
    }
    return puzzle;
}

struct SmallFleet {
    const char* name;
    int64_t side;
    std::vector<int64_t> fleet;
};

const SmallFleet SmallFleets[] = {
    {"OneShipOnOneCell", 1, {1}},
    {"TwoSinglesOnThree", 3, {1, 1}},
    {"PairAndSingleOnThree", 3, {2, 1}},
    {"CruiserAndTwoSinglesOnFour", 4, {3, 1, 1}},
    {"TwoPairsOnFour", 4, {2, 2}},
    {"ThreeSizesOnFive", 5, {3, 2, 1}},
    {"FourShipsOnFive", 5, {2, 2, 1, 1}},
    {"WholeRowShipOnFive", 5, {5, 1}},
};

class BruteForceTest : public ::testing::TestWithParam<SmallFleet> {};

TEST_P(BruteForceTest, SolverAgreesWithEveryLayout) {
    const SmallFleet& board = GetParam();
    const std::map<Clues, std::vector<Layout>> groups = LayoutsByClues(board.side, board.fleet);
    ASSERT_FALSE(groups.empty());
    for (const auto& [clues, layouts] : groups) {
        const LogicPuzzle bare = PuzzleOfLayout(board.side, layouts.front());
        ExpectSolverAgrees(bare, layouts);
        for (std::size_t i = 0; i < layouts.size() && i < 3; ++i) ExpectSolverAgrees(WithGivensFrom(bare, layouts[i]), layouts);

        // A ship cell moved from the first row to the second: most such clues have no layout.
        LogicPuzzle moved = bare;
        if (board.side > 1 && moved.rowClues[0] > 0) {
            --moved.rowClues[0];
            ++moved.rowClues[1];
            const auto group = groups.find({moved.rowClues, moved.columnClues});
            ExpectSolverAgrees(moved, group == groups.end() ? std::vector<Layout>{} : group->second);
        }
        if (::testing::Test::HasFailure()) return;   // one puzzle's failures are enough to read
    }
}

INSTANTIATE_TEST_SUITE_P(SmallBoards, BruteForceTest, ::testing::ValuesIn(SmallFleets), CaseNames());

}  // namespace
}  // namespace testing
}  // namespace broadsider
