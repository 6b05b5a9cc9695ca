/*
 * Checks the four shot-marker painters call by call through a RecordingContext placed at an odd
 * corner. A table pins each marker's exact figures at chosen sizes, including where the small
 * droplet loses its spray. The same parameterised test also expects every marker that strokes
 * lines to leave the pen at one. The bound tests expect nonsense cells to draw nothing and every
 * figure from size 20 to 62 to stay within its cell square.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingContext.h"
#include "ui/render/ShotMarkers.h"

namespace broadsider::testing {
namespace {

using Marker = void (*)(DrawingContext&, int64_t, int64_t, int64_t);

struct MarkerCase {
    const char* name;
    Marker draw;
    int64_t size;
    std::vector<std::string> expected;  // offsets from the cell's corner
};

// Prints a failing parameter by its case name.
void PrintTo(const MarkerCase& marker, std::ostream* out) { *out << marker.name; }

// Drawn at an odd corner, so a forgotten x or y shows up as a wrong offset.
constexpr double kCornerX = 137;
constexpr double kCornerY = 211;

// The full-size markers open with royal blue water over the whole cell, size minus one each way,
// while the small markers draw only their figures. The small droplet keeps its spray at 16 but not
// at 15, and the small burst at 11 still draws a 6-pixel ring where 21 draws a 10-pixel one.
const MarkerCase kMarkerCases[] = {
    {"MissSplash50",
     DrawMissGraphic,
     50,
     {"fill 0,0 49x49 royal blue", "oval 21,21 8x8 white",
      // The droplets: 3.14159 and truncation put some a pixel off the symmetric ring.
      "oval 40,24 2x2 white", "oval 35,35 2x2 white", "oval 24,39 2x2 white", "oval 12,35 2x2 white",
      "oval 8,24 2x2 white", "oval 12,12 2x2 white", "oval 23,8 2x2 white", "oval 35,12 2x2 white",
      "line 13,13 37,37 light grey pen 1", "line 37,13 13,37 light grey pen 1"}},
    {"HitBurst62",
     DrawHitShipGraphic,
     62,
     {"fill 0,0 61x61 royal blue", "oval 11,11 40x40 orange red", "oval 18,18 26x26 dark orange",
      "oval 21,21 20x20 yellow", "line 9,9 53,53 white pen 2", "line 53,9 9,53 white pen 2"}},
    {"HitBurst50",
     DrawHitShipGraphic,
     50,
     {"fill 0,0 49x49 royal blue", "oval 9,9 32x32 orange red", "oval 15,15 20x20 dark orange",
      "oval 17,17 16x16 yellow", "line 7,7 43,43 white pen 2", "line 43,7 7,43 white pen 2"}},
    {"SmallDroplet34",
     DrawMissGraphicSmall,
     34,
     {"oval 15,15 4x4 white", "oval 25,17 1x1 white", "oval 17,24 1x1 white", "oval 9,17 1x1 white",
      "oval 16,9 1x1 white"}},
    {"SmallDroplet16ShowsItsSpray",
     DrawMissGraphicSmall,
     16,
     {"oval 6,6 4x4 white", "oval 12,8 1x1 white", "oval 8,11 1x1 white", "oval 4,8 1x1 white", "oval 7,4 1x1 white"}},
    {"SmallDroplet15IsTheDotAlone", DrawMissGraphicSmall, 15, {"oval 5,5 4x4 white"}},
    {"SmallBurst21",
     DrawHitGraphicSmall,
     21,
     {"oval 5,5 10x10 orange red", "oval 8,8 4x4 yellow", "line 5,5 15,15 white pen 1", "line 15,5 5,15 white pen 1"}},
    {"SmallBurst11KeepsItsSmallestRadius",
     DrawHitGraphicSmall,
     11,
     {"oval 2,2 6x6 orange red", "oval 4,4 2x2 yellow", "line 2,2 8,8 white pen 1", "line 8,2 2,8 white pen 1"}},
};

class MarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerTest, DrawsItsFiguresInOrderAndLeavesThePenAtOne) {
    const MarkerCase& marker = GetParam();
    RecordingContext g(kCornerX, kCornerY);
    g.SetPenSize(3);  // whatever came before, the marker sets what it strokes with
    marker.draw(g, kCornerX, kCornerY, marker.size);
    EXPECT_EQ(g.Descriptions(), marker.expected);
    // DrawMissGraphicSmall strokes nothing in its rows, only ovals, so it is the one marker whose
    // pen is not checked.
    if (marker.draw != DrawMissGraphicSmall) {
        EXPECT_EQ(g.PenSize(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, MarkerTest, ::testing::ValuesIn(kMarkerCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Whatever is handed in, a marker paints within its cell or not at all.
TEST(MarkerBounds, NonsenseCellsPaintNothing) {
    const Marker markers[] = {DrawMissGraphic, DrawHitShipGraphic, DrawMissGraphicSmall, DrawHitGraphicSmall};
    const int64_t huge = INT64_MAX;
    // The last cell is a 41-pixel square placed 10 short of INT64_MAX, so its far edge lies past
    // the largest int64_t and cannot be worked out without overflow. The others are zero, negative
    // and huge sizes and corners at the extremes.
    const struct {
        int64_t x, y, size;
    } cells[] = {
        {0, 0, 0}, {0, 0, -40}, {0, 0, huge}, {huge, 0, 50}, {0, INT64_MIN, 50}, {huge - 10, huge - 10, 41},
    };
    for (const Marker draw : markers) {
        for (const auto& cell : cells) {
            RecordingContext g;
            draw(g, cell.x, cell.y, cell.size);
            EXPECT_TRUE(g.Calls().empty()) << "cell at " << cell.x << "," << cell.y << " size " << cell.size;
        }
    }
}

TEST(MarkerBounds, EveryFigureStaysInsideTheCellSquare) {
    const Marker markers[] = {DrawMissGraphic, DrawHitShipGraphic, DrawMissGraphicSmall, DrawHitGraphicSmall};
    for (const Marker draw : markers) {
        for (int64_t size = 20; size <= 62; ++size) {
            RecordingContext g;
            draw(g, 0, 0, size);
            for (const DrawCall& call : g.Calls()) {
                // The extent is checked against 0 to size minus 1, the same square the water fill
                // covers.
                const Extent extent = ExtentOf(call);
                EXPECT_TRUE(extent.left >= 0 && extent.top >= 0 && extent.right <= size - 1 &&
                            extent.bottom <= size - 1)
                    << Describe(call) << " in a cell of " << size;
            }
        }
    }
}

}  // namespace
}  // namespace broadsider::testing
