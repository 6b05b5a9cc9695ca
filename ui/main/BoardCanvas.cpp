#include "BoardCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace broadsider {

namespace {

// The pixel that holds the point: on a scaled screen a pointer can sit between two
// logical pixels, and the cell boundaries are whole pixels.
QPoint PixelAt(const QPointF& position) { return {qFloor(position.x()), qFloor(position.y())}; }

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {}

void BoardCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    emit Paint(painter);
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pixel = PixelAt(event->position());
    emit MouseDown(pixel.x(), pixel.y());
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pixel = PixelAt(event->position());
    emit MouseMove(pixel.x(), pixel.y());
}

void BoardCanvas::leaveEvent(QEvent* /*event*/) { emit MouseExit(); }

}  // namespace broadsider
