#include "ShipSprites.h"

#include <string>

#include "CellSquare.h"
#include "Palette.h"
#include "engine/BroadsiderGame.h"

namespace broadsider {

namespace {

enum class Axis { Horizontal, Vertical };

// Lays out the pieces of a segment. Each piece is given as it sits in a horizontal
// ship: offset a along the ship and b across it from the cell's corner, extent w along
// and h across. A vertical segment is the same piece mirrored across the cell's
// diagonal, so every segment is written once and serves both directions.
class SegmentFrame {
public:
    SegmentFrame(DrawingContext& g, int64_t x, int64_t y, Axis axis) : mG(g), mX(x), mY(y), mAxis(axis) {}

    void SetColor(Color color) const { mG.SetColor(color); }

    void FillRectangle(int64_t a, int64_t b, int64_t w, int64_t h) const {
        if (mAxis == Axis::Vertical)
            mG.FillRectangle(mX + b, mY + a, h, w);
        else
            mG.FillRectangle(mX + a, mY + b, w, h);
    }

    void FillOval(int64_t a, int64_t b, int64_t w, int64_t h) const {
        if (mAxis == Axis::Vertical)
            mG.FillOval(mX + b, mY + a, h, w);
        else
            mG.FillOval(mX + a, mY + b, w, h);
    }

private:
    DrawingContext& mG;
    int64_t mX;
    int64_t mY;
    Axis mAxis;
};

// The hull of a ship segment keeps 2 pixels of water on either side of it.
int64_t HullThickness(int64_t size) { return size - 4; }

// Bow: the hull grows from a point to full thickness over the first third of the cell.
void PaintBow(const SegmentFrame& frame, int64_t size, Color hull) {
    const int64_t thickness = HullThickness(size);
    const int64_t taper = size / 3;
    frame.SetColor(hull);
    for (int64_t i = 0; i < taper; ++i) {
        const int64_t h = ((i + 1) * thickness) / taper;
        frame.FillRectangle(2 + i, (size - h) / 2, 1, h);
    }
    frame.FillRectangle(2 + taper, 2, size - taper - 3, thickness);

    frame.SetColor(palette::DarkGrey);
    frame.FillRectangle(size / 2, 5, size / 2 - 1, thickness - 6);
    if (size >= 26) {
        frame.SetColor(palette::SaddleBrown);
        frame.FillRectangle(size - 8, 4, 2, size / 4);
    }
}

// Hull piece: runs edge to edge so that it joins its neighbours.
void PaintHullPiece(const SegmentFrame& frame, int64_t size, Color hull) {
    const int64_t thickness = HullThickness(size);
    frame.SetColor(hull);
    frame.FillRectangle(0, 2, size - 1, thickness);
    frame.SetColor(palette::DarkGrey);
    frame.FillRectangle(0, 5, size - 1, thickness - 6);
    if (size >= 26) {
        frame.SetColor(palette::TurretGrey);
        frame.FillRectangle(size / 2 - 2, 3, 4, size / 3);
        frame.SetColor(palette::SaddleBrown);
        frame.FillRectangle(size / 2 - 1, 3, 2, size / 4);
    }
}

// Stern: square, 2 pixels short of the cell's far edge.
void PaintStern(const SegmentFrame& frame, int64_t size, Color hull) {
    const int64_t thickness = HullThickness(size);
    frame.SetColor(hull);
    frame.FillRectangle(0, 2, size - 3, thickness);
    frame.SetColor(palette::DarkGrey);
    frame.FillRectangle(0, 5, size / 2, thickness - 6);
    if (size >= 21) {
        frame.SetColor(palette::DimGrey);
        frame.FillRectangle(size - 6, 4, 3, size / 3);
    }
    if (size >= 31) {
        frame.SetColor(palette::ExhaustGrey);
        frame.FillOval(size - 4, 2, 2, 3);
    }
}

// One-cell boat: an oval hull seen from above with a post in the middle.
void PaintBoat(const SegmentFrame& frame, int64_t size, Color hull) {
    frame.SetColor(hull);
    frame.FillOval(3, 3, size - 6, size - 6);
    frame.SetColor(palette::DarkGrey);
    frame.FillOval(5, 5, size - 10, size - 10);
    if (size >= 21) {
        frame.SetColor(palette::SaddleBrown);
        frame.FillOval(size / 2 - 1, size / 2 - 1, 2, 2);
    }
}

using SegmentBody = void (*)(const SegmentFrame&, int64_t, Color);

// Every segment stands on its own water, so it can be drawn on an empty cell.
void PaintSegment(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull, SegmentBody body, Axis axis) {
    if (!IsPaintableCell(x, y, size)) return;
    g.SetColor(palette::LightBlue);
    FillCellSquare(g, x, y, size);
    body(SegmentFrame(g, x, y, axis), size, hull);
}

using SegmentPainter = void (*)(DrawingContext&, int64_t, int64_t, int64_t, Color);

struct TaggedPainter {
    const char* tag;
    SegmentPainter paint;
};

const TaggedPainter kPainterByTag[] = {
    {"single", DrawSingleShip},
    {"horizontal_start", DrawHorizontalShipStart},
    {"horizontal_middle", DrawHorizontalShipMiddle},
    {"horizontal_end", DrawHorizontalShipEnd},
    {"vertical_start", DrawVerticalShipStart},
    {"vertical_middle", DrawVerticalShipMiddle},
    {"vertical_end", DrawVerticalShipEnd},
};

// Any tag the game might not know ("none" included) gets the one-cell boat.
SegmentPainter PainterFor(const std::string& tag) {
    for (const TaggedPainter& entry : kPainterByTag)
        if (tag == entry.tag) return entry.paint;
    return DrawSingleShip;
}

}  // namespace

void DrawAdvancedShipGraphic(DrawingContext& g, const BroadsiderGame& game, int64_t x, int64_t y, int64_t size,
                             int64_t row, int64_t col, bool isPreview) {
    const Color hull = isPreview ? palette::PreviewGreen : palette::DimGrey;
    // A preview is a run of hull pieces only: it shows where the ship goes, not its bow.
    std::string tag;
    if (!isPreview)
        tag = game.GetShipPositionAt(row, col);
    else if (game.NextShipOrientation() == Orientation::Horizontal)
        tag = "horizontal_middle";
    else
        tag = "vertical_middle";
    DrawShipSegment(g, tag, x, y, size, hull);
}

void DrawShipSegment(DrawingContext& g, const std::string& tag, int64_t x, int64_t y, int64_t size, Color hull) {
    PainterFor(tag)(g, x, y, size, hull);
}

void DrawSingleShip(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull) {
    PaintSegment(g, x, y, size, hull, PaintBoat, Axis::Horizontal);
}

void DrawHorizontalShipStart(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull) {
    PaintSegment(g, x, y, size, hull, PaintBow, Axis::Horizontal);
}

void DrawHorizontalShipMiddle(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull) {
    PaintSegment(g, x, y, size, hull, PaintHullPiece, Axis::Horizontal);
}

void DrawHorizontalShipEnd(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull) {
    PaintSegment(g, x, y, size, hull, PaintStern, Axis::Horizontal);
}

void DrawVerticalShipStart(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull) {
    PaintSegment(g, x, y, size, hull, PaintBow, Axis::Vertical);
}

void DrawVerticalShipMiddle(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull) {
    PaintSegment(g, x, y, size, hull, PaintHullPiece, Axis::Vertical);
}

void DrawVerticalShipEnd(DrawingContext& g, int64_t x, int64_t y, int64_t size, Color hull) {
    PaintSegment(g, x, y, size, hull, PaintStern, Axis::Vertical);
}

}  // namespace broadsider
