#pragma once

#include <QWidget>

class QPainter;

namespace broadsider {

// A transparent drawing surface that leaves its painting and its mouse to the window
// that owns it: each event comes out as a signal, with positions in whole canvas pixels.
class BoardCanvas : public QWidget {
    Q_OBJECT

public:
    explicit BoardCanvas(QWidget* parent = nullptr);

signals:
    void Paint(QPainter& painter);
    void MouseDown(int x, int y);   // the left button went down on the canvas
    void MouseMove(int x, int y);   // with mouse tracking on, also while no button is held
    void MouseExit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

}  // namespace broadsider
