// The file of game records: appended to and never rewritten, read back with the lines it
// cannot read counted and left alone, moved aside to start afresh, and never a reason
// for the game to stop or hang.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "TemporaryFolder.h"
#include "session/GamesFile.h"
#include "session/RecordLine.h"

namespace broadsider::testing {
namespace {

// Every record is the same won puzzle except for the number passed in, so records can be told
// apart by it.
GameRecord Won(int64_t shots) {
    return {1'797'516'231, GameKind::Puzzle, 8, std::nullopt, GameResult::Won, shots, 1, 60};
}

// The exact bytes one kept record is expected to add: its RecordLine and a newline.
std::string LineOf(const GameRecord& record) { return RecordLine(record) + "\n"; }

class GamesFileTest : public ::testing::Test {
protected:
    // Declared before path and games, so member initialisation order builds the path from the
    // folder, then the GamesFile from the path.
    TemporaryFolder folder;
    // The first Keep is expected to create the subfolder.
    const std::string path = folder / "broadsider/games.jsonl";
    GamesFile games{path};
};

TEST_F(GamesFileTest, AppendsOneLinePerRecordCreatingItsFolder) {
    games.Keep(Won(10));
    games.Keep(Won(11));
    EXPECT_FALSE(games.WriteProblem());
    EXPECT_EQ(ReadFile(path), LineOf(Won(10)) + LineOf(Won(11)));
    const GamesFile::Contents contents = games.Read();
    EXPECT_EQ(contents.records, (std::vector<GameRecord>{Won(10), Won(11)}));
    EXPECT_EQ(contents.unreadableLines, 0);
}

TEST_F(GamesFileTest, NoFileYetReadsAsNoGames) {
    const GamesFile::Contents contents = games.Read();
    EXPECT_TRUE(contents.records.empty());
    EXPECT_FALSE(contents.readProblem);
}

struct EarlierContent {
    const char* name;
    const char* text;   // what the file held before the game kept its record
    const char* joint;  // what the file gets before the new line
    int64_t readableBefore;
    int64_t unreadableBefore;
};

class LinesAlreadyThere : public GamesFileTest, public ::testing::WithParamInterface<EarlierContent> {};

// What was in the file stays there byte for byte; what cannot be read is only counted.
TEST_P(LinesAlreadyThere, StayAsTheyAreAndAreCounted) {
    const EarlierContent& c = GetParam();
    // The first Keep makes the file, and the earlier content is then appended to it by hand.
    games.Keep(Won(1));
    const std::string before = ReadFile(path) + c.text;
    WriteFile(path, before);

    games.Keep(Won(2));
    // The joint is a newline when the earlier text ended mid-line, so the new record starts on its
    // own line and a torn line stays a single unreadable one.
    EXPECT_EQ(ReadFile(path), before + c.joint + LineOf(Won(2)));
    const GamesFile::Contents contents = games.Read();
    EXPECT_EQ(static_cast<int64_t>(contents.records.size()), 2 + c.readableBefore);
    EXPECT_EQ(contents.records.back(), Won(2));
    EXPECT_EQ(contents.unreadableLines, c.unreadableBefore);
}

// Blank lines count neither way, and a version 2 line counts as unreadable. The record left
// without its line end becomes readable once the joint closes it.
INSTANTIATE_TEST_SUITE_P(
    Table, LinesAlreadyThere,
    ::testing::Values(EarlierContent{"TornLastLine", R"({"v":1,"end":"2026-12-17T14:0)", "\n", 0, 1},
                      EarlierContent{"GarbageLines", "garbage\n\x01\x02\xff binary\n", "", 0, 2},
                      EarlierContent{"NewerVersion",
                                     R"({"v":2,"end":"2027-01-01T00:00:00Z","mode":"puzzle"})"
                                     "\n",
                                     "", 0, 1},
                      EarlierContent{"BlankLines", "\n  \n", "", 0, 0},
                      EarlierContent{"ARecordWithoutItsLineEnd",
                                     R"({"v":1,"end":"2026-12-17T14:03:51Z","mode":"logic","size":6,"result":"won",)"
                                     R"("shots":5,"misses":0,"seconds":20})",
                                     "\n", 1, 0}),
    CaseNames());

struct Obstacle {
    const char* name;
    void (*put)(const std::string& folder);  // something in the way of <folder>/broadsider/games.jsonl
};

class WhereNothingCanBeWritten : public GamesFileTest, public ::testing::WithParamInterface<Obstacle> {};

// Play goes on: the record is not kept, and the file says why.
TEST_P(WhereNothingCanBeWritten, KeepTellsWhyAndReadNeverHangs) {
    // The obstacle sits where the folder or the file should be, so Keep cannot write, and its
    // message must name the folder's path.
    GetParam().put(folder.Path());
    games.Keep(Won(1));
    ASSERT_TRUE(games.WriteProblem());
    EXPECT_NE(games.WriteProblem()->find(folder.Path()), std::string::npos) << *games.WriteProblem();
    // Opening a FIFO for reading waits for a writer, so with the pipe in place Read has to come
    // back empty instead of blocking.
    EXPECT_TRUE(games.Read().records.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, WhereNothingCanBeWritten,
    ::testing::Values(Obstacle{"FolderIsAFile", [](const std::string& f) { WriteFile(f + "/broadsider", "a file"); }},
                      Obstacle{"FileIsAFolder",
                               [](const std::string& f) {
                                   ::mkdir((f + "/broadsider").c_str(), 0700);
                                   ::mkdir((f + "/broadsider/games.jsonl").c_str(), 0700);
                               }},
                      Obstacle{"FileIsAPipe",
                               [](const std::string& f) {
                                   ::mkdir((f + "/broadsider").c_str(), 0700);
                                   ::mkfifo((f + "/broadsider/games.jsonl").c_str(), 0600);
                               }}),
    CaseNames());

TEST_F(GamesFileTest, AKeptRecordClearsAnEarlierProblem) {
    WriteFile(folder / "broadsider", "a file");
    games.Keep(Won(1));
    ASSERT_TRUE(games.WriteProblem());
    ::unlink((folder / "broadsider").c_str());
    games.Keep(Won(2));
    EXPECT_FALSE(games.WriteProblem());
}

// Two copies of the game finishing games at the same time: every line arrives whole.
TEST_F(GamesFileTest, TwoWritersAtOnceBothGetEveryLine) {
    constexpr int PerWriter = 300;
    games.Keep(Won(1));
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        // Each child keeps 300 records through its own GamesFile and reports any write problem
        // through its exit status.
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            GamesFile own(path);
            for (int i = 1; i <= PerWriter; ++i) own.Keep(Won(w * 1000 + i));
            ::_exit(own.WriteProblem() ? 1 : 0);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const GamesFile::Contents contents = games.Read();
    // 601 records and no unreadable line mean no two appends were cut into each other.
    EXPECT_EQ(contents.records.size(), 1u + 2 * PerWriter);
    EXPECT_EQ(contents.unreadableLines, 0);
}

TEST_F(GamesFileTest, MovingAsideKeepsTheFileUnderADatedNameAndNeverOverwrites) {
    games.Keep(Won(1));
    const std::string first = ReadFile(path);
    // The dated name is derived from the seconds passed in, so passing the same value twice makes
    // a clash.
    const GamesFile::MovedAside moved = games.MoveAside(1'797'516'231);
    EXPECT_FALSE(moved.problem);
    EXPECT_EQ(moved.path, folder / "broadsider/games-20261217-140351.jsonl");
    EXPECT_EQ(ReadFile(moved.path), first);
    EXPECT_TRUE(games.Read().records.empty());

    games.Keep(Won(2));
    const GamesFile::MovedAside again = games.MoveAside(1'797'516'231);
    // A clash gets a -2 suffix instead of overwriting the first moved file, which keeps its
    // content.
    EXPECT_EQ(again.path, folder / "broadsider/games-20261217-140351-2.jsonl");
    EXPECT_EQ(ReadFile(moved.path), first);
    EXPECT_EQ(ReadFile(again.path), LineOf(Won(2)));

    // With no file left to move, nothing is moved and the path comes back empty without a problem.
    const GamesFile::MovedAside nothing = games.MoveAside(1'797'516'231);
    EXPECT_TRUE(nothing.path.empty());
    EXPECT_FALSE(nothing.problem);
}

}  // namespace
}  // namespace broadsider::testing
