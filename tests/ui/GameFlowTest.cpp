/*
 * Drives the main window end to end through DuelFixture and PuzzleFixture: clicks, keys, pointer
 * moves and button presses go in through the WindowDriver, and the tests read back the game state,
 * the status and instruction texts, which widgets are visible, paint counts and the computer-move
 * timer. Time moves only when Tick advances the fake clock and calls the timer slot by hand, so
 * the computer's delayed moves happen exactly when a test asks for them. The sections follow a
 * game's course: placement, hover preview, the duel, New Game, the puzzle and leaving.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "CaseNames.h"

#include "DuelFixture.h"
#include "PuzzleFixture.h"
#include "ui/main/GameChoices.h"
#include "engine/FleetTable.h"
#include "engine/GameCodes.h"

namespace broadsider {
namespace {

using testing::DuelFixture;

// The status texts are compared whole, newlines included, so any change of wording or line order
// fails them.
const QString PlacingSubmarine =
    QStringLiteral("SHIP PLACEMENT PHASE\nPlace your Submarine (size 2)\nCurrent orientation: Horizontal");
const QString PlacingCruiser =
    QStringLiteral("SHIP PLACEMENT PHASE\nPlace your Cruiser (size 3)\nCurrent orientation: Horizontal");
const QString YourTurn = QStringLiteral("Player Ships: 0 / 4\nYour turn! Click to attack.");
const QString ComputersTurn = QStringLiteral("Player Ships: 0 / 4\nComputer's turn...");

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The counter is not owned by the widget; each test keeps it on the stack for as long as it
    // counts.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    // Take returns the paints since the last call and resets the count, so each check covers only
    // the steps taken since the previous one.
    int Take() { return std::exchange(mCount, 0); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++mCount;
        // Returning false lets the paint event reach the widget, so counting changes nothing on
        // screen.
        return false;
    }

private:
    int mCount = 0;
};

// True as soon as any cell of the human's board bears a computer shot of any kind.
bool AnyComputerShot(const BroadsiderGame& game) {
    for (int64_t row = 0; row < game.GridSize(); ++row)
        for (int64_t col = 0; col < game.GridSize(); ++col)
            if (game.ComputerMarkAt(row, col) != ShotMark::Untouched) return true;
    return false;
}

// ---- Placement -------------------------------------------------------------------

using Placement = DuelFixture;

TEST_F(Placement, AClickPlacesTheShipAndARefusedOneKeepsThePlacementText) {
    driver->ClickCell(0, 0);
    EXPECT_TRUE(Game().HasShipAt(0, 0));
    EXPECT_TRUE(Game().HasShipAt(0, 1));
    EXPECT_EQ(driver->Status(), PlacingCruiser);
    EXPECT_EQ(driver->Instructions(),
              QStringLiteral("Click to place Cruiser\nPress R to rotate\nOrientation: Horizontal"));

    driver->ClickCell(1, 0);  // touches the Submarine
    EXPECT_FALSE(Game().HasShipAt(1, 0));
    EXPECT_EQ(driver->Status(), PlacingCruiser);
    // The refused click leaves the index at 1, the Cruiser, so nothing was consumed.
    EXPECT_EQ(Game().CurrentShipIndex(), 1);
}

struct EdgeClick {
    const char* name;
    QPoint canvasPoint;
    bool places;
};

// On the 8x8 board cells are 50 pixels from (30, 30): x = 30 is column 0 and x = 430,
// just past column 7, is off the grid, as is anything in the clue margin.
class PlacementEdges : public DuelFixture, public ::testing::WithParamInterface<EdgeClick> {};

// A placing click moves the ship index from 0 to 1 and the status on to the Cruiser; an off-grid
// click leaves both as they were.
TEST_P(PlacementEdges, OnlyClicksOnTheGridPlace) {
    const EdgeClick& click = GetParam();
    driver->ClickBoardAt(click.canvasPoint);
    EXPECT_EQ(Game().CurrentShipIndex(), click.places ? 1 : 0);
    EXPECT_EQ(driver->Status(), click.places ? PlacingCruiser : PlacingSubmarine);
}

// (80, 429): (80 − 30) / 50 = 1 gives column 1, and 30 + 50 × 8 − 1 = 429 is the last pixel of row
// 7; a horizontal Submarine at (7,1) fits, so the click places.
INSTANTIATE_TEST_SUITE_P(
    Pixels, PlacementEdges,
    ::testing::Values(EdgeClick{"FirstPixelOfColumn0", {30, 30}, true}, EdgeClick{"LeftMargin", {27, 40}, false},
                      EdgeClick{"TopMargin", {40, 29}, false}, EdgeClick{"LastPixelOfRow7", {80, 429}, true},
                      EdgeClick{"PastColumn7", {430, 40}, false}, EdgeClick{"FarRightOfCanvas", {495, 40}, false}),
    testing::CaseNames());

struct RotateInput {
    const char* name;
    std::function<void(testing::WindowDriver&)> rotate;
};

class Rotation : public DuelFixture, public ::testing::WithParamInterface<RotateInput> {};

TEST_P(Rotation, TurnsTheNextShipAndBothTextsSayItAtOnce) {
    GetParam().rotate(*driver);
    EXPECT_EQ(Game().NextShipOrientation(), Orientation::Vertical);
    EXPECT_EQ(driver->Status(),
              QStringLiteral("SHIP PLACEMENT PHASE\nPlace your Submarine (size 2)\nCurrent orientation: Vertical"));
    EXPECT_EQ(driver->Instructions(),
              QStringLiteral("Click to place Submarine\nPress R to rotate\nOrientation: Vertical"));

    // The ship now runs downward from the clicked cell, so the vertical Submarine at (0,0) also
    // covers (1,0).
    driver->ClickCell(0, 0);
    EXPECT_TRUE(Game().HasShipAt(1, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Rotation,
    ::testing::Values(RotateInput{"LowerCaseR", [](testing::WindowDriver& d) { d.TypeOnBoard('r'); }},
                      RotateInput{"UpperCaseR", [](testing::WindowDriver& d) { d.TypeOnBoard('R'); }},
                      RotateInput{"RotateButton",
                                  [](testing::WindowDriver& d) { d.PressButton("OrientationButton"); }}),
    testing::CaseNames());

TEST_F(Placement, OtherKeysDoNothing) {
    for (const char key : {'x', 'q', '1'}) {
        // The key is first offered straight to the handler, which reports it unhandled, and then
        // typed on the board, which must leave orientation and status unchanged.
        EXPECT_FALSE(window->Event_KeyDown(QString(QChar::fromLatin1(key))));
        driver->TypeOnBoard(key);
    }
    EXPECT_EQ(Game().NextShipOrientation(), Orientation::Horizontal);
    EXPECT_EQ(driver->Status(), PlacingSubmarine);
}

TEST_F(Placement, TheBoardHasTheKeyboardAtStartAndAfterAPopupIsUsed) {
    // The window has to be active for the focus test to mean anything.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(driver->Board().hasFocus());

    QComboBox& difficulty = driver->Popup("DifficultyPopup");
    QTest::mouseClick(&difficulty, Qt::LeftButton, Qt::NoModifier, difficulty.rect().center());
    // One Down and Return moves the choice one row, which the assert pins at row 2; the point is
    // only that the popup was used by keyboard.
    QTest::keyClick(difficulty.view(), Qt::Key_Down);
    QTest::keyClick(difficulty.view(), Qt::Key_Return);
    ASSERT_EQ(difficulty.currentIndex(), 2);

    QTest::keyClick(static_cast<QWidget*>(nullptr), 'r');  // to whatever has the keyboard
    // The R reaching the placement shows the keyboard went back to the board once the popup
    // closed.
    EXPECT_EQ(Game().NextShipOrientation(), Orientation::Vertical);
}

TEST_F(Placement, ResetShipsStartsThePlacementAgain) {
    driver->ClickCell(0, 0);
    // The Cruiser is placed vertically, so reset must also clear a rotated ship.
    driver->TypeOnBoard('r');
    driver->ClickCell(2, 0);
    driver->PressButton("ResetPlacementButton");
    EXPECT_FALSE(Game().HasShipAt(0, 0));
    EXPECT_FALSE(Game().HasShipAt(2, 0));
    EXPECT_EQ(driver->Status(), PlacingSubmarine);
    // Reset returns the index to the Submarine as well as clearing the cells.
    EXPECT_EQ(Game().CurrentShipIndex(), 0);
}

TEST_F(Placement, TheLastShipStartsPlayAndPutsTheFleetListInPlaceOfThePlacementControls) {
    PlaceHumanFleet();
    EXPECT_EQ(Game().Phase(), GameState::Playing);
    EXPECT_EQ(driver->Status(), YourTurn);
    EXPECT_TRUE(driver->Label("ShipListLabel").isVisible());
    EXPECT_FALSE(driver->Label("PlacementInstructionLabel").isVisible());
    for (const char* name : {"OrientationButton", "ResetPlacementButton"}) {
        // Hidden alone would not do: a hidden but enabled button could still be pressed by a
        // shortcut, so both are checked.
        EXPECT_FALSE(driver->Button(name).isVisible()) << name;
        EXPECT_FALSE(driver->Button(name).isEnabled()) << name;
    }
    EXPECT_TRUE(driver->Button("SolveButton").isVisible());
    EXPECT_TRUE(driver->Button("SolveButton").isEnabled());
}

TEST_F(Placement, RDuringPlayDoesNothing) {
    PlaceHumanFleet();
    // During play R is refused by the handler as well as ignored when typed.
    EXPECT_FALSE(window->Event_KeyDown(QStringLiteral("r")));
    driver->TypeOnBoard('R');
    EXPECT_EQ(Game().NextShipOrientation(), Orientation::Horizontal);
    EXPECT_EQ(driver->Status(), YourTurn);
}

// ---- Hover preview ---------------------------------------------------------------

using Hover = DuelFixture;

TEST_F(Hover, RepaintsTheBoardOncePerCellEnteredDuringPlacement) {
    // The counter is installed before the first move, so the paint from entering (3,3) is counted.
    PaintCounter paints(driver->Board());
    const QPoint cell33 = driver->CellCentre(3, 3);

    driver->MovePointerTo(cell33);
    EXPECT_EQ(paints.Take(), 1);
    EXPECT_EQ(window->MouseRow(), 3);
    EXPECT_EQ(window->MouseCol(), 3);

    // Moves within the same cell change no hovered cell and so cause no repaint.
    driver->MovePointerTo(cell33 + QPoint(10, -10));  // still within (3,3)
    driver->MovePointerTo(cell33 + QPoint(-20, 20));
    EXPECT_EQ(paints.Take(), 0);

    driver->MovePointerTo(driver->CellCentre(3, 4));
    EXPECT_EQ(paints.Take(), 1);
    EXPECT_EQ(window->MouseCol(), 4);

    // Leaving the grid for the margin is a change of hovered cell to none, and repaints once to
    // clear the preview.
    driver->MovePointerTo(QPoint(10, 200));  // the row-clue margin: no cell
    EXPECT_EQ(paints.Take(), 1);
    EXPECT_EQ(window->MouseRow(), -1);
    EXPECT_EQ(window->MouseCol(), -1);
}

TEST_F(Hover, LeavingTheBoardClearsTheCellAndThePreview) {
    driver->MovePointerTo(driver->CellCentre(2, 5));
    // Counting starts after the pointer is already on (2,5), so only the paint caused by leaving
    // is counted.
    PaintCounter paints(driver->Board());
    driver->MovePointerOffBoard();
    EXPECT_EQ(window->MouseRow(), -1);
    EXPECT_EQ(window->MouseCol(), -1);
    EXPECT_EQ(paints.Take(), 1);
}

TEST_F(Hover, NeverRepaintsDuringPlay) {
    PlaceHumanFleet();
    PaintCounter paints(driver->Board());
    driver->MovePointerTo(driver->CellCentre(5, 5));
    driver->MovePointerTo(driver->CellCentre(5, 6));
    // The hovered cell is still tracked during play; it only no longer triggers repaints.
    EXPECT_EQ(window->MouseCol(), 6);
    driver->MovePointerOffBoard();
    EXPECT_EQ(paints.Take(), 0);
}

// ---- The duel --------------------------------------------------------------------

class Duel : public DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        // Every Duel test therefore starts on the human's first turn with both fleets placed.
        PlaceHumanFleet();
    }
};

TEST_F(Duel, AHitKeepsTheTurn) {
    // (0,0) holds the computer's Submarine, so this shot is a hit.
    driver->ClickCell(0, 0);
    EXPECT_EQ(Game().MarkAt(0, 0), ShotMark::Hit);
    EXPECT_EQ(driver->Status(), YourTurn);
    EXPECT_FALSE(window->ComputerTurnPending());
}

TEST_F(Duel, AMissHandsOverAndTheComputerFiresOnTheFirstTickAtItsDeadline) {
    // (7,7) is water in the computer's fleet, so the turn passes.
    driver->ClickCell(7, 7);
    EXPECT_EQ(Game().MarkAt(7, 7), ShotMark::Miss);
    EXPECT_EQ(driver->Status(), ComputersTurn);
    ASSERT_TRUE(window->ComputerTurnPending());
    // Tick advances 100'000 µs, so the deadline 1'500'000 µs ahead is reached on the fifteenth
    // tick and not before.
    EXPECT_EQ(window->ComputerTurnTime(), static_cast<uint64_t>(clock.NowMicroseconds() + 1'500'000));

    Tick(14);  // 1.4 s
    EXPECT_FALSE(AnyComputerShot(Game()));
    Tick();  // 1.5 s: the deadline itself
    // The computer's first shot goes to (4,4), which the human's Cruiser at (4,2)-(4,4) covers.
    EXPECT_EQ(Game().ComputerMarkAt(4, 4), ShotMark::Hit);
}

TEST_F(Duel, TheComputerFiresAgainAfterAHitAndHandsBackAfterAMiss) {
    driver->ClickCell(7, 7);
    Tick(15);
    ASSERT_EQ(Game().ComputerMarkAt(4, 4), ShotMark::Hit);
    EXPECT_EQ(driver->Status(), ComputersTurn);
    ASSERT_TRUE(window->ComputerTurnPending());
    // After the hit the computer keeps the turn, and its next move is due 1.5 s after the moment
    // it fired.
    EXPECT_EQ(window->ComputerTurnTime(), static_cast<uint64_t>(clock.NowMicroseconds() + 1'500'000));

    Tick(14);
    EXPECT_EQ(Game().ComputerMarkAt(5, 4), ShotMark::Untouched);
    Tick();  // it probes below its lone hit, and misses
    EXPECT_EQ(Game().ComputerMarkAt(5, 4), ShotMark::Miss);
    EXPECT_EQ(driver->Status(), YourTurn);
    EXPECT_FALSE(window->ComputerTurnPending());
}

TEST_F(Duel, ClicksWhileTheComputerMoveIsPendingAreSwallowedWithoutDelayingIt) {
    driver->ClickCell(7, 7);
    const uint64_t deadline = window->ComputerTurnTime();
    Tick(5);
    // The click lands while the computer's move is pending, at 0.5 s.
    driver->ClickCell(0, 0);
    EXPECT_EQ(Game().MarkAt(0, 0), ShotMark::Untouched);
    EXPECT_EQ(window->ComputerTurnTime(), deadline);
    // 5 + 10 = 15 ticks reach the deadline set by the miss, showing the swallowed click did not
    // push it back.
    Tick(10);
    EXPECT_EQ(Game().ComputerMarkAt(4, 4), ShotMark::Hit);
}

// The 100 ms timer runs exactly while a computer move waits: a game at rest wakes
// nothing up.
TEST_F(DuelFixture, TheTimerRunsOnlyWhileAComputerMoveWaits) {
    const auto expectTimer = [&](const char* when) {
        // The timer must be running exactly when a computer move is pending, at every checkpoint
        // named by the argument.
        EXPECT_EQ(window->UpdateTimerRunning(), window->ComputerTurnPending()) << when;
    };
    expectTimer("placing");
    EXPECT_FALSE(window->UpdateTimerRunning());
    PlaceHumanFleet();
    expectTimer("on the player's turn");
    driver->ClickCell(7, 7);
    // The loop ends after 1000 ticks at most, so a computer that never hands back fails the ASSERT
    // below instead of hanging the test.
    for (int tick = 0; tick < 1000 && Game().WhoseTurn() == Turn::Computer; ++tick) {
        EXPECT_TRUE(window->UpdateTimerRunning()) << "the computer's turn, tick " << tick;
        Tick();
    }
    ASSERT_EQ(Game().WhoseTurn(), Turn::Human);
    expectTimer("back on the player's turn");
    driver->PressButton("NewGameButton");
    expectTimer("a new game");
    PlaceHumanFleet();
    driver->ClickCell(7, 7);
    // Solve is pressed while the computer's move is pending, so giving up must stop the timer too.
    driver->PressButton("SolveButton");
    expectTimer("given up");
    EXPECT_FALSE(window->UpdateTimerRunning());
}

// One wake-up per computer move: the timer is armed for the moment the move is due, and
// woken early it waits only for the rest.
TEST_F(Duel, TheTimerIsArmedForTheMomentTheComputersMoveIsDue) {
    driver->ClickCell(7, 7);
    // Tick calls the slot directly, so this timer never fires in the test; only its state and
    // interval are read.
    const QTimer& timer = *window->findChild<QTimer*>(QStringLiteral("UpdateTimer"));
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 1500);
    Tick(5);
    EXPECT_TRUE(timer.isActive());
    // After 5 ticks, 500 ms of the 1500 have passed, so the early wake-up rearms the timer for the
    // remaining 1000 ms.
    EXPECT_EQ(timer.interval(), 1000);
}

TEST_F(Duel, NewGameCancelsAPendingComputerMove) {
    driver->ClickCell(7, 7);
    Tick(5);
    driver->PressButton("NewGameButton");
    EXPECT_FALSE(window->ComputerTurnPending());
    // 30 ticks are 3 s, well past the 1.5 s deadline the cancelled move had.
    Tick(30);
    EXPECT_FALSE(AnyComputerShot(Game()));
    EXPECT_EQ(Game().Phase(), GameState::Placement);
    EXPECT_EQ(driver->Status(), PlacingSubmarine);
}

// Show Solution gives the duel up: the computer's ships show, the result is a loss in
// red, and a computer move that was pending is dropped for good.
void ExpectGivenUp(const BroadsiderGame& game, const testing::WindowDriver& driver) {
    // Giving up counts as a loss, so the phase is ComputerWon even though the computer never sank
    // the human's fleet.
    EXPECT_EQ(game.Phase(), GameState::ComputerWon);
    EXPECT_EQ(game.MarkAt(6, 3), ShotMark::Revealed);  // the end of the computer's Broadsider
    const QLabel& status = driver.Label("StatusLabel");
    EXPECT_EQ(status.text(), QStringLiteral("Computer won the game! Better luck next time."));
    EXPECT_EQ(status.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(status.font().pointSize(), 18);
    // The Solve button stays enabled after the duel is given up.
    EXPECT_TRUE(driver.Button("SolveButton").isEnabled());
}

TEST_F(Duel, ShowSolutionWhileTheComputerMoveIsPendingDropsIt) {
    driver->ClickCell(7, 7);
    Tick(10);
    driver->PressButton("SolveButton");
    EXPECT_FALSE(window->ComputerTurnPending());
    // Again 3 s pass, beyond the deadline the dropped move had.
    Tick(30);
    EXPECT_FALSE(AnyComputerShot(Game()));
    ExpectGivenUp(Game(), *driver);
    // The human's earlier miss stays; giving up only adds the reveal marks.
    EXPECT_EQ(Game().MarkAt(7, 7), ShotMark::Miss);
}

TEST_F(Duel, ShowSolutionOnTheHumansTurnLeavesUntouchedWaterAndTakesNoMoreShots) {
    driver->ClickCell(0, 0);
    driver->PressButton("SolveButton");
    ExpectGivenUp(Game(), *driver);
    EXPECT_EQ(Game().MarkAt(0, 0), ShotMark::Hit);
    // Cells the human never fired at keep their Untouched mark rather than being marked as water.
    EXPECT_EQ(Game().MarkAt(7, 6), ShotMark::Untouched);
    driver->ClickCell(7, 6);  // the duel is over: the click is swallowed
    EXPECT_EQ(Game().MarkAt(7, 6), ShotMark::Untouched);
    EXPECT_FALSE(window->ComputerTurnPending());
}

TEST_F(Placement, ShowSolutionDuringPlacementEndsThePlacement) {
    driver->ClickCell(0, 0);
    driver->PressButton("SolveButton");
    ExpectGivenUp(Game(), *driver);
    EXPECT_FALSE(driver->Button("OrientationButton").isVisible());
    EXPECT_FALSE(driver->Button("ResetPlacementButton").isVisible());
    EXPECT_TRUE(driver->Label("ShipListLabel").isVisible());
}

TEST_F(Duel, SinkingTheWholeFleetWinsInGreenAndLaterClicksChangeNothing) {
    // The twelve cells of the computer's four ships from DuelFixture; every shot hits, so the
    // human keeps the turn throughout.
    const std::pair<int64_t, int64_t> fleet[] = {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {2, 2}, {4, 0},
                                                 {4, 1}, {4, 2}, {6, 0}, {6, 1}, {6, 2}, {6, 3}};
    for (const auto& [row, col] : fleet) driver->ClickCell(row, col);

    EXPECT_EQ(Game().Phase(), GameState::PlayerWon);
    const QLabel& status = driver->Label("StatusLabel");
    EXPECT_EQ(status.text(), QStringLiteral("Congratulations! You won the game!"));
    EXPECT_EQ(status.palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(status.font().pointSize(), 18);
    EXPECT_TRUE(status.font().bold());

    driver->ClickCell(7, 7);
    EXPECT_EQ(Game().MarkAt(7, 7), ShotMark::Untouched);
    EXPECT_FALSE(window->ComputerTurnPending());
}

TEST_F(Duel, LosingShowsTheResultInRedUntilNewGame) {
    // The human fires only at water; the computer gets every turn it can.
    int64_t nextWater = 0;
    // The loop ends when the phase leaves Playing or after 200 rounds; the ASSERT below catches
    // the second case.
    for (int round = 0; round < 200 && Game().Phase() == GameState::Playing; ++round) {
        if (Game().WhoseTurn() == Turn::Human) {
            // nextWater 0 to 7 gives row 1, columns 0 to 7; 8 to 15 gives row 3, and so on, 32
            // water cells in all.
            const int64_t row = 2 * (nextWater / 8) + 1;  // rows 1, 3, 5 and 7 hold no computer ship
            driver->ClickCell(row, nextWater++ % 8);
        } else {
            // 15 ticks reach the deadline of the pending computer move.
            Tick(15);
        }
    }
    ASSERT_EQ(Game().Phase(), GameState::ComputerWon);
    const QLabel& status = driver->Label("StatusLabel");
    EXPECT_EQ(status.text(), QStringLiteral("Computer won the game! Better luck next time."));
    EXPECT_EQ(status.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(status.font().pointSize(), 18);
    EXPECT_FALSE(window->ComputerTurnPending());

    driver->ClickCell(0, 0);  // the turn stayed with the computer: swallowed
    EXPECT_EQ(Game().MarkAt(0, 0), ShotMark::Untouched);

    driver->PressButton("NewGameButton");
    // New Game puts the status back in black, 14 points, bold.
    EXPECT_EQ(status.palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(status.font().pointSize(), 14);
    EXPECT_TRUE(status.font().bold());
}

// ---- New Game --------------------------------------------------------------------

struct NewGameCase {
    const char* name;
    int difficultyRow;
    GameKind kind;
    GameMode mode;
    const char* title;
    int boardWidth;
    bool computerBoardShown;
};

class NewGame : public DuelFixture, public ::testing::WithParamInterface<NewGameCase> {};

TEST_P(NewGame, StartsTheChosenGameInItsLayout) {
    const NewGameCase& expected = GetParam();
    // GameModeRow maps the kind to its row in the mode popup, and the difficulty row indexes
    // FleetTable for the expected board side.
    driver->ChooseAndStart(expected.difficultyRow, GameModeRow(expected.kind));
    EXPECT_EQ(Game().GridSize(), FleetTable()[expected.difficultyRow].side);
    EXPECT_EQ(Game().PlayMode(), expected.mode);
    EXPECT_EQ(Game().Kind(), expected.kind == GameKind::LogicPuzzle ? PuzzleKind::Logic : PuzzleKind::Random);
    EXPECT_EQ(Game().Phase(), expected.mode == GameMode::Puzzle ? GameState::Playing : GameState::Placement);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(expected.title));
    // A puzzle board is 550 pixels wide and a duel board 500, while both are 500 high.
    EXPECT_EQ(driver->Board().width(), expected.boardWidth);
    EXPECT_EQ(driver->Board().height(), 500);
    EXPECT_EQ(driver->Widget("ComputerCanvas").isVisible(), expected.computerBoardShown);
    EXPECT_EQ(driver->Label("PlacementInstructionLabel").isVisible(), expected.mode == GameMode::VersusComputer);
    EXPECT_EQ(driver->Label("ShipListLabel").isVisible(), expected.mode == GameMode::Puzzle);
}

INSTANTIATE_TEST_SUITE_P(Choices, NewGame,
                         ::testing::Values(NewGameCase{"EasyPuzzle", 0, GameKind::Puzzle, GameMode::Puzzle,
                                                       "Vantor Broadsider Solitaire", 550, false},
                                           NewGameCase{"MediumPuzzle", 1, GameKind::Puzzle, GameMode::Puzzle,
                                                       "Vantor Broadsider Solitaire", 550, false},
                                           NewGameCase{"HardPuzzle", 2, GameKind::Puzzle, GameMode::Puzzle,
                                                       "Vantor Broadsider Solitaire", 550, false},
                                           NewGameCase{"EasyLogicPuzzle", 0, GameKind::LogicPuzzle, GameMode::Puzzle,
                                                       "Vantor Broadsider Solitaire", 550, false},
                                           NewGameCase{"HardLogicPuzzle", 2, GameKind::LogicPuzzle, GameMode::Puzzle,
                                                       "Vantor Broadsider Solitaire", 550, false},
                                           NewGameCase{"EasyDuel", 0, GameKind::Duel, GameMode::VersusComputer,
                                                       "Vantor Broadsider vs Computer", 500, true},
                                           NewGameCase{"MediumDuel", 1, GameKind::Duel, GameMode::VersusComputer,
                                                       "Vantor Broadsider vs Computer", 500, true},
                                           NewGameCase{"HardDuel", 2, GameKind::Duel, GameMode::VersusComputer,
                                                       "Vantor Broadsider vs Computer", 500, true}),
                         testing::CaseNames());

TEST_F(DuelFixture, ChoosingInThePopupsChangesNothingUntilNewGame) {
    const BroadsiderGame* before = window->Game();
    driver->Popup("DifficultyPopup").setCurrentIndex(2);
    driver->Popup("GameModePopup").setCurrentIndex(0);
    // Choosing in the popups keeps the same game object and layout; only New Game acts on the
    // choices.
    EXPECT_EQ(window->Game(), before);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vantor Broadsider vs Computer"));
    EXPECT_EQ(driver->Board().width(), 500);
}

TEST_F(DuelFixture, AHardBoardHasFortyOnePixelCells) {
    driver->ChooseAndStart(2, GameModeRow(GameKind::Duel));
    // The Submarine is turned vertical because it would not fit horizontally from the last column.
    driver->TypeOnBoard('r');
    // 30 + 41 × 10 = 440 lies past the tenth column, so this click places nothing.
    driver->ClickBoardAt({440, 100});  // 30 + 41 * 10: past the last column
    EXPECT_EQ(Game().CurrentShipIndex(), 0);
    // 30 + 41 × 9 = 399 is the first pixel of column 9, so the vertical Submarine covers (0,9) and
    // (1,9).
    driver->ClickBoardAt({399, 30});  // 30 + 41 * 9: the first pixel of column 9
    EXPECT_TRUE(Game().HasShipAt(0, 9));
    EXPECT_TRUE(Game().HasShipAt(1, 9));
}

// ---- The puzzle ------------------------------------------------------------------

using Puzzle = testing::PuzzleFixture;

TEST_F(Puzzle, RevealingTheWholeFleetWins) {
    // The puzzle fleet has three ships and none is found at the start.
    EXPECT_EQ(driver->Status(),
              QStringLiteral("Ships found: 0 / 3\nClick cells to reveal. Use number clues as guides!"));
    driver->ClickCell(5, 5);  // water
    EXPECT_EQ(Game().MarkAt(5, 5), ShotMark::Miss);
    for (const auto& [row, col] : {std::pair{0, 0}, {0, 1}, {2, 0}, {2, 1}, {4, 0}, {4, 1}})
        driver->ClickCell(row, col);
    // The six clicks complete two ships; the third still lacks (4,2).
    EXPECT_EQ(driver->Status(),
              QStringLiteral("Ships found: 2 / 3\nClick cells to reveal. Use number clues as guides!"));

    driver->ClickCell(4, 2);
    const QLabel& status = driver->Label("StatusLabel");
    // Shots count every reveal: 1 miss and 7 hits make 8.
    EXPECT_EQ(status.text(), QStringLiteral("Congratulations! You won the game!\nShots: 8, Misses: 1"));
    EXPECT_EQ(status.palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(status.font().pointSize(), 18);

    driver->PressButton("NewGameButton");
    // New Game restores the status's black 14-point look, as after a duel.
    EXPECT_EQ(status.palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(status.font().pointSize(), 14);
}

// The puzzle's grid starts 16 pixels lower than the duel's, below the column clues; a
// click in that band reveals nothing.
TEST_F(Puzzle, ClicksFollowTheLowerGrid) {
    // y = 45 is in the band below the column clues and reveals nothing; y = 46 is the grid's first
    // row.
    driver->ClickBoardAt({40, 45});
    EXPECT_EQ(Game().MarkAt(0, 0), ShotMark::Untouched);
    driver->ClickBoardAt({40, 46});
    EXPECT_EQ(Game().MarkAt(0, 0), ShotMark::Hit);
}

// The cell the player uncovered keeps its hit; the rest of the fleet is revealed.
TEST_F(Puzzle, ShowSolutionRevealsTheFleetWithoutWinning) {
    driver->ClickCell(0, 0);
    driver->PressButton("SolveButton");
    for (int64_t row = 0; row < 6; ++row) {
        for (int64_t col = 0; col < 6; ++col) {
            // Ships lie on rows 0 and 2 at columns 0 and 1 and on row 4 at columns 0 to 2; every
            // other cell is shown as water.
            const bool ship = (row == 0 || row == 2) ? col < 2 : (row == 4 && col < 3);
            const ShotMark shown = row == 0 && col == 0 ? ShotMark::Hit : ShotMark::Revealed;
            EXPECT_EQ(Game().MarkAt(row, col), ship ? shown : ShotMark::Miss) << row << "," << col;
        }
    }
    EXPECT_EQ(driver->Status(), QStringLiteral("Ships found: 0 / 3\nSolution shown: this puzzle counts as given up."));
    // After the solution is shown a click cannot win: the phase stays Playing.
    driver->ClickCell(0, 1);
    EXPECT_EQ(Game().Phase(), GameState::Playing);
}

// ---- Leaving ---------------------------------------------------------------------

TEST_F(DuelFixture, ClosingTheWindowQuitsTheApplicationWhileAnotherWindowIsOpen) {
    // With this second window open, closing the main window does not quit by being the last window
    // closed, so a zero exit code comes from the close itself.
    QWidget other;
    other.show();
    QTimer guard;  // ends the loop only if closing failed to
    guard.setSingleShot(true);
    // If the close does not end the loop, the guard ends it after 5 s with code 1 and the test
    // fails instead of hanging.
    QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
    guard.start(5000);
    // The close is queued so that it runs only once exec has started the event loop.
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace broadsider
