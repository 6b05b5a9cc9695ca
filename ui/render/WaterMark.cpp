#include "WaterMark.h"

#include <algorithm>

#include "CellSquare.h"
#include "Palette.h"

namespace broadsider {

// The dot's box is a whole number of pixels, exactly centred on the cell's painted
// square (the dot takes the square's parity), so its edges fall alike on every side at
// every scale.
void DrawWaterMark(DrawingContext& g, int64_t x, int64_t y, int64_t size) {
    if (!IsPaintableCell(x, y, size)) return;
    g.SetColor(palette::LightBlue);
    FillCellSquare(g, x, y, size);
    const int64_t painted = size - 1;
    int64_t dot = std::clamp<int64_t>(painted / 5, 2, painted);
    if ((painted - dot) % 2 != 0) dot += dot < painted ? 1 : -1;
    const int64_t inset = (painted - dot) / 2;
    g.SetColor(palette::Navy);
    g.FillOval(x + inset, y + inset, dot, dot);
}

}  // namespace broadsider
