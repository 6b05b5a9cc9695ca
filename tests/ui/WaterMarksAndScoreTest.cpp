// Water marks and the score line as the player meets them: the right button and W put a
// mark on and take it off, a marked cell takes no click, the score counts the player's
// own shots, and a screen reader hears both.
#include <QAccessible>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "PuzzleFixture.h"
#include "ui/main/GameChoices.h"
#include "ui/main/ScreenReader.h"

namespace broadsider::testing {
namespace {

std::vector<QAccessibleInterface*> gNamesChanged;

void Listen(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged) gNamesChanged.push_back(event->accessibleInterface());
}

class WaterMarksAndScore : public PuzzleFixture {
protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        gNamesChanged.clear();
        ScreenReader::SetListener(Listen);
    }
    void TearDown() override { ScreenReader::SetListener(nullptr); }

    QString CellName(int row, int col) const {
        return QAccessible::queryAccessibleInterface(&driver->Board())
            ->tableInterface()
            ->cellAt(row, col)
            ->text(QAccessible::Name);
    }
    QString Score() const { return driver->Label("ScoreLabel").text(); }
    void Press(Qt::Key key) { QTest::keyClick(&driver->Board(), key); }
};

TEST_F(WaterMarksAndScore, TheRightButtonMarksAndAClickOnTheMarkDoesNothing) {
    driver->RightClickCell(5, 5);
    EXPECT_TRUE(Game().HasWaterMark(5, 5));
    EXPECT_EQ(CellName(5, 5), QStringLiteral("F6: marked water"));
    driver->ClickCell(5, 5);
    EXPECT_EQ(Game().MarkAt(5, 5), ShotMark::Untouched);
    EXPECT_EQ(Score(), QStringLiteral("Shots: 0, Misses: 0"));

    driver->RightClickCell(5, 5);
    EXPECT_EQ(CellName(5, 5), QStringLiteral("F6: untouched"));
    driver->ClickCell(5, 5);
    EXPECT_EQ(Game().MarkAt(5, 5), ShotMark::Miss);
    EXPECT_EQ(Score(), QStringLiteral("Shots: 1, Misses: 1"));
}

TEST_F(WaterMarksAndScore, WMarksTheCursorCellAndSpaceOrEnterLeaveItAlone) {
    Press(Qt::Key_W);
    EXPECT_TRUE(Game().HasWaterMark(0, 0));
    EXPECT_TRUE(window->CursorShown());
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) Press(key);
    EXPECT_EQ(Game().MarkAt(0, 0), ShotMark::Untouched);
    Press(Qt::Key_W);
    Press(Qt::Key_Space);
    EXPECT_EQ(Game().MarkAt(0, 0), ShotMark::Hit);
    EXPECT_EQ(Score(), QStringLiteral("Shots: 1, Misses: 0"));
}

TEST_F(WaterMarksAndScore, MarksGoWithTheGame) {
    driver->RightClickCell(3, 3);
    driver->PressButton("NewGameButton");
    EXPECT_FALSE(Game().HasWaterMark(3, 3));
}

TEST_F(WaterMarksAndScore, AScreenReaderHearsTheScoreWhenItChanges) {
    driver->ClickCell(5, 5);
    QAccessibleInterface* score = QAccessible::queryAccessibleInterface(&driver->Label("ScoreLabel"));
    EXPECT_EQ(std::count(gNamesChanged.begin(), gNamesChanged.end(), score), 1);
    gNamesChanged.clear();
    driver->RightClickCell(3, 3);  // a mark changes the board, not the score
    EXPECT_EQ(std::count(gNamesChanged.begin(), gNamesChanged.end(), score), 0);
}

// In a duel the attack board takes marks once play begins, and the score line stands
// where the placement buttons stood.
TEST_F(DuelFixture, TheDuelsAttackBoardTakesMarksInPlayAndShowsTheScore) {
    driver->RightClickCell(7, 7);
    EXPECT_FALSE(Game().HasWaterMark(7, 7)) << "placing";
    EXPECT_FALSE(driver->Label("ScoreLabel").isVisible());
    PlaceHumanFleet();
    EXPECT_TRUE(driver->Label("ScoreLabel").isVisible());
    driver->RightClickCell(7, 7);
    EXPECT_TRUE(Game().HasWaterMark(7, 7));
    driver->ClickCell(0, 0);
    driver->ClickCell(6, 6);
    EXPECT_EQ(driver->Label("ScoreLabel").text(), QStringLiteral("Shots: 2, Misses: 1"));
}

// A logic puzzle's givens are no shots; solved with no miss, it says so.
TEST_F(DuelFixture, ALogicPuzzleSolvedWithoutAMissIsPerfect) {
    driver->ChooseAndStart(0, GameModeRow(GameKind::LogicPuzzle));
    ASSERT_EQ(Game().Kind(), PuzzleKind::Logic);
    int64_t shots = 0;
    for (int64_t row = 0; row < 6; ++row) {
        for (int64_t col = 0; col < 6; ++col) {
            if (!Game().HasShipAt(row, col) || Game().IsGiven(row, col)) continue;
            driver->ClickCell(row, col);
            ++shots;
        }
    }
    ASSERT_EQ(Game().Phase(), GameState::PlayerWon);
    EXPECT_EQ(driver->Status(),
              QStringLiteral("Congratulations! You won the game!\nShots: %1. Perfect: no misses").arg(shots));
    EXPECT_EQ(driver->Label("ScoreLabel").text(), QStringLiteral("Shots: %1, Misses: 0").arg(shots));
}

}  // namespace
}  // namespace broadsider::testing
