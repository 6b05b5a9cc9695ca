#pragma once

#include <cstdint>
#include <string>

namespace broadsider {

struct Color {
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};  // alpha 0 = opaque, 255 = fully transparent

// The few primitives the boards are painted with. Every primitive uses the colour set
// last; outlines and lines use the pen size (1 until set).
class DrawingContext {
public:
    virtual ~DrawingContext() = default;
    virtual void SetColor(Color color) = 0;
    virtual void SetPenSize(double size) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void FillRectangle(double x, double y, double width, double height) = 0;
    virtual void DrawRectangle(double x, double y, double width, double height) = 0;  // outline with the pen
    virtual void FillOval(double x, double y, double width, double height) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawText(const std::string& text, double x, double y) = 0;  // left end at x, baseline at y
};

}  // namespace broadsider
