#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>

class QAbstractButton;
class QComboBox;
class QLabel;
class QWidget;

namespace broadsider {
class winMain;
}

namespace broadsider::testing {

// Plays the main window the way a person does: clicks and pointer moves at pixel
// positions on the board, keys, buttons and popup choices, and reads back what the
// window shows. Controls are found by their object names.
class WindowDriver {
public:
    explicit WindowDriver(winMain& window);

    QWidget& Widget(const char* name) const;
    QLabel& Label(const char* name) const;
    QComboBox& Popup(const char* name) const;
    QAbstractButton& Button(const char* name) const;
    QWidget& Board() const { return Widget("GameCanvas"); }

    QString Status() const;
    QString Instructions() const;
    QString FleetList() const;

    // The centre of a cell of the main board, in canvas pixels, as the board is laid out
    // at its present size and scale.
    QPoint CellCentre(int64_t row, int64_t col) const;

    void ClickBoardAt(QPoint canvasPoint);
    void ClickCell(int64_t row, int64_t col);
    void RightClickCell(int64_t row, int64_t col);
    void MovePointerTo(QPoint canvasPoint);  // through the window, as the pointer moves
    void MovePointerOffBoard();              // onto the status line
    void PressButton(const char* name);
    void TypeOnBoard(char key);
    void ChooseAndStart(int difficultyRow, int gameModeRow);  // pick both popup rows, then New Game

private:
    winMain& mWindow;
};

}  // namespace broadsider::testing
