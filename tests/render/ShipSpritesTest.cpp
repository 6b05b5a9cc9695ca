/*
 * Checks the ship segment painters call by call through a RecordingContext, whose calls are
 * compared as text descriptions. Record runs one painter at a set odd corner and returns those
 * descriptions, and the table of cases must match them exactly. The table pins the sizes at which
 * masts, deck houses, puffs and posts appear. Other tests go through every size from 18 to 64 and
 * check that each vertical segment is the transpose of its horizontal twin and that no figure
 * leaves its cell square. Further tests check that nonsense cells draw nothing and that
 * DrawAdvancedShipGraphic picks the segment the game names for a cell once the fixture's SetUp has
 * placed two ships.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KnownGames.h"
#include "RecordingContext.h"
#include "ui/render/ShipSprites.h"

namespace broadsider::testing {
namespace {

using Segment = void (*)(DrawingContext&, int64_t, int64_t, int64_t, Color);

// The hull colour the table's expected strings are written for; they name it dim grey.
constexpr Color kDimGrey{105, 105, 105, 0};
// The hull colour a preview is drawn in, also used for the transposition check.
constexpr Color kGreen{0, 150, 0, 0};

// Drawn at an odd corner, so a forgotten x or y shows up as a wrong offset.
constexpr int64_t kCornerX = 83;
constexpr int64_t kCornerY = 169;

// The context is given the same corner the painter draws at, so its descriptions come out as
// offsets from the cell's corner, and a painter that drops x or y yields shifted strings.
std::vector<std::string> Record(Segment segment, int64_t size, Color hull) {
    RecordingContext g(kCornerX, kCornerY);
    segment(g, kCornerX, kCornerY, size, hull);
    return g.Descriptions();
}

struct SegmentCase {
    const char* name;
    Segment segment;
    int64_t size;
    std::vector<std::string> expected;  // offsets from the cell's corner, dim grey hull
};

// Lets gtest print a failing parameter by its case name rather than as raw bytes.
void PrintTo(const SegmentCase& segment, std::ostream* out) { *out << segment.name; }

// Every case opens with water over the whole cell, reported as size minus one each way (49x49 at
// 50), then draws hull, deck and details in order. The pairs of sizes show details dropping out:
// the bow's mast is there at 50 and not at 25, the stern's puff at 50 and not at 30, and the
// boat's post at 25 and not at 20.
const SegmentCase kSegmentCases[] = {
    {"Bow50",
     DrawHorizontalShipStart,
     50,
     {"fill 0,0 49x49 light blue",
      // The bow grows from a point to the hull's thickness over the first third.
      "fill 2,24 1x2 dim grey", "fill 3,22 1x5 dim grey", "fill 4,21 1x8 dim grey", "fill 5,19 1x11 dim grey",
      "fill 6,18 1x14 dim grey", "fill 7,16 1x17 dim grey", "fill 8,15 1x20 dim grey", "fill 9,13 1x23 dim grey",
      "fill 10,12 1x25 dim grey", "fill 11,11 1x28 dim grey", "fill 12,9 1x31 dim grey", "fill 13,8 1x34 dim grey",
      "fill 14,6 1x37 dim grey", "fill 15,5 1x40 dim grey", "fill 16,3 1x43 dim grey", "fill 17,2 1x46 dim grey",
      "fill 18,2 31x46 dim grey", "fill 25,5 24x40 dark grey", "fill 42,4 2x12 saddle brown"}},
    {"Bow25HasNoMast",
     DrawHorizontalShipStart,
     25,
     {"fill 0,0 24x24 light blue", "fill 2,11 1x2 dim grey", "fill 3,10 1x5 dim grey", "fill 4,9 1x7 dim grey",
      "fill 5,7 1x10 dim grey", "fill 6,6 1x13 dim grey", "fill 7,5 1x15 dim grey", "fill 8,3 1x18 dim grey",
      "fill 9,2 1x21 dim grey", "fill 10,2 14x21 dim grey", "fill 12,5 11x15 dark grey"}},
    {"HullPiece50",
     DrawHorizontalShipMiddle,
     50,
     {"fill 0,0 49x49 light blue", "fill 0,2 49x46 dim grey", "fill 0,5 49x40 dark grey", "fill 23,3 4x16 grey",
      "fill 24,3 2x12 saddle brown"}},
    {"HullPiece25IsHullAndDeckOnly",
     DrawHorizontalShipMiddle,
     25,
     {"fill 0,0 24x24 light blue", "fill 0,2 24x21 dim grey", "fill 0,5 24x15 dark grey"}},
    {"Stern50",
     DrawHorizontalShipEnd,
     50,
     {"fill 0,0 49x49 light blue", "fill 0,2 47x46 dim grey", "fill 0,5 25x40 dark grey", "fill 44,4 3x16 dim grey",
      "oval 46,2 2x3 puff grey"}},
    {"Stern30HasItsHouseButNoPuff",
     DrawHorizontalShipEnd,
     30,
     {"fill 0,0 29x29 light blue", "fill 0,2 27x26 dim grey", "fill 0,5 15x20 dark grey", "fill 24,4 3x10 dim grey"}},
    {"Stern20HasNeither",
     DrawHorizontalShipEnd,
     20,
     {"fill 0,0 19x19 light blue", "fill 0,2 17x16 dim grey", "fill 0,5 10x10 dark grey"}},
    {"UpwardBow50",
     DrawVerticalShipStart,
     50,
     {"fill 0,0 49x49 light blue", "fill 24,2 2x1 dim grey",     "fill 22,3 5x1 dim grey",
      "fill 21,4 8x1 dim grey",    "fill 19,5 11x1 dim grey",    "fill 18,6 14x1 dim grey",
      "fill 16,7 17x1 dim grey",   "fill 15,8 20x1 dim grey",    "fill 13,9 23x1 dim grey",
      "fill 12,10 25x1 dim grey",  "fill 11,11 28x1 dim grey",   "fill 9,12 31x1 dim grey",
      "fill 8,13 34x1 dim grey",   "fill 6,14 37x1 dim grey",    "fill 5,15 40x1 dim grey",
      "fill 3,16 43x1 dim grey",   "fill 2,17 46x1 dim grey",    "fill 2,18 46x31 dim grey",
      "fill 5,25 40x24 dark grey", "fill 4,42 12x2 saddle brown"}},
    {"Boat50",
     DrawSingleShip,
     50,
     {"fill 0,0 49x49 light blue", "oval 3,3 44x44 dim grey", "oval 5,5 40x40 dark grey",
      "oval 24,24 2x2 saddle brown"}},
    {"Boat25",
     DrawSingleShip,
     25,
     {"fill 0,0 24x24 light blue", "oval 3,3 19x19 dim grey", "oval 5,5 15x15 dark grey",
      "oval 11,11 2x2 saddle brown"}},
    {"Boat20HasNoPost",
     DrawSingleShip,
     20,
     {"fill 0,0 19x19 light blue", "oval 3,3 14x14 dim grey", "oval 5,5 10x10 dark grey"}},
};

class SegmentTest : public ::testing::TestWithParam<SegmentCase> {};

// The whole list is compared, so an added, dropped or reordered call fails as surely as a wrong
// number.
TEST_P(SegmentTest, PaintsItsWaterThenItsPiecesInOrder) {
    const SegmentCase& segment = GetParam();
    EXPECT_EQ(Record(segment.segment, segment.size, kDimGrey), segment.expected);
}

// The generator names each instance after the case's name field, so the names in the table must be
// unique.
INSTANTIATE_TEST_SUITE_P(Figures, SegmentTest, ::testing::ValuesIn(kSegmentCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// With the bow at 25 drawing no mast, this pins 26 as the first size that has one, drawn as the
// last call.
TEST(SegmentThresholds, TheMastOfTheBowAppearsFromSize26) {
    EXPECT_EQ(Record(DrawHorizontalShipStart, 26, kDimGrey).back(), "fill 18,4 2x6 saddle brown");
}

// Each vertical segment is its horizontal twin mirrored across the cell's diagonal, at
// every size: the same pieces, colours, thresholds and order.
TEST(VerticalSegments, AreTheTransposesOfTheHorizontalOnes) {
    // DrawSingleShip has no twin here; only the three shaped segments are paired.
    const struct {
        Segment horizontal, vertical;
    } twins[] = {
        {DrawHorizontalShipStart, DrawVerticalShipStart},
        {DrawHorizontalShipMiddle, DrawVerticalShipMiddle},
        {DrawHorizontalShipEnd, DrawVerticalShipEnd},
    };
    for (const auto& twin : twins) {
        for (int64_t size = 18; size <= 64; ++size) {
            RecordingContext across;
            RecordingContext down;
            // Both twins draw at 0,0, so passing each horizontal call through Transposed needs no
            // corner offset to line the two lists up.
            twin.horizontal(across, 0, 0, size, kGreen);
            twin.vertical(down, 0, 0, size, kGreen);
            std::vector<std::string> transposed;
            for (const DrawCall& call : across.Calls()) transposed.push_back(Describe(Transposed(call)));
            EXPECT_EQ(down.Descriptions(), transposed) << "size " << size;
        }
    }
}

TEST(Segments, StayInsideTheirCellSquare) {
    const Segment segments[] = {DrawSingleShip,        DrawHorizontalShipStart, DrawHorizontalShipMiddle,
                                DrawHorizontalShipEnd, DrawVerticalShipStart,   DrawVerticalShipMiddle,
                                DrawVerticalShipEnd};
    for (const Segment segment : segments) {
        for (int64_t size = 18; size <= 64; ++size) {
            RecordingContext g;
            segment(g, 0, 0, size, kDimGrey);
            for (const DrawCall& call : g.Calls()) {
                // A figure stays in the square when its extent lies within pixels 0 to size minus
                // 1 on both axes, for example 0 to 49 for a 50-pixel cell.
                const Extent extent = ExtentOf(call);
                EXPECT_TRUE(extent.left >= 0 && extent.top >= 0 && extent.right <= size - 1 &&
                            extent.bottom <= size - 1)
                    << Describe(call) << " in a cell of " << size;
            }
        }
    }
}

TEST(Segments, NonsenseCellsPaintNothing) {
    RecordingContext g;
    // Each call is a different nonsense cell: a size of INT64_MAX, an x of INT64_MIN, a zero size
    // and a negative size. Not even the water may be drawn for any of them.
    DrawHorizontalShipStart(g, 0, 0, INT64_MAX, kDimGrey);
    DrawVerticalShipEnd(g, INT64_MIN, 0, 50, kDimGrey);
    DrawSingleShip(g, 0, 0, 0, kDimGrey);
    DrawHorizontalShipMiddle(g, 0, 0, -30, kDimGrey);
    EXPECT_TRUE(g.Calls().empty());
}

// DrawAdvancedShipGraphic: the segment the game names for the cell in dim grey, or a
// green hull piece along the current orientation for the preview.
class ShipGraphicTest : public ::testing::Test {
protected:
    // The toggle between the two placements turns the second ship vertical and is left on, which
    // the preview test relies on when it asserts the vertical orientation; both placements expect
    // CruiserNext back.
    void SetUp() override {
        // 8x8 duel: a horizontal submarine on (0,0)-(0,1), a vertical cruiser on (2,5)-(4,5).
        ASSERT_EQ(game().PlaceNextShip(0, 0), CruiserNext);
        game().ToggleShipOrientation();
        ASSERT_EQ(game().PlaceNextShip(2, 5), CruiserNext);
    }

    BroadsiderGame& game() { return *mKnown->game; }

    std::vector<std::string> Graphic(int64_t row, int64_t col, bool isPreview) {
        RecordingContext g(kCornerX, kCornerY);
        // Always drawn 50 pixels wide, so each expectation is the matching Record call at size 50.
        DrawAdvancedShipGraphic(g, game(), kCornerX, kCornerY, 50, row, col, isPreview);
        return g.Descriptions();
    }

    // Built in its member initialiser, so the game exists before SetUp places ships on it.
    std::unique_ptr<KnownGame> mKnown = DuelInPlacement(8);
};

TEST_F(ShipGraphicTest, DrawsTheSegmentTheGameNamesInDimGrey) {
    const struct {
        int64_t row, col;
        Segment expected;
    } cells[] = {
        {0, 0, DrawHorizontalShipStart}, {0, 1, DrawHorizontalShipEnd},
        {2, 5, DrawVerticalShipStart},   {3, 5, DrawVerticalShipMiddle},
        {4, 5, DrawVerticalShipEnd},     {7, 7, DrawSingleShip},  // water has no segment: the one-cell boat stands in
    };
    for (const auto& cell : cells)
        EXPECT_EQ(Graphic(cell.row, cell.col, false), Record(cell.expected, 50, kDimGrey))
            << "cell " << cell.row << "," << cell.col;
}

TEST_F(ShipGraphicTest, APreviewIsAGreenHullPieceAlongTheCurrentOrientation) {
    // SetUp left the orientation vertical, so the first preview is a vertical hull piece; after
    // one more toggle the preview turns horizontal.
    ASSERT_EQ(game().NextShipOrientation(), Orientation::Vertical);
    EXPECT_EQ(Graphic(0, 0, true), Record(DrawVerticalShipMiddle, 50, kGreen));  // even over a ship's bow
    game().ToggleShipOrientation();
    EXPECT_EQ(Graphic(6, 6, true), Record(DrawHorizontalShipMiddle, 50, kGreen));
}

}  // namespace
}  // namespace broadsider::testing
