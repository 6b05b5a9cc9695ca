/*
 * Turns the canvas's Qt events into signals for the window that owns it, flooring pointer
 * positions to whole pixels first. Whoever handles Paint does the drawing, with a painter that
 * lives only while paintEvent runs. The board's geometry is worked out from the game, the widget's
 * size and the design scale on every call, so it follows resizes without being stored.
 */
#include "BoardCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "engine/BroadsiderGame.h"

namespace broadsider {

namespace {

// The pixel that holds the point: on a scaled screen a pointer can sit between two
// logical pixels, and the cell boundaries are whole pixels.
QPoint PixelAt(const QPointF& position) { return {qFloor(position.x()), qFloor(position.y())}; }

}  // namespace

BoardCanvas::BoardCanvas(Board board, QWidget* parent) : QWidget(parent), mBoard(board) {}

BoardGeometry BoardCanvas::Geometry() const {
    // Without a game there is no grid size to lay out, hence the empty geometry.
    if (mGame == nullptr) return {0, 0, 0};
    // The main board's layout also depends on the play mode; the small board's depends only on
    // grid size, widget size and scale.
    if (mBoard == Board::Main)
        return MainBoardGeometry(mGame->GridSize(), width(), height(), mGame->PlayMode(), mScale);
    return SmallBoardGeometry(mGame->GridSize(), width(), height(), mScale);
}

void BoardCanvas::SetCursor(int64_t row, int64_t col) {
    mCursorRow = row;
    mCursorCol = col;
}

void BoardCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    emit Paint(painter);
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint pixel = PixelAt(event->position());
    switch (event->button()) {
    case Qt::LeftButton: emit MouseDown(pixel.x(), pixel.y()); break;
    case Qt::RightButton: emit RightMouseDown(pixel.x(), pixel.y()); break;
    // Buttons other than left and right go to QWidget's own handling, so they are passed on rather
    // than swallowed.
    default: QWidget::mousePressEvent(event); break;
    }
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pixel = PixelAt(event->position());
    emit MouseMove(pixel.x(), pixel.y());
}

void BoardCanvas::leaveEvent(QEvent* /*event*/) { emit MouseExit(); }

// The base handler runs before the signal, so QWidget has finished its own focus handling when the
// window reacts.
void BoardCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit FocusChanged(true);
}

void BoardCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit FocusChanged(false);
}

}  // namespace broadsider
