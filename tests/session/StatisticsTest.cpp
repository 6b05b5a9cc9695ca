// What the records of finished games add up to, read from a file as the Statistics
// window reads it.
#include <gtest/gtest.h>

#include "TemporaryFolder.h"
#include "session/GamesFile.h"
#include "session/Statistics.h"

namespace broadsider::testing {
namespace {

// Eight-by-eight puzzles, then 6x6 duels against both opponents, in the order played,
// with a line no version of the game wrote in the middle.
constexpr char Fixture[] =
    R"({"v":1,"end":"2026-12-01T10:00:00Z","mode":"puzzle","size":8,"result":"won","shots":40,"misses":12,"seconds":300})"
    "\n"
    R"({"v":1,"end":"2026-12-01T11:00:00Z","mode":"puzzle","size":8,"result":"won","shots":35,"misses":7,"seconds":250})"
    "\n"
    R"({"v":1,"end":"2026-12-01T12:00:00Z","mode":"puzzle","size":8,"result":"gave-up","shots":3,"misses":3,"seconds":20})"
    "\n"
    "scribbled by hand\n"
    R"({"v":1,"end":"2026-12-02T10:00:00Z","mode":"puzzle","size":8,"result":"won","shots":30,"misses":7,"seconds":200})"
    "\n"
    R"({"v":1,"end":"2026-12-02T11:00:00Z","mode":"puzzle","size":8,"result":"won","shots":50,"misses":20,"seconds":400})"
    "\n"
    R"({"v":1,"end":"2026-12-03T10:00:00Z","mode":"duel","size":6,"opponent":"standard","result":"won","shots":20,"misses":10,"seconds":90})"
    "\n"
    R"({"v":1,"end":"2026-12-03T11:00:00Z","mode":"duel","size":6,"opponent":"strong","result":"lost","shots":25,"misses":20,"seconds":95})"
    "\n"
    R"({"v":1,"end":"2026-12-03T12:00:00Z","mode":"duel","size":6,"opponent":"standard","result":"won","shots":14,"misses":6,"seconds":60})"
    "\n"
    R"({"v":1,"end":"2026-12-03T13:00:00Z","mode":"duel","size":6,"opponent":"standard","result":"abandoned","shots":2,"misses":1,"seconds":5})"
    "\n";

// Each test starts from the same parsed file: the fixture text is written to a fresh folder, read
// back with GamesFile, and summed by StatisticsOf.
class StatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(folder / "games.jsonl", Fixture);
        // Reading does not stop at the hand-written line. It counts that line as unreadable and
        // keeps the nine records around it.
        contents = GamesFile(folder / "games.jsonl").Read();
        statistics = StatisticsOf(contents.records);
    }

    TemporaryFolder folder;
    GamesFile::Contents contents;
    std::vector<GameStatistics> statistics;
};

// The expected order is the order in which each group first appears in the file: 8x8 puzzles, then
// standard duels (first seen at 10:00), then strong ones (11:00).
TEST_F(StatisticsTest, GroupsByKindBoardAndOpponent) {
    EXPECT_EQ(contents.unreadableLines, 1);
    ASSERT_EQ(statistics.size(), 3u);
    EXPECT_EQ(statistics[0].group, (StatisticsGroup{GameKind::Puzzle, 8, std::nullopt}));
    EXPECT_EQ(statistics[1].group, (StatisticsGroup{GameKind::Duel, 6, Opponent::Standard}));
    EXPECT_EQ(statistics[2].group, (StatisticsGroup{GameKind::Duel, 6, Opponent::Strong}));
}

// Puzzle results in order are won, won, gave-up, won, won: 4 of 5 is 80%, and the current and best
// streaks are both 2. The unreadable line is skipped and breaks no streak. Fewest misses is taken
// over wins only, so the give-up's 3 does not count. It ties at 7 between 250 s and 200 s, and the
// quicker is kept. The mean over wins is 46/4 = 11.5.
TEST_F(StatisticsTest, PuzzlesCountStreaksTheFewestMissesWithTheirTimeAndTheMeanOverWins) {
    const GameStatistics& puzzles = statistics[0];
    EXPECT_EQ(puzzles.played, 5);
    EXPECT_EQ(puzzles.won, 4);
    EXPECT_DOUBLE_EQ(puzzles.WinPercent(), 80);
    EXPECT_EQ(puzzles.currentStreak, 2);
    EXPECT_EQ(puzzles.bestStreak, 2);
    ASSERT_TRUE(puzzles.fewestMisses);
    EXPECT_EQ(puzzles.fewestMisses->misses, 7);
    EXPECT_EQ(puzzles.fewestMisses->seconds, 200) << "of two games with 7 misses, the quicker";
    EXPECT_DOUBLE_EQ(puzzles.meanMisses.value_or(-1), (12 + 7 + 7 + 20) / 4.0);
    EXPECT_FALSE(puzzles.fewestShotsInWin);
}

// Standard duels: won in 20 shots, won in 14, then abandoned. That gives 2 of 3 won, a best streak
// of 2 and a current streak of 0, with a mean of (20+14)/2 = 17 shots per win.
TEST_F(StatisticsTest, DuelsCountTheFewestShotsInAWinAndTheMeanShotsPerWin) {
    const GameStatistics& standard = statistics[1];
    EXPECT_EQ(standard.played, 3);
    EXPECT_EQ(standard.won, 2);
    EXPECT_EQ(standard.currentStreak, 0) << "an abandoned game ends the streak";
    EXPECT_EQ(standard.bestStreak, 2);
    EXPECT_EQ(standard.fewestShotsInWin, 14);
    // value_or(-1) turns a missing mean into a plain failure instead of reading an empty optional.
    EXPECT_DOUBLE_EQ(standard.meanShotsPerWin.value_or(-1), 17);
    EXPECT_FALSE(standard.fewestMisses);

    // The strong group's only game is a loss, so 0% and both win-only figures stay empty.
    const GameStatistics& strong = statistics[2];
    EXPECT_EQ(strong.won, 0);
    EXPECT_DOUBLE_EQ(strong.WinPercent(), 0);
    EXPECT_FALSE(strong.fewestShotsInWin);
    EXPECT_FALSE(strong.meanShotsPerWin);
}

}  // namespace
}  // namespace broadsider::testing
