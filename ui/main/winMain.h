#pragma once

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "session/GameSession.h"
#include "ui/render/DesignScale.h"
#include "ui/storage/LoggedGamesFile.h"
#include "ui/storage/SettingsFile.h"

class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QPainter;
class QTimer;

namespace broadsider {

class BoardCanvas;
class CustomButton;
class ScaledLayout;

// The game's main window: the board of the current game and, in a duel, the small
// board of the computer's shots, the status line, the fleet list or the placement
// instructions, the two popups that choose the next game, and six buttons.
//
// It forwards clicks, keys and the buttons to its game session and shows what the session
// reports; every rule lives in the game, the flow around it in the session. The board can
// be played from the keyboard too, with a cursor cell, and read by a screen reader as a
// table. A single-shot timer wakes the session when the computer's move is due (1.5 s
// after it got the turn, as told by the clock handed in). The games draw their chances
// from the random source handed in.
//
// The client area is designed at 800 x 636 pixels. The window can be resized, and its
// whole content scales with it, down to a scale that fits an 800 x 600 screen; it opens
// at the size the player left it at, where that fits the screen, or at the largest size
// up to the design's that fits. Closing it quits the application, whatever other
// windows are open.
class winMain : public QMainWindow {
    Q_OBJECT

public:
    explicit winMain(MonotonicClock& clock = SteadyClock(), RandomSource& random = SharedRandom(),
                     QWidget* parent = nullptr);
    ~winMain() override;

    // What the window holds, for reading.
    const BroadsiderGame* Game() const { return &mSession.Game(); }
    const GameSession& Session() const { return mSession; }
    int64_t MouseRow() const { return mMouseRow; }  // the cell under the pointer, or -1, -1
    int64_t MouseCol() const { return mMouseCol; }
    int64_t CursorRow() const;  // the keyboard cursor's cell
    int64_t CursorCol() const;
    bool CursorShown() const;    // drawn: a key has used it in this game, and the board has the keyboard
    int64_t PreviewRow() const;  // where the placement preview stands: the pointer's cell, or the cursor's after a key
    int64_t PreviewCol() const;
    bool ComputerTurnPending() const { return mSession.ComputerMoveDue().has_value(); }
    bool UpdateTimerRunning() const;
    uint64_t ComputerTurnTime() const;  // when the pending move is due on the clock, in microseconds

    // The records of finished and abandoned games go to the games file of the player's
    // home; a test may keep them elsewhere.
    void KeepRecordsWith(RecordKeeper& keeper) { mSession.KeepRecordsWith(keeper); }

    // The Game menu: New Game, Show Solution, Statistics, the opponent and whether the
    // small board shows the player's own fleet. Its items
    // answer their shortcuts with or without a menu bar to show them.
    QMenu* GameMenu() const { return mGameMenu; }
    // The opponent of the next duels: the one remembered from earlier runs, or the one
    // chosen since. One given for this run only is not remembered.
    Opponent ChosenOpponent() const { return mRemembered.opponent; }
    void UseOpponentForThisRun(Opponent opponent);

    // The size the window opens at on a screen with this free area, in a frame of these
    // margins (WindowPlacement's expected frame): the player's remembered size where it
    // fits, or else the largest up to the design size that fits, but not below the
    // smallest scale.
    QSize OpeningSize(const QRect& available, const QMargins& frame);

    // The design size with the menu bar. Qt sizes a window from its hint as it first shows
    // it, before it is placed at its opening size; without one, the content would first be
    // laid out, fonts and all, at the smallest scale.
    QSize sizeHint() const override;

    // Starts a new game of the board size and mode in these rows of the two popups, which
    // then show them, as New Game does with the rows chosen; a row that is not in its
    // popup stands for the opening one.
    void StartGame(int boardSizeRow, int gameModeRow);

    // The handlers of the window's events and of its controls' events. Those that may
    // decline an event answer true when they consumed it.
    bool Event_KeyDown(const QString& key);
    bool GameCanvas_MouseDown(int64_t x, int64_t y);
    bool GameCanvas_RightMouseDown(int64_t x, int64_t y);
    bool GameCanvas_KeyDown(int key);  // a Qt::Key that reached the board while it has the keyboard
    void GameCanvas_MouseMove(int64_t x, int64_t y);
    void GameCanvas_MouseExit();
    void GameCanvas_FocusChanged(bool hasFocus);
    void GameCanvas_Paint(QPainter& painter);
    void ComputerCanvas_Paint(QPainter& painter);
    void UpdateTimer_Action();  // when the computer's move is due; a test may wake it by hand
    void NewGameButton_Pressed();
    void OrientationButton_Pressed();
    void ResetPlacementButton_Pressed();
    void SolveButton_Pressed();
    void btnAbout_Pressed();
    void btnLicense_Pressed();
    void StatisticsItem_Action();
    void OpponentItem_Action(Opponent opponent);
    void ShowMyFleetItem_Action(bool shown);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr int StatusPointSize = 14;
    static constexpr int ResultPointSize = 18;  // the status line once a game is over

    // Layout
    void CreateControls();
    static QRect GameCanvasRect(int width);
    void ScaleChanged(DesignScale scale);
    void RememberSize();
    QSize MenuBarSize() const;
    void SetUpKeyboard();
    void CreateGameMenu();
    void CheckOpponentItem();
    void SetStatusStyle(const QColor& color, int pointSize);
    void Event_Opening();
    void Event_Closing();

    // Game flow
    GameChoice ChoiceFor(int boardSizeRow, int gameModeRow) const;
    void ShowNewGame();
    void ActOnCell(int64_t row, int64_t col, const QString& source);
    void MoveCursor(int64_t rowStep, int64_t colStep);
    void UseCursor();
    void MarkCursorCell();
    void ToggleWaterMark(int64_t row, int64_t col, const QString& source);
    void CheckComputerTurn();
    void ScheduleComputerTurnIfDue();
    bool CellUnder(int64_t x, int64_t y, int64_t& row, int64_t& col) const;

    // Status line and fleet list
    void UpdateDisplay();
    void WriteStatusTexts();
    QString ScoreText() const;
    QString PuzzleResultText() const;
    void TellScreenReaders();
    QString GetEnhancedShipListText() const;
    void GetShipStatusArrays(std::vector<QString>& names, std::vector<int64_t>& sizes, std::vector<int64_t>& totals,
                             std::vector<int64_t>& founds) const;
    void GetPuzzleShipArrays(std::vector<QString>& names, std::vector<int64_t>& sizes, std::vector<int64_t>& totals,
                             std::vector<int64_t>& founds) const;
    void GetTwoPlayerShipArrays(std::vector<QString>& names, std::vector<int64_t>& sizes, std::vector<int64_t>& totals,
                                std::vector<int64_t>& founds) const;
    void AppendShipSizes(const std::vector<int64_t>& candidateSizes, std::vector<QString>& names,
                         std::vector<int64_t>& sizes, std::vector<int64_t>& totals, std::vector<int64_t>& founds) const;
    QString GetShipNameBySize(int64_t size) const;

    MonotonicClock* mClock;
    LoggedGamesFile mGamesFile;  // before the session, which keeps its records there
    SettingsFile mSettings;
    RememberedChoices mRemembered;
    GameSession mSession;
    std::unique_ptr<ScaledLayout> mLayout;
    QSize mOpeningClientSize;  // invalid until the window is first shown

    // Controls, in the order they are created (later ones lie on top).
    QLabel* PlacementInstructionLabel = nullptr;
    BoardCanvas* GameCanvas = nullptr;
    BoardCanvas* ComputerCanvas = nullptr;
    QLabel* StatusLabel = nullptr;
    QLabel* DifficultyLabel = nullptr;
    QComboBox* DifficultyPopup = nullptr;
    QLabel* GameModeLabel = nullptr;
    QLabel* ShipListLabel = nullptr;
    QLabel* ScoreLabel = nullptr;
    QComboBox* GameModePopup = nullptr;
    QTimer* UpdateTimer = nullptr;
    CustomButton* btnLicense = nullptr;
    CustomButton* btnAbout = nullptr;
    CustomButton* ResetPlacementButton = nullptr;
    CustomButton* OrientationButton = nullptr;
    CustomButton* NewGameButton = nullptr;
    CustomButton* SolveButton = nullptr;
    QMenu* mGameMenu = nullptr;
    QActionGroup* mOpponentItems = nullptr;

    int64_t mMouseCol = -1;
    int64_t mMouseRow = -1;
    bool mCursorInUse = false;           // a key has moved or used the cursor in this game
    bool mPreviewFollowsCursor = false;  // the key came after the pointer's last move
    QString mToldScore;                  // the score line as a screen reader last heard it
};

}  // namespace broadsider
