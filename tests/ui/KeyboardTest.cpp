// Playing without a mouse: the board's cursor, the keys that act on it, the shortcuts
// and the way Tab goes round the window.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CaseNames.h"
#include "DuelFixture.h"
#include "ui/main/GameChoices.h"
#include "QtPrinters.h"

namespace broadsider {
namespace {

using testing::DuelFixture;

// The duel of DuelFixture, with its window active and the board holding the keyboard.
class Keyboard : public DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(driver->Board().hasFocus());
    }

    // Keys go to whatever widget has the keyboard at that moment, as a real keyboard's would, so a
    // Tab moves later presses away from the board. The int parameter lets the int key fields of
    // the case tables below be passed straight in.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    // Walks the cursor to the cell with the arrow keys.
    void GoTo(int64_t row, int64_t col) {
        while (window->CursorRow() < row) Press(Qt::Key_Down);
        while (window->CursorRow() > row) Press(Qt::Key_Up);
        while (window->CursorCol() < col) Press(Qt::Key_Right);
        while (window->CursorCol() > col) Press(Qt::Key_Left);
    }

    // Space is the default key; the duel test passes Return and Enter for two of its four
    // placements, so all three keys are shown to act on the cursor's cell.
    void ActAt(int64_t row, int64_t col, int key = Qt::Key_Space) {
        GoTo(row, col);
        Press(key);
    }

    // Gives the focused widget's object name, so focus can be compared against plain lists of
    // control names.
    QString FocusedControl() const { return QApplication::focusWidget()->objectName(); }
};

// The four placements go at the start of rows 0, 2, 4 and 6. The check at (4, 4) shows that the
// ship placed from (4, 2) reaches two cells further right.
TEST_F(Keyboard, AWholeDuelIsPlacedAndFoughtByKeys) {
    EXPECT_FALSE(window->CursorShown()) << "a mouse player never sees the cursor";
    ActAt(0, 0);  // Space
    ActAt(2, 0, Qt::Key_Return);
    ActAt(4, 2, Qt::Key_Enter);
    ActAt(6, 0);
    ASSERT_EQ(Game().Phase(), GameState::Playing);
    EXPECT_TRUE(window->CursorShown());
    EXPECT_TRUE(Game().HasShipAt(4, 4));

    // A miss on water passes the turn, so the fixture's clock is ticked until the turn leaves the
    // computer.
    ActAt(7, 7);  // water: the computer answers
    EXPECT_EQ(Game().MarkAt(7, 7), ShotMark::Miss);
    while (Game().WhoseTurn() == Turn::Computer) Tick();
    // These are the twelve cells the computer's fleet holds in this fixture: two cells in row 0,
    // three in row 2, three in row 4 and four in row 6. Each hit keeps the turn with the player,
    // which the loop asserts before every shot. The twelfth hit wins.
    const std::vector<std::pair<int64_t, int64_t>> computerFleet = {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {2, 2}, {4, 0},
                                                                    {4, 1}, {4, 2}, {6, 0}, {6, 1}, {6, 2}, {6, 3}};
    for (const auto& [row, col] : computerFleet) {
        ASSERT_EQ(Game().WhoseTurn(), Turn::Human);
        ActAt(row, col);
    }
    EXPECT_EQ(Game().Phase(), GameState::PlayerWon);
    EXPECT_EQ(driver->Status(), QStringLiteral("Congratulations! You won the game!"));
}

// The three placements put the puzzle's ships at the start of rows 0, 2 and 4 of a 6x6 board.
// Index 0 of each popup picks the easiest board and the puzzle mode, and F2 starts the game from
// them.
TEST_F(Keyboard, APuzzleIsSolvedByKeys) {
    random.ExpectPlacement(6, 6, 0, 0, Orientation::Horizontal)
        .ExpectPlacement(6, 6, 2, 0, Orientation::Horizontal)
        .ExpectPlacement(6, 6, 4, 0, Orientation::Horizontal);
    driver->Popup("DifficultyPopup").setCurrentIndex(0);
    driver->Popup("GameModePopup").setCurrentIndex(0);
    Press(Qt::Key_F2);
    ASSERT_EQ(Game().PlayMode(), GameMode::Puzzle);
    EXPECT_EQ(window->CursorRow(), 0) << "a new game puts the cursor back on the top-left cell";
    // A miss is fired first, to show that it neither ends the puzzle nor blocks the hits that
    // follow.
    ActAt(5, 5);
    EXPECT_EQ(Game().MarkAt(5, 5), ShotMark::Miss);
    // Seven hits cover two cells in row 0, two in row 2 and three in row 4, which solves the
    // puzzle.
    for (const auto& [row, col] : {std::pair{0, 0}, {0, 1}, {2, 0}, {2, 1}, {4, 0}, {4, 1}, {4, 2}}) ActAt(row, col);
    EXPECT_EQ(Game().Phase(), GameState::PlayerWon);
}

// The name field is used by CaseNames to label each instantiated case.
struct EdgeCase {
    const char* name;
    int key;
    int64_t row, col;  // where the cursor stops from the top-left cell after many presses
};

class CursorEdges : public Keyboard, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(CursorEdges, TheCursorStopsAtTheEdge) {
    // Twelve presses are more than the seven steps from index 0 to index 7, so every case ends
    // pressed against an edge.
    for (int press = 0; press < 12; ++press) Press(GetParam().key);
    EXPECT_EQ(window->CursorRow(), GetParam().row);
    EXPECT_EQ(window->CursorCol(), GetParam().col);
}

// Up and Left never move the cursor off the top-left cell. Down and Right stop at index 7, and the
// other coordinate stays 0.
INSTANTIATE_TEST_SUITE_P(Arrows, CursorEdges,
                         ::testing::Values(EdgeCase{"Up", Qt::Key_Up, 0, 0}, EdgeCase{"Left", Qt::Key_Left, 0, 0},
                                           EdgeCase{"Down", Qt::Key_Down, 7, 0},
                                           EdgeCase{"Right", Qt::Key_Right, 0, 7}),
                         testing::CaseNames());

// The last one used wins: the preview follows the cursor after a key and the pointer
// after the mouse moves.
TEST_F(Keyboard, ThePreviewFollowsTheKeysThenThePointer) {
    // The pointer rests over cell (5, 5). The Right press then moves the preview to the cursor at
    // (0, 1), even though the pointer has not left (5, 5).
    driver->MovePointerTo(driver->CellCentre(5, 5));
    EXPECT_EQ(std::pair(window->PreviewRow(), window->PreviewCol()), std::pair(int64_t{5}, int64_t{5}));
    Press(Qt::Key_Right);
    EXPECT_EQ(std::pair(window->PreviewRow(), window->PreviewCol()), std::pair(int64_t{0}, int64_t{1}));
    // A three-pixel nudge that stays inside the same cell is still enough to hand the preview back
    // to the pointer.
    driver->MovePointerTo(driver->CellCentre(5, 5) + QPoint(3, 3));  // within the same cell
    EXPECT_EQ(std::pair(window->PreviewRow(), window->PreviewCol()), std::pair(int64_t{5}, int64_t{5}));
}

TEST_F(Keyboard, F2AndCtrlNStartANewGameFromThePopups) {
    // Each round sets the popups to the hardest board and the duel before pressing the key. The
    // 10-cell grid therefore proves the new game read the popups, and the changed game pointer
    // proves the old game was replaced.
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"F2", Qt::Key_F2, Qt::NoModifier}, {"Ctrl+N", Qt::Key_N, Qt::ControlModifier}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        driver->Popup("DifficultyPopup").setCurrentIndex(2);
        driver->Popup("GameModePopup").setCurrentIndex(GameModeRow(GameKind::Duel));
        const BroadsiderGame* before = window->Game();
        Press(key.key, key.modifiers);
        EXPECT_NE(window->Game(), before);
        EXPECT_EQ(Game().GridSize(), 10);
        EXPECT_TRUE(driver->Board().hasFocus());
    }
    // The tooltips advertise the shortcuts.
    EXPECT_EQ(driver->Button("NewGameButton").toolTip(), QStringLiteral("New Game (F2)"));
    EXPECT_EQ(driver->Button("OrientationButton").toolTip(), QStringLiteral("Rotate Ship (R)"));
}

// Tab goes round the controls that are shown, in reading order, and Shift+Tab back.
TEST_F(Keyboard, TabGoesRoundTheWindow) {
    // Nine Tabs from the board pass through every shown control and end back on GameCanvas, so the
    // order forms a full circle. ComputerCanvas and the labels are never stops.
    const QStringList placing = {"DifficultyPopup", "GameModePopup",     "NewGameButton",
                                 "SolveButton",     "OrientationButton", "ResetPlacementButton",
                                 "btnLicense",      "btnAbout",          "GameCanvas"};
    QStringList visited;
    for (int i = 0; i < placing.size(); ++i) {
        Press(Qt::Key_Tab);
        visited << FocusedControl();
    }
    EXPECT_EQ(visited, placing);

    // Once the fleet is placed, the rotate and reset buttons are hidden. Seven Shift+Tabs from the
    // board therefore walk the reverse order without those two and land on the board again.
    PlaceHumanFleet();  // the placement buttons are gone
    visited.clear();
    for (int i = 0; i < 7; ++i) {
        Press(Qt::Key_Backtab);
        visited << FocusedControl();
    }
    EXPECT_EQ(visited, QStringList({"btnAbout", "btnLicense", "SolveButton", "NewGameButton", "GameModePopup",
                                    "DifficultyPopup", "GameCanvas"}));
}

TEST_F(Keyboard, ATabbedButtonIsPressedBySpaceOrReturn) {
    // The second round can start tabbing from the board again only because the first new game
    // handed the keyboard back to it.
    for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
        while (FocusedControl() != QLatin1String("NewGameButton")) Press(Qt::Key_Tab);
        const BroadsiderGame* before = window->Game();
        Press(key);
        EXPECT_NE(window->Game(), before) << "key " << key;
        EXPECT_TRUE(driver->Board().hasFocus()) << "a new game gives the board the keyboard";
    }
}

// A click on Rotate turns the next ship vertical and gives the keyboard back to the board, which
// is why the following R press reaches the board and turns it horizontal again.
TEST_F(Keyboard, RStillRotatesAfterAClickOnRotate) {
    driver->PressButton("OrientationButton");
    EXPECT_EQ(Game().NextShipOrientation(), Orientation::Vertical);
    EXPECT_TRUE(driver->Board().hasFocus());
    Press(Qt::Key_R);
    EXPECT_EQ(Game().NextShipOrientation(), Orientation::Horizontal);
}

// The cursor shows only while the board has the keyboard, once a key has used it.
TEST_F(Keyboard, TheCursorShowsOnlyWhileTheBoardHasTheKeyboard) {
    // The cursor hides when Tab moves focus away. Shift+Tab brings it back without another arrow
    // press, because a key had already used it. Only a new game resets that.
    EXPECT_FALSE(window->CursorShown());
    Press(Qt::Key_Down);
    EXPECT_TRUE(window->CursorShown());
    Press(Qt::Key_Tab);
    EXPECT_FALSE(window->CursorShown());
    Press(Qt::Key_Backtab);
    EXPECT_TRUE(window->CursorShown());
    Press(Qt::Key_F2);
    EXPECT_FALSE(window->CursorShown()) << "a new game hides it until a key uses it";
}

}  // namespace
}  // namespace broadsider
