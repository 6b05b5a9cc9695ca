#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/GameCodes.h"
#include "ui/render/BoardPainter.h"

namespace broadsider::testing {
namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// The cell size is the same in both modes; a puzzle's grid starts lower, leaving a band
// for its column clues under the title.
TEST(BoardGeometry, CellSizesFollowTheCanvasWithAFloor) {
    constexpr GameMode Duel = GameMode::VersusComputer;
    constexpr GameMode Puzzle = GameMode::Puzzle;
    const struct {
        int64_t n, width, height;
        GameMode mode;
        int64_t cell, top;
    } mainBoards[] = {
        {6, 500, 500, Duel, 62, 30},        {8, 500, 500, Duel, 50, 30},
        {10, 500, 500, Duel, 41, 30},                                        // the duel's canvas
        {6, 550, 500, Puzzle, 62, 46},      {10, 550, 500, Puzzle, 41, 46},  // the puzzle's wider canvas
        {8, 2000, 300, Duel, 30, 30},                                        // the shorter side decides
        {10, 100, 500, Duel, 25, 30},       {10, 0, 0, Puzzle, 25, 46},
        {10, -500, 500, Duel, 25, 30},       // never below 25
        {8, 500, 500, GameMode{7}, 50, 30},  // a mode no window offers: as a duel
    };
    for (const auto& board : mainBoards) {
        const BoardGeometry geometry = MainBoardGeometry(board.n, board.width, board.height, board.mode);
        EXPECT_EQ(geometry.cell, board.cell)
            << board.n << "x" << board.n << " on " << board.width << "x" << board.height;
        EXPECT_EQ(geometry.left, 30);
        EXPECT_EQ(geometry.top, board.top) << "mode " << CodeOf(board.mode);
    }

    const struct {
        int64_t n, width, height, cell;
    } smallBoards[] = {
        {6, 240, 300, 34},
        {8, 240, 300, 26},
        {10, 240, 300, 21},
        {10, 100, 300, 20},
    };
    for (const auto& board : smallBoards) {
        const BoardGeometry geometry = SmallBoardGeometry(board.n, board.width, board.height);
        EXPECT_EQ(geometry.cell, board.cell)
            << board.n << "x" << board.n << " on " << board.width << "x" << board.height;
        EXPECT_EQ(geometry.left, 10);
        EXPECT_EQ(geometry.top, 30);
    }
}

TEST(BoardGeometry, AnyNumbersGiveAUsableCell) {
    for (const int64_t n : {kMin, int64_t{-2}, int64_t{-1}, int64_t{0}, kMax - 1, kMax}) {
        for (const int64_t side : {kMin, int64_t{0}, int64_t{500}, kMax}) {
            EXPECT_GE(MainBoardGeometry(n, side, side, GameMode::Puzzle).cell, 25) << n << " on " << side;
            EXPECT_GE(SmallBoardGeometry(n, side, side).cell, 20) << n << " on " << side;
        }
    }
}

// Floor division: the pixel column just left of the grid is column -1, the one just
// past its right edge column n, however far off the point lies.
TEST(CellAt, MapsCanvasPointsToCells) {
    const BoardGeometry hard{41, 30, 30};
    const struct {
        int64_t x, y, row, col;
        bool onGrid;
    } points[] = {
        {30, 30, 0, 0, true},
        {70, 70, 0, 0, true},  // the cell's last pixel row and column, where the grid line runs
        {71, 30, 0, 1, true},
        {439, 439, 9, 9, true},
        {440, 30, 0, 10, false},  // 30 + n * cell
        {30, 440, 10, 0, false},
        {29, 30, 0, -1, false},
        {30, 29, -1, 0, false},
        {-12, 30, 0, -2, false},
        {0, 0, -1, -1, false},
        {kMin, kMax, 224960293581823799, -224960293581823801, false},
        {kMax, kMin, -224960293581823801, 224960293581823799, false},
    };
    for (const auto& point : points) {
        int64_t row = 99;
        int64_t col = 99;
        EXPECT_EQ(CellAt(hard, 10, point.x, point.y, row, col), point.onGrid) << point.x << "," << point.y;
        EXPECT_EQ(row, point.row) << point.x << "," << point.y;
        EXPECT_EQ(col, point.col) << point.x << "," << point.y;
    }
}

TEST(CellAt, SurvivesAnyGeometry) {
    const struct {
        BoardGeometry geometry;
        int64_t x, row, col;
    } cases[] = {
        {{0, 30, 30}, 100, -1, -1},  // no cell size: nowhere on the grid
        {{-41, 30, 30}, 100, -1, -1},
        {{1, kMin, kMin}, kMax, kMax, kMax},  // further than int64 reaches: the largest of the right sign
        {{1, kMax, kMax}, kMin, kMin, kMin},
        {{2, kMax, kMax}, kMin, kMin, kMin},  // floor((kMin - kMax) / 2) is exactly kMin
    };
    for (const auto& testCase : cases) {
        int64_t row = 99;
        int64_t col = 99;
        EXPECT_FALSE(CellAt(testCase.geometry, 10, testCase.x, testCase.x, row, col));
        EXPECT_EQ(row, testCase.row) << "cell " << testCase.geometry.cell << ", x " << testCase.x;
        EXPECT_EQ(col, testCase.col) << "cell " << testCase.geometry.cell << ", x " << testCase.x;
    }
}

}  // namespace
}  // namespace broadsider::testing
