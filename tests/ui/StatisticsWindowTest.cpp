// The records of the window's games and the Statistics window that reads them: what it
// shows, what it says about the file, resetting, and play going on where nothing can be
// saved.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include "DuelFixture.h"
#include "session/GamesFile.h"
#include "ui/dialogs/SecondaryWindows.h"
#include "ui/dialogs/StatisticsTexts.h"
#include "ui/dialogs/winStatistics.h"
#include "ui/storage/KeptFiles.h"

namespace broadsider::testing {
namespace {

// Two well-formed 8x8 standard duel records with an unreadable line between them. They fall into
// one group: 2 played, 1 won (50%), current streak 0 because the last game was lost, best streak
// 1. Best and average are both "30 shots", so the lost game's 25 shots do not count.
constexpr char TwoDuelsAndAScribble[] =
    R"({"v":1,"end":"2026-12-03T10:00:00Z","mode":"duel","size":8,"opponent":"standard","result":"won","shots":30,"misses":18,"seconds":190})"
    "\n"
    "scribbled by hand\n"
    R"({"v":1,"end":"2026-12-03T11:00:00Z","mode":"duel","size":8,"opponent":"standard","result":"lost","shots":25,"misses":20,"seconds":95})"
    "\n";

// Creates the records folder first, then replaces any earlier content of the file.
void WriteGamesFile(const QByteArray& text) {
    QDir().mkpath(QFileInfo(GamesFilePath()).absolutePath());
    QFile file(GamesFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Every cell in the row must have an item; a null item would crash here.
QStringList RowTexts(const QTableWidget& table, int row) {
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column) texts << table.item(row, column)->text();
    return texts;
}

// Answers the confirmation the window is about to ask for.
void AnswerConfirmation(QMessageBox::StandardButton answer) {
    // Clicking reset runs the modal box in its own event loop and blocks until the box closes. The
    // zero-delay timer fires inside that loop, finds the active modal box and clicks the answer.
    // For that reason this must be called before the click.
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(answer)->click();
    });
}

class StatisticsWindowTest : public DuelFixture {
protected:
    // Destroys the Statistics window and any other secondary window, so none outlives the test.
    void TearDown() override { DestroySecondaryWindows(); }

    // Opens the window through the main window's menu action, then picks up the window that the
    // action created.
    winStatistics& Open() {
        window->StatisticsItem_Action();
        winStatistics* statistics = CurrentStatisticsWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(statistics));
        return *statistics;
    }

    // Both lookups use object names and dereference the result unchecked.
    static QTableWidget& Table(winStatistics& statistics) {
        return *statistics.findChild<QTableWidget*>("tblStatistics");
    }
    static QString Note(winStatistics& statistics) { return statistics.findChild<QLabel*>("lblNote")->text(); }

    // Reads the games file again on each call, so a test sees what has been written so far.
    std::vector<GameRecord> Kept() const { return GamesFile(GamesFilePath().toStdString()).Read().records; }

    // Rows 0, 2, 4 and 6 with 2, 3, 3 and 4 cells from column 0: 12 hits, which sink the
    // computer's whole fleet as the fixture hides it.
    void SinkTheComputersFleet() {
        for (const int64_t row : {0, 2, 4, 6})
            for (int64_t col = 0; col < (row == 0 ? 2 : row == 6 ? 4 : 3); ++col) driver->ClickCell(row, col);
    }
};

TEST_F(StatisticsWindowTest, TheWindowsGamesAreKeptInTheGamesFile) {
    PlaceHumanFleet();
    driver->ClickCell(7, 7);  // a miss
    Tick(15);                 // the computer hits (4,4) ...
    Tick(15);                 // ... and misses below it
    SinkTheComputersFleet();
    ASSERT_EQ(Game().Phase(), GameState::PlayerWon);
    driver->PressButton("NewGameButton");
    PlaceHumanFleet();
    driver->ClickCell(7, 7);
    driver->PressButton("NewGameButton");  // left after one shot

    // Game one: the miss at (7,7) plus the 12 sinking hits gives 13 shots and 1 miss. Game two
    // ended by New Game after one shot is recorded as Abandoned with 1 shot. Pressing New Game
    // after a won game adds no third record.
    const std::vector<GameRecord> kept = Kept();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].result, GameResult::Won);
    EXPECT_EQ(kept[0].kind, GameKind::Duel);
    EXPECT_EQ(kept[0].side, 8);
    EXPECT_EQ(kept[0].opponent, Opponent::Standard);
    EXPECT_EQ(kept[0].shots, 13);
    EXPECT_EQ(kept[0].misses, 1);
    EXPECT_EQ(kept[0].seconds, 3);
    EXPECT_EQ(kept[1].result, GameResult::Abandoned);
    EXPECT_EQ(kept[1].shots, 1);
}

TEST_F(StatisticsWindowTest, ShowsEachGroupAndWhatItCouldNotRead) {
    WriteGamesFile(TwoDuelsAndAScribble);
    winStatistics& statistics = Open();
    QTableWidget& table = Table(statistics);
    EXPECT_EQ(table.accessibleName(), QStringLiteral("Statistics"));
    // The unreadable line is skipped, counted in the note, and the rest of the file is still
    // shown.
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(RowTexts(table, 0),
              (QStringList{"Duel, Standard", "8x8", "2", "1", "50%", "0", "1", "30 shots", "30.0 shots"}));
    EXPECT_TRUE(Note(statistics).contains(QStringLiteral("1 line of the records file could not be read")));
    EXPECT_TRUE(Note(statistics).contains(GamesFilePath()));
    EXPECT_EQ(statistics.windowModality(), Qt::NonModal);
}

TEST_F(StatisticsWindowTest, AGameEndingWhileItIsOpenShowsAtOnce) {
    winStatistics& statistics = Open();
    EXPECT_EQ(Table(statistics).rowCount(), 0);
    EXPECT_TRUE(Note(statistics).contains(QStringLiteral("No games recorded yet.")));
    PlaceHumanFleet();
    SinkTheComputersFleet();
    ASSERT_EQ(Table(statistics).rowCount(), 1);
    // Column 3 is the won count; the open window updates when the game ends, with no reopening.
    EXPECT_EQ(Table(statistics).item(0, 3)->text(), QStringLiteral("1"));
}

TEST_F(StatisticsWindowTest, EscapeClosesIt) {
    winStatistics& statistics = Open();
    QTest::keyClick(&statistics, Qt::Key_Escape);
    EXPECT_FALSE(statistics.isVisible());
}

TEST_F(StatisticsWindowTest, ResetMovesTheFileAsideOnlyOnceConfirmed) {
    WriteGamesFile(TwoDuelsAndAScribble);
    winStatistics& statistics = Open();
    QAbstractButton& reset = *statistics.findChild<QAbstractButton*>("btnReset");

    // Cancel leaves the file and table alone. Yes empties the table and moves the file to a
    // "games-*.jsonl" name in the same folder, byte for byte unchanged.
    AnswerConfirmation(QMessageBox::Cancel);
    reset.click();
    EXPECT_EQ(Table(statistics).rowCount(), 1);

    AnswerConfirmation(QMessageBox::Yes);
    reset.click();
    EXPECT_EQ(Table(statistics).rowCount(), 0);
    EXPECT_FALSE(QFile::exists(GamesFilePath()));
    const QStringList aside = QFileInfo(GamesFilePath()).dir().entryList({QStringLiteral("games-*.jsonl")});
    ASSERT_EQ(aside.size(), 1);
    QFile moved(QFileInfo(GamesFilePath()).dir().filePath(aside[0]));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), QByteArray(TwoDuelsAndAScribble));
}

// Lines logged under "broadsider.records", gathered the same way as the settings lines.
QStringList gRecordsLines;

void CollectRecordsLines(QtMsgType /*type*/, const QMessageLogContext& context, const QString& message) {
    if (QLatin1String(context.category) == QLatin1String("broadsider.records")) gRecordsLines.append(message);
}

// A folder that cannot be written never stops play: one line in the log, and the
// Statistics window says why nothing is saved.
TEST_F(StatisticsWindowTest, WhereNothingCanBeSavedPlayGoesOnAndThePlayerIsTold) {
    // A plain file at the folder's path makes creating the folder fail.
    QFile blocker(QFileInfo(GamesFilePath()).absolutePath());  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    gRecordsLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectRecordsLines);
    PlaceHumanFleet();
    SinkTheComputersFleet();
    EXPECT_EQ(Game().Phase(), GameState::PlayerWon);
    driver->PressButton("NewGameButton");
    // A second game with the same failure to save must not log again, so the count stays at one.
    driver->PressButton("SolveButton");  // a second game given up: the same reason, no second line
    // The handler is put back before Open, so lines logged after this point are not counted.
    qInstallMessageHandler(previous);

    EXPECT_EQ(gRecordsLines.size(), 1) << gRecordsLines.join('\n').toStdString();
    EXPECT_TRUE(Note(Open()).startsWith(QStringLiteral("Results are not being saved: cannot create the folder")));
}

// ---- The words of the table ---------------------------------------------------------

TEST(StatisticsTexts, RowsSayTheBestGameAndTheAverageInTheirOwnTerms) {
    GameStatistics puzzles;
    puzzles.group = {GameKind::LogicPuzzle, 10, std::nullopt};
    puzzles.played = 3;
    puzzles.won = puzzles.currentStreak = puzzles.bestStreak = 2;
    // 3725 seconds is 1 h 2 min 5 s, shown as "1:02:05". Two wins out of 3 is 66.7%, shown as
    // "67%". A single miss uses the singular "miss".
    puzzles.fewestMisses = BestPuzzle{1, 3725};
    puzzles.meanMisses = 2.5;
    EXPECT_EQ(StatisticsRow(puzzles),
              (QStringList{"Logic Puzzle", "10x10", "3", "2", "67%", "2", "2", "1 miss in 1:02:05", "2.5 misses"}));
    GameStatistics duels;
    duels.group = {GameKind::Duel, 6, Opponent::Strong};
    duels.played = 4;
    // With no wins, the best and average columns show an en dash, and the rate is 0%.
    EXPECT_EQ(StatisticsRow(duels), (QStringList{"Duel, Strong", "6x6", "4", "0", "0%", "0", "0", "\u2013", "\u2013"}));
    // The heading count must match the column count of a row.
    EXPECT_EQ(StatisticsHeadings().size(), StatisticsRow(duels).size());
}

}  // namespace
}  // namespace broadsider::testing
