#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/widgets/ScaledLayout.h"
#include "ui/widgets/WindowPlacement.h"

namespace broadsider {
namespace {

// A window is centred on the free part of its screen, but its frame's top-left corner is
// never left above or to the left of it, where the title bar and menus could not be
// reached.
TEST(WindowPlacement, CentredWithTheTopLeftCornerOnTheScreen) {
    const struct {
        const char* screen;
        QSize frame;
        QRect available;
        QPoint expected;
    } cases[] = {
        {"1280x1024", {800, 655}, {0, 0, 1280, 1024}, {240, 184}},
        {"1920x1080 with a top panel", {800, 655}, {0, 27, 1920, 1053}, {560, 226}},
        {"second screen to the right", {234, 398}, {1920, 0, 1280, 1024}, {2443, 313}},
        {"800x600", {800, 655}, {0, 0, 800, 600}, {0, 0}},
        {"800x600 with a top panel", {800, 655}, {0, 24, 800, 576}, {0, 24}},
        {"1280x1024 at scale factor 2", {800, 655}, {0, 0, 640, 512}, {0, 0}},
        {"narrow, tall enough", {800, 400}, {0, 0, 700, 900}, {0, 250}},
    };
    for (const auto& c : cases) EXPECT_EQ(FramePositionOnScreen(c.frame, c.available), c.expected) << c.screen;
}

// Whatever the sizes (a window far larger than any screen, as at a huge scale factor, an
// invalid size, a screen at the ends of int's range), nothing overflows.
TEST(WindowPlacement, ExtremeSizesStayWithinInt) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    const struct {
        const char* sizes;
        QSize frame;
        QRect available;
        QPoint expected;
    } cases[] = {
        {"largest frame", {most, most}, {0, 0, 800, 600}, {0, 0}},
        {"most negative frame", {least, least}, {0, 0, 800, 600}, {1'073'742'224, 1'073'742'124}},
        {"screen at the far end",
         {800, 600},
         {QPoint(most - 99, most - 99), QPoint(most, most)},
         {most - 99, most - 99}},
        {"screen across all of int", {800, 600}, {QPoint(least, least), QPoint(most, most)}, {-400, -300}},
    };
    for (const auto& c : cases) EXPECT_EQ(FramePositionOnScreen(c.frame, c.available), c.expected) << c.sizes;
}

// The largest scale up to 1 at which the scaled part and the fixed part fit the free
// area with the frame; never below the smallest, and 1 where there is nothing to fit.
TEST(WindowPlacement, TheFittingScaleIsTheLargestUpToOneThatFits) {
    constexpr int most = std::numeric_limits<int>::max();
    const QSize design(800, 636);
    const QMargins titleBar(0, 36, 0, 0);
    const struct {
        const char* screen;
        QSize fixed;
        QMargins frame;
        QRect available;
        double scale;
    } cases[] = {
        {"room to spare", {0, 24}, titleBar, {0, 0, 1920, 1080}, 1},
        {"height decides", {0, 24}, titleBar, {0, 0, 1920, 690}, 0.99057},
        {"width decides", {0, 0}, {4, 30, 4, 4}, {0, 0, 648, 1000}, 0.8},
        {"too small for the smallest", {0, 24}, titleBar, {0, 0, 320, 240}, 0.75},
        {"no screen", {0, 24}, titleBar, {}, 1},
        {"a frame larger than the screen", {0, 0}, {most, most, most, most}, {0, 0, 800, 600}, 0.75},
        {"a screen across all of int", {0, 0}, titleBar, {QPoint(-most, -most), QPoint(most, most)}, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(FittingScale(design, c.fixed, c.frame, c.available, 0.75), c.scale, 1e-5) << c.screen;
    EXPECT_EQ(FittingScale({}, {}, titleBar, {0, 0, 800, 600}, 0.75), 1) << "nothing to scale";
}

// Each edge is rounded on its own, so that controls that meet in the design still meet
// at any scale, and scale 1 leaves the design as it is; no number for a scale counts as 1.
TEST(ScaledLayout, EdgesThatMeetInTheDesignMeetAtEveryScale) {
    const QRect left(540, 380, 120, 20);
    const QRect right(660, 380, 120, 20);
    for (const double scale : {0.75, 0.8, 0.85, 0.9, 1.0, 1.25, 1.5, 2.0, 2.5, 3.3}) {
        const QRect a = ScaledRect(left, scale, {7, 3});
        const QRect b = ScaledRect(right, scale, {7, 3});
        EXPECT_EQ(a.right() + 1, b.left()) << scale;
        EXPECT_EQ(a.top(), b.top()) << scale;
        EXPECT_EQ(a.left(), 7 + std::lround(540 * scale)) << scale;
    }
    EXPECT_EQ(ScaledRect(left, 1), left);
    EXPECT_EQ(ScaledRect(left, std::numeric_limits<double>::quiet_NaN()), left);
    EXPECT_EQ(ScaledRect(left, -2), left);
}

TEST(ScaledLayout, TheScaleFillsTheSurfaceKeepingProportions) {
    const QSize design(800, 636);
    const struct {
        QSize surface;
        double scale;
    } cases[] = {
        {{800, 636}, 1}, {{1600, 2000}, 2}, {{2000, 1272}, 2},          {{400, 300}, 0.75},
        {{0, 0}, 0.75},  {{-5, 90}, 0.75},  {{16777215, 16777215}, 64},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ScaleToFill(c.surface, design, 0.75), c.scale)
            << c.surface.width() << "x" << c.surface.height();
    EXPECT_DOUBLE_EQ(ScaleToFill({800, 636}, {}, 0.75), 0.75) << "a design of no size";
}

}  // namespace
}  // namespace broadsider
