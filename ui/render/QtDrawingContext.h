#pragma once

#include <QColor>
#include <QFont>
#include <QTransform>

#include "DrawingContext.h"

class QPainter;
class QRectF;

namespace broadsider {

// Paints the boards through a QPainter, in the painter's logical (device-independent)
// pixels. Rectangles and outlines are laid on whole device pixels, so the grid stays
// sharp at every device pixel ratio; ovals, lines and text are antialiased.
//
// An outline is a band of the pen's width hugging the rectangle from outside: the
// outline of (x, y, w, h) covers what lies between that rectangle and the one grown
// by the pen size on every side. A cell filled one pixel narrower than its step thus
// shares one grid line with its neighbour, of the same device thickness everywhere.
//
// The painter's state is restored when the context goes out of scope; its transform
// must not change while the context paints.
class QtDrawingContext : public DrawingContext {
public:
    explicit QtDrawingContext(QPainter& painter);
    ~QtDrawingContext() override;
    QtDrawingContext(const QtDrawingContext&) = delete;
    QtDrawingContext& operator=(const QtDrawingContext&) = delete;

    void SetColor(Color color) override;
    void SetPenSize(double size) override;
    void SetFontSize(double points) override;
    void FillRectangle(double x, double y, double width, double height) override;
    void DrawRectangle(double x, double y, double width, double height) override;
    void FillOval(double x, double y, double width, double height) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawText(const std::string& text, double x, double y) override;

private:
    void SetAntialiased(bool on);
    void FillDevicePixels(const QRectF& device);

    QPainter& mPainter;
    // The painter's mapping to device pixels, fixed while the context paints.
    const QTransform mToDevice;
    const QTransform mFromDevice;
    // Plain scaling and moving keep rectangles on the device pixel grid; anything else
    // (rotation, shear, mirroring) is painted smoothly instead.
    const bool mAxisAligned;
    bool mAntialiased = false;
    QColor mColor;
    double mPenSize = 1;
    QFont mFont;
};

}  // namespace broadsider
