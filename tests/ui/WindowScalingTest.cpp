// The main window at every scale: it opens within common screens, its controls and texts
// fit it at every scale and system font size, clicks hit the cells drawn and a screen
// reader's cells lie on them, and a size the player chose comes back in the next run.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FakeClock.h"
#include "QtPrinters.h"
#include "WindowDriver.h"
#include "engine/BroadsiderGame.h"
#include "engine/Random.h"
#include "ui/main/winMain.h"
#include "ui/storage/KeptFiles.h"
#include "ui/storage/SettingsFile.h"
#include "ui/widgets/FittedFont.h"
#include "ui/widgets/ScaledLayout.h"
#include "ui/widgets/WindowPlacement.h"

namespace broadsider::testing {
namespace {

constexpr QSize Design(800, 636);
constexpr int EasyBoard = 0;
constexpr int PuzzleMode = 0;

std::string Describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

// The main window with a menu bar of four menus, as start-up gives it one.
class ScaledWindow {
public:
    ScaledWindow() {
        auto* bar = new QMenuBar;
        for (const char* menu : {"&File", "&Game", "&Edit", "&Help"}) bar->addMenu(QString::fromLatin1(menu));
        window.setMenuBar(bar);
    }

    // Shown with its client area at the design's size at this scale.
    void ShowAtScale(double scale) {
        window.show();
        window.resize(ScaledSize(Design, scale) + QSize(0, window.menuWidget()->height()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(window.centralWidget()->size(), ScaledSize(Design, scale));
    }

    FakeClock clock;
    SeededRandom random{5};
    winMain window{clock, random};
    WindowDriver driver{window};
};

// Free areas of common screens in Qt's logical pixels, under a panel: a 1366x768 screen
// at 125 % and a 1920x1200 one at 200 % as the program sees them.
struct Screen {
    const char* name;
    QRect available;
};

const Screen Screens[] = {
    {"800x600", {0, 32, 800, 568}},     {"1024x768", {0, 32, 1024, 736}},      {"1366x768 at 1.25", {0, 26, 1093, 588}},
    {"1920x1080", {0, 32, 1920, 1048}}, {"1920x1200 at 2", {0, 16, 960, 584}}, {"3840x2160", {0, 40, 3840, 2120}},
};

TEST(WindowScaling, OpensWithinEveryScreenAtTheLargestScaleUpToOne) {
    for (const Screen& screen : Screens) {
        SCOPED_TRACE(screen.name);
        ScaledWindow shown;
        const QMargins frame = ExpectedFrame({});
        const int menuBar = shown.window.menuWidget()->sizeHint().height();
        const QSize size = shown.window.OpeningSize(screen.available, frame);
        EXPECT_TRUE(FitsWithin(size, frame, screen.available)) << size.width() << "x" << size.height();
        const QSize client = size - QSize(0, menuBar);
        const double scale = ScaleToFill(client, Design, 0);
        EXPECT_LE(scale, 1.0);
        // The largest: one pixel more of the client's height, and the frame would not fit.
        if (scale < 1) {
            EXPECT_FALSE(FitsWithin(size + QSize(0, 2), frame, screen.available));
        }
    }
}

// Where the system font is wide, the texts are set smaller; none is cut off, and every
// control lies inside the client area.
struct FitCase {
    int systemPoints;
    double scale;
};

class TextsFitAtEveryScale : public ::testing::TestWithParam<FitCase> {
protected:
    void SetUp() override {
        QFont font = mSystemFont;
        font.setPointSize(GetParam().systemPoints);
        QApplication::setFont(font);
    }
    void TearDown() override { QApplication::setFont(mSystemFont); }

private:
    const QFont mSystemFont = QApplication::font();
};

void ExpectOneLineFits(const QLabel& label) {
    EXPECT_TRUE(TextsFit(label.font(), {label.text()}, label.contentsRect().size()))
        << label.objectName().toStdString() << " " << label.font().pointSizeF() << "pt";
}

void ExpectRowsFit(const QComboBox& popup) {
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    const QRect field =
        popup.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popup);
    QStringList rows;
    for (int row = 0; row < popup.count(); ++row) rows << popup.itemText(row);
    EXPECT_TRUE(TextsFit(popup.font(), rows, field.size()))
        << popup.objectName().toStdString() << " " << popup.font().pointSizeF() << "pt";
}

void ExpectAllLinesShown(const QLabel& label) {
    const QRect room = label.contentsRect();
    const QRect needed =
        QFontMetrics(label.font()).boundingRect(QRect(0, 0, room.width(), 100'000), Qt::TextWordWrap, label.text());
    EXPECT_LE(needed.height(), room.height()) << label.objectName().toStdString();
    EXPECT_LE(needed.width(), room.width()) << label.objectName().toStdString();
}

void ExpectControlsInsideAndTextsWhole(const winMain& window, const WindowDriver& driver) {
    const QRect client = window.centralWidget()->rect();
    for (const QWidget* control : window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible()) {
            EXPECT_TRUE(client.contains(control->geometry()))
                << control->objectName().toStdString() << " at " << Describe(control->geometry());
        }
    }
    for (const char* label : {"DifficultyLabel", "GameModeLabel"}) ExpectOneLineFits(driver.Label(label));
    for (const char* popup : {"DifficultyPopup", "GameModePopup"}) ExpectRowsFit(driver.Popup(popup));
    for (const char* label : {"StatusLabel", "PlacementInstructionLabel"}) {
        if (driver.Label(label).isVisible()) ExpectAllLinesShown(driver.Label(label));
    }
}

TEST(WindowScaling, TextsStillFitAfterTheSystemFontChangesInPlay) {
    const QFont systemFont = QApplication::font();
    ScaledWindow shown;
    shown.ShowAtScale(1);
    QFont large = systemFont;
    large.setPointSize(16);
    QApplication::setFont(large);
    QCoreApplication::processEvents();
    ExpectControlsInsideAndTextsWhole(shown.window, shown.driver);
    QApplication::setFont(systemFont);
}

TEST_P(TextsFitAtEveryScale, ControlsLieInsideAndNoTextIsCut) {
    ScaledWindow shown;
    shown.ShowAtScale(GetParam().scale);
    ExpectControlsInsideAndTextsWhole(shown.window, shown.driver);
    shown.window.StartGame(EasyBoard, PuzzleMode);  // the puzzle's wider board
    ExpectControlsInsideAndTextsWhole(shown.window, shown.driver);
}

INSTANTIATE_TEST_SUITE_P(Table, TextsFitAtEveryScale,
                         ::testing::Values(FitCase{9, 0.75}, FitCase{9, 1}, FitCase{9, 2}, FitCase{12, 0.85},
                                           FitCase{12, 1.5}, FitCase{16, 0.75}, FitCase{16, 1}, FitCase{16, 2.5}));

// One stretch of open water along a line through the board: a cell's inside.
struct WaterRun {
    int start;
    int length;
};

bool IsOpenWater(QRgb pixel) { return qRed(pixel) == 173 && qGreen(pixel) == 216 && qBlue(pixel) == 230; }

// The cells' insides as painted, along row or column `at` of the canvas picture.
std::vector<WaterRun> WaterRuns(const QImage& picture, int at, Qt::Orientation along) {
    const int length = along == Qt::Horizontal ? picture.width() : picture.height();
    std::vector<WaterRun> runs;
    for (int i = 0; i < length; ++i) {
        const QRgb pixel = along == Qt::Horizontal ? picture.pixel(i, at) : picture.pixel(at, i);
        if (!IsOpenWater(pixel)) continue;
        if (runs.empty() || runs.back().start + runs.back().length != i) runs.push_back({i, 0});
        ++runs.back().length;
    }
    return runs;
}

class ClicksAtEveryScale : public ::testing::TestWithParam<double> {};

// The cells are found in the painted picture, not in the geometry the window computes; a
// click on the centre of a cell's inside, or on its first or last pixel, hits that cell.
TEST_P(ClicksAtEveryScale, AClickInACellHitsThatCellWhereAScreenReaderFindsIt) {
    ScaledWindow shown;
    shown.ShowAtScale(GetParam());
    shown.window.StartGame(EasyBoard, PuzzleMode);
    QWidget& canvas = shown.driver.Board();
    const QImage picture = canvas.grab().toImage();
    const std::vector<WaterRun> columns = WaterRuns(picture, picture.height() / 2, Qt::Horizontal);
    const std::vector<WaterRun> rows = WaterRuns(picture, picture.width() * 2 / 5, Qt::Vertical);
    ASSERT_EQ(columns.size(), 6u);
    ASSERT_EQ(rows.size(), 6u);

    // Where in its cell's painted inside each click lands, in parts of the inside.
    const struct {
        int row, col;
        double across, down;
    } clicks[] = {{0, 0, 0.5, 0.5}, {2, 3, 0, 0}, {5, 5, 1, 1}, {4, 1, 0, 1}};
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&canvas);
    for (const auto& click : clicks) {
        SCOPED_TRACE(::testing::Message() << "cell " << click.row << "," << click.col);
        const WaterRun& across = columns[static_cast<std::size_t>(click.col)];
        const WaterRun& down = rows[static_cast<std::size_t>(click.row)];
        const QRect named = board->child(click.row * 6 + click.col)->rect();
        EXPECT_EQ(canvas.mapFromGlobal(named.topLeft()), QPoint(across.start, down.start));
        EXPECT_EQ(named.width(), across.length + 1) << "the inside and its grid line";

        shown.driver.ClickBoardAt(QPoint(across.start + static_cast<int>(click.across * (across.length - 1)),
                                         down.start + static_cast<int>(click.down * (down.length - 1))));
        EXPECT_NE(shown.window.Game()->MarkAt(click.row, click.col), ShotMark::Untouched);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ClicksAtEveryScale, ::testing::Values(0.8, 1.0, 1.5, 2.5));

RememberedChoices WithWindowSize(const QSize& size) {
    RememberedChoices choices;
    choices.windowSize = size;
    return choices;
}

// Every size the client area is given as the window first shows, on a screen with room
// for the design size.
class ClientSizes : public QObject {
public:
    std::vector<QSize> sizes;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) sizes.push_back(static_cast<QResizeEvent*>(event)->size());
        return false;
    }
};

// Laid out at another scale first, the window would measure and load its fonts twice
// before its first paint.
TEST(WindowScaling, OpensStraightAtItsSizeWithNoOtherScaleBefore) {
    ScaledWindow shown;
    ClientSizes seen;
    shown.window.centralWidget()->installEventFilter(&seen);
    shown.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    for (const QSize& size : seen.sizes) EXPECT_EQ(size, Design) << size.width() << "x" << size.height();
}

TEST(WindowScaling, ARememberedSizeIsUsedWhereItFitsTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const QMargins frame = ExpectedFrame({});
    const struct {
        QSize remembered;
        QSize opening;
    } cases[] = {
        {{1000, 760}, {1000, 760}},  // fits: as the player left it
        {{1280, 1024}, Design},      // not with its frame
        {{300, 200}, Design},        // below the smallest scale
    };
    for (const auto& c : cases) {
        SettingsFile(SettingsFilePath()).Save(Setting::WindowSize, WithWindowSize(c.remembered));
        FakeClock clock;
        SeededRandom random{1};
        winMain window(clock, random);
        EXPECT_EQ(window.OpeningSize(screen, frame), c.opening) << c.remembered.width() << "x" << c.remembered.height();
    }
}

TEST(WindowScaling, ASizeThePlayerChoseIsRememberedOnClosing) {
    const QSize chosen(1000, 700);
    {
        ScaledWindow shown;
        shown.ShowAtScale(1);
        shown.window.close();
        EXPECT_FALSE(SettingsFile(SettingsFilePath()).Load().windowSize.isValid()) << "the opening size is no choice";
    }
    ScaledWindow shown;
    shown.ShowAtScale(1);
    shown.window.resize(chosen + QSize(0, shown.window.menuWidget()->height()));
    shown.window.close();
    EXPECT_EQ(SettingsFile(SettingsFilePath()).Load().windowSize, chosen);
}

}  // namespace
}  // namespace broadsider::testing
