#pragma once

#include <QWidget>

#include <cstdint>

#include "ui/render/BoardPainter.h"

class QPainter;

namespace broadsider {

class BroadsiderGame;

// A transparent drawing surface that leaves its painting, its mouse and its focus to the
// window that owns it: each event comes out as a signal, with positions in whole canvas
// pixels. It knows which board of which game it shows, and where the keyboard cursor
// stands on it, so that a screen reader can read it as a table (AccessibleBoard).
class BoardCanvas : public QWidget {
    Q_OBJECT

public:
    enum class Board { Main, Computer };

    BoardCanvas(Board board, QWidget* parent = nullptr);

    Board Shows() const { return mBoard; }
    const BroadsiderGame* Game() const { return mGame; }
    void SetGame(const BroadsiderGame* game) { mGame = game; }

    // How the small board shows the player's fleet and the computer's latest shot.
    const SmallBoardView& View() const { return mView; }
    void SetView(const SmallBoardView& view) { mView = view; }

    // The window's design scale, which the board's margins, titles and clues follow.
    DesignScale Scale() const { return mScale; }
    void SetScale(DesignScale scale) { mScale = scale; }

    // Where the grid of its game lies on the canvas at its present size and scale: the one
    // geometry that its painting, the clicks on it and a screen reader's cells share. An
    // empty geometry without a game.
    BoardGeometry Geometry() const;

    // The keyboard cursor's cell, or -1, -1 on a board without one.
    int64_t CursorRow() const { return mCursorRow; }
    int64_t CursorCol() const { return mCursorCol; }
    void SetCursor(int64_t row, int64_t col);

signals:
    void Paint(QPainter& painter);
    void MouseDown(int x, int y);       // the left button went down on the canvas
    void RightMouseDown(int x, int y);  // the right button did
    void MouseMove(int x, int y);       // with mouse tracking on, also while no button is held
    void MouseExit();
    void FocusChanged(bool hasFocus);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Board mBoard;
    const BroadsiderGame* mGame = nullptr;
    SmallBoardView mView;
    DesignScale mScale;
    int64_t mCursorRow = -1;
    int64_t mCursorCol = -1;
};

}  // namespace broadsider
