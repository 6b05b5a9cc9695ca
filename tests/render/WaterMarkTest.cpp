// The water mark: open water and a navy dot centred on whole pixels, small beside a
// miss, at every cell size.
#include <gtest/gtest.h>

#include "RecordingContext.h"
#include "ui/render/WaterMark.h"

namespace broadsider::testing {
namespace {

// Only the red and blue of this colour are compared with the dot below.
constexpr Color kNavy{0, 0, 128, 0};
constexpr Color kLightBlue{173, 216, 230, 0};

TEST(WaterMark, IsOpenWaterWithASmallNavyDotInTheMiddle) {
    // Odd and even sizes side by side, such as 20 and 21, test the centring on whole pixels for
    // both parities.
    for (const int64_t size : {20, 21, 25, 34, 41, 50, 62, 124, 125}) {
        SCOPED_TRACE(size);
        RecordingContext g(100, 200);
        DrawWaterMark(g, 100, 200, size);
        ASSERT_EQ(g.Calls().size(), 2u);
        const DrawCall& water = g.Calls()[0];
        EXPECT_EQ(Describe(water), Describe({"fill", 0, 0, double(size - 1), double(size - 1), "", kLightBlue}));
        const DrawCall& dot = g.Calls()[1];
        EXPECT_EQ(dot.primitive, "oval");
        EXPECT_EQ(dot.color.red, kNavy.red);
        EXPECT_EQ(dot.color.blue, kNavy.blue);
        EXPECT_EQ(dot.c, dot.d) << "round";
        // With a cell of 21 and a dot 4 wide, the equation leaves 8 pixels of water on each side:
        // 8 = 20 - (8 + 4).
        EXPECT_EQ(dot.a, size - 1 - (dot.a + dot.c)) << "as much water left of it as right";
        EXPECT_EQ(dot.a, dot.b) << "and above as left";
        EXPECT_GE(dot.c, 2);
        // Integer division: a cell of 20 allows a dot at most 4 wide, and one of 125 at most 31.
        EXPECT_LE(dot.c, (size - 1) / 4) << "small, well inside the cell";
    }
}

TEST(WaterMark, NonsenseCellsPaintNothing) {
    RecordingContext g;
    DrawWaterMark(g, 0, 0, 0);
    DrawWaterMark(g, INT64_MAX, 0, 30);
    EXPECT_TRUE(g.Calls().empty());
}

}  // namespace
}  // namespace broadsider::testing
