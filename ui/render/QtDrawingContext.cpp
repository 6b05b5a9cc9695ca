#include "QtDrawingContext.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace broadsider {

namespace {

// Nothing a board paints comes near these; a primitive beyond them is skipped so that
// no rounding inside the paint engine can overflow.
constexpr double kLargestCoordinate = 1e8;
constexpr double kLargestPenSize = 1e4;
constexpr double kLargestFontPoints = 1e3;

bool AreSane(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(),
                       [](double value) { return std::isfinite(value) && std::abs(value) <= kLargestCoordinate; });
}

bool IsSaneSize(double size, double largest) { return std::isfinite(size) && size > 0 && size <= largest; }

// The device pixel boundary nearest to a device coordinate.
double NearestPixelEdge(double deviceCoordinate) { return std::floor(deviceCoordinate + 0.5); }

// Whole device pixels that a length in logical pixels takes at least, so that a band
// of that length never leaves a gap, whatever the rounding of its ends.
double WholePixelsCovering(double deviceLength) { return std::max(1.0, std::ceil(deviceLength - 1e-9)); }

constexpr double kPi = 3.14159265358979323846;

// The oval inscribed in a box, as a polygon that keeps within a twentieth of a device
// pixel of the true curve. Painted this way an oval costs a fraction of Qt's own
// ellipse, which flattens four Bezier curves every time, and a board paints hundreds.
struct OvalOutline {
    static constexpr int kMostCorners = 128;
    static constexpr double kTolerance = 0.05;  // device pixels

    OvalOutline(const QRectF& box, double deviceScale) {
        const double deviceRadius = std::max(box.width(), box.height()) * deviceScale / 2;
        const double step = deviceRadius > kTolerance ? std::acos(1 - kTolerance / deviceRadius) : kPi;
        count = std::clamp(static_cast<int>(std::ceil(kPi / step)), 8, kMostCorners);
        const QPointF centre = box.center();
        for (int i = 0; i < count; ++i) {
            const double angle = 2 * kPi * i / count;
            corners[i] = centre + QPointF(std::cos(angle) * box.width() / 2, std::sin(angle) * box.height() / 2);
        }
    }

    std::array<QPointF, kMostCorners> corners;
    int count = 0;
};

}  // namespace

QtDrawingContext::QtDrawingContext(QPainter& painter)
    : mPainter(painter),
      mToDevice(painter.deviceTransform()),
      mFromDevice(mToDevice.inverted()),
      mAxisAligned(mToDevice.type() <= QTransform::TxScale && mToDevice.m11() > 0 && mToDevice.m22() > 0),
      mColor(Qt::black),
      mFont(QGuiApplication::font()) {
    mPainter.save();
    mPainter.setPen(Qt::NoPen);
    mPainter.setRenderHint(QPainter::Antialiasing, mAntialiased);
}

QtDrawingContext::~QtDrawingContext() { mPainter.restore(); }

void QtDrawingContext::SetColor(Color color) {
    // Our alpha counts transparency, Qt's opacity.
    mColor = QColor(color.red, color.green, color.blue, 255 - color.alpha);
}

void QtDrawingContext::SetPenSize(double size) {
    if (IsSaneSize(size, kLargestPenSize)) mPenSize = size;
}

void QtDrawingContext::SetFontSize(double points) {
    if (IsSaneSize(points, kLargestFontPoints)) mFont.setPointSizeF(points);
}

void QtDrawingContext::FillRectangle(double x, double y, double width, double height) {
    if (!AreSane({x, y, width, height}) || width <= 0 || height <= 0) return;
    const QRectF rectangle(x, y, width, height);
    if (!mAxisAligned) {
        SetAntialiased(true);
        mPainter.fillRect(rectangle, mColor);
        return;
    }
    const QRectF device = mToDevice.mapRect(rectangle);
    FillDevicePixels(QRectF(QPointF(NearestPixelEdge(device.left()), NearestPixelEdge(device.top())),
                            QPointF(NearestPixelEdge(device.right()), NearestPixelEdge(device.bottom()))));
}

void QtDrawingContext::DrawRectangle(double x, double y, double width, double height) {
    if (!AreSane({x, y, width, height}) || width < 0 || height < 0) return;
    const double pen = mPenSize;
    if (!mAxisAligned) {
        SetAntialiased(true);
        mPainter.setPen(QPen(mColor, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        mPainter.setBrush(Qt::NoBrush);
        mPainter.drawRect(QRectF(x - pen / 2, y - pen / 2, width + pen, height + pen));
        mPainter.setPen(Qt::NoPen);
        return;
    }
    // Each band starts on the device pixel where its logical edge falls and is a whole
    // number of pixels thick, so the outlines of neighbouring cells, which start at the
    // same logical place, coincide exactly and every grid line has the same weight.
    const QPointF outer = mToDevice.map(QPointF(x - pen, y - pen));
    const QPointF inner = mToDevice.map(QPointF(x + width, y + height));
    const double left = NearestPixelEdge(outer.x());
    const double top = NearestPixelEdge(outer.y());
    const double right = NearestPixelEdge(inner.x());
    const double bottom = NearestPixelEdge(inner.y());
    const double across = WholePixelsCovering(pen * mToDevice.m11());
    const double down = WholePixelsCovering(pen * mToDevice.m22());
    FillDevicePixels(QRectF(QPointF(left, top), QPointF(right + across, top + down)));
    FillDevicePixels(QRectF(QPointF(left, bottom), QPointF(right + across, bottom + down)));
    FillDevicePixels(QRectF(QPointF(left, top + down), QPointF(left + across, bottom)));
    FillDevicePixels(QRectF(QPointF(right, top + down), QPointF(right + across, bottom)));
}

void QtDrawingContext::FillOval(double x, double y, double width, double height) {
    if (!AreSane({x, y, width, height}) || width <= 0 || height <= 0) return;
    SetAntialiased(true);
    mPainter.setBrush(mColor);
    const double deviceScale = std::sqrt(std::abs(mToDevice.determinant()));
    const OvalOutline outline(QRectF(x, y, width, height), deviceScale);
    mPainter.drawPolygon(outline.corners.data(), outline.count);
    mPainter.setBrush(Qt::NoBrush);
}

void QtDrawingContext::DrawLine(double x1, double y1, double x2, double y2) {
    if (!AreSane({x1, y1, x2, y2})) return;
    SetAntialiased(true);
    mPainter.setPen(QPen(mColor, mPenSize, Qt::SolidLine, Qt::FlatCap));
    mPainter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    mPainter.setPen(Qt::NoPen);
}

void QtDrawingContext::DrawText(const std::string& text, double x, double y) {
    if (!AreSane({x, y})) return;
    mPainter.setFont(mFont);
    mPainter.setPen(mColor);
    mPainter.drawText(QPointF(x, y), QString::fromStdString(text));  // y is the baseline
    mPainter.setPen(Qt::NoPen);
}

void QtDrawingContext::SetAntialiased(bool on) {
    if (on == mAntialiased) return;
    mAntialiased = on;
    mPainter.setRenderHint(QPainter::Antialiasing, on);
}

// Fills a rectangle given in whole device pixels, exactly and without antialiasing.
void QtDrawingContext::FillDevicePixels(const QRectF& device) {
    if (device.isEmpty()) return;
    SetAntialiased(false);
    mPainter.fillRect(mFromDevice.mapRect(device), mColor);
}

}  // namespace broadsider
