// The human's shots and reveals, the hand-over of the turn and the human's victory.
#include <gtest/gtest.h>

#include "GameFixtures.h"

namespace broadsider::testing {
namespace {

// SetUp scripts the computer's 6x6 fleet and starts the duel in placement. Each test places the
// human's fleet itself when it needs play to begin.
class HumanAttackTest : public ::testing::Test, public DuelFixture {
protected:
    // The computer's fleet: (0,0)-(0,1) and (0,3)-(0,5).
    void SetUp() override { StartDuel(6, TopRowsFleet(6), {}); }
};

// During placement a shot is refused as NotYourTurn, and the Observe snapshot shows nothing
// changed.
TEST_F(HumanAttackTest, NoShotsDuringPlacement) {
    const std::string before = Observe(Game());
    EXPECT_EQ(Game().FireHumanShot(0, 0), ShotOutcome::NotYourTurn);
    EXPECT_EQ(Observe(Game()), before);
}

struct ShotStep {
    int64_t row;
    int64_t col;
    ShotOutcome outcome;
    ShotMark mark;  // of the cell afterwards
    Turn turn;      // afterwards
};

// A hit keeps the turn, a miss passes it; refused shots change nothing.
TEST_F(HumanAttackTest, ShotsMarkTheRecordAndPassTheTurnOnAMiss) {
    PlaceHumanFleet(Game(), BottomRowsFleet(6));
    // Order matters. (0,0) hits and then is refused as already attacked, and (0,6) lies past the
    // last column. The miss at (3,3) passes the turn, so (4,4) is refused.
    const std::vector<ShotStep> steps = {
        {0, 0, ShotOutcome::Hit, ShotMark::Hit, Turn::Human},
        {0, 0, ShotOutcome::AlreadyAttacked, ShotMark::Hit, Turn::Human},
        {0, 6, ShotOutcome::InvalidCoordinates, ShotMark::Untouched, Turn::Human},
        {3, 3, ShotOutcome::Miss, ShotMark::Miss, Turn::Computer},
        {4, 4, ShotOutcome::NotYourTurn, ShotMark::Untouched, Turn::Computer},
    };
    for (const ShotStep& step : steps) {
        const std::string before = Observe(Game());
        const ShotOutcome outcome = Game().FireHumanShot(step.row, step.col);
        EXPECT_EQ(outcome, step.outcome) << step.row << "," << step.col;
        // Printing the outcome's text makes a failing step readable.
        EXPECT_EQ(Game().MarkAt(step.row, step.col), step.mark) << MessageFor(outcome);
        EXPECT_EQ(Game().WhoseTurn(), step.turn) << MessageFor(outcome);
        // Only refused shots must leave the whole snapshot unchanged, since hits and misses mark
        // the record.
        if (IsRefusal(outcome)) {
            EXPECT_EQ(Observe(Game()), before);
        }
    }
}

TEST_F(HumanAttackTest, TheLastShipCellWinsTheDuel) {
    PlaceHumanFleet(Game(), BottomRowsFleet(6));
    // Each of the first four hits keeps the duel in play. The fifth cell, (0,5), completes the
    // fleet.
    for (const auto& [row, col] : CellList{{0, 0}, {0, 1}, {0, 3}, {0, 4}}) {
        ASSERT_EQ(Game().FireHumanShot(row, col), ShotOutcome::Hit);
        EXPECT_EQ(Game().Phase(), GameState::Playing);
    }
    EXPECT_EQ(Game().FireHumanShot(0, 5), ShotOutcome::HitAndWon);
    EXPECT_EQ(Game().Phase(), GameState::PlayerWon);
    // After the win, shots are refused and the target cell stays untouched.
    EXPECT_EQ(Game().FireHumanShot(3, 3), ShotOutcome::NotYourTurn);
    EXPECT_EQ(Game().MarkAt(3, 3), ShotMark::Untouched);
}

// In a duel RevealCell answers false for both a ship cell and water, and changes nothing.
TEST_F(HumanAttackTest, RevealCellIsForPuzzlesOnly) {
    PlaceHumanFleet(Game(), BottomRowsFleet(6));
    const std::string before = Observe(Game());
    EXPECT_FALSE(Game().RevealCell(0, 0));
    EXPECT_FALSE(Game().RevealCell(3, 3));
    EXPECT_EQ(Observe(Game()), before);
}

using RevealCellTest = SmallPuzzleTest;

TEST_F(RevealCellTest, RevealsUntilEveryShipIsUncovered) {
    // A revealed miss in a puzzle does not pass the turn. Revealing the same cell again, or row 6
    // beyond the board, answers false.
    EXPECT_TRUE(mPuzzle.RevealCell(3, 3));
    EXPECT_EQ(mPuzzle.MarkAt(3, 3), ShotMark::Miss);
    EXPECT_EQ(mPuzzle.WhoseTurn(), Turn::Human);
    EXPECT_FALSE(mPuzzle.RevealCell(3, 3));
    EXPECT_FALSE(mPuzzle.RevealCell(6, 0));

    // Every ship cell of the small puzzle. The game stays in play until the last one is revealed.
    const CellList shipCells = {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {4, 0}, {4, 1}, {4, 2}};
    for (const auto& [row, col] : shipCells) {
        EXPECT_EQ(mPuzzle.Phase(), GameState::Playing);
        EXPECT_TRUE(mPuzzle.RevealCell(row, col));
        EXPECT_EQ(mPuzzle.MarkAt(row, col), ShotMark::Hit);
    }
    EXPECT_EQ(mPuzzle.Phase(), GameState::PlayerWon);

    // A won puzzle still answers true, but takes no more shots.
    const std::string before = Observe(mPuzzle);
    EXPECT_TRUE(mPuzzle.RevealCell(5, 5));
    EXPECT_EQ(mPuzzle.FireHumanShot(5, 5), ShotOutcome::NotYourTurn);
    EXPECT_EQ(Observe(mPuzzle), before);
}

// FireHumanShot also works in a puzzle, and the shot at the last ship cell reports HitAndWon.
TEST_F(RevealCellTest, HumanAttackWinsAPuzzleToo) {
    for (const auto& [row, col] : CellList{{0, 0}, {0, 1}, {2, 0}, {2, 1}, {4, 0}, {4, 1}}) {
        ASSERT_EQ(mPuzzle.FireHumanShot(row, col), ShotOutcome::Hit);
    }
    EXPECT_EQ(mPuzzle.FireHumanShot(4, 2), ShotOutcome::HitAndWon);
}

}  // namespace
}  // namespace broadsider::testing
