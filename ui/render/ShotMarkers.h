#pragma once

#include <cstdint>

#include "DrawingContext.h"

// The markers of a cell that has been fired at; (x, y) is the cell's top-left corner
// and size its side.
namespace broadsider {

void DrawMissGraphic(DrawingContext& g, int64_t x, int64_t y, int64_t size);       // main board: splash
void DrawHitShipGraphic(DrawingContext& g, int64_t x, int64_t y, int64_t size);    // main board: burst of fire
void DrawMissGraphicSmall(DrawingContext& g, int64_t x, int64_t y, int64_t size);  // small board: droplet
void DrawHitGraphicSmall(DrawingContext& g, int64_t x, int64_t y, int64_t size);   // small board: small burst

}  // namespace broadsider
