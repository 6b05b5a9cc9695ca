/*
 * Drives one main window through thousands of weighted random player actions, then after each
 * checks the hover cell and compares every visible text and control with what the game holds. The
 * Expected functions rebuild the status line, the placement instructions and the fleet list from
 * the game's own getters. Each window text is therefore checked against a second rendering of the
 * rules, not against the window's own code. Two seeded sources are used: the window gets one for
 * the game's chance, and the test keeps the other for choosing actions. Both runs repeat exactly.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeClock.h"
#include "QtPrinters.h"
#include "engine/Random.h"
#include "WindowDriver.h"
#include "ui/main/winMain.h"

namespace broadsider {
namespace {

using testing::FakeClock;
using testing::WindowDriver;

// One entry of the weighted menu; its chance of being picked is weight divided by the sum of all
// weights.
struct Action {
    int weight;
    std::function<void()> run;
};

QString Number(int64_t value) { return QString::number(value); }

QString OrientationName(const BroadsiderGame& game) {
    return game.NextShipOrientation() == Orientation::Horizontal ? QStringLiteral("Horizontal")
                                                                 : QStringLiteral("Vertical");
}

// The status line the rules give for the game as it stands.
QString ExpectedStatus(const GameSession& session) {
    const BroadsiderGame& game = session.Game();
    const bool puzzle = game.PlayMode() == GameMode::Puzzle;
    const QString found = Number(game.GetFoundShipsCount());
    const QString total = Number(game.GetTotalShipsCount());
    switch (game.Phase()) {
    case GameState::Placement:
        return "SHIP PLACEMENT PHASE\nPlace your " + QString::fromStdString(game.GetCurrentShipName()) + " (size " +
               Number(game.GetCurrentShipSize()) + ")\nCurrent orientation: " + OrientationName(game);
    case GameState::Playing:
        if (puzzle)
            return "Ships found: " + found + " / " + total +
                   (game.SolutionShown() ? "\nSolution shown: this puzzle counts as given up."
                                         : "\nClick cells to reveal. Use number clues as guides!");
        return "Player Ships: " + found + " / " + total +
               (game.WhoseTurn() == Turn::Human ? "\nYour turn! Click to attack." : "\nComputer's turn...");
    case GameState::PlayerWon:
        if (!puzzle) return QStringLiteral("Congratulations! You won the game!");
        // Only logic puzzles with zero misses get the "Perfect" line; any other puzzle win prints
        // the miss count, even when it is zero.
        if (game.Kind() == PuzzleKind::Logic && session.Misses() == 0)
            return "Congratulations! You won the game!\nShots: " + Number(session.Shots()) + ". Perfect: no misses";
        return "Congratulations! You won the game!\nShots: " + Number(session.Shots()) +
               ", Misses: " + Number(session.Misses());
    // Every phase other than Placement, Playing and PlayerWon reads as a computer win.
    default: return QStringLiteral("Computer won the game! Better luck next time.");
    }
}

QString ExpectedInstructions(const BroadsiderGame& game) {
    return "Click to place " + QString::fromStdString(game.GetCurrentShipName()) +
           "\nPress R to rotate\nOrientation: " + OrientationName(game);
}

// The fleet list: a line per ship size of the searched fleet, with a tick once all of
// that size are found and a half disc while some are.
QString ExpectedFleetList(const BroadsiderGame& game) {
    QString text = QStringLiteral("Ships to Find:\n");
    // Only sizes 1 to 5 are listed, and a size with no ships is skipped. For example, 3 ships of
    // size 2 with 1 found give "1/3 <name> (2 cells)" followed by the half disc.
    for (int64_t size = 1; size <= 5; ++size) {
        const int64_t total = game.GetTotalShipCountBySize(size);
        if (total == 0) continue;
        const int64_t found = game.GetFoundShipCountBySize(size);
        text += Number(found) + "/" + Number(total) + " " + QString::fromStdString(game.GetShipNameBySize(size)) +
                " (" + Number(size) + (size > 1 ? " cells)" : " cell)") +
                (found == total ? QStringLiteral(" \u2713")
                 : found > 0    ? QStringLiteral(" \u25D0")
                                : QString()) +
                "\n";
    }
    // The last ship line already ends in a newline, so the two added newlines leave blank lines
    // before the totals.
    return text + "\n\nFound: " + Number(game.GetFoundShipsCount()) + "/" + Number(game.GetTotalShipsCount()) +
           " ships";
}

// What the player sees matches the game: its texts, its controls, its title, and a
// computer move waiting exactly while the computer is due to fire.
void ExpectWindowShowsTheGame(const winMain& window, const WindowDriver& driver, int step) {
    const BroadsiderGame& game = *window.Game();
    const bool placing = game.Phase() == GameState::Placement;
    const bool duel = game.PlayMode() == GameMode::VersusComputer;
    // Tags every failure below with the step that led to it.
    SCOPED_TRACE("step " + std::to_string(step));
    // ASSERT stops the helper at the first mismatch; the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE so the whole soak stops there too.
    ASSERT_EQ(driver.Status(), ExpectedStatus(window.Session()));
    ASSERT_EQ(driver.Label("PlacementInstructionLabel").isVisible(), placing);
    if (placing) {
        ASSERT_EQ(driver.Instructions(), ExpectedInstructions(game));
    }
    ASSERT_EQ(driver.Label("ShipListLabel").isVisible(), !placing);
    if (!placing) {
        ASSERT_EQ(driver.FleetList(), ExpectedFleetList(game));
    }
    // Both placement buttons must be visible and enabled exactly during placement; the press
    // lambda relies on this when it clicks hidden ones.
    for (const char* button : {"OrientationButton", "ResetPlacementButton"}) {
        ASSERT_EQ(driver.Button(button).isVisible(), placing) << button;
        ASSERT_EQ(driver.Button(button).isEnabled(), placing) << button;
    }
    ASSERT_EQ(window.ComputerTurnPending(),
              duel && game.Phase() == GameState::Playing && game.WhoseTurn() == Turn::Computer);
    // The update timer runs exactly while a computer move waits, so it is idle during placement,
    // after a win and on the human's turn.
    ASSERT_EQ(window.UpdateTimerRunning(), window.ComputerTurnPending());
    ASSERT_EQ(window.windowTitle(),
              duel ? QStringLiteral("Vantor Broadsider vs Computer") : QStringLiteral("Vantor Broadsider Solitaire"));
    ASSERT_EQ(driver.Widget("ComputerCanvas").isVisible(), duel);
    ASSERT_EQ(driver.Label("ScoreLabel").isVisible(), !placing);
    // The score text is checked even while the label is hidden during placement.
    ASSERT_EQ(driver.Label("ScoreLabel").text(),
              "Shots: " + Number(window.Session().Shots()) + ", Misses: " + Number(window.Session().Misses()));
}

// Thousands of random player actions against one window: after each, the hover cell
// is -1, -1 or a cell of the board, and the window shows what the game holds. New Game
// and Show Solution are rare, so that many games are played to their end.
TEST(MainWindowSoak, RandomEventsKeepTheWindowConsistent) {
    // A fake clock lets the timer action move time by a chosen amount, with no real waiting.
    FakeClock clock;
    SeededRandom gameChance(99);
    SeededRandom chance(4242);
    winMain window(clock, gameChance);
    WindowDriver driver(window);
    window.show();
    // Waits until the window is on screen so that visibility and board geometry are real before
    // any click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The range spills 20 pixels past every edge, so some points miss the board.
    const auto anyPoint = [&chance] {  // on the canvas and a little beyond it
        return QPoint(static_cast<int>(chance.InRange(-20, 570)), static_cast<int>(chance.InRange(-20, 520)));
    };
    // Visible buttons are pressed through the driver. Hidden ones are clicked directly to show
    // that a hidden button changes nothing.
    const auto press = [&driver](const char* name) {
        QAbstractButton& button = driver.Button(name);
        if (button.isVisible())
            driver.PressButton(name);
        else
            button.click();  // a hidden button is disabled too: nothing happens
    };
    // Upper- and lower-case R, which the instructions name for rotating, mixed with other keys.
    const char keys[] = {'r', 'R', 'x', ' ', 'w'};
    const std::vector<Action> actions = {
        {60,
         [&] {
             const QPoint point = anyPoint();
             // Points inside the board widget go through a real click; points outside it go
             // straight to the mouse-down handler with off-board coordinates.
             if (driver.Board().rect().contains(point))
                 driver.ClickBoardAt(point);
             else
                 window.GameCanvas_MouseDown(point.x(), point.y());
         }},
        {120,
         [&] {
             // Read afresh each time, since a new game or difficulty may change the grid size.
             const int64_t last = window.Game()->GridSize() - 1;
             driver.ClickCell(chance.InRange(0, last), chance.InRange(0, last));
         }},
        {60, [&] { driver.MovePointerTo(anyPoint()); }},
        {15, [&] { driver.MovePointerOffBoard(); }},
        {25, [&] { driver.TypeOnBoard(keys[chance.InRange(0, 4)]); }},
        {30,
         [&] {
             const int64_t last = window.Game()->GridSize() - 1;
             driver.RightClickCell(chance.InRange(0, last), chance.InRange(0, last));
         }},
        {10, [&] { press("OrientationButton"); }},
        {5, [&] { press("ResetPlacementButton"); }},
        {1, [&] { press("SolveButton"); }},
        {1, [&] { press("NewGameButton"); }},
        {3, [&] { driver.Popup("DifficultyPopup").setCurrentIndex(static_cast<int>(chance.InRange(0, 2))); }},
        {3, [&] { driver.Popup("GameModePopup").setCurrentIndex(static_cast<int>(chance.InRange(0, 2))); }},
        {80,
         [&] {
             // A random advance, possibly zero, followed by the tick the timer would deliver.
             clock.Advance(static_cast<double>(chance.InRange(0, 2'000'000)));
             window.UpdateTimer_Action();
         }},
    };
    // The weights sum to 413, so cell clicks (120) are the most likely action and New Game and
    // Solve (1 each) the rarest.
    int totalWeight = 0;
    for (const Action& action : actions) totalWeight += action.weight;

    for (int step = 0; step < 8000; ++step) {
        // Picks uniformly in 0 to total minus 1, then walks the menu, subtracting weights until
        // the pick falls inside one. For example, pick 70 passes the first entry (60), leaving 10,
        // which lands on the cell click. Because pick is below the total, the walk always stops
        // inside the vector.
        int pick = static_cast<int>(chance.InRange(0, totalWeight - 1));
        auto action = actions.begin();
        while (pick >= action->weight) pick -= (action++)->weight;
        action->run();

        // No action may leave the window without a game.
        ASSERT_NE(window.Game(), nullptr) << "step " << step;
        const int64_t n = window.Game()->GridSize();
        const int64_t row = window.MouseRow();
        const int64_t col = window.MouseCol();
        // Both must be -1 together, or both must lie in 0 to n-1; a mixed pair such as -1,3 fails.
        const bool none = row == -1 && col == -1;
        const bool cell = row >= 0 && row < n && col >= 0 && col < n;
        ASSERT_TRUE(none || cell) << "step " << step << ": " << row << "," << col;
        ASSERT_NO_FATAL_FAILURE(ExpectWindowShowsTheGame(window, driver, step));
    }
}

}  // namespace
}  // namespace broadsider
