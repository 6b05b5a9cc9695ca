/*
 * These tests check the main window as it is built: each child of the central widget in creation
 * order, with its class, geometry and starting visibility; the labels' texts, fonts and colours;
 * the buttons' captions, face colours and focus policy; the popup entries and defaults; the
 * opening game and its timer; and the window's colour and sizing under a menu bar. Every test gets
 * a fresh window fed by a fake clock and a fixed-seed random source. A WindowDriver finds controls
 * by their object names.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "FakeClock.h"
#include "engine/Random.h"
#include "WindowDriver.h"
#include "ui/main/winMain.h"
#include "ui/widgets/CustomButton.h"

namespace broadsider {
namespace {

using testing::FakeClock;
using testing::WindowDriver;

// The members are built in declaration order, so the clock and the random source exist before the
// window that takes them, and the driver comes after the window it reads.
class MainWindowLayout : public ::testing::Test {
protected:
    FakeClock clock;
    SeededRandom random{11};
    winMain window{clock, random};
    WindowDriver driver{window};
};

struct ControlCase {
    const char* name;
    const char* className;
    QRect geometry;
    bool visibleAtStart;
};

// In the order they are created, which is also their stacking order: the widened puzzle
// board lies over the instructions but under everything created after it.
const ControlCase Controls[] = {
    {"PlacementInstructionLabel", "broadsider::WholeLinesLabel", {540, 432, 240, 90}, true},
    {"GameCanvas", "broadsider::BoardCanvas", {20, 20, 500, 500}, true},
    {"ComputerCanvas", "broadsider::BoardCanvas", {540, 20, 240, 300}, true},
    {"StatusLabel", "broadsider::WholeLinesLabel", {20, 532, 500, 82}, true},
    {"DifficultyLabel", "QLabel", {540, 380, 120, 20}, true},
    {"DifficultyPopup", "QComboBox", {540, 400, 120, 20}, true},
    {"GameModeLabel", "QLabel", {670, 380, 110, 20}, true},
    {"ShipListLabel", "broadsider::WholeLinesLabel", {540, 432, 240, 100}, false},
    {"ScoreLabel", "QLabel", {540, 550, 240, 24}, false},
    {"GameModePopup", "QComboBox", {670, 400, 110, 20}, true},
    {"btnLicense", "broadsider::CustomButton", {540, 586, 120, 30}, true},
    {"btnAbout", "broadsider::CustomButton", {670, 586, 110, 30}, true},
    {"ResetPlacementButton", "broadsider::CustomButton", {672, 544, 110, 30}, true},
    {"OrientationButton", "broadsider::CustomButton", {540, 544, 120, 30}, true},
    {"NewGameButton", "broadsider::CustomButton", {540, 340, 120, 30}, true},
    {"SolveButton", "broadsider::CustomButton", {670, 340, 110, 30}, true},
};

// The window must be shown before isVisible can report true for any child, and the wait makes the
// geometry final before it is read.
TEST_F(MainWindowLayout, ControlsStandWhereDesignedInCreationOrder) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QObjectList children = window.centralWidget()->children();
    // The count must match exactly, so an extra or missing child fails here, before the loop
    // indexes the list.
    ASSERT_EQ(children.size(), static_cast<qsizetype>(std::size(Controls)));
    for (std::size_t i = 0; i < std::size(Controls); ++i) {
        const ControlCase& expected = Controls[i];
        SCOPED_TRACE(expected.name);
        // A child that is not a widget yields null, and the ASSERT stops the test before the null
        // is used.
        const auto* control = qobject_cast<const QWidget*>(children[static_cast<qsizetype>(i)]);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->objectName(), QString::fromUtf8(expected.name));
        EXPECT_STREQ(control->metaObject()->className(), expected.className);
        EXPECT_EQ(control->geometry(), expected.geometry);
        // Only the ship list and the score label start hidden, since the window opens in
        // placement.
        EXPECT_EQ(control->isVisible(), expected.visibleAtStart);
        EXPECT_TRUE(control->isEnabled());
    }
}

struct TextCase {
    const char* name;
    const char* text;
    // Zero makes the check compare against a default QFont's point size rather than against a
    // fixed number.
    int pointSize;  // 0: the system font's own size
    bool bold;
    QColor color;
};

// The ship list label starts empty, matching its hidden start in placement.
const TextCase Texts[] = {
    {"PlacementInstructionLabel", "Click to place Submarine\nPress R to rotate\nOrientation: Horizontal", 12, true,
     QColor(255, 0, 0)},
    {"StatusLabel", "SHIP PLACEMENT PHASE\nPlace your Submarine (size 2)\nCurrent orientation: Horizontal", 14, true,
     QColor(0, 0, 0)},
    {"DifficultyLabel", "Difficulty:", 0, true, QColor(0, 0, 0)},
    {"GameModeLabel", "Game Mode:", 0, true, QColor(0, 0, 0)},
    {"ShipListLabel", "", 12, false, QColor(0, 0, 0)},
};

TEST_F(MainWindowLayout, LabelsShowTheirTextsInTheirFontsAndColours) {
    for (const TextCase& expected : Texts) {
        SCOPED_TRACE(expected.name);
        const QLabel& label = driver.Label(expected.name);
        EXPECT_EQ(label.text(), QString::fromUtf8(expected.text));
        // The difficulty and mode labels give 0 here, so they are expected to keep the default
        // font size while still being bold.
        EXPECT_EQ(label.font().pointSize(), expected.pointSize > 0 ? expected.pointSize : QFont().pointSize());
        EXPECT_EQ(label.font().bold(), expected.bold);
        EXPECT_EQ(label.palette().color(QPalette::WindowText), expected.color);
    }
}

struct ButtonCase {
    const char* name;
    const char* caption;
    QColor face;
};

const ButtonCase Buttons[] = {
    {"btnLicense", "License", QColor(255, 255, 128)},
    {"btnAbout", "About", QColor(255, 255, 128)},
    {"ResetPlacementButton", "Reset Ships", QColor(128, 255, 255)},
    {"OrientationButton", "Rotate Ship (R)", QColor(128, 255, 255)},
    {"NewGameButton", "New Game", QColor(128, 255, 255)},
    {"SolveButton", "Show Solution", QColor(128, 255, 255)},
};

TEST_F(MainWindowLayout, ButtonsCarryTheirCaptionsAndColours) {
    for (const ButtonCase& expected : Buttons) {
        SCOPED_TRACE(expected.name);
        // The dynamic_cast on a reference throws std::bad_cast if the control is not a
        // CustomButton, which fails the test instead of reading the wrong type.
        const auto& button = dynamic_cast<const CustomButton&>(driver.Button(expected.name));
        EXPECT_EQ(button.text(), QString::fromUtf8(expected.caption));
        EXPECT_EQ(button.Colors().face, expected.face);
        // With Tab focus only, a click does not take the keyboard, while Tab can still reach the
        // button.
        EXPECT_EQ(button.focusPolicy(), Qt::TabFocus);
    }
}

TEST_F(MainWindowLayout, PopupsOfferTheBoardsAndModesWithAMediumDuelChosen) {
    const QComboBox& difficulty = driver.Popup("DifficultyPopup");
    const QComboBox& mode = driver.Popup("GameModePopup");
    const QStringList sizes = {"Easy (6x6)", "Medium (8x8)", "Hard (10x10)"};
    const QStringList modes = {"Puzzle Mode", "Logic Puzzle", "vs Computer"};
    // The value lookup returns an empty string past the end of the expected list, so an extra
    // entry fails the comparison instead of reading out of range. The counts are checked on their
    // own below.
    for (int row = 0; row < difficulty.count(); ++row) EXPECT_EQ(difficulty.itemText(row), sizes.value(row));
    for (int row = 0; row < mode.count(); ++row) EXPECT_EQ(mode.itemText(row), modes.value(row));
    EXPECT_EQ(difficulty.count(), 3);
    EXPECT_EQ(mode.count(), 3);
    // Index 1 is the medium board and index 2 is the duel against the computer.
    EXPECT_EQ(difficulty.currentIndex(), 1);
    EXPECT_EQ(mode.currentIndex(), 2);
}

TEST_F(MainWindowLayout, OpensOnAMediumDuelInPlacementWithTheTimerAtRest) {
    ASSERT_NE(window.Game(), nullptr);
    EXPECT_EQ(window.Game()->GridSize(), 8);
    EXPECT_EQ(window.Game()->PlayMode(), GameMode::VersusComputer);
    EXPECT_EQ(window.Game()->Phase(), GameState::Placement);
    // The pointer row and column start at -1 before any pointer has moved over the board.
    EXPECT_EQ(window.MouseRow(), -1);
    EXPECT_EQ(window.MouseCol(), -1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vantor Broadsider vs Computer"));

    const auto* timer = window.findChild<QTimer*>(QStringLiteral("UpdateTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isSingleShot()) << "it wakes the game once, when the computer's move is due";
    EXPECT_FALSE(timer->isActive()) << "no computer move waits during placement";
}

// On a screen with room for it the window opens at its design size under its menu bar,
// and can be resized (and maximised) from there.
TEST_F(MainWindowLayout, WindowIsWhiteResizableAndOpensAtItsDesignSizeUnderAMenuBar) {
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

    // setMenuBar gives the window ownership of the menu bar, so it is not deleted here.
    auto* menuBar = new QMenuBar;
    menuBar->addMenu(QStringLiteral("&File"));
    window.setMenuBar(menuBar);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The central widget keeps its 800 by 636 design size, and the window grows by exactly the
    // menu bar's height.
    EXPECT_EQ(window.centralWidget()->size(), QSize(800, 636));
    EXPECT_EQ(window.height(), 636 + menuBar->height());
    // A minimum size below the opening size and a maximum above it leave room to resize the window
    // in both directions.
    EXPECT_LT(window.minimumSize().width(), 800);
    EXPECT_LT(window.minimumSize().height(), window.height());
    EXPECT_GT(window.maximumSize().width(), 800);
    EXPECT_GT(window.maximumSize().height(), window.height());
}

}  // namespace
}  // namespace broadsider
