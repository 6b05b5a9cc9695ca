// Generated logic puzzles: the whole fleet of the board, exactly one solution, finished by
// the deductions alone; the same seed gives the same puzzle.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "PuzzleDiagrams.h"
#include "engine/FleetTable.h"
#include "engine/LogicPuzzleGenerator.h"
#include "engine/LogicSolver.h"

namespace broadsider::testing {
namespace {

struct Board {
    const char* name;
    int64_t side;
    uint64_t seeds;
};

const Board Boards[] = {{"Easy", 6, 200}, {"Medium", 8, 40}, {"Hard", 10, 30}};

class GeneratedPuzzleTest : public ::testing::TestWithParam<Board> {};

TEST_P(GeneratedPuzzleTest, HasOneSolutionThatTheDeductionsFinish) {
    const int64_t side = GetParam().side;
    for (uint64_t seed = 0; seed < GetParam().seeds; ++seed) {
        SeededRandom random(seed);
        const std::optional<LogicPuzzle> puzzle = GenerateLogicPuzzle(side, random);
        ASSERT_TRUE(puzzle) << "seed " << seed;
        SCOPED_TRACE(::testing::PrintToString(DiagramOf(*puzzle)));
        EXPECT_EQ(puzzle->side, side);
        EXPECT_EQ(puzzle->fleet, FleetsForRows(side).puzzleFleet);
        // The whole fleet on the board, no two ships touching, the clues counting its
        // cells and every given telling the truth.
        EXPECT_TRUE(SolutionFits(*puzzle));
        EXPECT_EQ(CountSolutions(*puzzle), SolutionCount::One);
        const DeductionResult result = Deduce(*puzzle);
        EXPECT_EQ(result.outcome, DeductionOutcome::Finished);
        EXPECT_EQ(result.grid, SolutionGrid(*puzzle));
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, GeneratedPuzzleTest, ::testing::ValuesIn(Boards), CaseNames());

// A seed and the puzzle it gives, with its solution: any change to the layout, the
// deductions or the choice of givens shows here.
struct GoldenCase {
    const char* name;
    int64_t side;
    uint64_t seed;
    Diagram puzzle;
    Diagram solution;
};

const GoldenCase GoldenCases[] = {
    {"Easy",
     6,
     2024,
     {"  023200", "3 ??????", "0 ??????", "0 ??????", "2 ???~??", "0 ??????", "2 ??????"},
     {"  023200", "3 ~###~~", "0 ~~~~~~", "0 ~~~~~~", "2 ~##~~~", "0 ~~~~~~", "2 ~~##~~"}},
    {"Medium",
     8,
     2024,
     {"  22413422", "1 ????????", "4 ????????", "1 ????????", "3 ???#????", "0 ????????", "5 ~???????", "1 ????????",
      "5 ????????"},
     {"  22413422", "1 ~~~~~#~~", "4 #~#~~#~#", "1 ~~~~~#~~", "3 ~~##~#~~", "0 ~~~~~~~~", "5 ~##~#~##", "1 ~~~~#~~~",
      "5 ###~#~#~"}},
    {"Hard",
     10,
     2024,
     {"  3123130061", "3 ?#????????", "1 ???#??????", "1 ??????????", "2 ??????????", "1 ??????????", "2 ??????????",
      "0 ??????????", "6 ??????????", "1 ??????????", "3 ~?????????"},
     {"  3123130061", "3 ##~~~~~~~#", "1 ~~~#~~~~~~", "1 ~~~~~#~~~~", "2 ~~~~~#~~#~", "1 ~~~~~~~~#~", "2 #~~~~~~~#~",
      "0 ~~~~~~~~~~", "6 #~####~~#~", "1 ~~~~~~~~#~", "3 ~~##~~~~#~"}},
};

class GoldenPuzzleTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenPuzzleTest, SeedGivesTheRecordedPuzzle) {
    SeededRandom random(GetParam().seed);
    const std::optional<LogicPuzzle> puzzle = GenerateLogicPuzzle(GetParam().side, random);
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(DiagramOf(*puzzle), GetParam().puzzle);
    EXPECT_EQ(SolutionDiagramOf(*puzzle), GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GoldenPuzzleTest, ::testing::ValuesIn(GoldenCases), CaseNames());

// Sides no board has, and boards too small for their fleet, give no puzzle.
TEST(GenerateRefusalTest, NoPuzzleWithoutRoomForTheFleet) {
    for (const int64_t side :
         {int64_t{0}, int64_t{-3}, INT64_MIN, MaxLogicPuzzleSide + 1, INT64_MAX, int64_t{1}, int64_t{2}, int64_t{3}}) {
        SeededRandom random(1);
        EXPECT_FALSE(GenerateLogicPuzzle(side, random)) << side;
    }
}

}  // namespace
}  // namespace broadsider::testing
