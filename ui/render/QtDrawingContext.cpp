#include "QtDrawingContext.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>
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

}  // namespace

QtDrawingContext::QtDrawingContext(QPainter& painter)
    : mPainter(painter), mColor(Qt::black), mFont(QGuiApplication::font()) {
    mPainter.save();
    mPainter.setPen(Qt::NoPen);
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
    if (!IsAxisAligned()) {
        mPainter.setRenderHint(QPainter::Antialiasing, true);
        mPainter.fillRect(rectangle, mColor);
        return;
    }
    const QRectF device = mPainter.deviceTransform().mapRect(rectangle);
    FillDevicePixels(QRectF(QPointF(NearestPixelEdge(device.left()), NearestPixelEdge(device.top())),
                            QPointF(NearestPixelEdge(device.right()), NearestPixelEdge(device.bottom()))));
}

void QtDrawingContext::DrawRectangle(double x, double y, double width, double height) {
    if (!AreSane({x, y, width, height}) || width < 0 || height < 0) return;
    const double pen = mPenSize;
    if (!IsAxisAligned()) {
        mPainter.setRenderHint(QPainter::Antialiasing, true);
        mPainter.setPen(QPen(mColor, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        mPainter.setBrush(Qt::NoBrush);
        mPainter.drawRect(QRectF(x - pen / 2, y - pen / 2, width + pen, height + pen));
        mPainter.setPen(Qt::NoPen);
        return;
    }
    // Each band starts on the device pixel where its logical edge falls and is a whole
    // number of pixels thick, so the outlines of neighbouring cells, which start at the
    // same logical place, coincide exactly and every grid line has the same weight.
    const QTransform& transform = mPainter.deviceTransform();
    const QPointF outer = transform.map(QPointF(x - pen, y - pen));
    const QPointF inner = transform.map(QPointF(x + width, y + height));
    const double left = NearestPixelEdge(outer.x());
    const double top = NearestPixelEdge(outer.y());
    const double right = NearestPixelEdge(inner.x());
    const double bottom = NearestPixelEdge(inner.y());
    const double across = WholePixelsCovering(pen * transform.m11());
    const double down = WholePixelsCovering(pen * transform.m22());
    FillDevicePixels(QRectF(QPointF(left, top), QPointF(right + across, top + down)));
    FillDevicePixels(QRectF(QPointF(left, bottom), QPointF(right + across, bottom + down)));
    FillDevicePixels(QRectF(QPointF(left, top + down), QPointF(left + across, bottom)));
    FillDevicePixels(QRectF(QPointF(right, top + down), QPointF(right + across, bottom)));
}

void QtDrawingContext::FillOval(double x, double y, double width, double height) {
    if (!AreSane({x, y, width, height}) || width <= 0 || height <= 0) return;
    mPainter.setRenderHint(QPainter::Antialiasing, true);
    mPainter.setBrush(mColor);
    mPainter.drawEllipse(QRectF(x, y, width, height));
    mPainter.setBrush(Qt::NoBrush);
}

void QtDrawingContext::DrawLine(double x1, double y1, double x2, double y2) {
    if (!AreSane({x1, y1, x2, y2})) return;
    mPainter.setRenderHint(QPainter::Antialiasing, true);
    mPainter.setPen(QPen(mColor, mPenSize, Qt::SolidLine, Qt::RoundCap));
    mPainter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    mPainter.setPen(Qt::NoPen);
}

void QtDrawingContext::DrawText(const std::string& text, double x, double y) {
    if (!AreSane({x, y})) return;
    mPainter.setFont(mFont);
    mPainter.setPen(mColor);
    mPainter.drawText(QPointF(x, y), QString::fromStdString(text));   // y is the baseline
    mPainter.setPen(Qt::NoPen);
}

// Plain scaling and moving keep rectangles on the device pixel grid; anything else
// (rotation, shear, mirroring) is painted smoothly instead.
bool QtDrawingContext::IsAxisAligned() const {
    const QTransform& transform = mPainter.deviceTransform();
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

// Fills a rectangle given in whole device pixels, exactly and without antialiasing.
void QtDrawingContext::FillDevicePixels(const QRectF& device) {
    if (device.isEmpty()) return;
    mPainter.setRenderHint(QPainter::Antialiasing, false);
    mPainter.fillRect(mPainter.deviceTransform().inverted().mapRect(device), mColor);
}

}  // namespace broadsider
