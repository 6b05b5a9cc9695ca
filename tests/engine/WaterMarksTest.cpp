// The player's water marks: notes on untouched cells while a game is played.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "GameFixtures.h"

namespace broadsider::testing {
namespace {

// Observe(game) is taken before marking and compared after, so a mark must change nothing it
// reports; the second toggle on (0, 0) also returns true and clears the mark.
TEST(WaterMarks, AMarkGoesOnAndOffAnUntouchedCellAndRevealsNothing) {
    ScriptedRandom random;
    BroadsiderGame game = MakePuzzle(random, 6, SmallPuzzleFleet());
    const std::string before = Observe(game);
    EXPECT_TRUE(game.ToggleWaterMark(0, 0));
    EXPECT_TRUE(game.HasWaterMark(0, 0));
    EXPECT_EQ(Observe(game), before) << "a mark is no shot";
    EXPECT_TRUE(game.ToggleWaterMark(0, 0));
    EXPECT_FALSE(game.HasWaterMark(0, 0));
}

struct Unmarkable {
    const char* name;
    int64_t row;
    int64_t col;
};

class WhereNoMarkGoes : public ::testing::TestWithParam<Unmarkable> {};

// A miss at (5, 5) and a hit at (0, 0) are fired first so that two cases name uncovered cells; the
// rest lie off the 6x6 board, out to INT64_MAX and INT64_MIN, and each must be refused with no
// mark left.
TEST_P(WhereNoMarkGoes, TheMarkIsRefusedAndNothingChanges) {
    ScriptedRandom random;
    BroadsiderGame game = MakePuzzle(random, 6, SmallPuzzleFleet());
    ASSERT_EQ(game.FireHumanShot(5, 5), ShotOutcome::Miss);
    ASSERT_EQ(game.FireHumanShot(0, 0), ShotOutcome::Hit);
    const Unmarkable& c = GetParam();
    EXPECT_FALSE(game.ToggleWaterMark(c.row, c.col));
    EXPECT_FALSE(game.HasWaterMark(c.row, c.col));
}

INSTANTIATE_TEST_SUITE_P(Cells, WhereNoMarkGoes,
                         ::testing::Values(Unmarkable{"AMiss", 5, 5}, Unmarkable{"AHit", 0, 0},
                                           Unmarkable{"LeftOfTheBoard", 0, -1}, Unmarkable{"BelowTheBoard", 6, 0},
                                           Unmarkable{"FarOff", INT64_MAX, INT64_MIN}),
                         CaseNames());

// No ship is placed, so the duel is still placing when the first toggle is refused; ShowSolution
// ends it and the same cell is refused again.
TEST(WaterMarks, NoMarksWhileTheFleetIsPlacedOrOnceTheGameIsOver) {
    ScriptedRandom random;
    ScriptFleet(random, 6, 6, TopRowsFleet(6));
    BroadsiderGame duel(6, 6, GameMode::VersusComputer, random);
    EXPECT_FALSE(duel.ToggleWaterMark(5, 5)) << "placing";
    duel.ShowSolution();
    EXPECT_FALSE(duel.ToggleWaterMark(5, 5)) << "given up";
}

// (0, 0) holds a ship and (5, 5) water, so both kinds of cell lose their mark once Show Solution
// uncovers them.
TEST(WaterMarks, AMarkedCellThatIsUncoveredLosesItsMark) {
    ScriptedRandom random;
    BroadsiderGame game = MakePuzzle(random, 6, SmallPuzzleFleet());
    ASSERT_TRUE(game.ToggleWaterMark(0, 0));
    ASSERT_TRUE(game.ToggleWaterMark(5, 5));
    game.ShowSolution();
    EXPECT_FALSE(game.HasWaterMark(0, 0));
    EXPECT_FALSE(game.HasWaterMark(5, 5));
}

}  // namespace
}  // namespace broadsider::testing
