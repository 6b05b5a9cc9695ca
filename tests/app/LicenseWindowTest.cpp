/*
 * Drives the licence and About windows through the shell fixture. The cases cover the licence text
 * line by line, the single shared licence window and its reset after OK, closing by Escape, the
 * layout kept while resizing, the title-bar flags, and the note shown when a paste is too large.
 * OpenLicense shows the window through the fixture and waits until it is exposed before tests look
 * up its children by object name. A file-level vector, filled by a listener function that only the
 * paste test installs, records accessibility name changes.
 */
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <vector>

#include "ShellFixture.h"
#include "ui/dialogs/LicenseText.h"
#include "ui/dialogs/MakerSettings.h"
#include "ui/dialogs/ProgramName.h"
#include "ui/dialogs/winAbout.h"
#include "ui/dialogs/winLicense.h"
#include "ui/main/ScreenReader.h"

namespace broadsider::testing {
namespace {

class LicenseWindowTest : public ShellFixture {
protected:
    // Showing and then fetching returns the fixture's current window, so a second call after an
    // earlier opening hands back the same object.
    winLicense& OpenLicense() {
        ShowLicenseWindow();
        winLicense* window = CurrentLicenseWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
    // Both helpers dereference what findChild returns, so they rely on the window holding a child
    // of that name and type.
    static QTextEdit& Text(QWidget& window) { return *window.findChild<QTextEdit*>("txtLicense"); }
    static QPushButton& Ok(QWidget& window) { return *window.findChild<QPushButton*>("btnOK"); }
};

TEST_F(LicenseWindowTest, TextHasTheTwentyTwoLinesOfTheAgreement) {
    ShowAboutWindow();
    const QString aboutName = CurrentAboutWindow()->findChild<QLabel*>("lblProgramName")->text();
    // The text is split on newline alone, so a 22-line agreement gives exactly 22 entries; a
    // trailing newline would add an empty 23rd.
    const QStringList lines = Text(OpenLicense()).toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 22);

    const struct {
        int number;
        QString text;
    } given[] = {
        {2, ""},
        {3, "Software Title: " + aboutName},
        {5, ""},
        {7, ""},
        {9, ""},
        {10, QString::fromUtf8("\u2696\uFE0F Terms of Use")},
        {15, ""},
        {16, QString::fromUtf8("\u26A0\uFE0F Disclaimer")},
        {18, ""},
        {19, QString::fromUtf8("\U0001F4AC Contact")},
        {20, "For donations, commercial licensing, or inquiries, please visit:"},
        {21, QString::fromUtf8("\U0001F310 ") + MakerSettings::WebSite},
        {22, QString::fromUtf8("\u2709\uFE0F ") + MakerSettings::SupportEmail},
    };
    for (const auto& line : given) EXPECT_EQ(lines[line.number - 1], line.text) << "line " << line.number;

    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("\U0001F4C4 ")));
    EXPECT_TRUE(lines[7].startsWith(QString::fromUtf8("\U0001F4A1 ")));
    for (int number : {4, 6, 8, 11, 12, 13, 14, 17}) EXPECT_FALSE(lines[number - 1].isEmpty()) << "line " << number;
    for (int number : {11, 12, 13, 14}) EXPECT_TRUE(lines[number - 1].startsWith(' ')) << "line " << number;
    EXPECT_TRUE(lines[16].contains("\"as-is\""));
}

TEST_F(LicenseWindowTest, TwoOpeningsShowOneWindow) {
    winLicense& first = OpenLicense();
    Text(first).setPlainText("edited");  // an opening that rebuilt the text would lose this
    EXPECT_EQ(&OpenLicense(), &first);
    EXPECT_EQ(Text(first).toPlainText(), "edited");
}

TEST_F(LicenseWindowTest, TypedTextIsGoneAfterOkAndANewOpening) {
    winLicense& first = OpenLicense();
    Text(first).setFocus();
    QTest::keyClicks(&Text(first), "typed words");
    EXPECT_TRUE(Text(first).toPlainText().contains("typed words"));

    QTest::mouseClick(&Ok(first), Qt::LeftButton);
    // Windows closed by OK are deleted here, so the current licence window becomes null and the
    // next opening builds a fresh one holding the text LicenseText gives for the program name.
    DeleteClosedWindows();
    EXPECT_EQ(CurrentLicenseWindow(), nullptr);

    EXPECT_EQ(Text(OpenLicense()).toPlainText(), LicenseText(ProgramName()));
}

// Both windows close from the keyboard, as their OK buttons close them.
TEST_F(LicenseWindowTest, EscapeClosesBothWindowsAsOkDoes) {
    // The licence window is closed by Escape and goes when closed windows are deleted, whereas
    // About is only hidden and stays the current About window.
    winLicense& licence = OpenLicense();
    Text(licence).setFocus();
    QTest::keyClick(&Text(licence), Qt::Key_Escape);
    DeleteClosedWindows();
    EXPECT_EQ(CurrentLicenseWindow(), nullptr);

    ShowAboutWindow();
    winAbout& about = *CurrentAboutWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(CurrentAboutWindow(), &about) << "hidden, as OK hides it";
}

TEST_F(LicenseWindowTest, ResizingGrowsTheTextAndKeepsOkAtTheCorner) {
    const QSize sizes[] = {{600, 576}, {900, 800}, {300, 200}};
    winLicense& window = OpenLicense();
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        window.resize(size);
        ASSERT_EQ(window.size(), size);
        // The text fills the full width from the top-left corner and leaves 39 pixels below it.
        // For 900x800 the text is 900x761. The 84x24 OK button, 11 pixels from the right and 9
        // from the bottom, then spans x 805 to 888 and y 767 to 790.
        EXPECT_EQ(Text(window).geometry(), QRect(0, 0, size.width(), size.height() - 39));
        const QRect ok = Ok(window).geometry();
        EXPECT_EQ(ok.size(), QSize(84, 24));
        EXPECT_EQ(size.width() - (ok.x() + ok.width()), 11);
        EXPECT_EQ(size.height() - (ok.y() + ok.height()), 9);
    }
}

TEST_F(LicenseWindowTest, BothWindowsHaveATitleBarWithoutBoxes) {
    ShowAboutWindow();
    const struct {
        QWidget* window;
        const char* title;
        bool resizable;
    } cases[] = {{CurrentAboutWindow(), "About", false}, {&OpenLicense(), "License Agreement", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const Qt::WindowFlags flags = c.window->windowFlags();
        EXPECT_EQ(c.window->windowTitle(), c.title);
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        for (Qt::WindowType box :
             {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            EXPECT_FALSE(flags.testFlag(box));
        // A window counts as resizable when its minimum and maximum sizes differ, so About must be
        // fixed-size and the licence not.
        EXPECT_EQ(c.window->minimumSize() != c.window->maximumSize(), c.resizable);
    }
}

// What a screen reader would have heard: the objects whose name changed.
std::vector<QObject*> gNamesChanged;

// Only NameChanged events are kept, storing the object each one names so the test can count those
// for the note label.
void HearNameChanges(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged) gNamesChanged.push_back(event->object());
}

// A paste too large to show leaves the text as it was; a note says so, within earshot of a
// screen reader and without taking the focus, each time, until the text next changes.
TEST_F(LicenseWindowTest, RefusedPasteShowsANoteUntilTheTextChanges) {
    winLicense& window = OpenLicense();
    QTextEdit& text = Text(window);
    const QLabel& note = *window.findChild<QLabel*>("lblPasteNote");
    const QString agreement = text.toPlainText();
    text.setFocus();
    // Cleared before the listener is set, so the count of note name changes starts at zero.
    gNamesChanged.clear();
    ScreenReader::SetListener(HearNameChanges);
    EXPECT_FALSE(note.isVisible());

    for (int paste = 1; paste <= 2; ++paste) {
        auto* tooLong = new QMimeData;
        // A text of 100,000 characters is refused as too large; the clipboard takes ownership of
        // the mime data passed to it.
        tooLong->setText(QString(100'000, QLatin1Char('a')));
        QGuiApplication::clipboard()->setMimeData(tooLong);
        QTest::keyClick(&text, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text.toPlainText(), agreement);
        EXPECT_TRUE(note.isVisible());
        EXPECT_FALSE(note.text().isEmpty());
        // The count equals the paste number: each refused paste announces the note once more, even
        // while it is already visible.
        EXPECT_EQ(std::count(gNamesChanged.begin(), gNamesChanged.end(), &note), paste);
        EXPECT_TRUE(text.hasFocus());
    }
    ScreenReader::SetListener(nullptr);
    // The listener is removed before the window goes, so no later event pushes pointers into the
    // global vector; the note must end at or left of OK's left edge.
    EXPECT_LE(note.geometry().right(), Ok(window).x());

    // Typing a character changes the text, which is what hides the note.
    QTest::keyClicks(&text, "x");
    EXPECT_FALSE(note.isVisible());
}

}  // namespace
}  // namespace broadsider::testing
