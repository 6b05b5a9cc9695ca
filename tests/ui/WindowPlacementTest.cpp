#include <gtest/gtest.h>

#include <limits>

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
    for (const auto& c : cases)
        EXPECT_EQ(FramePositionOnScreen(c.frame, c.available), c.expected) << c.screen;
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
        {"screen at the far end", {800, 600}, {QPoint(most - 99, most - 99), QPoint(most, most)},
         {most - 99, most - 99}},
        {"screen across all of int", {800, 600}, {QPoint(least, least), QPoint(most, most)}, {-400, -300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FramePositionOnScreen(c.frame, c.available), c.expected) << c.sizes;
}

}  // namespace
}  // namespace broadsider
