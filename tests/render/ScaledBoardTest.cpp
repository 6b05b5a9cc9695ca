// The boards at a window's scale: the margins, titles, clues and frames follow it in
// whole pixels, so every edge stays on the pixel grid, and the cells fill the canvas.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "KnownGames.h"
#include "RecordingContext.h"
#include "ui/render/BoardPainter.h"

namespace broadsider::testing {
namespace {

// A NaN never equals its floor, so a NaN coordinate or pen counts as not whole and fails the
// check.
bool IsWhole(double value) { return value == std::floor(value); }

// Every recorded call other than ovals and lines must sit on whole pixels in all four coordinates
// and in its pen width; the failure message carries the call's description.
void ExpectWholePixels(const RecordingContext& g) {
    for (const DrawCall& call : g.Calls()) {
        if (call.primitive == "oval" || call.primitive == "line") continue;  // smoothed, not on the grid
        EXPECT_TRUE(IsWhole(call.a) && IsWhole(call.b) && IsWhole(call.c) && IsWhole(call.d)) << Describe(call);
        EXPECT_TRUE(IsWhole(call.pen)) << Describe(call);
    }
}

TEST(ScaledBoard, MarginsFollowTheScaleAndTheCellsTheCanvas) {
    // Each row holds the expected geometry of the duel board, the puzzle board and the small board
    // at one scale: at 0.8 the design's 50 and 30 become 40 and 24, and the rows for 0 and NaN
    // expect exactly the scale-1 numbers.
    const struct {
        double scale;
        BoardGeometry duel, puzzle, small;
    } cases[] = {
        {1, {50, 30, 30}, {50, 30, 46}, {26, 10, 30}},   {0.8, {40, 24, 24}, {40, 24, 37}, {21, 8, 24}},
        {1.5, {75, 45, 45}, {75, 45, 69}, {40, 15, 45}}, {2.5, {125, 75, 75}, {125, 75, 115}, {66, 25, 75}},
        {0, {50, 30, 30}, {50, 30, 46}, {26, 10, 30}},  // no sane scale: as designed
        {NAN, {50, 30, 30}, {50, 30, 46}, {26, 10, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const DesignScale scale(c.scale);
        // The canvas follows the factor too, rounded to whole pixels: 500 at 0.8 gives 400, and at
        // 2.5 it gives 1250.
        const int64_t side = std::llround(500 * scale.Factor());
        const auto same = [](const BoardGeometry& a, const BoardGeometry& b) {
            return a.cell == b.cell && a.left == b.left && a.top == b.top;
        };
        EXPECT_TRUE(same(MainBoardGeometry(8, side, side, GameMode::VersusComputer, scale), c.duel));
        EXPECT_TRUE(same(MainBoardGeometry(8, side, side, GameMode::Puzzle, scale), c.puzzle));
        // The small board is laid out on a 240 by 300 design area, so a factor of 1.5 gives 360 by
        // 450.
        const int64_t smallWidth = std::llround(240 * scale.Factor());
        const int64_t smallHeight = std::llround(300 * scale.Factor());
        EXPECT_TRUE(same(SmallBoardGeometry(8, smallWidth, smallHeight, scale), c.small));
    }
}

TEST(ScaledBoard, TitlesCluesCursorAndFramesScaleInWholePixels) {
    auto puzzle = KnownPuzzle(10);
    auto duel = DuelInPlacement(8);
    for (const double factor : {0.8, 1.5, 2.5}) {
        SCOPED_TRACE(factor);
        const DesignScale scale(factor);
        RecordingContext main;
        PaintGameBoard(main, puzzle->game.get(), std::llround(550 * factor), std::llround(500 * factor), -1, -1, 3, 4,
                       scale);
        ExpectWholePixels(main);
        // The title is the first call; its position is scaled in whole pixels through Pixels,
        // while its font size follows the factor exactly, so 0.8 gives 11.2.
        const DrawCall& title = main.Calls().front();
        EXPECT_EQ(title.text, "Broadsider Puzzle");
        EXPECT_EQ(title.a, scale.Pixels(30));
        EXPECT_EQ(title.b, scale.Pixels(15));
        EXPECT_DOUBLE_EQ(title.fontSize, 14 * factor);
        EXPECT_DOUBLE_EQ(main.Calls()[1].fontSize, 12 * factor) << "the clues";

        RecordingContext small;
        SmallBoardView view{OwnFleet::Shown, Cell{2, 2}};
        PaintComputerBoard(small, duel->game.get(), std::llround(240 * factor), std::llround(300 * factor), view,
                           scale);
        ExpectWholePixels(small);
        // The frame of the latest shot is the last call on this board, and its pen must equal what
        // the same DesignScale gives for PixelsAtLeastOne(2).
        EXPECT_EQ(small.Calls().back().pen, scale.PixelsAtLeastOne(2)) << "the latest shot's frame";
    }
}

}  // namespace
}  // namespace broadsider::testing
