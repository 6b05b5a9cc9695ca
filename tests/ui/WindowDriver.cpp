/*
 * Implements WindowDriver. Every control is found by object name among winMain's children. Board
 * input is sent with QTest at pixel positions taken from BoardCanvas's current geometry, so clicks
 * land where a person's would. The reading methods return label texts.
 */
#include "WindowDriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/main/BoardCanvas.h"
#include "ui/main/winMain.h"
#include "ui/render/BoardPainter.h"

namespace broadsider::testing {

namespace {

template <typename Control>
Control& Find(const winMain& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromUtf8(name));
    if (control == nullptr) {
        ADD_FAILURE() << "no control named " << name;
        std::abort();
    }
    return *control;
}

}  // namespace

WindowDriver::WindowDriver(winMain& window) : mWindow(window) {}

QWidget& WindowDriver::Widget(const char* name) const { return Find<QWidget>(mWindow, name); }
QLabel& WindowDriver::Label(const char* name) const { return Find<QLabel>(mWindow, name); }
QComboBox& WindowDriver::Popup(const char* name) const { return Find<QComboBox>(mWindow, name); }
QAbstractButton& WindowDriver::Button(const char* name) const { return Find<QAbstractButton>(mWindow, name); }

QString WindowDriver::Status() const { return Label("StatusLabel").text(); }
QString WindowDriver::Instructions() const { return Label("PlacementInstructionLabel").text(); }
QString WindowDriver::FleetList() const { return Label("ShipListLabel").text(); }

QPoint WindowDriver::CellCentre(int64_t row, int64_t col) const {
    // The "GameCanvas" widget is cast to BoardCanvas unchecked. Example: with left 10, top 20 and
    // cell 40, cell (2,3) gives x = 10 + 120 + 20 = 150 and y = 20 + 80 + 20 = 120.
    const BoardGeometry board = static_cast<const BoardCanvas&>(Board()).Geometry();
    return QPoint(static_cast<int>(board.left + col * board.cell + board.cell / 2),
                  static_cast<int>(board.top + row * board.cell + board.cell / 2));
}

void WindowDriver::ClickBoardAt(QPoint canvasPoint) {
    QTest::mouseClick(&Board(), Qt::LeftButton, Qt::NoModifier, canvasPoint);
}

void WindowDriver::ClickCell(int64_t row, int64_t col) { ClickBoardAt(CellCentre(row, col)); }

void WindowDriver::RightClickCell(int64_t row, int64_t col) {
    QTest::mouseClick(&Board(), Qt::RightButton, Qt::NoModifier, CellCentre(row, col));
}

void WindowDriver::MovePointerTo(QPoint canvasPoint) {
    // The move goes to the window handle at the canvas point mapped into window coordinates, so
    // the window delivers it to the child widget as a real move would.
    QTest::mouseMove(mWindow.windowHandle(), Board().mapTo(&mWindow, canvasPoint));
}

void WindowDriver::MovePointerOffBoard() {
    QWidget& status = Widget("StatusLabel");
    // The point is given in the status label's coordinates and mapped into the window, so it lands
    // off the board.
    QTest::mouseMove(mWindow.windowHandle(), status.mapTo(&mWindow, QPoint(250, 40)));
}

void WindowDriver::PressButton(const char* name) {
    QAbstractButton& button = Button(name);
    // Clicks at the button's centre, as a mouse press would; calling click() directly would skip
    // the mouse event path.
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, button.rect().center());
}

void WindowDriver::TypeOnBoard(char key) { QTest::keyClick(&Board(), key); }

void WindowDriver::ChooseAndStart(int difficultyRow, int gameModeRow) {
    // Both popups are set before New Game is pressed, so the new game is built from both choices.
    Popup("DifficultyPopup").setCurrentIndex(difficultyRow);
    Popup("GameModePopup").setCurrentIndex(gameModeRow);
    PressButton("NewGameButton");
}

}  // namespace broadsider::testing
