// The logic puzzle's solver: its count of solutions and its deductions checked against
// every layout of small fleets on small boards, each deduction on a puzzle that needs it,
// and puzzles that make no sense.
#include <algorithm>
#include <map>
#include <optional>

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
    {"OneShipOnOneCell", 1, {1}},         {"TwoSinglesOnThree", 3, {1, 1}},
    {"PairAndSingleOnThree", 3, {2, 1}},  {"CruiserAndTwoSinglesOnFour", 4, {3, 1, 1}},
    {"TwoPairsOnFour", 4, {2, 2}},        {"ThreeSizesOnFive", 5, {3, 2, 1}},
    {"FourShipsOnFive", 5, {2, 2, 1, 1}}, {"WholeRowShipOnFive", 5, {5, 1}},
};

class BruteForceTest : public ::testing::TestWithParam<SmallFleet> {};

TEST_P(BruteForceTest, SolverAgreesWithEveryLayout) {
    const SmallFleet& board = GetParam();
    const std::map<Clues, std::vector<Layout>> groups = LayoutsByClues(board.side, board.fleet);
    ASSERT_FALSE(groups.empty());
    // A thousand clue sets at most, spread over all of them, keep the larger fleets quick.
    const std::size_t stride = groups.size() / 1000 + 1;
    std::size_t counted = 0;
    for (const auto& [clues, layouts] : groups) {
        if (counted++ % stride != 0) continue;
        const LogicPuzzle bare = PuzzleOfLayout(board.side, layouts.front());
        ExpectSolverAgrees(bare, layouts);
        for (std::size_t i = 0; i < layouts.size() && i < 2; ++i) {
            ExpectSolverAgrees(WithGivensFrom(bare, layouts[i]), layouts);
        }

        // A ship cell moved from the first row to the second: most such clues have no layout.
        LogicPuzzle moved = bare;
        if (board.side > 1 && moved.rowClues[0] > 0) {
            --moved.rowClues[0];
            ++moved.rowClues[1];
            const auto group = groups.find({moved.rowClues, moved.columnClues});
            ExpectSolverAgrees(moved, group == groups.end() ? std::vector<Layout>{} : group->second);
        }
        if (::testing::Test::HasFailure()) return;  // one puzzle's failures are enough to read
    }
}

INSTANTIATE_TEST_SUITE_P(SmallBoards, BruteForceTest, ::testing::ValuesIn(SmallFleets), CaseNames());

// Each deduction on a puzzle that needs it: what a few deductions reach, with and without
// the one in question.
struct DeductionCase {
    const char* name;
    Diagram puzzle;
    std::vector<int64_t> fleet;
    DeductionSet allowed;
    Diagram reached;
    DeductionOutcome outcome;
};

constexpr DeductionSet All = DeductionSet::All();
constexpr Deduction Lines = Deduction::Lines;
constexpr Deduction NoTouching = Deduction::NoTouching;
constexpr Deduction Fleet = Deduction::Fleet;
constexpr Deduction Trial = Deduction::Trial;

// Two ships of two; the empty middle rows leave the last column one cell for its clue.
const Diagram LinesPuzzle = {"  1111", "2 ????", "0 ????", "0 ?~??", "2 ???~"};
// A ship of two and one of one; the lines leave (2,0) and (3,3) to the ship at (3,2)'s corners.
const Diagram CornersPuzzle = {"  1011", "0 ~???", "0 ????", "1 ??~?", "2 ????"};
// The ship of two can lie only through (2,1) and (2,0); nothing else tells it from two singles.
const Diagram FleetPuzzle = {"  1101", "1 ?~??", "0 ????", "2 ????", "0 ????"};
const Diagram TrialPuzzle = {"  31011", "1 ?????", "2 ??~??", "1 ?????", "0 ?~???", "2 ?????"};

const DeductionCase DeductionCases[] = {
    {"LinesAlone", LinesPuzzle, {2, 2}, {Lines}, {"???#", "~~~~", "~~~~", "???~"}, DeductionOutcome::Stalled},
    {"AllButLinesStall",
     LinesPuzzle,
     {2, 2},
     All.Without(Lines),
     {"????", "~~~~", "~~~~", "???~"},
     DeductionOutcome::Stalled},
    {"LinesFinish", LinesPuzzle, {2, 2}, All, {"~~##", "~~~~", "~~~~", "##~~"}, DeductionOutcome::Finished},
    // The corners of every ship cell, and both ends of a ship as long as the longest.
    {"NoTouchingAlone",
     {"  0110", "0 ????", "2 ?##?", "0 ????", "0 ????"},
     {2},
     {NoTouching},
     {"~~~~", "~##~", "~~~~", "????"},
     DeductionOutcome::Stalled},
    // The fleet deduction decides all that no-touching does, so it is left out here.
    {"TrialWithoutCornersStalls",
     CornersPuzzle,
     {2, 1},
     {Lines, Trial},
     {"~~~~", "~~~~", "?~~?", "?~#?"},
     DeductionOutcome::Stalled},
    {"CornersFinish",
     CornersPuzzle,
     {2, 1},
     {Lines, NoTouching},
     {"~~~~", "~~~~", "#~~~", "~~##"},
     DeductionOutcome::Finished},
    {"AllButFleetStall",
     FleetPuzzle,
     {2, 1},
     All.Without(Fleet),
     {"?~~?", "~~~~", "?#~?", "~~~~"},
     DeductionOutcome::Stalled},
    {"FleetAloneFinishes", FleetPuzzle, {2, 1}, {Fleet}, {"~~~#", "~~~~", "##~~", "~~~~"}, DeductionOutcome::Finished},
    {"AllButTrialStall",
     TrialPuzzle,
     {2, 2, 1, 1},
     All.Without(Trial),
     {"??~??", "??~??", "??~??", "~~~~~", "??~??"},
     DeductionOutcome::Stalled},
    {"TrialFinishes",
     TrialPuzzle,
     {2, 2, 1, 1},
     All,
     {"#~~~~", "~~~##", "#~~~~", "~~~~~", "##~~~"},
     DeductionOutcome::Finished},
};

class DeductionTest : public ::testing::TestWithParam<DeductionCase> {};

TEST_P(DeductionTest, ReachesWhatItsDeductionsAllow) {
    const DeductionCase& c = GetParam();
    const DeductionResult result = Deduce(PuzzleFromDiagram(c.puzzle, c.fleet), c.allowed);
    EXPECT_EQ(GridRows(static_cast<int64_t>(c.reached.size()), result.grid), c.reached);
    EXPECT_EQ(result.outcome, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DeductionTest, ::testing::ValuesIn(DeductionCases), CaseNames());

// The answer names the deductions that decided something, and only those.
TEST(DeductionNamesTest, NamesTheDeductionsItNeeded) {
    EXPECT_EQ(Deduce(PuzzleFromDiagram(LinesPuzzle, {2, 2}), {Lines}).used, (DeductionSet{Lines}));
    EXPECT_EQ(Deduce(PuzzleFromDiagram(CornersPuzzle, {2, 1}), All.Without(Fleet)).used,
              (DeductionSet{Lines, NoTouching}));
    EXPECT_EQ(Deduce(PuzzleFromDiagram(FleetPuzzle, {2, 1}), {Fleet, Trial}).used, (DeductionSet{Fleet}));
    EXPECT_TRUE(Deduce(PuzzleFromDiagram(TrialPuzzle, {2, 2, 1, 1})).used.Has(Trial));
    EXPECT_EQ(Deduce(PuzzleFromDiagram(TrialPuzzle, {2, 2, 1, 1}), {}).used, DeductionSet{});
}

// Puzzles that make no sense: the solver refuses those it cannot read and finds no
// solution to the others, and neither crashes.
struct NonsenseCase {
    const char* name;
    void (*spoil)(LogicPuzzle& puzzle);
    std::optional<PuzzleFault> fault;
    DeductionOutcome outcome;  // Refused exactly when there is a fault
};

const NonsenseCase NonsenseCases[] = {
    {"NoSide", [](LogicPuzzle& p) { p.side = 0; }, PuzzleFault::SideOutOfRange, DeductionOutcome::Refused},
    {"NegativeSide", [](LogicPuzzle& p) { p.side = INT64_MIN; }, PuzzleFault::SideOutOfRange,
     DeductionOutcome::Refused},
    {"SideBeyondTheLargestBoard", [](LogicPuzzle& p) { p.side = MaxLogicPuzzleSide + 1; }, PuzzleFault::SideOutOfRange,
     DeductionOutcome::Refused},
    {"RowClueMissing", [](LogicPuzzle& p) { p.rowClues.pop_back(); }, PuzzleFault::CluesDoNotMatchSide,
     DeductionOutcome::Refused},
    {"ColumnClueTooMany", [](LogicPuzzle& p) { p.columnClues.push_back(0); }, PuzzleFault::CluesDoNotMatchSide,
     DeductionOutcome::Refused},
    {"GivenOffTheBoard",
     [](LogicPuzzle& p) {
         p.givens.push_back({{0, 4}, CellValue::Water});
     },
     PuzzleFault::GivenOffBoard, DeductionOutcome::Refused},
    {"GivenFarOffTheBoard",
     [](LogicPuzzle& p) {
         p.givens.push_back({{INT64_MIN, INT64_MAX}, CellValue::Ship});
     },
     PuzzleFault::GivenOffBoard, DeductionOutcome::Refused},
    {"GivenWithoutValue",
     [](LogicPuzzle& p) {
         p.givens.push_back({{1, 1}, CellValue::Unknown});
     },
     PuzzleFault::GivenWithoutValue, DeductionOutcome::Refused},
    {"ShipOfNoCells", [](LogicPuzzle& p) { p.fleet.push_back(0); }, PuzzleFault::ShipWithoutCells,
     DeductionOutcome::Refused},
    {"ShipLongerThanTheBoard", [](LogicPuzzle& p) { p.fleet.push_back(INT64_MAX); }, std::nullopt,
     DeductionOutcome::Contradiction},
    {"MoreShipsThanCells", [](LogicPuzzle& p) { p.fleet.assign(17, 1); }, std::nullopt,
     DeductionOutcome::Contradiction},
    {"GivensDisagree",
     [](LogicPuzzle& p) {
         p.givens = {{{1, 1}, CellValue::Ship}, {{1, 1}, CellValue::Water}};
     },
     std::nullopt, DeductionOutcome::Contradiction},
    {"NegativeClue", [](LogicPuzzle& p) { p.rowClues[1] = -1; }, std::nullopt, DeductionOutcome::Contradiction},
    {"MostNegativeClue", [](LogicPuzzle& p) { p.rowClues[2] = INT64_MIN; }, std::nullopt,
     DeductionOutcome::Contradiction},
    {"ClueBeyondTheSide", [](LogicPuzzle& p) { p.columnClues[0] = INT64_MAX; }, std::nullopt,
     DeductionOutcome::Contradiction},
    {"CluesForMoreShipCells", [](LogicPuzzle& p) { p.rowClues[1] = p.columnClues[2] = 1; }, std::nullopt,
     DeductionOutcome::Contradiction},
};

class NonsenseTest : public ::testing::TestWithParam<NonsenseCase> {};

TEST_P(NonsenseTest, IsRefusedOrHasNoSolution) {
    LogicPuzzle puzzle = PuzzleFromDiagram(FleetPuzzle, {2, 1});
    GetParam().spoil(puzzle);
    EXPECT_EQ(FindFault(puzzle), GetParam().fault);
    EXPECT_EQ(CountSolutions(puzzle), SolutionCount::None);
    const DeductionResult result = Deduce(puzzle);
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(result.grid.empty(), GetParam().fault.has_value());
}

INSTANTIATE_TEST_SUITE_P(Puzzles, NonsenseTest, ::testing::ValuesIn(NonsenseCases), CaseNames());

// The smallest puzzles: no fleet at all has one solution, all water; a board of one cell
// holds a ship of one or none.
TEST(EdgePuzzleTest, EmptyFleetsAndSingleCells) {
    const LogicPuzzle noFleet = PuzzleFromDiagram({"  000", "0 ???", "0 ???", "0 ???"}, {});
    EXPECT_EQ(CountSolutions(noFleet), SolutionCount::One);
    EXPECT_EQ(Deduce(noFleet).outcome, DeductionOutcome::Finished);
    EXPECT_EQ(CountSolutions(PuzzleFromDiagram({"  1", "1 ?"}, {1})), SolutionCount::One);
    EXPECT_EQ(CountSolutions(PuzzleFromDiagram({"  0", "0 ?"}, {1})), SolutionCount::None);
    EXPECT_EQ(Deduce(PuzzleFromDiagram({"  1", "1 ~"}, {1})).outcome, DeductionOutcome::Contradiction);
}

}  // namespace
}  // namespace testing
}  // namespace broadsider
