#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "DesignScale.h"
#include "DrawingContext.h"
#include "engine/GameCodes.h"
#include "engine/Outcomes.h"

namespace broadsider {

class BroadsiderGame;

// Where the grid of a board lies on its canvas: the side of one cell and the top-left
// corner of cell (0, 0).
struct BoardGeometry {
    int64_t cell;
    int64_t left;
    int64_t top;
};

// In a puzzle the grid sits lower, so that the column clues get a band of their own
// under the board's title. The margins are design pixels at the window's scale; the cell
// fills the canvas, whatever its size.
BoardGeometry MainBoardGeometry(int64_t gridSize, int64_t width, int64_t height, GameMode mode,
                                DesignScale scale = DesignScale());
BoardGeometry SmallBoardGeometry(int64_t gridSize, int64_t width, int64_t height, DesignScale scale = DesignScale());

// The cell under canvas point (x, y): floor division, so points left of or above the
// grid give negative values. True when the point lies on the grid.
bool CellAt(const BoardGeometry& geometry, int64_t gridSize, int64_t x, int64_t y, int64_t& row, int64_t& col);

// What a cell of the main board shows, apart from the placement preview: water, water
// the player marked, the splash of a miss, a ship segment (the human's own ships during
// placement, later the ships Show Solution revealed), or the burst of a hit.
enum class MainCellContent { Water, MarkedWater, Miss, Ship, Hit, Nothing };
MainCellContent MainBoardCellContent(const BroadsiderGame& game, int64_t row, int64_t col);

// Whether the main board shows the clue numbers: in a puzzle, which is never placing.
bool MainBoardShowsClues(const BroadsiderGame& game);

// The main board's title: "Place Your Ships", "Broadsider Puzzle" or "Your Grid (Attack Computer)".
std::string MainBoardTitle(const BroadsiderGame& game);
inline constexpr char ComputerBoardTitle[] = "Computer Attacks on You";

// Whether the small board of the computer's shots shows the player's own fleet too.
enum class OwnFleet { Hidden, Shown };

// How the small board is shown: as the duel has it, only the computer's shots; or with
// the player's own ships under them and the computer's latest shot outlined.
struct SmallBoardView {
    OwnFleet fleet = OwnFleet::Hidden;
    std::optional<Cell> lastShot;  // outlined only with the fleet shown
};

// What GameCanvas and ComputerCanvas show; a null game paints nothing. The placement
// preview is anchored at (previewRow, previewCol); a keyboard cursor, when there is one,
// is a black and white frame inside cell (cursorRow, cursorCol), clear on any content.
// The titles, clues and frames follow the window's scale as the geometry does.
void PaintGameBoard(DrawingContext& g, const BroadsiderGame* game, int64_t width, int64_t height, int64_t previewRow,
                    int64_t previewCol, int64_t cursorRow = -1, int64_t cursorCol = -1,
                    DesignScale scale = DesignScale());
void PaintComputerBoard(DrawingContext& g, const BroadsiderGame* game, int64_t width, int64_t height,
                        const SmallBoardView& view = {}, DesignScale scale = DesignScale());

}  // namespace broadsider
