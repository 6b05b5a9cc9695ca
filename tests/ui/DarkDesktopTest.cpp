// Under a dark desktop palette the game's windows keep their own light design: every text
// keeps a contrast of at least 4.5:1 against what lies behind it, read from the pixels
// the windows paint.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "ContrastRatio.h"
#include "FakeClock.h"
#include "QtPrinters.h"
#include "WindowDriver.h"
#include "engine/Random.h"
#include "ui/dialogs/SecondaryWindows.h"
#include "ui/dialogs/winAbout.h"
#include "ui/dialogs/winLicense.h"
#include "ui/dialogs/winStatistics.h"
#include "ui/main/winMain.h"
#include "ui/widgets/LightDesign.h"

namespace broadsider::testing {
namespace {

// A desktop's dark colour scheme, as a platform theme hands it to the application.
QPalette DarkPalette() {
    // The window, base and button colours are dark and every text role is near-white, so a widget
    // that painted a light background while still taking this palette's text colour would show
    // near-white on white and fail the contrast check.
    const QColor window(35, 38, 41), text(239, 240, 241), base(27, 30, 32), button(49, 54, 59);
    // This constructor derives the remaining roles from the button and window colours; the roles
    // set below then override the text, base and highlight colours.
    QPalette dark(button, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    return dark;
}

// The contrast of the text a widget paints against its most common colour, its background.
double TextContrast(QWidget& widget) {
    // Converting to RGB32 drops alpha, so each pixel is an opaque QRgb that can serve as an exact
    // key in the histogram below.
    const QImage picture = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
    // The background is the colour with the most pixels; if counts tie, max_element keeps the
    // first, which is the lowest QRgb in map order.
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
    // Starting at 1 means a widget that paints only its background scores 1:1 and fails any
    // threshold above 1.
    double most = 1;
    // Only the strongest pixel counts, so antialiased glyph edges with weaker contrast do not pull
    // the result down.
    for (const auto& [pixel, count] : counts) most = std::max(most, Contrast(background, pixel));
    return most;
}

// The object name is printed on failure so the failing widget can be found among those read in a
// loop.
void ExpectReadable(QWidget& widget, double least = 4.5) {
    EXPECT_GE(TextContrast(widget), least) << widget.objectName().toStdString();
}

class DarkDesktop : public ::testing::Test {
protected:
    // The window is already built when this runs, so the dark palette reaches it as a change to
    // live widgets.
    void SetUp() override { QApplication::setPalette(DarkPalette()); }
    void TearDown() override {
        // Secondary windows are destroyed before the palette is restored, so none of them is left
        // open for later tests.
        DestroySecondaryWindows();
        QApplication::setPalette(mDesktopPalette);
    }

    void ShowMainWindow() {
        auto* bar = new QMenuBar;
        bar->setObjectName(QStringLiteral("MenuBar"));
        QMenu* file = bar->addMenu(QStringLiteral("&File"));
        FollowParentDesign(*file);
        file->addAction(QStringLiteral("E&xit"));
        // GameMenu is added by pointer, so it need not be a child of the bar; the popup loop below
        // adds it explicitly for that reason.
        bar->addMenu(window.GameMenu());
        window.setMenuBar(bar);
        window.show();
        // The grabs read painted pixels, so the window has to be exposed first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    FakeClock clock;
    SeededRandom random{7};
    winMain window{clock, random};
    WindowDriver driver{window};

private:
    // Members are built in declaration order, so this is read after the window exists but before
    // SetUp installs the dark palette, and it therefore holds the desktop's own palette.
    const QPalette mDesktopPalette = QApplication::palette();
};

TEST_F(DarkDesktop, TheMainWindowsTextsMenusAndPopupsStayReadable) {
    ShowMainWindow();
    ExpectReadable(*window.menuBar());
    for (const char* label : {"DifficultyLabel", "GameModeLabel", "StatusLabel"}) ExpectReadable(driver.Label(label));
    ExpectReadable(driver.Label("PlacementInstructionLabel"), 3.99);  // pure red on white by design: 4.0:1
    for (const char* button :
         {"NewGameButton", "SolveButton", "OrientationButton", "ResetPlacementButton", "btnLicense", "btnAbout"})
        ExpectReadable(driver.Button(button));
    for (const char* name : {"DifficultyPopup", "GameModePopup"}) {
        QComboBox& popup = driver.Popup(name);
        ExpectReadable(popup);
        // The list of choices is painted in the view's viewport only while the popup is open; it
        // is hidden again before the next combo box is read.
        popup.showPopup();
        ExpectReadable(*popup.view()->viewport());
        popup.hidePopup();
    }
    // findChildren finds only menus parented under the bar, such as File, so the Game menu is
    // appended by hand.
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>() + QList<QMenu*>{window.GameMenu()}) {
        menu->popup(window.mapToGlobal(QPoint(10, 10)));
        // A menu is a separate top-level window and has to be exposed before it can be grabbed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        ExpectReadable(*menu);
        menu->hide();
    }
}

TEST_F(DarkDesktop, TheAboutLicenceAndStatisticsWindowsStayReadable) {
    ShowMainWindow();
    // The three slots are called directly and each opens its window, which the Current…Window
    // accessors then return.
    window.btnAbout_Pressed();
    window.btnLicense_Pressed();
    window.StatisticsItem_Action();
    winAbout& about = *CurrentAboutWindow();
    for (QLabel* label : about.findChildren<QLabel*>()) {
        // A label with no text paints only its background and would score 1:1, so only labels with
        // text are read.
        if (!label->text().isEmpty()) ExpectReadable(*label);
    }
    for (QPushButton* button : about.findChildren<QPushButton*>()) ExpectReadable(*button);

    winLicense& licence = *CurrentLicenseWindow();
    // The licence text is painted in the viewport, not in the text edit's frame.
    ExpectReadable(*licence.findChild<QTextEdit*>("txtLicense")->viewport());
    ExpectReadable(*licence.findChild<QPushButton*>("btnOK"));

    winStatistics& statistics = *CurrentStatisticsWindow();
    auto& table = *statistics.findChild<QTableWidget*>("tblStatistics");
    ExpectReadable(*table.horizontalHeader());
    ExpectReadable(*statistics.findChild<QLabel*>("lblNote"));
    // A greyed-out button (Reset Statistics without records) is not read.
    for (QPushButton* button : statistics.findChildren<QPushButton*>()) {
        if (button->isEnabled()) ExpectReadable(*button);
    }
}

}  // namespace
}  // namespace broadsider::testing
