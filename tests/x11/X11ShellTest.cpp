// The program's windows on a real X server: pasting with nothing on the clipboard, and
// where the windows open on a small screen.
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

constexpr int Patience = 30'000;   // ms to wait for the X server's answers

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
    text.paste();   // what Edit > Paste does
    EXPECT_EQ(text.toPlainText(), agreement) << "Edit > Paste";
}

// On an 800 x 600 screen the main window (taller than the screen with its menu bar) opens
// at the top, and About and the licence window open with their title bars on the screen.
TEST_F(X11Shell, WindowsOpenWithTheirTopLeftCornerOnASmallScreen) {
    const QRect screen = window->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(SmallScreenWidth, SmallScreenHeight));
    ASSERT_GT(window->frameGeometry().height(), screen.height());
    EXPECT_EQ(window->frameGeometry().left(), 0);
    EXPECT_EQ(window->frameGeometry().top(), 0);

    Press(*window, "btnAbout");
    Press(*window, "btnLicense");
    for (QWidget* opened : {static_cast<QWidget*>(CurrentAboutWindow()), static_cast<QWidget*>(CurrentLicenseWindow())}) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opened, Patience));
        const QRect frame = opened->frameGeometry();
        SCOPED_TRACE(opened->windowTitle().toStdString());
        EXPECT_GE(frame.left(), 0);
        EXPECT_GE(frame.top(), 0);
        if (frame.height() <= screen.height()) {
            EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1) << "a window that fits is centred";
        }
    }
}

}  // namespace
}  // namespace broadsider::testing
