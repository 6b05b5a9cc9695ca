#pragma once

#include <cstdint>

#include "DrawingContext.h"

// A cell of side `size` with its top-left corner at (x, y) paints within the square
// (x, y, size - 1, size - 1); the pixel row and column left over carry the grid line.
namespace broadsider {

// No canvas is larger than this (Qt's largest widget side). Keeping positions and
// sizes within it keeps every product of the painting arithmetic far from overflow.
inline constexpr int64_t MaxCanvasSide = 16777215;

// A cell graphic paints only a cell of positive size that lies within that range;
// anything else is nonsense handed in from outside and paints nothing.
inline bool IsPaintableCell(int64_t x, int64_t y, int64_t size) {
    const auto inRange = [](int64_t value) { return value >= -MaxCanvasSide && value <= MaxCanvasSide; };
    return size > 0 && size <= MaxCanvasSide && inRange(x) && inRange(y);
}

inline void FillCellSquare(DrawingContext& g, int64_t x, int64_t y, int64_t size) {
    g.FillRectangle(x, y, size - 1, size - 1);
}

inline void OutlineCellSquare(DrawingContext& g, int64_t x, int64_t y, int64_t size) {
    g.DrawRectangle(x, y, size - 1, size - 1);
}

}  // namespace broadsider
