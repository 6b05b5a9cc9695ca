#pragma once

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "FakeClock.h"
#include "ScriptedRandom.h"
#include "engine/Random.h"
#include "WindowDriver.h"
#include "ui/main/winMain.h"

namespace broadsider::testing {

// A shown main window on its opening 8x8 duel, with a known computer fleet:
//
//   row 0: ##......     Submarine (0,0)-(0,1)
//   row 2: ###.....     Cruiser   (2,0)-(2,2)
//   row 4: ###.....     Cruiser   (4,0)-(4,2)
//   row 6: ####....     Broadsider (6,0)-(6,3)
//
// Draws the script does not cover (later games, the computer's targeting) come from a
// seeded source.
class DuelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        random.ExpectPlacement(8, 8, 0, 0, Orientation::Horizontal)
            .ExpectPlacement(8, 8, 2, 0, Orientation::Horizontal)
            .ExpectPlacement(8, 8, 4, 0, Orientation::Horizontal)
            .ExpectPlacement(8, 8, 6, 0, Orientation::Horizontal);
        window = std::make_unique<winMain>(clock, random);
        driver = std::make_unique<WindowDriver>(*window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    const BroadsiderGame& Game() const { return *window->Game(); }

    // The human's fleet, all horizontal; its size-3 ship on row 4 covers the centre
    // cell (4,4), where the computer always fires first:
    //   (0,0) Submarine, (2,0) Cruiser, (4,2) Cruiser, (6,0) Broadsider
    void PlaceHumanFleet() {
        driver->ClickCell(0, 0);
        driver->ClickCell(2, 0);
        driver->ClickCell(4, 2);
        driver->ClickCell(6, 0);
    }

    // Ticks of the 100 ms timer, the clock moving on before each.
    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            clock.Advance(100'000);
            window->UpdateTimer_Action();
        }
    }

    FakeClock clock;
    SeededRandom chance{2024};
    ScriptedRandom random{&chance};
    std::unique_ptr<winMain> window;
    std::unique_ptr<WindowDriver> driver;
};

}  // namespace broadsider::testing
