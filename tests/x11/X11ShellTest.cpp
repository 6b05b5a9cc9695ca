// The program's windows on a real X server: pasting with nothing on the clipboard, and
// how the windows open on a small screen.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "FakeClock.h"
#include "engine/Random.h"
#include "X11Tests.h"
#include "app/MainMenuBar.h"
#include "ui/dialogs/SecondaryWindows.h"
#include "ui/dialogs/winAbout.h"
#include "ui/dialogs/winLicense.h"
#include "ui/main/winMain.h"

namespace broadsider::testing {
namespace {

constexpr int Patience = 30'000;  // ms to wait for the X server's answers

// The main window with its menu bar, as start-up shows it.
class X11Shell : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_X_SERVER();
        window = std::make_unique<winMain>(clock, random);
        menuBar = new MainMenuBar;
        window->setMenuBar(menuBar);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), Patience));
    }
    void TearDown() override { DestroySecondaryWindows(); }

    void Press(QWidget& parent, const char* button) {
        QTest::mouseClick(parent.findChild<QAbstractButton*>(button), Qt::LeftButton);
    }

    FakeClock clock;
    SeededRandom random{3};
    std::unique_ptr<winMain> window;
    MainMenuBar* menuBar = nullptr;
};

std::string Describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

bool HoldsNothing(QClipboard::Mode mode) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    return data == nullptr || data->formats().isEmpty();
}

// With nothing on the clipboard or the primary selection, a middle click, Ctrl+V and
// Edit > Paste leave the licence text as it was, and the program runs on.
TEST_F(X11Shell, PastingAnEmptyClipboardIntoTheLicenceTextChangesNothing) {
    ASSERT_TRUE(HoldsNothing(QClipboard::Clipboard)) << "some program owns the clipboard";
    ASSERT_TRUE(HoldsNothing(QClipboard::Selection)) << "some program owns the selection";
    Press(*window, "btnLicense");
    winLicense* licence = CurrentLicenseWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(licence, Patience));
    auto& text = *licence->findChild<QTextEdit*>("txtLicense");
    text.setFocus();
    const QString agreement = text.toPlainText();

    QTest::mouseClick(text.viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_EQ(text.toPlainText(), agreement) << "middle click";
    QTest::keyClick(&text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text.toPlainText(), agreement) << "Ctrl+V";
    QAction& paste = *menuBar->findChild<QAction*>("EditPaste");
    EXPECT_FALSE(paste.isEnabled()) << "Edit > Paste offers nothing to paste";
    text.paste();  // what Edit > Paste does
    EXPECT_EQ(text.toPlainText(), agreement) << "Edit > Paste";
}

// On an 800 x 600 screen the main window opens small enough to lie on it whole, the
// status line and the buttons at the bottom included, and About and the licence window
// open on it whole too, centred.
TEST_F(X11Shell, WindowsOpenWholeOnASmallScreen) {
    const QRect screen = window->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(SmallScreenWidth, SmallScreenHeight));
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << "frame " << Describe(window->frameGeometry());
    for (const char* control : {"StatusLabel", "btnLicense", "btnAbout"}) {
        const auto* widget = window->findChild<QWidget*>(control);
        const QRect onScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        EXPECT_TRUE(screen.contains(onScreen)) << control << " at " << Describe(onScreen);
    }

    Press(*window, "btnAbout");
    Press(*window, "btnLicense");
    for (QWidget* opened :
         {static_cast<QWidget*>(CurrentAboutWindow()), static_cast<QWidget*>(CurrentLicenseWindow())}) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opened, Patience));
        const QRect frame = opened->frameGeometry();
        SCOPED_TRACE(opened->windowTitle().toStdString());
        EXPECT_TRUE(screen.contains(frame)) << "frame " << Describe(frame);
        EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1) << "a window that fits is centred";
    }
}

}  // namespace
}  // namespace broadsider::testing
