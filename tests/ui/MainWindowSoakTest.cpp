#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include "FakeClock.h"
#include "SeededRandom.h"
#include "WindowDriver.h"
#include "ui/main/winMain.h"

namespace broadsider {
namespace {

using testing::FakeClock;
using testing::SeededRandom;
using testing::WindowDriver;

// Thousands of random player actions against one window: after each, the hover cell
// is -1, -1 or a cell of the board, and there is a game.
TEST(MainWindowSoak, RandomEventsKeepTheWindowConsistent) {
    FakeClock clock;
    SeededRandom gameChance(99);
    SeededRandom actions(4242);
    winMain window(clock, gameChance);
    WindowDriver driver(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const char* const buttons[] = {"NewGameButton", "SolveButton", "OrientationButton", "ResetPlacementButton"};
    const char keys[] = {'r', 'R', 'x', ' '};
    const auto anyPoint = [&actions] {   // on the canvas and a little beyond
        return QPoint(static_cast<int>(actions.InRange(-20, 570)), static_cast<int>(actions.InRange(-20, 520)));
    };
    QWidget& board = driver.Board();

    for (int step = 0; step < 3000; ++step) {
        switch (actions.InRange(0, 9)) {
        case 0:
        case 1:
        case 2: {
            const QPoint point = anyPoint();
            if (board.rect().contains(point)) driver.ClickBoardAt(point);
            else window.GameCanvas_MouseDown(point.x(), point.y());
            break;
        }
        case 3:
        case 4: driver.MovePointerTo(anyPoint()); break;
        case 5: driver.MovePointerOffBoard(); break;
        case 6: driver.TypeOnBoard(keys[actions.InRange(0, 3)]); break;
        case 7: {
            QAbstractButton& button = driver.Button(buttons[actions.InRange(0, 3)]);
            if (button.isVisible()) driver.PressButton(button.objectName().toUtf8().constData());
            else button.click();   // hidden buttons are disabled: nothing happens
            break;
        }
        case 8:
            driver.Popup(actions.InRange(0, 1) == 0 ? "DifficultyPopup" : "GameModePopup")
                .setCurrentIndex(static_cast<int>(actions.InRange(0, 2)) % 3 == 2 ? 2 : static_cast<int>(actions.InRange(0, 1)));
            break;
        default:
            clock.Advance(static_cast<double>(actions.InRange(0, 800'000)));
            window.UpdateTimer_Action();
            break;
        }

        ASSERT_NE(window.Game(), nullptr) << "step " << step;
        const int64_t n = window.Game()->GridSize();
        const bool none = window.MouseRow() == -1 && window.MouseCol() == -1;
        const bool cell = window.MouseRow() >= 0 && window.MouseRow() < n && window.MouseCol() >= 0 &&
                          window.MouseCol() < n;
        ASSERT_TRUE(none || cell) << "step " << step << ": " << window.MouseRow() << "," << window.MouseCol();
    }
}

}  // namespace
}  // namespace broadsider
