/*
 * Checks the fleet list and status labels of the main window as play goes on. For puzzles the
 * hidden fleet is scripted by queueing expected placements on the fixture's random source before
 * New Game; cells are then clicked through the WindowDriver and the label's whole text is compared
 * with the expected text. Duel cases place the human fleet first and shoot at the computer's
 * fleet. The last test draws the label's lines into taller WholeLinesLabel copies to find how many
 * lines fit whole, then compares pixels with the real label.
 */
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "CaseNames.h"

#include "DuelFixture.h"
#include "engine/FleetTable.h"
#include "ui/widgets/WholeLinesLabel.h"

namespace broadsider {
namespace {

using testing::DuelFixture;

struct Ship {
    int64_t row, col, size;
};

// difficultyRow selects the FleetTable row whose side sizes the board, and it is also the popup
// row chosen. The hidden ships are queued in the order the game asks for placements.
struct FleetListCase {
    const char* name;
    int difficultyRow;
    std::vector<Ship> hiddenFleet;  // placed in this order, all horizontal
    std::vector<std::pair<int64_t, int64_t>> revealed;
    const char* expected;
};

// The fleet list of a puzzle with a known hidden fleet, after some cells are revealed.
class PuzzleFleetList : public DuelFixture, public ::testing::WithParamInterface<FleetListCase> {};

TEST_P(PuzzleFleetList, CountsEachSizeAndMarksFoundSizes) {
    const FleetListCase& list = GetParam();
    const int64_t side = FleetTable()[list.difficultyRow].side;
    for (const Ship& ship : list.hiddenFleet)
        random.ExpectPlacement(side, side, ship.row, ship.col, Orientation::Horizontal);
    driver->ChooseAndStart(list.difficultyRow, 0);
    // Every queued placement has been used, so the hidden fleet is exactly the one scripted.
    ASSERT_EQ(random.Remaining(), 0u);
    for (const auto& [row, col] : list.revealed) driver->ClickCell(row, col);
    EXPECT_EQ(driver->FleetList(), QString::fromUtf8(list.expected));
}

// Ten ships on 8x8: four Destroyers, three Submarines, two Cruisers, one Broadsider.
const std::vector<Ship> TenShips = {{0, 0, 1}, {0, 2, 1}, {0, 4, 1}, {0, 6, 1}, {2, 0, 2},
                                    {2, 3, 2}, {2, 6, 2}, {4, 0, 3}, {4, 4, 3}, {6, 0, 4}};
const std::vector<Ship> ThreeShips = {{0, 0, 2}, {2, 0, 2}, {4, 0, 3}};

// In "MediumSomeFound", the four 1-cell Destroyers and all four Broadsider cells are sunk, giving
// 5/10, with ✓ on complete sizes. In "EasyOnlyTwoAndThreeCells", (0,0) and (0,1) sink one
// Submarine, so 1/2 is shown with ◐. The hit at (4,0) alone leaves the Cruiser at 0/1. Sizes
// absent from the fleet get no line.
INSTANTIATE_TEST_SUITE_P(
    Fleets, PuzzleFleetList,
    ::testing::Values(
        FleetListCase{"MediumNothingFound",
                      1,
                      TenShips,
                      {},
                      "Ships to Find:\n0/4 Destroyer (1 cell)\n0/3 Submarine (2 cells)\n0/2 Cruiser (3 cells)\n"
                      "0/1 Broadsider (4 cells)\n\n\nFound: 0/10 ships"},
        FleetListCase{"MediumSomeFound",
                      1,
                      TenShips,
                      {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {6, 0}, {6, 1}, {6, 2}, {6, 3}},
                      "Ships to Find:\n4/4 Destroyer (1 cell) \u2713\n0/3 Submarine (2 cells)\n0/2 Cruiser (3 cells)\n"
                      "1/1 Broadsider (4 cells) \u2713\n\n\nFound: 5/10 ships"},
        FleetListCase{"EasyOnlyTwoAndThreeCells",
                      0,
                      ThreeShips,
                      {{0, 0}, {0, 1}, {4, 0}},
                      "Ships to Find:\n1/2 Submarine (2 cells) \u25D0\n0/1 Cruiser (3 cells)\n\n\nFound: 1/3 ships"}),
    testing::CaseNames());

class DuelFleetList : public DuelFixture {
protected:
    // Placing the human fleet first means every test here starts with play under way.
    void SetUp() override {
        DuelFixture::SetUp();
        PlaceHumanFleet();
    }
};

TEST_F(DuelFleetList, ListsTheComputersFleetAndTheShipsSunk) {
    EXPECT_EQ(driver->FleetList(), QStringLiteral("Ships to Find:\n0/1 Submarine (2 cells)\n0/2 Cruiser (3 cells)\n"
                                                  "0/1 Broadsider (4 cells)\n\n\nFound: 0/4 ships"));
    // (0,0) and (0,1) sink the Submarine, and (2,0) to (2,2) sink one of the two Cruisers: 2 of 4
    // ships.
    for (const auto& [row, col] : {std::pair{0, 0}, {0, 1}, {2, 0}, {2, 1}, {2, 2}}) driver->ClickCell(row, col);
    EXPECT_EQ(driver->FleetList(), QStringLiteral("Ships to Find:\n1/1 Submarine (2 cells) \u2713\n"
                                                  "1/2 Cruiser (3 cells) \u25D0\n0/1 Broadsider (4 cells)\n\n\n"
                                                  "Found: 2/4 ships"));
    EXPECT_EQ(driver->Status(), QStringLiteral("Player Ships: 2 / 4\nYour turn! Click to attack."));
}

TEST_F(DuelFleetList, ANewDuelHidesTheListButKeepsItsTextUntilPlayBegins) {
    driver->ClickCell(0, 0);
    const QString played = driver->FleetList();
    // After a shot, New Game hides the list but leaves its text until the new game's play begins.
    driver->PressButton("NewGameButton");
    EXPECT_FALSE(driver->Label("ShipListLabel").isVisible());
    EXPECT_EQ(driver->FleetList(), played);
}

// The picture of a fleet list label as tall as given, showing the first lineCount lines
// of the text.
QImage FleetListPicture(const QLabel& like, const QStringList& lines, int lineCount, int height) {
    // A separate label with the real label's font and width. Its background is filled white so
    // that HasInkFromRow can treat any non-white pixel as text. RGB32 makes the images comparable
    // pixel for pixel.
    WholeLinesLabel label;
    label.setFont(like.font());
    QPalette palette = like.palette();
    palette.setColor(QPalette::Window, Qt::white);  // the main window's background
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.setText(lines.mid(0, lineCount).join(QLatin1Char('\n')));
    label.resize(like.width(), height);
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// True if any pixel at or below firstRow is not pure white.
bool HasInkFromRow(const QImage& image, int firstRow) {
    for (int y = firstRow; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

// The 6x6 puzzle's list runs six lines, more than its label holds: the label shows the
// lines that fit whole, exactly as a taller label shows them, and no part of the next.
TEST_F(DuelFixture, TheFleetListShowsOnlyLinesThatFitWhole) {
    driver->ChooseAndStart(0, 0);
    QLabel& list = driver->Label("ShipListLabel");
    const QStringList lines = list.text().split(QLatin1Char('\n'));
    const int tall = 3 * list.height();
    // Grows fitting while the picture with one more line has no ink below the real label's height.
    // Example: if 4 lines end within that height and the fifth does not, the loop stops at 4. The
    // pictures are 3× taller so that the line that does not fit is drawn whole.
    int fitting = 0;
    while (fitting < lines.size() && !HasInkFromRow(FleetListPicture(list, lines, fitting + 1, tall), list.height()))
        ++fitting;
    // If every line fits, there is no cut-off line to check.
    ASSERT_LT(fitting, lines.size()) << "the whole list fits: nothing to check";

    // The real label must look like exactly `fitting` lines drawn in a tall label and cropped to
    // the real size: the same line positions, and no part of the next line.
    const QImage expected = FleetListPicture(list, lines, fitting, tall).copy(0, 0, list.width(), list.height());
    EXPECT_EQ(list.grab().toImage().convertToFormat(QImage::Format_RGB32), expected)
        << "shows " << fitting << " of " << lines.size() << " lines, and part of the next";
}

}  // namespace
}  // namespace broadsider
