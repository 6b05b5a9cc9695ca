#pragma once

#include <string>
#include <vector>

#include "ui/render/DrawingContext.h"

namespace broadsider::testing {

// One primitive as it reached the drawing context, with the colour, pen size and font
// size in force at that moment.
struct DrawCall {
    std::string primitive;              // "fill", "outline", "oval", "line" or "text"
    double a = 0, b = 0, c = 0, d = 0;  // x, y, width, height; or x1, y1, x2, y2; text: x, y
    std::string text;
    Color color;
    double pen = 1;
    double fontSize = 0;
};

// The call mirrored across the diagonal of the cell at the origin: what a vertical
// segment draws where its horizontal twin draws this call.
DrawCall Transposed(DrawCall call);

// The smallest box that holds the call's figure (for a line, its end points).
struct Extent {
    double left, top, right, bottom;
};
Extent ExtentOf(const DrawCall& call);

// Reads like a description of the picture: "fill 0,0 49x49 royal blue", "line 13,13 37,37 light
// grey pen 1", "text \"Broadsider Puzzle\" 30,15 black 14pt". Colours of the boards'
// palette are named; any other is written as rgba.
std::string Describe(const DrawCall& call);

// A DrawingContext that records every primitive, relative to an origin so that a cell
// graphic drawn at (x, y) reads in offsets from its corner.
class RecordingContext : public DrawingContext {
public:
    explicit RecordingContext(double originX = 0, double originY = 0) : mOriginX(originX), mOriginY(originY) {}

    void SetColor(Color color) override { mColor = color; }
    void SetPenSize(double size) override { mPen = size; }
    void SetFontSize(double points) override { mFontSize = points; }
    void FillRectangle(double x, double y, double width, double height) override;
    void DrawRectangle(double x, double y, double width, double height) override;
    void FillOval(double x, double y, double width, double height) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawText(const std::string& text, double x, double y) override;

    const std::vector<DrawCall>& Calls() const { return mCalls; }
    std::vector<std::string> Descriptions() const;
    double PenSize() const { return mPen; }
    Color CurrentColor() const { return mColor; }

private:
    void Record(const std::string& primitive, double a, double b, double c, double d, const std::string& text = {});

    double mOriginX;
    double mOriginY;
    Color mColor;
    double mPen = 1;
    double mFontSize = 0;
    std::vector<DrawCall> mCalls;
};

}  // namespace broadsider::testing
