#pragma once

#include <cstdint>

#include "DrawingContext.h"
#include "engine/GameCodes.h"

namespace broadsider {

class BroadsiderGame;

// Where the grid of a board lies on its canvas: the side of one cell and the top-left
// corner of cell (0, 0).
struct BoardGeometry { int64_t cell; int64_t left; int64_t top; };

// In a puzzle the grid sits lower, so that the column clues get a band of their own
// under the board's title.
BoardGeometry MainBoardGeometry(int64_t gridSize, int64_t width, int64_t height, GameMode mode);
BoardGeometry SmallBoardGeometry(int64_t gridSize, int64_t width, int64_t height);

// The cell under canvas point (x, y): floor division, so points left of or above the
// grid give negative values. True when the point lies on the grid.
bool CellAt(const BoardGeometry& geometry, int64_t gridSize, int64_t x, int64_t y, int64_t& row, int64_t& col);

// What GameCanvas and ComputerCanvas show; a null game paints nothing.
void PaintGameBoard(DrawingContext& g, const BroadsiderGame* game, int64_t width, int64_t height, int64_t mouseRow,
                    int64_t mouseCol);
void PaintComputerBoard(DrawingContext& g, const BroadsiderGame* game, int64_t width, int64_t height);

}  // namespace broadsider
