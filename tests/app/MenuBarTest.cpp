#include <QAbstractButton>
#include <QClipboard>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>

#include <functional>

#include <memory>

#include "engine/Random.h"
#include "ShellFixture.h"
#include "app/MainMenuBar.h"
#include "FakeClock.h"
#include "RecordingKeeper.h"
#include "ui/dialogs/LicenseText.h"
#include "ui/dialogs/ProgramName.h"
#include "ui/dialogs/winAbout.h"
#include "ui/dialogs/winLicense.h"
#include "ui/dialogs/winStatistics.h"
#include "ui/main/GameChoices.h"
#include "ui/main/winMain.h"
#include "ui/render/BoardPainter.h"

namespace broadsider::testing {
namespace {

// The main window with the menu bar, as start-up puts them together.
class MenuBarTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        window = std::make_unique<winMain>(clock, random);
        menuBar = new MainMenuBar(window->GameMenu());
        window->setMenuBar(menuBar);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The Game menu's items belong to the window, the others to the bar.
    QAction& Item(const char* name) const { return *window->findChild<QAction*>(name); }

    FakeClock clock;
    SeededRandom random{7};
    std::unique_ptr<winMain> window;
    MainMenuBar* menuBar = nullptr;
};

TEST_F(MenuBarTest, MenusHoldTheirItemsInOrder) {
    const struct {
        const char* menu;
        const char* menuCaption;
        std::vector<std::vector<const char*>> items;  // name, caption, shortcut
    } menus[] = {
        {"FileMenu", "&File", {{"FileQuit", "E&xit", "Ctrl+Q"}}},
        {"GameMenu",
         "&Game",
         {{"NewGameAction", "&New Game", "F2"},
          {"ShowSolutionAction", "Show &Solution", ""},
          {"StatisticsAction", "S&tatistics\u2026", "Ctrl+T"},
          {"GameSeparator1", "", ""},
          {"GameOpponent", "&Opponent", ""},
          {"ShowMyFleetAction", "Show My &Fleet", ""}}},
        {"EditMenu",
         "&Edit",
         {{"EditUndo", "&Undo", "Ctrl+Z"},
          {"EditSeparator1", "", ""},
          {"EditCut", "Cu&t", "Ctrl+X"},
          {"EditCopy", "&Copy", "Ctrl+C"},
          {"EditPaste", "&Paste", "Ctrl+V"},
          {"EditClear", "&Delete", ""},
          {"EditSeparator2", "", ""},
          {"EditSelectAll", "Select &All", "Ctrl+A"}}},
        {"HelpMenu", "&Help", {{"HelpAbout", "About", ""}, {"HelpLicenseAgreement", "License Agreement", ""}}},
    };
    const QList<QAction*> bar = menuBar->actions();
    ASSERT_EQ(bar.size(), 4);
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(menus[m].menu);
        QMenu* menu = bar[m]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), menus[m].menu);
        EXPECT_EQ(menu->title(), menus[m].menuCaption);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(menus[m].items.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto& expected = menus[m].items[static_cast<std::size_t>(i)];
            SCOPED_TRACE(expected[0]);
            EXPECT_EQ(items[i]->objectName(), expected[0]);
            EXPECT_EQ(items[i]->isSeparator(), QString(expected[1]).isEmpty());
            EXPECT_EQ(items[i]->text(), QString::fromUtf8(expected[1]));
            EXPECT_EQ(items[i]->shortcut(), QKeySequence(QString(expected[2])));
            EXPECT_TRUE(items[i]->isVisible());
        }
    }
}

TEST_F(MenuBarTest, EditItemsAreGreyedOutWithoutAFocusedTextControl) {
    window->activateWindow();
    ShowAboutWindow();
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
        EXPECT_FALSE(Item(name).isEnabled()) << name;
}

TEST_F(MenuBarTest, EditItemsActOnTheFocusedLicenceText) {
    ShowLicenseWindow();
    QTextEdit& text = *CurrentLicenseWindow()->findChild<QTextEdit*>("txtLicense");
    ASSERT_TRUE(QTest::qWaitForWindowActive(CurrentLicenseWindow()));
    text.setFocus();
    const QString agreement = LicenseText(ProgramName());

    // The menu bar sits in the main window: choosing from it activates that window,
    // while the licence text keeps the focus of its own.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(Item("EditSelectAll").isEnabled());
    Item("EditSelectAll").trigger();
    EXPECT_EQ(text.textCursor().selectedText().size(), agreement.size());

    Item("EditCopy").trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), agreement);
    Item("EditClear").trigger();
    EXPECT_TRUE(text.toPlainText().isEmpty());
    Item("EditUndo").trigger();
    EXPECT_EQ(text.toPlainText(), agreement);
}

// The opponent chosen in the Game menu meets the player from the next New Game on, and
// in the next run too; the duel in play keeps its own.
TEST_F(MenuBarTest, TheChosenOpponentTakesOverAtTheNextGameAndIsRemembered) {
    EXPECT_TRUE(Item("standard").isChecked());
    Item("strong").trigger();
    EXPECT_TRUE(Item("strong").isChecked());
    EXPECT_FALSE(Item("standard").isChecked());
    EXPECT_EQ(window->Session().Choice().opponent, Opponent::Standard);
    Item("NewGameAction").trigger();
    EXPECT_EQ(window->Session().Choice().opponent, Opponent::Strong);

    const winMain nextRun(clock, random);
    EXPECT_EQ(nextRun.ChosenOpponent(), Opponent::Strong);
    EXPECT_TRUE(nextRun.findChild<QAction*>("strong")->isChecked());
}

TEST_F(MenuBarTest, ShowMyFleetIsOffAtFirstAndRemembered) {
    QAction& showMyFleet = Item("ShowMyFleetAction");
    EXPECT_TRUE(showMyFleet.isCheckable());
    EXPECT_FALSE(showMyFleet.isChecked());
    showMyFleet.trigger();
    const winMain nextRun(clock, random);
    EXPECT_TRUE(nextRun.findChild<QAction*>("ShowMyFleetAction")->isChecked());
}

// On X11 the focus can come back to the licence window after OK has hidden it (the X
// server's focus-in arrives late), and the text then still holds the focus when it is
// destroyed with its window: the Edit items hear of it from the text's own destructor,
// and must not look at the half-destroyed text.
TEST_F(MenuBarTest, EditItemsGreyOutWhenTheFocusedLicenceTextIsDestroyed) {
    ShowLicenseWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(CurrentLicenseWindow()));
    auto* text = CurrentLicenseWindow()->findChild<QTextEdit*>("txtLicense");
    text->setFocus();
    ASSERT_TRUE(text->hasFocus());
    ASSERT_TRUE(Item("EditSelectAll").isEnabled());

    delete text;

    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
        EXPECT_FALSE(Item(name).isEnabled()) << name;
}

TEST_F(MenuBarTest, HelpItemsOpenTheAboutAndLicenceWindows) {
    Item("HelpAbout").trigger();
    ASSERT_NE(CurrentAboutWindow(), nullptr);
    EXPECT_TRUE(CurrentAboutWindow()->isVisible());
    Item("HelpLicenseAgreement").trigger();
    ASSERT_NE(CurrentLicenseWindow(), nullptr);
    EXPECT_TRUE(CurrentLicenseWindow()->isVisible());
}

// However they are opened, About and the licence stay above the main window (they are
// transient for it) and leave it usable (they are modeless).
TEST_F(MenuBarTest, AboutAndLicenceWindowsStayAboveTheMainWindow) {
    const auto click = [](QWidget& parent, const char* button) {
        QTest::mouseClick(parent.findChild<QAbstractButton*>(button), Qt::LeftButton);
    };
    const struct {
        const char* way;
        std::function<void()> open;
        std::function<QWidget*()> opened;
    } cases[] = {
        {"About button", [&] { click(*window, "btnAbout"); }, [] { return CurrentAboutWindow(); }},
        {"License button", [&] { click(*window, "btnLicense"); }, [] { return CurrentLicenseWindow(); }},
        {"Help > About", [&] { Item("HelpAbout").trigger(); }, [] { return CurrentAboutWindow(); }},
        {"Help > License Agreement", [&] { Item("HelpLicenseAgreement").trigger(); },
         [] { return CurrentLicenseWindow(); }},
        {"Game > Statistics", [&] { Item("StatisticsAction").trigger(); }, [] { return CurrentStatisticsWindow(); }},
        {"About's licence button",
         [&] {
             click(*window, "btnAbout");
             click(*CurrentAboutWindow(), "btnLicense");
         },
         [] { return CurrentLicenseWindow(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        DestroySecondaryWindows();
        c.open();
        QWidget* opened = c.opened();
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opened));
        EXPECT_EQ(opened->windowHandle()->transientParent(), window->windowHandle());
        EXPECT_EQ(opened->windowModality(), Qt::NonModal);
    }
}

// Fires at the cells one by one until a miss hands the turn to the computer.
void PassTurnToComputer(winMain& window) {
    const BoardGeometry board = MainBoardGeometry(8, 500, 500, GameMode::VersusComputer);
    auto click = [&](int row, int col) {
        window.GameCanvas_MouseDown(board.left + col * board.cell + board.cell / 2,
                                    board.top + row * board.cell + board.cell / 2);
    };
    for (int row : {0, 2, 4, 6}) click(row, 0);  // the fleet, one horizontal ship per even row
    for (int cell = 0; cell < 64 && !window.ComputerTurnPending(); ++cell) click(cell / 8, cell % 8);
}

// Every way out ends the program at once, whatever else is open and pending, and the
// duel in play is recorded as left unfinished.
TEST_F(MenuBarTest, ExitOrClosingTheMainWindowQuitsWithAComputerMovePending) {
    const struct {
        const char* way;
        std::function<void()> end;
    } ways[] = {
        {"File > Exit", [this] { Item("FileQuit").trigger(); }},
        {"Ctrl+Q",
         [this] {
             window->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
             QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
         }},
        {"closing the main window", [this] { window->close(); }},
    };
    RecordingKeeper keeper;
    window->KeepRecordsWith(keeper);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        window->StartGame(1, GameModeRow(GameKind::Duel));
        PassTurnToComputer(*window);
        ASSERT_TRUE(window->ComputerTurnPending());
        keeper.records.clear();
        window->show();
        ShowAboutWindow();
        ShowLicenseWindow();

        QTimer::singleShot(0, way.end);
        QTimer watchdog;  // ends the loop with a failure only if the program did not quit
        watchdog.callOnTimeout([] { QCoreApplication::exit(1); });
        watchdog.start(10'000);
        EXPECT_EQ(QApplication::exec(), 0);

        EXPECT_EQ(CurrentAboutWindow(), nullptr);  // gone with the end of the event loop
        EXPECT_EQ(CurrentLicenseWindow(), nullptr);
        EXPECT_FALSE(window->ComputerTurnPending());  // the computer's move was never made
        for (int64_t row = 0; row < 8; ++row)
            for (int64_t col = 0; col < 8; ++col)
                EXPECT_EQ(window->Game()->ComputerMarkAt(row, col), ShotMark::Untouched);
        ASSERT_EQ(keeper.records.size(), 1u) << "the duel in play is kept as left unfinished";
        EXPECT_EQ(keeper.records[0].result, GameResult::Abandoned);
    }
}

}  // namespace
}  // namespace broadsider::testing
