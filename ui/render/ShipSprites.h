#pragma once

#include <cstdint>
#include <string>

#include "DrawingContext.h"

namespace broadsider {

class BroadsiderGame;

// Draws the ship segment of cell (row, col) of the game's own fleet, or a green
// preview piece, into the cell whose top-left corner is (x, y).
void DrawAdvancedShipGraphic(DrawingContext& g, const BroadsiderGame& game, int64_t x, int64_t y, int64_t size,
                             int64_t row, int64_t col, bool isPreview);

// The segment a tag of the game names ("single", "horizontal_start", ... as
// GetShipPositionAt answers), painted in the hull colour given; any other tag paints a
// single boat.
void DrawShipSegment(DrawingContext& g, const std::string& tag, int64_t x, int64_t y, int64_t size, Color hull);

// Segment painters: each paints the cell's water first, then its piece of hull.
void DrawSingleShip(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull);
void DrawHorizontalShipStart(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull);
void DrawHorizontalShipMiddle(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull);
void DrawHorizontalShipEnd(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull);
void DrawVerticalShipStart(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull);
void DrawVerticalShipMiddle(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull);
void DrawVerticalShipEnd(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull);

}  // namespace broadsider
