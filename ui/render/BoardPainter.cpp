#include "BoardPainter.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "CellSquare.h"
#include "Palette.h"
#include "ShipSprites.h"
#include "ShotMarkers.h"
#include "WaterMark.h"
#include "engine/BroadsiderGame.h"

namespace broadsider {

namespace {

// The main board leaves a cell's width of room round the grid for the title and the
// clues; the small board only one cell's width.
constexpr int64_t kMainBoardMargin = 2;
constexpr int64_t kMainBoardMinimumCell = 25;
constexpr int64_t kMainBoardLeft = 30;
constexpr int64_t kDuelBoardTop = 30;
constexpr int64_t kPuzzleBoardTop = 46;  // the title's line, then the column clues' line
constexpr int64_t kSmallBoardMargin = 1;
constexpr int64_t kSmallBoardMinimumCell = 20;
constexpr int64_t kSmallBoardLeft = 10;
constexpr int64_t kSmallBoardTop = 30;
constexpr int64_t kTitleBaseline = 15;

int64_t CellSide(int64_t gridSize, int64_t width, int64_t height, int64_t margin, int64_t minimumCell) {
    const int64_t cellsAcross = std::clamp<int64_t>(gridSize, 0, MaxCanvasSide) + margin;
    const int64_t w = std::clamp<int64_t>(width, 0, MaxCanvasSide);
    const int64_t h = std::clamp<int64_t>(height, 0, MaxCanvasSide);
    return std::max(std::min(w / cellsAcross, h / cellsAcross), minimumCell);
}

// Floor division for a positive divisor (C++ truncates toward zero).
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

int64_t FloorMod(int64_t value, int64_t divisor) {
    const int64_t remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

// floor((value - origin) / step) for step > 0, without forming value - origin, which
// can overflow for far-off points. Both are split into whole steps and a remainder;
// the difference of the whole steps can only overflow for a step of 1, and then the
// point lies so far off that the largest value of the right sign answers as well.
int64_t StepsFrom(int64_t origin, int64_t value, int64_t step) {
    int64_t steps = 0;
    if (__builtin_sub_overflow(FloorDiv(value, step), FloorDiv(origin, step), &steps))
        return value > origin ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return FloorMod(value, step) >= FloorMod(origin, step) ? steps : steps - 1;
}

// Row clues down the left edge; column clues in the band between the title and the grid.
void DrawClues(DrawingContext& g, const BroadsiderGame& game, const BoardGeometry& board, int64_t n,
               DesignScale scale) {
    g.SetFontSize(scale.Points(12));
    g.SetColor(palette::Black);
    for (int64_t i = 0; i < n; ++i)
        g.DrawText(std::to_string(game.GetRowClue(i)), board.left - scale.Pixels(25),
                   board.top + i * board.cell + board.cell / 2 + scale.Pixels(4));
    for (int64_t j = 0; j < n; ++j)
        g.DrawText(std::to_string(game.GetColumnClue(j)),
                   board.left + j * board.cell + board.cell / 2 - scale.Pixels(5), board.top - scale.Pixels(10));
}

// The preview comes first, so it shows over ships already placed; then the content.
void DrawMainBoardCell(DrawingContext& g, const BroadsiderGame& game, bool inPreview, int64_t row, int64_t col,
                       int64_t x, int64_t y, int64_t size) {
    if (inPreview) {
        g.SetColor(palette::LightBlue);
        FillCellSquare(g, x, y, size);
        DrawAdvancedShipGraphic(g, game, x, y, size, row, col, true);
        return;
    }
    switch (MainBoardCellContent(game, row, col)) {
    case MainCellContent::Water:
        g.SetColor(palette::LightBlue);
        FillCellSquare(g, x, y, size);
        break;
    case MainCellContent::MarkedWater: DrawWaterMark(g, x, y, size); break;
    case MainCellContent::Miss: DrawMissGraphic(g, x, y, size); break;
    case MainCellContent::Ship: DrawAdvancedShipGraphic(g, game, x, y, size, row, col, false); break;
    case MainCellContent::Hit: DrawHitShipGraphic(g, x, y, size); break;
    case MainCellContent::Nothing: break;  // an unknown mark leaves the cell empty inside its outline
    }
}

// Two bands inside the cell, black outside white: whatever the cell shows, one of
// them stands out from it.
void DrawCursor(DrawingContext& g, int64_t x, int64_t y, int64_t size, DesignScale scale) {
    const int64_t band = scale.PixelsAtLeastOne(2);
    g.SetPenSize(static_cast<double>(band));
    g.SetColor(palette::Black);
    g.DrawRectangle(x + 2 * band, y + 2 * band, size - 1 - 4 * band, size - 1 - 4 * band);
    g.SetColor(palette::White);
    g.DrawRectangle(x + 3 * band, y + 3 * band, size - 1 - 6 * band, size - 1 - 6 * band);
    g.SetPenSize(1);
}

void DrawSmallBoardCell(DrawingContext& g, ShotMark mark, int64_t x, int64_t y, int64_t size) {
    switch (mark) {
    case ShotMark::Untouched:
        g.SetColor(palette::LightBlue);
        FillCellSquare(g, x, y, size);
        break;
    case ShotMark::Miss:
        g.SetColor(palette::RoyalBlue);
        FillCellSquare(g, x, y, size);
        DrawMissGraphicSmall(g, x, y, size);
        break;
    case ShotMark::Hit:
        g.SetColor(palette::Crimson);
        FillCellSquare(g, x, y, size);
        DrawHitGraphicSmall(g, x, y, size);
        break;
    default: break;
    }
}

// One of the player's own ships on the small board: the hull, and the computer's burst
// over it where it was hit.
void DrawOwnShipCell(DrawingContext& g, const BroadsiderGame& game, int64_t row, int64_t col, int64_t x, int64_t y,
                     int64_t size) {
    DrawShipSegment(g, game.GetHumanFleetPositionAt(row, col), x, y, size, palette::DimGrey);
    if (game.ComputerMarkAt(row, col) == ShotMark::Hit) DrawHitGraphicSmall(g, x, y, size);
}

// The computer's latest shot: a frame two pixels wide just inside the cell's grid lines.
void DrawLastShotFrame(DrawingContext& g, int64_t x, int64_t y, int64_t size, DesignScale scale) {
    const int64_t band = scale.PixelsAtLeastOne(2);
    g.SetPenSize(static_cast<double>(band));
    g.SetColor(palette::OrangeRed);
    g.DrawRectangle(x + band, y + band, size - 1 - 2 * band, size - 1 - 2 * band);
    g.SetPenSize(1);
}

}  // namespace

BoardGeometry MainBoardGeometry(int64_t gridSize, int64_t width, int64_t height, GameMode mode, DesignScale scale) {
    return {CellSide(gridSize, width, height, kMainBoardMargin, scale.Pixels(kMainBoardMinimumCell)),
            scale.Pixels(kMainBoardLeft), scale.Pixels(mode == GameMode::Puzzle ? kPuzzleBoardTop : kDuelBoardTop)};
}

BoardGeometry SmallBoardGeometry(int64_t gridSize, int64_t width, int64_t height, DesignScale scale) {
    return {CellSide(gridSize, width, height, kSmallBoardMargin, scale.Pixels(kSmallBoardMinimumCell)),
            scale.Pixels(kSmallBoardLeft), scale.Pixels(kSmallBoardTop)};
}

bool MainBoardShowsClues(const BroadsiderGame& game) {
    return game.PlayMode() == GameMode::Puzzle && game.Phase() != GameState::Placement;
}

std::string MainBoardTitle(const BroadsiderGame& game) {
    if (game.Phase() == GameState::Placement) return "Place Your Ships";
    if (game.PlayMode() == GameMode::Puzzle) return "Broadsider Puzzle";
    return "Your Grid (Attack Computer)";
}

// During placement the human's own ships come before the shot record.
MainCellContent MainBoardCellContent(const BroadsiderGame& game, int64_t row, int64_t col) {
    if (game.Phase() == GameState::Placement && game.HasShipAt(row, col)) return MainCellContent::Ship;
    switch (game.MarkAt(row, col)) {
    case ShotMark::Untouched:
        return game.HasWaterMark(row, col) ? MainCellContent::MarkedWater : MainCellContent::Water;
    case ShotMark::Miss: return MainCellContent::Miss;
    case ShotMark::Revealed: return MainCellContent::Ship;
    case ShotMark::Hit: return MainCellContent::Hit;
    default: return MainCellContent::Nothing;
    }
}

bool CellAt(const BoardGeometry& geometry, int64_t gridSize, int64_t x, int64_t y, int64_t& row, int64_t& col) {
    if (geometry.cell <= 0) {
        row = -1;
        col = -1;
        return false;
    }
    col = StepsFrom(geometry.left, x, geometry.cell);
    row = StepsFrom(geometry.top, y, geometry.cell);
    return row >= 0 && row < gridSize && col >= 0 && col < gridSize;
}

void PaintGameBoard(DrawingContext& g, const BroadsiderGame* game, int64_t width, int64_t height, int64_t previewRow,
                    int64_t previewCol, int64_t cursorRow, int64_t cursorCol, DesignScale scale) {
    if (game == nullptr) return;
    const int64_t n = game->GridSize();
    const BoardGeometry board = MainBoardGeometry(n, width, height, game->PlayMode(), scale);

    g.SetFontSize(scale.Points(14));
    g.SetColor(palette::Black);
    g.DrawText(MainBoardTitle(*game), scale.Pixels(kMainBoardLeft), scale.Pixels(kTitleBaseline));
    if (MainBoardShowsClues(*game)) DrawClues(g, *game, board, n, scale);

    std::vector<int64_t> preview;
    if (game->Phase() == GameState::Placement) preview = game->GetShipPlacementPreview(previewRow, previewCol);

    for (int64_t i = 0; i < n; ++i) {
        for (int64_t j = 0; j < n; ++j) {
            const int64_t x = board.left + j * board.cell;
            const int64_t y = board.top + i * board.cell;
            const bool inPreview = std::find(preview.begin(), preview.end(), i * n + j) != preview.end();
            DrawMainBoardCell(g, *game, inPreview, i, j, x, y, board.cell);
            g.SetColor(palette::Black);
            OutlineCellSquare(g, x, y, board.cell);
        }
    }
    if (cursorRow >= 0 && cursorRow < n && cursorCol >= 0 && cursorCol < n)
        DrawCursor(g, board.left + cursorCol * board.cell, board.top + cursorRow * board.cell, board.cell, scale);
}

void PaintComputerBoard(DrawingContext& g, const BroadsiderGame* game, int64_t width, int64_t height,
                        const SmallBoardView& view, DesignScale scale) {
    if (game == nullptr || game->PlayMode() != GameMode::VersusComputer) return;
    const int64_t n = game->GridSize();
    const BoardGeometry board = SmallBoardGeometry(n, width, height, scale);

    g.SetFontSize(scale.Points(12));
    g.SetColor(palette::Black);
    g.DrawText(ComputerBoardTitle, scale.Pixels(kSmallBoardLeft), scale.Pixels(kTitleBaseline));

    for (int64_t i = 0; i < n; ++i) {
        for (int64_t j = 0; j < n; ++j) {
            const int64_t x = board.left + j * board.cell;
            const int64_t y = board.top + i * board.cell;
            if (view.fleet == OwnFleet::Shown && game->HasShipAt(i, j)) {
                DrawOwnShipCell(g, *game, i, j, x, y, board.cell);
            } else {
                DrawSmallBoardCell(g, game->ComputerMarkAt(i, j), x, y, board.cell);
            }
            g.SetColor(palette::Black);
            OutlineCellSquare(g, x, y, board.cell);
        }
    }
    if (view.fleet == OwnFleet::Shown && view.lastShot && view.lastShot->row >= 0 && view.lastShot->row < n &&
        view.lastShot->col >= 0 && view.lastShot->col < n)
        DrawLastShotFrame(g, board.left + view.lastShot->col * board.cell, board.top + view.lastShot->row * board.cell,
                          board.cell, scale);
}

}  // namespace broadsider
