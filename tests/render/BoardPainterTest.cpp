/*
 * Paints the duel's and the puzzle's boards into a recording drawing context and compares the
 * recorded calls, cell by cell, with calls built the same way from the shared drawing helpers.
 * Split turns a recording into its texts and per-cell call lists, relying on the painter drawing
 * every text before any cell and closing each cell with an outline. The Cell helpers record what
 * one cell should draw, so expectations reuse the real segment and marker functions. Known games
 * from the fixtures supply fixed fleets, and the tests cover titles, clues, marks, the placement
 * preview, the keyboard cursor, extreme canvas sizes and the small board of the computer's shots.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KnownGames.h"
#include "RecordingContext.h"
#include "ui/render/BoardPainter.h"
#include "ui/render/ShipSprites.h"
#include "ui/render/ShotMarkers.h"
#include "ui/render/WaterMark.h"

namespace broadsider::testing {
namespace {

// The colours the painter is expected to use: light blue water, royal blue and crimson for the
// small board's misses and hits, dim grey hulls and green for the placement preview; the fourth
// component is zero in each.
constexpr Color kLightBlue{173, 216, 230, 0};
constexpr Color kRoyalBlue{65, 105, 225, 0};
constexpr Color kCrimson{220, 20, 60, 0};
constexpr Color kDimGrey{105, 105, 105, 0};
constexpr Color kGreen{0, 150, 0, 0};

// A painted board: its texts (title, clues), then the calls of each cell in row-major
// order, each cell's ending with its outline.
struct PaintedBoard {
    std::vector<std::string> texts;
    std::vector<std::vector<std::string>> cells;
};

// A text after the first cell call fails the test, as does a trailing run with no outline;
// std::exchange hands over the finished cell and leaves an empty one, so each entry of cells ends
// with its only outline.
PaintedBoard Split(const std::vector<DrawCall>& calls) {
    PaintedBoard board;
    std::vector<std::string> cell;
    for (const DrawCall& call : calls) {
        if (call.primitive == "text") {
            EXPECT_TRUE(board.cells.empty() && cell.empty()) << "text among the cells: " << Describe(call);
            board.texts.push_back(Describe(call));
            continue;
        }
        cell.push_back(Describe(call));
        if (call.primitive == "outline") board.cells.push_back(std::exchange(cell, {}));
    }
    EXPECT_TRUE(cell.empty()) << "calls after the last outline";
    return board;
}

PaintedBoard Split(const RecordingContext& g) { return Split(g.Calls()); }

// The default width 500 is the duel's canvas and puzzle tests pass 550; a pointer at (-1, -1) is
// off the board, so no placement preview is drawn.
PaintedBoard PaintMain(const BroadsiderGame& game, int64_t width = 500, int64_t mouseRow = -1, int64_t mouseCol = -1) {
    RecordingContext g;
    PaintGameBoard(g, &game, width, 500, mouseRow, mouseCol);
    return Split(g);
}

// On this fixed 240 x 300 canvas a 6x6 board gets 34-pixel cells and a 10x10 board 21-pixel cells,
// as the tests below expect.
PaintedBoard PaintSmall(const BroadsiderGame& game) {
    RecordingContext g;
    PaintComputerBoard(g, &game, 240, 300);
    return Split(g);
}

// What a cell at (x, y) should show: the given content, then its black outline.
std::vector<std::string> Cell(const std::function<void(DrawingContext&)>& content, int64_t x, int64_t y, int64_t size) {
    // The outline goes size - 1 wide and high, like the water fill, so a 62-pixel cell records 61
    // x 61; it must match the painter's call exactly, since cells are compared as description
    // strings.
    RecordingContext g;
    content(g);
    g.SetColor({0, 0, 0, 0});
    g.DrawRectangle(x, y, size - 1, size - 1);
    return g.Descriptions();
}

std::vector<std::string> WaterCell(int64_t x, int64_t y, int64_t size) {
    return Cell(
        [&](DrawingContext& g) {
            g.SetColor(kLightBlue);
            g.FillRectangle(x, y, size - 1, size - 1);
        },
        x, y, size);
}

// A placed ship's segment has no water fill under it; the function pointer lets cell tables name
// DrawHorizontalShipStart and the like directly.
std::vector<std::string> SegmentCell(void (*segment)(DrawingContext&, int64_t, int64_t, int64_t, Color), Color hull,
                                     int64_t x, int64_t y, int64_t size) {
    return Cell([&](DrawingContext& g) { segment(g, x, y, size, hull); }, x, y, size);
}

// Unlike a placed ship, the preview draws its green segment over a water fill.
std::vector<std::string> PreviewCell(void (*segment)(DrawingContext&, int64_t, int64_t, int64_t, Color), int64_t x,
                                     int64_t y, int64_t size) {
    return Cell(
        [&](DrawingContext& g) {
            g.SetColor(kLightBlue);
            g.FillRectangle(x, y, size - 1, size - 1);
            segment(g, x, y, size, kGreen);
        },
        x, y, size);
}

// The miss, hit or water-mark symbol alone, with no water fill under it.
std::vector<std::string> MarkerCell(void (*marker)(DrawingContext&, int64_t, int64_t, int64_t), int64_t x, int64_t y,
                                    int64_t size) {
    return Cell([&](DrawingContext& g) { marker(g, x, y, size); }, x, y, size);
}

// Fires the human's shots and hands the turn to the computer until it has both hit and
// missed the human's fleet. The human aims at water only: the rows the computer's fleet
// leaves free.
void PlayUntilTheComputerHitsAndMisses(BroadsiderGame& game) {
    const auto computerHas = [&](ShotMark mark) {
        for (int64_t row = 0; row < game.GridSize(); ++row)
            for (int64_t col = 0; col < game.GridSize(); ++col)
                if (game.ComputerMarkAt(row, col) == mark) return true;
        return false;
    };
    // The human fires across the odd rows only, one cell per shot: on a 6x6 board shot 7 goes to
    // row 1 + 2 * 1 = 3, column 1. The bound n * n / 2 is exactly the number of odd-row cells on
    // an even board. Each shot must miss, so the fixture's computer fleet must leave these rows
    // free; the inner loop lets the computer fire until the turn returns or the game ends.
    for (int64_t shot = 0; shot < game.GridSize() * game.GridSize() / 2; ++shot) {
        if (computerHas(ShotMark::Hit) && computerHas(ShotMark::Miss)) return;
        const int64_t row = 1 + 2 * (shot / game.GridSize());
        ASSERT_EQ(game.FireHumanShot(row, shot % game.GridSize()), ShotOutcome::Miss);
        while (game.WhoseTurn() == Turn::Computer && game.Phase() == GameState::Playing) game.FireComputerShot();
    }
    // Reached only if every odd-row cell was fired at before the computer's record held both a hit
    // and a miss.
    FAIL() << "the computer never both hit and missed";
}

// A null game draws nothing on either board, even with a pointer given at (2, 3).
TEST(BoardPainting, WithoutAGameBothBoardsStayBlank) {
    RecordingContext g;
    PaintGameBoard(g, nullptr, 500, 500, 2, 3);
    PaintComputerBoard(g, nullptr, 240, 300);
    EXPECT_TRUE(g.Calls().empty());
}

// Two placements end the 6x6 duel's placement, so it is in play, while the 8x8 duel has placed
// nothing; the title is the first text, at 30,15 in 14pt.
TEST(BoardPainting, TheTitleFollowsModeAndPhase) {
    auto placing = DuelInPlacement(8);
    auto playing = DuelInPlacement(6);
    playing->game->PlaceNextShip(5, 0);
    playing->game->PlaceNextShip(5, 3);
    auto puzzle = KnownPuzzle(6);
    const struct {
        const BroadsiderGame& game;
        std::string title;
    } cases[] = {
        {*placing->game, "text \"Place Your Ships\" 30,15 black 14pt"},
        {*playing->game, "text \"Your Grid (Attack Computer)\" 30,15 black 14pt"},
        {*puzzle->game, "text \"Broadsider Puzzle\" 30,15 black 14pt"},
    };
    for (const auto& testCase : cases) EXPECT_EQ(PaintMain(testCase.game).texts.front(), testCase.title);
}

// 10x10 puzzle on its 550-wide canvas: cell 41, the grid from (30, 46); row clues down
// the left edge at x 5, column clues in their own band at baseline 36, under the title.
TEST(BoardPainting, APuzzleShowsItsCluesBesideTheGrid) {
    // Row clues step down by the cell size 41 from baseline 70 at x 5, so row 9's lies at 70 + 9 *
    // 41 = 439; column clues step right by 41 from x 45 at baseline 36, column 9's at 414.
    auto puzzle = KnownPuzzle(10);
    const std::vector<std::string> expected = {
        "text \"Broadsider Puzzle\" 30,15 black 14pt",
        "text \"4\" 5,70 black 12pt",
        "text \"0\" 5,111 black 12pt",
        "text \"6\" 5,152 black 12pt",
        "text \"0\" 5,193 black 12pt",
        "text \"6\" 5,234 black 12pt",
        "text \"0\" 5,275 black 12pt",
        "text \"4\" 5,316 black 12pt",
        "text \"0\" 5,357 black 12pt",
        "text \"0\" 5,398 black 12pt",
        "text \"0\" 5,439 black 12pt",
        "text \"4\" 45,36 black 12pt",
        "text \"3\" 86,36 black 12pt",
        "text \"3\" 127,36 black 12pt",
        "text \"2\" 168,36 black 12pt",
        "text \"3\" 209,36 black 12pt",
        "text \"1\" 250,36 black 12pt",
        "text \"3\" 291,36 black 12pt",
        "text \"1\" 332,36 black 12pt",
        "text \"0\" 373,36 black 12pt",
        "text \"0\" 414,36 black 12pt",
    };
    const PaintedBoard board = PaintMain(*puzzle->game, 550);
    EXPECT_EQ(board.texts, expected);
    ASSERT_EQ(board.cells.size(), 100u);
    EXPECT_EQ(board.cells[9], WaterCell(399, 46, 41));  // the last column starts at 399, its square 40 wide
    EXPECT_EQ(board.cells[99], WaterCell(399, 415, 41));

    // A won puzzle keeps its clues.
    for (int64_t row = 0; row < 10; ++row)
        for (int64_t col = 0; col < 10; ++col)
            if (puzzle->game->HasShipAt(row, col)) puzzle->game->RevealCell(row, col);
    // The loop revealed only the ship cells, found through HasShipAt, and that alone wins; the
    // texts after the win must still equal the full list.
    ASSERT_EQ(puzzle->game->Phase(), GameState::PlayerWon);
    EXPECT_EQ(PaintMain(*puzzle->game, 550).texts, expected);
}

// Each cell of a puzzle shows its mark: water, the splash of a miss, the burst of a hit,
// and after Show Solution the ship segments, bow to stern, where the player had found none.
TEST(BoardPainting, APuzzleCellShowsItsMark) {
    auto puzzle = KnownPuzzle(6);  // cell 62 on the 550 x 500 canvas
    BroadsiderGame& game = *puzzle->game;
    game.RevealCell(0, 3);  // a ship cell: hit
    game.RevealCell(1, 1);  // water: miss
    PaintedBoard board = PaintMain(game, 550);
    // On this canvas cell (row, col) lies at x 30 + 62 * col, y 46 + 62 * row: (0, 3) at 216,46
    // and (1, 1) at 92,108.
    EXPECT_EQ(board.cells[0 * 6 + 3], MarkerCell(DrawHitShipGraphic, 216, 46, 62));
    EXPECT_EQ(board.cells[1 * 6 + 1], MarkerCell(DrawMissGraphic, 92, 108, 62));
    EXPECT_EQ(board.cells[0 * 6 + 0], WaterCell(30, 46, 62)) << "an unrevealed ship is water";
    // Untouched water at (5, 4) takes the mark, and that cell then records the water-mark symbol
    // with no fill.
    ASSERT_TRUE(game.ToggleWaterMark(5, 4));
    EXPECT_EQ(PaintMain(game, 550).cells[5 * 6 + 4], MarkerCell(DrawWaterMark, 278, 356, 62)) << "marked water";

    game.ShowSolution();
    board = PaintMain(game, 550);
    // The horizontal ship at (0, 0)-(0, 1) has only a start and an end, the vertical one at (2,
    // 0)-(4, 0) a middle too; the hit ship cell (0, 3) is not among them.
    const struct {
        int64_t row, col;
        void (*segment)(DrawingContext&, int64_t, int64_t, int64_t, Color);
    } ships[] = {
        {0, 0, DrawHorizontalShipStart}, {0, 1, DrawHorizontalShipEnd}, {2, 0, DrawVerticalShipStart},
        {3, 0, DrawVerticalShipMiddle},  {4, 0, DrawVerticalShipEnd},
    };
    for (const auto& ship : ships)
        EXPECT_EQ(board.cells[ship.row * 6 + ship.col],
                  SegmentCell(ship.segment, kDimGrey, 30 + ship.col * 62, 46 + ship.row * 62, 62))
            << ship.row << "," << ship.col;
    EXPECT_EQ(board.cells[0 * 6 + 3], MarkerCell(DrawHitShipGraphic, 216, 46, 62)) << "a hit stays a hit";
    EXPECT_EQ(board.cells[5 * 6 + 5], MarkerCell(DrawMissGraphic, 340, 356, 62)) << "all water is shown as missed";
}

// 8x8 duel, placing: the submarine lies on (0,0)-(0,1), the next ship is a horizontal
// cruiser of three cells.
class PlacementBoardTest : public ::testing::Test {
protected:
    // SetUp asserts the placement result, so a fixture whose fleet order changed fails here rather
    // than inside each test.
    void SetUp() override { ASSERT_EQ(game().PlaceNextShip(0, 0), CruiserNext); }
    BroadsiderGame& game() { return *mKnown->game; }
    // Pixel start of a row or column on the 8x8 duel board: cells of 50 from offset 30, so index 7
    // starts at 380.
    static int64_t At(int64_t index) { return 30 + index * 50; }

    std::unique_ptr<KnownGame> mKnown = DuelInPlacement(8);
};

// With the pointer at (2, 5) the horizontal cruiser covers (2, 5) to (2, 7), filling the last
// three columns exactly; every preview cell uses the middle segment, while the placed submarine
// keeps its start and end.
TEST_F(PlacementBoardTest, ThePreviewFollowsThePointerInGreen) {
    const PaintedBoard board = PaintMain(game(), 500, 2, 5);
    for (int64_t row = 0; row < 8; ++row) {
        for (int64_t col = 0; col < 8; ++col) {
            const int64_t x = At(col);
            const int64_t y = At(row);
            std::vector<std::string> expected = WaterCell(x, y, 50);
            if (row == 2 && col >= 5) expected = PreviewCell(DrawHorizontalShipMiddle, x, y, 50);
            if (row == 0 && col == 0) expected = SegmentCell(DrawHorizontalShipStart, kDimGrey, x, y, 50);
            if (row == 0 && col == 1) expected = SegmentCell(DrawHorizontalShipEnd, kDimGrey, x, y, 50);
            EXPECT_EQ(board.cells[row * 8 + col], expected) << "cell " << row << "," << col;
        }
    }
}

// From column 6 the cruiser would need column 8, and row 8 is past the board, so both paint
// exactly as with no pointer; (2, 5) is then plain water.
TEST_F(PlacementBoardTest, NoPreviewOffTheBoardOrRunningPastItsEdge) {
    const PaintedBoard noPointer = PaintMain(game());
    EXPECT_EQ(PaintMain(game(), 500, 2, 6).cells, noPointer.cells);  // three cells from column 6 do not fit
    EXPECT_EQ(PaintMain(game(), 500, 8, 0).cells, noPointer.cells);
    EXPECT_EQ(noPointer.cells[2 * 8 + 5], WaterCell(At(5), At(2), 50));
}

// The preview at (0, 1) replaces the submarine's end segment rather than drawing over it, while
// (0, 0) keeps its grey start.
TEST_F(PlacementBoardTest, ThePreviewCoversShipsAndIgnoresTheNoTouchRule) {
    game().ToggleShipOrientation();
    const PaintedBoard board = PaintMain(game(), 500, 0, 1);  // on the submarine's stern, pointing down
    EXPECT_EQ(board.cells[0 * 8 + 1], PreviewCell(DrawVerticalShipMiddle, At(1), At(0), 50));
    EXPECT_EQ(board.cells[1 * 8 + 1], PreviewCell(DrawVerticalShipMiddle, At(1), At(1), 50));
    EXPECT_EQ(board.cells[2 * 8 + 1], PreviewCell(DrawVerticalShipMiddle, At(1), At(2), 50));
    EXPECT_EQ(board.cells[0 * 8 + 0], SegmentCell(DrawHorizontalShipStart, kDimGrey, At(0), At(0), 50));
}

// The keyboard cursor is two bands inside its cell, black then white, drawn over the
// finished board: every other call stays as it was.
TEST_F(PlacementBoardTest, TheCursorIsAFrameInsideItsCellOverTheFinishedBoard) {
    // The same board and pointer are painted twice, the second time with a cursor at (3, 6); the
    // cursor's recording must begin with every plain call, in order.
    RecordingContext plain;
    PaintGameBoard(plain, &game(), 500, 500, 2, 5);
    RecordingContext withCursor;
    PaintGameBoard(withCursor, &game(), 500, 500, 2, 5, 3, 6);

    const std::vector<std::string> board = plain.Descriptions();
    std::vector<std::string> cursor = withCursor.Descriptions();
    ASSERT_GT(cursor.size(), board.size());
    EXPECT_TRUE(std::equal(board.begin(), board.end(), cursor.begin()));
    // What remains after the plain calls is the cursor alone: at (330, 180) with cell 50, the
    // outer frame is inset 4 and 41 wide, the inner one inset 6 and 37 wide, both with pen 2.
    cursor.erase(cursor.begin(), cursor.begin() + static_cast<std::ptrdiff_t>(board.size()));
    const int64_t x = At(6);
    const int64_t y = At(3);
    RecordingContext expected;
    expected.SetPenSize(2);
    expected.SetColor(Color{0, 0, 0, 0});
    expected.DrawRectangle(x + 4, y + 4, 41, 41);
    expected.SetColor(Color{255, 255, 255, 0});
    expected.DrawRectangle(x + 6, y + 6, 37, 37);
    EXPECT_EQ(cursor, expected.Descriptions());
    EXPECT_EQ(withCursor.PenSize(), 1) << "the pen is left as it was found";

    // Row 8 is off the 8x8 board, so this cursor adds no call at all.
    RecordingContext offBoard;
    PaintGameBoard(offBoard, &game(), 500, 500, 2, 5, 8, 0);
    EXPECT_EQ(offBoard.Descriptions(), board);
}

// A duel taken back to placement keeps its shot record: the human's own ships come
// before the marks, and the marks show elsewhere.
TEST(BoardPainting, DuringPlacementOwnShipsComeBeforeTheShotRecord) {
    // The miss at (4, 0) survives ResetShipPlacement; once the cruiser at (3, 3) ends placement
    // again, (3, 0) paints as water.
    auto duel = DuelInPlacement(6);
    BroadsiderGame& game = *duel->game;
    game.PlaceNextShip(5, 0);
    game.PlaceNextShip(5, 3);
    ASSERT_EQ(game.FireHumanShot(4, 0), ShotOutcome::Miss);
    game.ResetShipPlacement();
    ASSERT_EQ(game.PlaceNextShip(3, 0), CruiserNext);

    const PaintedBoard board = PaintMain(game);
    EXPECT_EQ(board.cells[4 * 6 + 0], MarkerCell(DrawMissGraphic, 30, 278, 62));
    EXPECT_EQ(board.cells[3 * 6 + 0], SegmentCell(DrawHorizontalShipStart, kDimGrey, 30, 216, 62));
    game.PlaceNextShip(3, 3);
    ASSERT_EQ(game.Phase(), GameState::Playing);
    EXPECT_EQ(PaintMain(game).cells[3 * 6 + 0], WaterCell(30, 216, 62)) << "in play the own fleet is hidden";
}

// Whatever size the canvas claims and wherever the pointer is, the board paints within
// reach of the drawing context (the sanitizer build also checks the arithmetic).
TEST(BoardPainting, AnyCanvasSizeOrPointerPaintsSafely) {
    // Each pairing of the four extreme values as canvas side and pointer must still paint all 100
    // cells of both boards, 200 outlines in total, and no call's left or right extent may reach
    // 1e9.
    auto duel = DuelInPlacement(10);
    const int64_t extremes[] = {std::numeric_limits<int64_t>::min(), -1, 0, std::numeric_limits<int64_t>::max()};
    for (const int64_t side : extremes) {
        for (const int64_t pointer : extremes) {
            RecordingContext g;
            PaintGameBoard(g, duel->game.get(), side, side, pointer, pointer);
            PaintComputerBoard(g, duel->game.get(), side, side);
            EXPECT_EQ(std::count_if(g.Calls().begin(), g.Calls().end(),
                                    [](const DrawCall& call) { return call.primitive == "outline"; }),
                      200);
            for (const DrawCall& call : g.Calls()) {
                const Extent extent = ExtentOf(call);
                ASSERT_TRUE(std::abs(extent.left) < 1e9 && std::abs(extent.right) < 1e9) << Describe(call);
            }
        }
    }
}

// Once the duel runs, the main board is the human's record of shots at the computer;
// the human's own fleet shows on neither board, the small board showing only where the
// computer fired.
TEST(BoardPainting, ADuelInPlayShowsBothSidesShots) {
    auto duel = DuelInPlacement(6);  // the computer's ships on (0,0)-(0,1) and (2,0)-(2,2)
    BroadsiderGame& game = *duel->game;
    ASSERT_EQ(game.PlaceNextShip(5, 0), CruiserNext);
    ASSERT_EQ(game.PlaceNextShip(5, 3).outcome, PlacementOutcome::AllShipsPlaced);
    // The hit at (0, 0) and the odd-row misses fired by the loop are what the main board shows at
    // (0, 0) and (1, 0).
    ASSERT_EQ(game.FireHumanShot(0, 0), ShotOutcome::Hit);
    PlayUntilTheComputerHitsAndMisses(game);

    const PaintedBoard main = PaintMain(game);
    EXPECT_EQ(main.texts, std::vector<std::string>{"text \"Your Grid (Attack Computer)\" 30,15 black 14pt"});
    EXPECT_EQ(main.cells[0], MarkerCell(DrawHitShipGraphic, 30, 30, 62));
    EXPECT_EQ(main.cells[1 * 6 + 0], MarkerCell(DrawMissGraphic, 30, 92, 62));
    EXPECT_EQ(main.cells[5 * 6 + 4], WaterCell(278, 340, 62)) << "the human's own cruiser is not shown";

    // Each cell the computer fired at is filled crimson for a hit or royal blue for a miss at 33 x
    // 33, then gets the small symbol; untouched cells are water, the human's ship cells included.
    const PaintedBoard small = PaintSmall(game);
    EXPECT_EQ(small.texts, std::vector<std::string>{"text \"Computer Attacks on You\" 10,15 black 12pt"});
    ASSERT_EQ(small.cells.size(), 36u);
    for (int64_t row = 0; row < 6; ++row) {
        for (int64_t col = 0; col < 6; ++col) {
            const int64_t x = 10 + col * 34;  // the first cell at (10, 30), the last at (180, 200)
            const int64_t y = 30 + row * 34;
            std::vector<std::string> expected = WaterCell(x, y, 34);
            const ShotMark mark = game.ComputerMarkAt(row, col);
            if (mark != ShotMark::Untouched) {
                const bool hit = mark == ShotMark::Hit;
                expected = Cell(
                    [&](DrawingContext& g) {
                        g.SetColor(hit ? kCrimson : kRoyalBlue);
                        g.FillRectangle(x, y, 33, 33);
                        (hit ? DrawHitGraphicSmall : DrawMissGraphicSmall)(g, x, y, 34);
                    },
                    x, y, 34);
            }
            EXPECT_EQ(small.cells[row * 6 + col], expected) << "cell " << row << "," << col;
        }
    }
}

// With the player's fleet shown, the small board draws the ships under the computer's
// shots and frames its latest shot; water and misses look as before.
TEST(BoardPainting, WithTheOwnFleetShownTheSmallBoardDrawsItUnderTheShots) {
    auto duel = DuelInPlacement(6);
    BroadsiderGame& game = *duel->game;
    ASSERT_EQ(game.PlaceNextShip(5, 0), CruiserNext);
    ASSERT_EQ(game.PlaceNextShip(5, 3).outcome, PlacementOutcome::AllShipsPlaced);
    PlayUntilTheComputerHitsAndMisses(game);
    // Segment names as the painter passes them to DrawShipSegment, for the two-cell ship at (5,
    // 0)-(5, 1) and the cruiser at (5, 3)-(5, 5).
    const std::pair<broadsider::Cell, const char*> ownShips[] = {{{5, 0}, "horizontal_start"},
                                                                 {{5, 1}, "horizontal_end"},
                                                                 {{5, 3}, "horizontal_start"},
                                                                 {{5, 4}, "horizontal_middle"},
                                                                 {{5, 5}, "horizontal_end"}};

    RecordingContext g;
    // With the fleet shown and (5, 4) as the latest shot, a frame follows the whole board: the
    // cell's corner 146,200 moved in by 2 gives 148,202, 29 wide, pen 2.
    PaintComputerBoard(g, &game, 240, 300, {OwnFleet::Shown, broadsider::Cell{5, 4}});
    std::vector<DrawCall> calls = g.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(Describe(calls.back()), "outline 148,202 29x29 orange red pen 2") << "the frame of the latest shot";
    // Split needs the recording to end with a cell's outline, so the frame is dropped first.
    calls.pop_back();
    const PaintedBoard small = Split(calls);
    const PaintedBoard hidden = PaintSmall(game);
    ASSERT_EQ(small.cells.size(), 36u);
    for (const auto& [cell, segment] : ownShips) {
        const int64_t x = 10 + cell.col * 34;
        const int64_t y = 30 + cell.row * 34;
        // An own-ship cell draws its grey segment with no water fill and, where the computer hit
        // it, the small hit symbol on top.
        const bool hit = game.ComputerMarkAt(cell.row, cell.col) == ShotMark::Hit;
        EXPECT_EQ(small.cells[cell.row * 6 + cell.col], Cell(
                                                            [&](DrawingContext& d) {
                                                                DrawShipSegment(d, segment, x, y, 34, kDimGrey);
                                                                if (hit) DrawHitGraphicSmall(d, x, y, 34);
                                                            },
                                                            x, y, 34))
            << "own ship at " << cell.row << "," << cell.col;
    }
    // Cells 0 to 29 are rows 0 to 4, free of own ships, so they must paint exactly as with the
    // fleet hidden.
    for (int64_t index = 0; index < 30; ++index)
        EXPECT_EQ(small.cells[index], hidden.cells[index]) << "no ship in rows 0 to 4: cell " << index;
}

// During placement the small board is 100 water cells of 21 pixels, the last at 10 + 9 * 21 = 199,
// 30 + 9 * 21 = 219; for a puzzle it records no call.
TEST(BoardPainting, TheSmallBoardIsWaterDuringPlacementAndBlankInAPuzzle) {
    auto duel = DuelInPlacement(10);
    const PaintedBoard small = PaintSmall(*duel->game);
    ASSERT_EQ(small.cells.size(), 100u);
    EXPECT_EQ(small.cells.front(), WaterCell(10, 30, 21));
    EXPECT_EQ(small.cells.back(), WaterCell(199, 219, 21));

    auto puzzle = KnownPuzzle(8);
    RecordingContext g;
    PaintComputerBoard(g, puzzle->game.get(), 240, 300);
    EXPECT_TRUE(g.Calls().empty());
}

}  // namespace
}  // namespace broadsider::testing
