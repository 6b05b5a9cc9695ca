#include "ShotMarkers.h"

#include <algorithm>
#include <cmath>

#include "CellSquare.h"
#include "Palette.h"

namespace broadsider {

namespace {

struct Point {
    int64_t x, y;
};

Point CellCentre(int64_t x, int64_t y, int64_t size) { return {x + size / 2, y + size / 2}; }

// Point k of a ring of radius d around the centre, k * step degrees round from the
// right. The angle uses 3.14159 rather than full pi and the coordinates are truncated
// toward zero, which puts a few droplets one pixel off their symmetric places.
Point PointOnRing(Point centre, int64_t d, int64_t k, int64_t step) {
    const double angle = (static_cast<double>(k * step) * 3.14159) / 180.0;
    const double distance = static_cast<double>(d);
    return {static_cast<int64_t>(static_cast<double>(centre.x) + std::cos(angle) * distance),
            static_cast<int64_t>(static_cast<double>(centre.y) + std::sin(angle) * distance)};
}

void FillCircle(DrawingContext& g, Point centre, int64_t r) { g.FillOval(centre.x - r, centre.y - r, 2 * r, 2 * r); }

// The two diagonals of the square of half-side e around the centre.
void DrawCross(DrawingContext& g, Point c, int64_t e) {
    g.DrawLine(c.x - e, c.y - e, c.x + e, c.y + e);
    g.DrawLine(c.x + e, c.y - e, c.x - e, c.y + e);
}

}  // namespace

void DrawMissGraphic(DrawingContext& g, int64_t x, int64_t y, int64_t size) {
    if (!IsPaintableCell(x, y, size)) return;
    const Point centre = CellCentre(x, y, size);

    g.SetColor(palette::RoyalBlue);
    FillCellSquare(g, x, y, size);

    g.SetColor(palette::White);
    FillCircle(g, centre, 4);
    const int64_t d = size / 3;
    for (int64_t k = 0; k < 8; ++k) {
        const Point droplet = PointOnRing(centre, d, k, 45);
        const bool insideMargin =
            droplet.x >= x + 2 && droplet.x <= x + size - 3 && droplet.y >= y + 2 && droplet.y <= y + size - 3;
        if (insideMargin) FillCircle(g, droplet, 1);
    }

    g.SetColor(palette::LightGrey);
    g.SetPenSize(1);
    DrawCross(g, centre, size / 4);
}

void DrawHitShipGraphic(DrawingContext& g, int64_t x, int64_t y, int64_t size) {
    if (!IsPaintableCell(x, y, size)) return;
    const Point centre = CellCentre(x, y, size);

    g.SetColor(palette::RoyalBlue);
    FillCellSquare(g, x, y, size);

    const int64_t r = size / 3;
    g.SetColor(palette::OrangeRed);
    FillCircle(g, centre, r);
    g.SetColor(palette::DarkOrange);
    FillCircle(g, centre, (2 * r) / 3);
    g.SetColor(palette::Yellow);
    FillCircle(g, centre, r / 2);

    g.SetColor(palette::White);
    g.SetPenSize(2);
    DrawCross(g, centre, r + 2);
    g.SetPenSize(1);
}

void DrawMissGraphicSmall(DrawingContext& g, int64_t x, int64_t y, int64_t size) {
    if (!IsPaintableCell(x, y, size)) return;
    const Point centre = CellCentre(x, y, size);

    g.SetColor(palette::White);
    FillCircle(g, centre, 2);
    if (size <= 15) return;  // too small a cell for the spray around the droplet
    const int64_t d = size / 4;
    for (int64_t k = 0; k < 4; ++k) {
        const Point dot = PointOnRing(centre, d, k, 90);
        g.FillOval(dot.x, dot.y, 1, 1);
    }
}

void DrawHitGraphicSmall(DrawingContext& g, int64_t x, int64_t y, int64_t size) {
    if (!IsPaintableCell(x, y, size)) return;
    const Point centre = CellCentre(x, y, size);

    const int64_t r = std::max<int64_t>(3, size / 4);
    g.SetColor(palette::OrangeRed);
    FillCircle(g, centre, r);
    g.SetColor(palette::Yellow);
    FillCircle(g, centre, r / 2);

    g.SetColor(palette::White);
    g.SetPenSize(1);
    DrawCross(g, centre, r);
}

}  // namespace broadsider
