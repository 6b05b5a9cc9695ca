#include "winMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QTimer>

#include "AccessibleBoard.h"
#include "BoardCanvas.h"
#include "FirstPaintReport.h"
#include "GameChoices.h"
#include "ui/render/BoardPainter.h"
#include "ui/storage/KeptFiles.h"
#include "ui/render/QtDrawingContext.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/LightDesign.h"
#include "ui/widgets/ScaledLayout.h"
#include "ui/widgets/WholeLinesLabel.h"
#include "ui/widgets/WindowPlacement.h"

namespace broadsider {

namespace {

constexpr QSize ClientSize(800, 636);
// The smallest scale leaves the window room on an 800 x 600 screen with a title bar, a
// menu bar and a panel of up to 60 pixels together: 477 of its 600 pixels are the client's.
constexpr double SmallestScale = 0.75;

enum class Weight { Plain, Bold };
enum class Lines { One, Many };

// The system font, at its own size unless one is given.
QFont SystemFont(Weight weight, int pointSize = 0) {
    QFont font = QApplication::font();
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(weight == Weight::Bold);
    return font;
}

void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

// A label with black text. A multi-line label wraps its text, starts it at the top so
// that its first line stays put however many lines follow, and drops a last line that
// does not fit whole (the fleet list can run longer than its label); a one-line label's
// text is set smaller where the system font is too wide for it.
QLabel* AddLabel(ScaledLayout& layout, const char* name, const QRect& geometry, const QFont& font, Lines lines) {
    QWidget* parent = &layout.Surface();
    QLabel* label = lines == Lines::Many ? new WholeLinesLabel(parent) : new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    SetTextColor(*label, Qt::black);
    layout.Add(*label, geometry,
               lines == Lines::Many ? ScaledLayout::Overflow::Ignore : ScaledLayout::Overflow::ShrinkFont);
    return label;
}

// The popups are reached with Tab but not taken by a click, so that after a row is
// chosen the R key still goes to the board.
QComboBox* AddPopup(ScaledLayout& layout, const char* name, const QRect& geometry) {
    auto* popup = new QComboBox(&layout.Surface());
    popup->setObjectName(QString::fromUtf8(name));
    popup->setFocusPolicy(Qt::TabFocus);
    layout.Add(*popup, geometry, ScaledLayout::Overflow::ShrinkFont);
    return popup;
}

// A button scales its caption itself, with its corners.
CustomButton* AddButton(ScaledLayout& layout, const char* name, const QString& caption, const QRect& geometry,
                        const ButtonColors& colors) {
    auto* button = new CustomButton(caption, colors, &layout.Surface());
    button->setObjectName(QString::fromUtf8(name));
    layout.Add(*button, geometry);
    return button;
}

BoardCanvas* AddCanvas(ScaledLayout& layout, const char* name, BoardCanvas::Board board, const QRect& geometry) {
    auto* canvas = new BoardCanvas(board, &layout.Surface());
    canvas->setObjectName(QString::fromUtf8(name));
    layout.Add(*canvas, geometry);
    return canvas;
}

}  // namespace

winMain::winMain(MonotonicClock& clock, RandomSource& random, QWidget* parent)
    : QMainWindow(parent),
      mClock(&clock),
      mGamesFile(GamesFilePath()),
      mSettings(SettingsFilePath()),
      mRemembered(mSettings.Load()),
      mSession(clock, random, mGamesFile) {
    QPalette white = LightPalette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(WindowTitle(GameModeChoices[DefaultGameModeChoice]));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    mLayout = std::make_unique<ScaledLayout>(*client, ClientSize, SmallestScale);

    AccessibleBoard::Install();
    CreateControls();
    SetUpKeyboard();
    CreateGameMenu();
    GameCanvas->setFocus();
    FirstPaintReport::Watch(*this);
    PlaceOnScreenWhenFirstShown(
        *this, [this](const QRect& available, const QMargins& frame) { return OpeningSize(available, frame); });
    Event_Opening();
    mLayout->Apply();  // the popups' rows are in: they are fitted to them
    mLayout->OnScaleChanged([this](DesignScale scale) { ScaleChanged(scale); });
}

// The boards outlive this object's own part while the window is taken down, and losing
// the focus then must not reach handlers of a window that is no more.
winMain::~winMain() {
    GameCanvas->disconnect(this);
    ComputerCanvas->disconnect(this);
}

void winMain::CreateControls() {
    ScaledLayout& client = *mLayout;
    PlacementInstructionLabel =
        AddLabel(client, "PlacementInstructionLabel", {540, 432, 240, 90}, SystemFont(Weight::Bold, 12), Lines::Many);
    SetTextColor(*PlacementInstructionLabel, Qt::red);
    PlacementInstructionLabel->hide();

    GameCanvas = AddCanvas(client, "GameCanvas", BoardCanvas::Board::Main,
                           GameCanvasRect(GameModeChoices[DefaultGameModeChoice].gameCanvasWidth));
    GameCanvas->setFocusPolicy(Qt::StrongFocus);
    GameCanvas->setMouseTracking(true);
    connect(GameCanvas, &BoardCanvas::Paint, this, &winMain::GameCanvas_Paint);
    connect(GameCanvas, &BoardCanvas::MouseDown, this, &winMain::GameCanvas_MouseDown);
    connect(GameCanvas, &BoardCanvas::RightMouseDown, this, &winMain::GameCanvas_RightMouseDown);
    connect(GameCanvas, &BoardCanvas::MouseMove, this, &winMain::GameCanvas_MouseMove);
    connect(GameCanvas, &BoardCanvas::MouseExit, this, &winMain::GameCanvas_MouseExit);
    connect(GameCanvas, &BoardCanvas::FocusChanged, this, &winMain::GameCanvas_FocusChanged);

    ComputerCanvas = AddCanvas(client, "ComputerCanvas", BoardCanvas::Board::Computer, {540, 20, 240, 300});
    connect(ComputerCanvas, &BoardCanvas::Paint, this, &winMain::ComputerCanvas_Paint);

    StatusLabel = AddLabel(client, "StatusLabel", {20, 532, 500, 82}, SystemFont(Weight::Bold), Lines::Many);
    SetStatusStyle(Qt::black, StatusPointSize);
    DifficultyLabel = AddLabel(client, "DifficultyLabel", {540, 380, 120, 20}, SystemFont(Weight::Bold), Lines::One);
    DifficultyLabel->setText(QStringLiteral("Difficulty:"));
    DifficultyPopup = AddPopup(client, "DifficultyPopup", {540, 400, 120, 20});
    GameModeLabel = AddLabel(client, "GameModeLabel", {670, 380, 110, 20}, SystemFont(Weight::Bold), Lines::One);
    GameModeLabel->setText(QStringLiteral("Game Mode:"));
    ShipListLabel = AddLabel(client, "ShipListLabel", {540, 432, 240, 100}, SystemFont(Weight::Plain, 12), Lines::Many);
    // Where the placement buttons stand while the fleet is placed, and only then.
    ScoreLabel = AddLabel(client, "ScoreLabel", {540, 550, 240, 24}, SystemFont(Weight::Bold, 12), Lines::One);
    ScoreLabel->hide();
    GameModePopup = AddPopup(client, "GameModePopup", {670, 400, 110, 20});

    UpdateTimer = new QTimer(this);
    UpdateTimer->setObjectName(QStringLiteral("UpdateTimer"));
    // One wake-up when the computer's move is due, not a tick that polls: a waiting move
    // costs the program one wake-up, and a game at rest none.
    UpdateTimer->setSingleShot(true);
    UpdateTimer->setTimerType(Qt::PreciseTimer);
    connect(UpdateTimer, &QTimer::timeout, this, &winMain::UpdateTimer_Action);

    const ButtonColors yellow = ButtonColors::Yellow();
    const ButtonColors cyan = ButtonColors::Cyan();
    btnLicense = AddButton(client, "btnLicense", QStringLiteral("License"), {540, 586, 120, 30}, yellow);
    connect(btnLicense, &CustomButton::Pressed, this, &winMain::btnLicense_Pressed);
    btnAbout = AddButton(client, "btnAbout", QStringLiteral("About"), {670, 586, 110, 30}, yellow);
    connect(btnAbout, &CustomButton::Pressed, this, &winMain::btnAbout_Pressed);
    ResetPlacementButton =
        AddButton(client, "ResetPlacementButton", QStringLiteral("Reset Ships"), {672, 544, 110, 30}, cyan);
    connect(ResetPlacementButton, &CustomButton::Pressed, this, &winMain::ResetPlacementButton_Pressed);
    OrientationButton =
        AddButton(client, "OrientationButton", QStringLiteral("Rotate Ship (R)"), {540, 544, 120, 30}, cyan);
    connect(OrientationButton, &CustomButton::Pressed, this, &winMain::OrientationButton_Pressed);
    NewGameButton = AddButton(client, "NewGameButton", QStringLiteral("New Game"), {540, 340, 120, 30}, cyan);
    connect(NewGameButton, &CustomButton::Pressed, this, &winMain::NewGameButton_Pressed);
    SolveButton = AddButton(client, "SolveButton", QStringLiteral("Show Solution"), {670, 340, 110, 30}, cyan);
    connect(SolveButton, &CustomButton::Pressed, this, &winMain::SolveButton_Pressed);
}

// Everything can be reached from the keyboard: Tab goes from the board through the
// popups and buttons (those shown) and back.
void winMain::SetUpKeyboard() {
    QWidget* const order[] = {GameCanvas,        DifficultyPopup,      GameModePopup, NewGameButton, SolveButton,
                              OrientationButton, ResetPlacementButton, btnLicense,    btnAbout};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    NewGameButton->setToolTip(QStringLiteral("New Game (F2)"));
    OrientationButton->setToolTip(QStringLiteral("Rotate Ship (R)"));
}

// The board of the game is as wide as its mode wants it.
QRect winMain::GameCanvasRect(int width) { return {20, 20, width, 500}; }

bool winMain::UpdateTimerRunning() const { return UpdateTimer->isActive(); }

uint64_t winMain::ComputerTurnTime() const { return static_cast<uint64_t>(mSession.ComputerMoveDue().value_or(0)); }

// The status line stays bold; a finished game shows its result larger and in colour.
void winMain::SetStatusStyle(const QColor& color, int pointSize) {
    mLayout->SetDesignPoints(*StatusLabel, pointSize);
    SetTextColor(*StatusLabel, color);
}

// The boards follow the scale in their margins, titles and clues, the buttons in their
// captions; the rest the layout has scaled.
void winMain::ScaleChanged(DesignScale scale) {
    GameCanvas->SetScale(scale);
    ComputerCanvas->SetScale(scale);
    for (CustomButton* button : findChildren<CustomButton*>()) button->SetScale(scale);
    GameCanvas->update();
    ComputerCanvas->update();
}

// The size the player left the window at in an earlier run, where it fits the screen;
// otherwise the largest up to the design size that fits.
QSize winMain::OpeningSize(const QRect& available, const QMargins& frame) {
    const QSize menuBar = MenuBarSize();
    const QSize smallest = ScaledSize(ClientSize, SmallestScale);
    const QSize remembered = mRemembered.windowSize;
    const bool useRemembered = remembered.isValid() && remembered.width() >= smallest.width() &&
                               remembered.height() >= smallest.height() &&
                               (available.isEmpty() || FitsWithin(remembered + menuBar, frame, available));
    mOpeningClientSize =
        useRemembered ? remembered
                      : ScaledSize(ClientSize, FittingScale(ClientSize, menuBar, frame, available, SmallestScale));
    return mOpeningClientSize + menuBar;
}

QSize winMain::sizeHint() const { return ClientSize + MenuBarSize(); }

// The height the menu bar adds to the client area, as a size of no width.
QSize winMain::MenuBarSize() const { return {0, menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0}; }

// A size the player chose is remembered for the next run; one the window opened at is not.
void winMain::RememberSize() {
    const QSize client = centralWidget()->size();
    if (!mOpeningClientSize.isValid() || client == mOpeningClientSize || isMaximized() || isFullScreen()) return;
    mRemembered.windowSize = client;
    mSettings.Save(Setting::WindowSize, mRemembered);
}

int64_t winMain::CursorRow() const { return GameCanvas->CursorRow(); }
int64_t winMain::CursorCol() const { return GameCanvas->CursorCol(); }
bool winMain::CursorShown() const { return mCursorInUse && GameCanvas->hasFocus(); }
int64_t winMain::PreviewRow() const { return mPreviewFollowsCursor ? CursorRow() : mMouseRow; }
int64_t winMain::PreviewCol() const { return mPreviewFollowsCursor ? CursorCol() : mMouseCol; }

void winMain::GameCanvas_Paint(QPainter& painter) {
    QtDrawingContext g(painter);
    const bool cursor = CursorShown();
    PaintGameBoard(g, Game(), GameCanvas->width(), GameCanvas->height(), PreviewRow(), PreviewCol(),
                   cursor ? CursorRow() : -1, cursor ? CursorCol() : -1, GameCanvas->Scale());
}

void winMain::ComputerCanvas_Paint(QPainter& painter) {
    QtDrawingContext g(painter);
    PaintComputerBoard(g, Game(), ComputerCanvas->width(), ComputerCanvas->height(), ComputerCanvas->View(),
                       ComputerCanvas->Scale());
}

// A key the focused control leaves alone comes here: the board's own keys while the
// board has the keyboard, and R from anywhere in the window.
void winMain::keyPressEvent(QKeyEvent* event) {
    if (GameCanvas->hasFocus() && GameCanvas_KeyDown(event->key())) return;
    if (!Event_KeyDown(event->text())) QMainWindow::keyPressEvent(event);
}

void winMain::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    Event_Closing();
}

}  // namespace broadsider
