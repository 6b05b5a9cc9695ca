/*
 * Checks the lines the window writes to the broadsider.flow logging category. A message handler
 * installed before the duel window opens collects that category's messages into a global list;
 * each test then drives clicks through the DuelFixture's driver and compares the whole list line
 * by line. The fixture switches the category's debug output on with a filter rule unless a
 * subclass's SwitchedOn returns false, and TearDown clears the rules and puts back the handler
 * that was there before.
 */
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "DuelFixture.h"

namespace broadsider {
namespace {

// The handler is a plain function pointer with no context, so the collected lines live in a global
// that SetUp empties for each test.
QStringList gFlowLines;

void CollectFlowLines(QtMsgType /*type*/, const QMessageLogContext& context, const QString& message) {
    // Messages from any other category are neither kept nor passed on to the previous handler
    // while a test runs.
    if (QLatin1String(context.category) == QLatin1String("broadsider.flow")) gFlowLines.append(message);
}

// Records the lines of the broadsider.flow category from before the window opens,
// with the category switched on or, as it ships, left quiet.
class FlowLogFixture : public testing::DuelFixture {
protected:
    void SetUp() override {
        gFlowLines.clear();
        // The handler and the filter rule are installed before DuelFixture::SetUp builds the
        // window, so the "Opening:" lines it logs while being created are captured.
        mPreviousHandler = qInstallMessageHandler(CollectFlowLines);
        if (SwitchedOn()) QLoggingCategory::setFilterRules(QStringLiteral("broadsider.flow.debug=true"));
        DuelFixture::SetUp();
    }
    void TearDown() override {
        // An empty rule string drops the rule set here, so later tests see the category at its
        // default level again.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(mPreviousHandler);
    }
    virtual bool SwitchedOn() const { return true; }

private:
    QtMessageHandler mPreviousHandler = nullptr;
};

using FlowLog = FlowLogFixture;

TEST_F(FlowLog, TellsWhatEachClickDid) {
    // ClickCell clicks a cell's centre, 30 + 50 × index + 25, so (0,0) logs x=55, y=55 and (4,2)
    // logs x=155, y=255; this point is left of and above the grid and logs row and column as -1.
    driver->ClickBoardAt({10, 12});  // the clue margin
    driver->ClickCell(0, 0);
    // A refused placement leaves the Submarine's successor still to place, so the next click
    // places the Cruiser.
    driver->ClickCell(1, 0);  // touches the Submarine
    driver->ClickCell(2, 0);
    driver->ClickCell(4, 2);
    driver->ClickCell(6, 0);
    driver->ClickCell(7, 7);  // a miss: the computer's turn
    driver->ClickCell(3, 3);  // swallowed

    const QStringList expected = {
        "Opening: Game created, Mode=1, State=0",
        "Opening: GridSize=8",
        "MouseDown: x=10, y=12, row=-1, col=-1",
        "MouseDown: Game Mode=1, Game State=0",
        "MouseDown: Click outside grid bounds",
        "MouseDown: x=55, y=55, row=0, col=0",
        "MouseDown: Game Mode=1, Game State=0",
        "MouseDown: In ship placement phase, attempting to place ship",
        "MouseDown: PlacePlayerShip result: Ship placed! Place your Cruiser (size 3)",
        "MouseDown: x=55, y=105, row=1, col=0",
        "MouseDown: Game Mode=1, Game State=0",
        "MouseDown: In ship placement phase, attempting to place ship",
        "MouseDown: PlacePlayerShip result: Cannot place ship here! Ships cannot touch or overlap.",
        "MouseDown: x=55, y=155, row=2, col=0",
        "MouseDown: Game Mode=1, Game State=0",
        "MouseDown: In ship placement phase, attempting to place ship",
        "MouseDown: PlacePlayerShip result: Ship placed! Place your Cruiser (size 3)",
        "MouseDown: x=155, y=255, row=4, col=2",
        "MouseDown: Game Mode=1, Game State=0",
        "MouseDown: In ship placement phase, attempting to place ship",
        "MouseDown: PlacePlayerShip result: Ship placed! Place your Broadsider (size 4)",
        "MouseDown: x=55, y=355, row=6, col=0",
        "MouseDown: Game Mode=1, Game State=0",
        "MouseDown: In ship placement phase, attempting to place ship",
        "MouseDown: PlacePlayerShip result: All ships placed! Game starting...",
        "MouseDown: x=405, y=405, row=7, col=7",
        "MouseDown: Game Mode=1, Game State=1",
        "MouseDown: Two-player mode, human attack",
        "MouseDown: x=205, y=205, row=3, col=3",
        "MouseDown: Game Mode=1, Game State=1",
        "MouseDown: Not human turn in two-player mode",
    };
    EXPECT_EQ(gFlowLines, expected);
}

TEST_F(FlowLog, TellsOfPuzzleReveals) {
    driver->ChooseAndStart(0, 0);
    // Starting the puzzle logs its own lines, so they are cleared to compare only the reveal
    // click.
    gFlowLines.clear();
    driver->ClickCell(5, 5);
    const QStringList expected = {
        "MouseDown: x=371, y=387, row=5, col=5",  // the puzzle's grid starts at y = 46
        "MouseDown: Game Mode=0, Game State=1",
        "MouseDown: Puzzle mode, revealing cell",
    };
    EXPECT_EQ(gFlowLines, expected);
}

class QuietFlowLog : public FlowLogFixture {
protected:
    // The handler is still installed, so any line the category let through would be collected and
    // fail the check below.
    bool SwitchedOn() const override { return false; }
};

TEST_F(QuietFlowLog, SaysNothingUnlessSwitchedOn) {
    driver->ClickBoardAt({10, 12});
    driver->ClickCell(0, 0);
    // On failure the collected lines are printed one per line.
    EXPECT_TRUE(gFlowLines.isEmpty()) << gFlowLines.join('\n').toStdString();
}

}  // namespace
}  // namespace broadsider
