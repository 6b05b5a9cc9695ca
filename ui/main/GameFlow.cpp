// The game flow: what the window does with each click, key, button and wake-up. The
// session decides what they mean; the window logs it and shows the result.
#include "winMain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "AccessibleBoard.h"
#include "BoardCanvas.h"
#include "ScreenReader.h"
#include "GameChoices.h"
#include "engine/FleetTable.h"
#include "engine/OutcomeMessages.h"
#include "ui/dialogs/SecondaryWindows.h"
#include "ui/logging/LogCategories.h"
#include "ui/render/BoardPainter.h"
#include "ui/widgets/ScaledLayout.h"

namespace broadsider {

namespace {

// What the game flow did with each click, for developers only.
void Log(const QString& line) { qCDebug(lcFlow).noquote() << line; }

template <typename Choices>
int ValidRow(const Choices& choices, int row, int fallback) {
    return row >= 0 && row < static_cast<int>(std::size(choices)) ? row : fallback;
}

// "Easy (6x6)" and the like.
QString BoardCaption(const BoardFleets& board) {
    return QStringLiteral("%1 (%2x%2)").arg(QString::fromUtf8(board.difficulty)).arg(board.side);
}

}  // namespace

void winMain::Event_Opening() {
    DifficultyPopup->clear();
    for (const BoardFleets& board : FleetTable()) DifficultyPopup->addItem(BoardCaption(board));
    DifficultyPopup->setCurrentIndex(DefaultBoardSizeChoice);
    GameModePopup->clear();
    for (const GameModeChoice& choice : GameModeChoices) GameModePopup->addItem(QString::fromUtf8(choice.caption));
    GameModePopup->setCurrentIndex(DefaultGameModeChoice);

    mSession.Start(ChoiceFor(DefaultBoardSizeChoice, DefaultGameModeChoice));
    ShowNewGame();
    Log(QStringLiteral("Opening: Game created, Mode=%1, State=%2").arg(Game()->Mode()).arg(Game()->State()));
    Log(QStringLiteral("Opening: GridSize=%1").arg(Game()->GridSize()));
    UpdateDisplay();
}

GameChoice winMain::ChoiceFor(int boardSizeRow, int gameModeRow) const {
    return {FleetTable()[boardSizeRow].side, GameModeChoices[gameModeRow].kind, mRemembered.opponent};
}

// A new game forgets the pointer's cell, and the keyboard cursor waits, hidden, on the
// top-left cell.
void winMain::ShowNewGame() {
    GameCanvas->SetGame(Game());
    ComputerCanvas->SetGame(Game());
    mMouseRow = -1;
    mMouseCol = -1;
    GameCanvas->SetCursor(0, 0);
    mCursorInUse = false;
    mPreviewFollowsCursor = false;
}

// The program ends with the window; a game in play is left, and a computer move still
// waiting is never made.
void winMain::Event_Closing() {
    UpdateTimer->stop();
    RememberSize();
    mSession.Leave();
    QCoreApplication::quit();
}

bool winMain::Event_KeyDown(const QString& key) {
    if (key != QLatin1String("r") && key != QLatin1String("R")) return false;
    if (Game()->Phase() != GameState::Placement) return false;
    OrientationButton_Pressed();
    return true;
}

// The cell under canvas point (x, y) of GameCanvas, found with the same geometry the
// board is painted with.
bool winMain::CellUnder(int64_t x, int64_t y, int64_t& row, int64_t& col) const {
    return CellAt(GameCanvas->Geometry(), Game()->GridSize(), x, y, row, col);
}

bool winMain::GameCanvas_MouseDown(int64_t x, int64_t y) {
    int64_t row = -1;
    int64_t col = -1;
    const bool onGrid = CellUnder(x, y, row, col);
    Log(QStringLiteral("MouseDown: x=%1, y=%2, row=%3, col=%4").arg(x).arg(y).arg(row).arg(col));
    Log(QStringLiteral("MouseDown: Game Mode=%1, Game State=%2").arg(Game()->Mode()).arg(Game()->State()));
    if (!onGrid) {
        Log(QStringLiteral("MouseDown: Click outside grid bounds"));
        return false;
    }
    ActOnCell(row, col, QStringLiteral("MouseDown"));
    return true;
}

// What a click on a cell does, and Space on the keyboard cursor's cell: places the next
// ship, fires or reveals, as the session finds the game. `source` opens the log lines.
// After a miss the turn is the computer's, and UpdateDisplay arms the wake-up for it.
void winMain::ActOnCell(int64_t row, int64_t col, const QString& source) {
    const CellAction action = mSession.ActOnCell(Cell{row, col});
    switch (action.kind) {
    case CellActionKind::Placement:
        Log(source + QStringLiteral(": In ship placement phase, attempting to place ship"));
        Log(source + QStringLiteral(": PlacePlayerShip result: ") +
            QString::fromStdString(MessageFor(action.placement)));
        break;
    case CellActionKind::NotYourTurn: Log(source + QStringLiteral(": Not human turn in two-player mode")); break;
    case CellActionKind::Reveal: Log(source + QStringLiteral(": Puzzle mode, revealing cell")); break;
    case CellActionKind::Shot: Log(source + QStringLiteral(": Two-player mode, human attack")); break;
    case CellActionKind::MarkedWater: Log(source + QStringLiteral(": Cell marked as water, left alone")); break;
    }
    if (action.changed) UpdateDisplay();
}

// The right button, or W on the keyboard cursor's cell, puts a water mark on an
// untouched cell, or takes it off again.
void winMain::ToggleWaterMark(int64_t row, int64_t col, const QString& source) {
    const bool toggled = mSession.ToggleWaterMark(Cell{row, col});
    Log(source +
        QStringLiteral(": Water mark at row=%1, col=%2 %3").arg(row).arg(col).arg(toggled ? "toggled" : "refused"));
    if (toggled) UpdateDisplay();
}

bool winMain::GameCanvas_RightMouseDown(int64_t x, int64_t y) {
    int64_t row = -1;
    int64_t col = -1;
    if (!CellUnder(x, y, row, col)) return false;
    ToggleWaterMark(row, col, QStringLiteral("RightMouseDown"));
    return true;
}

// Keys on the board: the arrows move the cursor cell and stop at the board's edges;
// Space, Return and Enter act on the cursor cell as a click on it does; W marks it as water.
bool winMain::GameCanvas_KeyDown(int key) {
    switch (key) {
    case Qt::Key_Up: MoveCursor(-1, 0); return true;
    case Qt::Key_Down: MoveCursor(1, 0); return true;
    case Qt::Key_Left: MoveCursor(0, -1); return true;
    case Qt::Key_Right: MoveCursor(0, 1); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: UseCursor(); return true;
    case Qt::Key_W: MarkCursorCell(); return true;
    default: return false;
    }
}

// From the first key that moves or uses the cursor until the next game, the board shows
// the cursor (while it has the keyboard), and the placement preview follows it until the
// pointer moves again.
void winMain::MoveCursor(int64_t rowStep, int64_t colStep) {
    const int64_t last = std::max<int64_t>(Game()->GridSize() - 1, 0);
    GameCanvas->SetCursor(std::clamp<int64_t>(GameCanvas->CursorRow() + rowStep, 0, last),
                          std::clamp<int64_t>(GameCanvas->CursorCol() + colStep, 0, last));
    mCursorInUse = true;
    mPreviewFollowsCursor = true;
    GameCanvas->repaint();
    AccessibleBoard::CursorMoved(*GameCanvas);
}

void winMain::UseCursor() {
    if (!mCursorInUse || !mPreviewFollowsCursor) {
        mCursorInUse = true;
        mPreviewFollowsCursor = true;
        GameCanvas->repaint();
    }
    const int64_t row = GameCanvas->CursorRow();
    const int64_t col = GameCanvas->CursorCol();
    Log(QStringLiteral("KeyDown: row=%1, col=%2").arg(row).arg(col));
    ActOnCell(row, col, QStringLiteral("KeyDown"));
}

void winMain::MarkCursorCell() {
    if (!mCursorInUse) {
        mCursorInUse = true;
        GameCanvas->repaint();
    }
    ToggleWaterMark(GameCanvas->CursorRow(), GameCanvas->CursorCol(), QStringLiteral("KeyDown"));
}

// The cursor shows only while the board has the keyboard; a screen reader hears of the
// cursor's cell once the board's own focus has been told.
void winMain::GameCanvas_FocusChanged(bool hasFocus) {
    if (mCursorInUse) GameCanvas->repaint();
    if (hasFocus && ScreenReader::IsListening())
        QTimer::singleShot(0, this, [this] { AccessibleBoard::CursorMoved(*GameCanvas); });
}

// The placement preview follows the pointer, so the board is repainted whenever the
// pointer enters another cell during placement, and only then; also when the pointer
// takes the preview back from the keyboard cursor.
void winMain::GameCanvas_MouseMove(int64_t x, int64_t y) {
    int64_t row = -1;
    int64_t col = -1;
    if (!CellUnder(x, y, row, col)) {
        row = -1;
        col = -1;
    }
    if (row == mMouseRow && col == mMouseCol && !mPreviewFollowsCursor) return;
    mMouseRow = row;
    mMouseCol = col;
    mPreviewFollowsCursor = false;
    if (Game()->Phase() == GameState::Placement) GameCanvas->repaint();
}

void winMain::GameCanvas_MouseExit() {
    mMouseRow = -1;
    mMouseCol = -1;
    if (Game()->Phase() == GameState::Placement) GameCanvas->repaint();
}

void winMain::UpdateTimer_Action() { CheckComputerTurn(); }

void winMain::NewGameButton_Pressed() { StartGame(DifficultyPopup->currentIndex(), GameModePopup->currentIndex()); }

void winMain::StartGame(int boardSizeRow, int gameModeRow) {
    boardSizeRow = ValidRow(FleetTable(), boardSizeRow, DefaultBoardSizeChoice);
    gameModeRow = ValidRow(GameModeChoices, gameModeRow, DefaultGameModeChoice);
    DifficultyPopup->setCurrentIndex(boardSizeRow);
    GameModePopup->setCurrentIndex(gameModeRow);
    const GameModeChoice& mode = GameModeChoices[gameModeRow];

    SetStatusStyle(Qt::black, StatusPointSize);
    ComputerCanvas->setVisible(mode.showsComputerBoard);
    mLayout->SetDesignRect(*GameCanvas, GameCanvasRect(mode.gameCanvasWidth));
    setWindowTitle(WindowTitle(mode));

    // A move the computer owed the old game goes with it.
    mSession.Start(ChoiceFor(boardSizeRow, gameModeRow));
    ShowNewGame();
    GameCanvas->setFocus();
    UpdateDisplay();
}

void winMain::OrientationButton_Pressed() {
    mSession.RotateShip();
    UpdateDisplay();  // repaints the board too: the preview turns with the ship
}

void winMain::ResetPlacementButton_Pressed() {
    mSession.ResetShips();
    UpdateDisplay();
}

void winMain::SolveButton_Pressed() {
    mSession.ShowSolution();
    UpdateDisplay();
}

void winMain::btnAbout_Pressed() { ShowAboutWindow(this); }

void winMain::btnLicense_Pressed() { ShowLicenseWindow(this); }

// Called as the last step of every UpdateDisplay: the timer wakes the session once, when
// the computer's move is due, and rests while none is.
void winMain::ScheduleComputerTurnIfDue() {
    const std::optional<double> due = mSession.ComputerMoveDue();
    if (!due) {
        UpdateTimer->stop();
        return;
    }
    const double wait = std::max(0.0, *due - mClock->NowMicroseconds());
    UpdateTimer->start(static_cast<int>(std::min(std::ceil(wait / 1000), 1e9)));
}

// After a hit the computer keeps the turn, and UpdateDisplay arms the wake-up for its
// next shot. Woken before the move is due, the timer waits for the rest.
void winMain::CheckComputerTurn() {
    if (mSession.WakeUp()) {
        UpdateDisplay();
    } else {
        ScheduleComputerTurnIfDue();
    }
}

}  // namespace broadsider
