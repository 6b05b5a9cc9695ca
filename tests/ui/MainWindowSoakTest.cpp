#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FakeClock.h"
#include "SeededRandom.h"
#include "WindowDriver.h"
#include "ui/main/winMain.h"

namespace broadsider {
namespace {

using testing::FakeClock;
using testing::SeededRandom;
using testing::WindowDriver;

struct Action {
    int weight;
    std::function<void()> run;
};

// Thousands of random player actions against one window: after each, the hover cell
// is -1, -1 or a cell of the board, and there is a game. New Game and Show Solution
// are rare, so that many games are played to their end.
TEST(MainWindowSoak, RandomEventsKeepTheWindowConsistent) {
    FakeClock clock;
    SeededRandom gameChance(99);
    SeededRandom chance(4242);
    winMain window(clock, gameChance);
    WindowDriver driver(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const auto anyPoint = [&chance] {   // on the canvas and a little beyond it
        return QPoint(static_cast<int>(chance.InRange(-20, 570)), static_cast<int>(chance.InRange(-20, 520)));
    };
    const auto press = [&driver](const char* name) {
        QAbstractButton& button = driver.Button(name);
        if (button.isVisible()) driver.PressButton(name);
        else button.click();   // a hidden button is disabled too: nothing happens
    };
    const char keys[] = {'r', 'R', 'x', ' '};
    const std::vector<Action> actions = {
        {60, [&] {
             const QPoint point = anyPoint();
             if (driver.Board().rect().contains(point)) driver.ClickBoardAt(point);
             else window.GameCanvas_MouseDown(point.x(), point.y());
         }},
        {120, [&] {
             const int64_t last = window.Game()->GridSize() - 1;
             driver.ClickCell(chance.InRange(0, last), chance.InRange(0, last));
         }},
        {60, [&] { driver.MovePointerTo(anyPoint()); }},
        {15, [&] { driver.MovePointerOffBoard(); }},
        {25, [&] { driver.TypeOnBoard(keys[chance.InRange(0, 3)]); }},
        {10, [&] { press("OrientationButton"); }},
        {5, [&] { press("ResetPlacementButton"); }},
        {1, [&] { press("SolveButton"); }},
        {1, [&] { press("NewGameButton"); }},
        {3, [&] { driver.Popup("DifficultyPopup").setCurrentIndex(static_cast<int>(chance.InRange(0, 2))); }},
        {3, [&] { driver.Popup("GameModePopup").setCurrentIndex(static_cast<int>(chance.InRange(0, 1))); }},
        {80, [&] {
             clock.Advance(static_cast<double>(chance.InRange(0, 2'000'000)));
             window.UpdateTimer_Action();
         }},
    };
    int totalWeight = 0;
    for (const Action& action : actions) totalWeight += action.weight;

    for (int step = 0; step < 8000; ++step) {
        int pick = static_cast<int>(chance.InRange(0, totalWeight - 1));
        auto action = actions.begin();
        while (pick >= action->weight) pick -= (action++)->weight;
        action->run();

        ASSERT_NE(window.Game(), nullptr) << "step " << step;
        const int64_t n = window.Game()->GridSize();
        const int64_t row = window.MouseRow();
        const int64_t col = window.MouseCol();
        const bool none = row == -1 && col == -1;
        const bool cell = row >= 0 && row < n && col >= 0 && col < n;
        ASSERT_TRUE(none || cell) << "step " << step << ": " << row << "," << col;
    }
}

}  // namespace
}  // namespace broadsider
