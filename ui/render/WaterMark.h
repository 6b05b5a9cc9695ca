#pragma once

#include <cstdint>

#include "DrawingContext.h"

namespace broadsider {

// An untouched cell the player has marked as water: open water with a small navy dot in
// its middle. Nothing like a miss's white splash on darker water, so the one is never
// taken for the other. (x, y) is the cell's top-left corner and size its side.
void DrawWaterMark(DrawingContext& g, int64_t x, int64_t y, int64_t size);

}  // namespace broadsider
