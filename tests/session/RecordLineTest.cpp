// One game's record as a line of JSON, and the lines that are not records.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "session/RecordLine.h"
#include "session/UtcTime.h"

namespace broadsider::testing {
namespace {

// The instant both sample records end at. Every expected "end" field below is UtcText of this
// value, and the last test checks the same pair in both directions.
constexpr int64_t December17 = 1'797'516'231;  // 2026-12-17T14:03:51Z

// A puzzle has no opponent, and its written line leaves the "opponent" key out entirely rather
// than writing null. A puzzle line that names one is rejected (PuzzleWithOpponent below).
const GameRecord Puzzle{December17, GameKind::Puzzle, 8, std::nullopt, GameResult::Won, 31, 9, 142};
// A duel must name its opponent; a duel line without one is no record (DuelWithoutOpponent below).
const GameRecord Duel{December17, GameKind::Duel, 10, Opponent::Strong, GameResult::GaveUp, 40, 25, 600};

// The writer's layout is fixed: "v" first, then end, mode, size, opponent only for a duel, result
// and the three counts, with no blanks. The comparison is on the exact text, so moving a key fails
// here even though the reader takes any order.
TEST(RecordLine, WritesEachFieldInItsPlace) {
    EXPECT_EQ(RecordLine(Puzzle), R"({"v":1,"end":"2026-12-17T14:03:51Z","mode":"puzzle","size":8,"result":"won",)"
                                  R"("shots":31,"misses":9,"seconds":142})");
    EXPECT_EQ(RecordLine(Duel), R"({"v":1,"end":"2026-12-17T14:03:51Z","mode":"duel","size":10,"opponent":"strong",)"
                                R"("result":"gave-up","shots":40,"misses":25,"seconds":600})");
}

// Covers each puzzle kind with three results, and both opponents for a duel with a loss. On
// failure the written line is printed beside the mismatch.
TEST(RecordLine, ReadsBackWhatItWrote) {
    for (const GameKind kind : {GameKind::Puzzle, GameKind::LogicPuzzle}) {
        for (const GameResult result : {GameResult::Won, GameResult::GaveUp, GameResult::Abandoned}) {
            GameRecord record = Puzzle;
            record.kind = kind;
            record.result = result;
            EXPECT_EQ(RecordFromLine(RecordLine(record)), record) << RecordLine(record);
        }
    }
    for (const Opponent opponent : {Opponent::Standard, Opponent::Strong}) {
        GameRecord record = Duel;
        record.opponent = opponent;
        record.result = GameResult::Lost;
        EXPECT_EQ(RecordFromLine(RecordLine(record)), record) << RecordLine(record);
    }
}

// The reader skips blanks around tokens and around the object, accepts keys in any order, and
// passes over keys it does not know such as "hint". "v" must still be there and equal 1.
TEST(RecordLine, TakesFieldsInAnyOrderWithBlanksAndFieldsItDoesNotKnow) {
    const auto record = RecordFromLine(R"( { "seconds" : 142, "misses":9, "shots":31, "result":"won", "size":8, )"
                                       R"("mode":"puzzle", "end":"2026-12-17T14:03:51Z", "v":1, "hint":"x" } )");
    EXPECT_EQ(record, Puzzle);
}

TEST(RecordLine, ReadsEscapesInTheWrittenLayoutAsJsonDoes) {
    EXPECT_EQ(RecordFromLine(R"({"v":1,"end":"2026-12-17T14:03:51Z","mode":"p\u0075zzle","size":8,"result":"won",)"
                             R"("shots":31,"misses":9,"seconds":142})"),
              Puzzle);
}

// The name becomes the gtest case name through CaseNames, so it must be unique in the table and
// made only of letters, digits and underscores.
struct UnreadableLine {
    const char* name;
    const char* line;
};

class UnreadableLines : public ::testing::TestWithParam<UnreadableLine> {};

// A bad line yields an empty result that tests false, not an exception; every row of the table
// below must come back empty.
TEST_P(UnreadableLines, AreNoRecords) { EXPECT_FALSE(RecordFromLine(GetParam().line)); }

// Splices string literals into a version-1 line. The end time comes first, then `before` (mode,
// size, opponent), then result and counts, then `after` ahead of the closing brace. With after =
// "} x" the line ends `142} x}`, so the object closes and text follows it.
#define RECORD_WITH(before, after) \
    R"({"v":1,"end":"2026-12-17T14:03:51Z",)" before R"("result":"won","shots":31,"misses":9,"seconds":142)" after "}"

// Each row breaks one rule: a version other than 1 or none, a missing size, an unknown word, a
// quoted or negative number, misses (9) above shots (3), a day that does not exist, or a time
// without its Z.
INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableLines,
    ::testing::Values(
        UnreadableLine{"Empty", ""},
        UnreadableLine{"CutShortByACrash", R"({"v":1,"end":"2026-12-17T14:03:51Z","mode":"puz)"},
        UnreadableLine{"Garbage", "this is not a record"},
        UnreadableLine{"NewerVersion", R"({"v":2,"end":"2026-12-17T14:03:51Z","mode":"puzzle","size":8,)"
                                       R"("result":"won","shots":31,"misses":9,"seconds":142})"},
        UnreadableLine{"NoVersion", R"({"end":"2026-12-17T14:03:51Z","mode":"puzzle","size":8,"result":"won",)"
                                    R"("shots":31,"misses":9,"seconds":142})"},
        UnreadableLine{"MissingField", RECORD_WITH(R"("mode":"puzzle",)", "")},
        UnreadableLine{"UnknownMode", RECORD_WITH(R"("mode":"chess","size":8,)", "")},
        UnreadableLine{"UnknownResult", R"({"v":1,"end":"2026-12-17T14:03:51Z","mode":"puzzle","size":8,)"
                                        R"("result":"draw","shots":31,"misses":9,"seconds":142})"},
        UnreadableLine{"NumberAsText", RECORD_WITH(R"("mode":"puzzle","size":"8",)", "")},
        UnreadableLine{"NegativeCount", RECORD_WITH(R"("mode":"puzzle","size":-8,)", "")},
        UnreadableLine{"MoreMissesThanShots", R"({"v":1,"end":"2026-12-17T14:03:51Z","mode":"puzzle","size":8,)"
                                              R"("result":"won","shots":3,"misses":9,"seconds":142})"},
        UnreadableLine{"DuelWithoutOpponent", RECORD_WITH(R"("mode":"duel","size":8,)", "")},
        UnreadableLine{"PuzzleWithOpponent", RECORD_WITH(R"("mode":"puzzle","size":8,"opponent":"strong",)", "")},
        UnreadableLine{"UnknownOpponent", RECORD_WITH(R"("mode":"duel","size":8,"opponent":"genius",)", "")},
        UnreadableLine{"ImpossibleDate", R"({"v":1,"end":"2026-02-30T14:03:51Z","mode":"puzzle","size":8,)"
                                         R"("result":"won","shots":31,"misses":9,"seconds":142})"},
        UnreadableLine{"DateWithoutZone", R"({"v":1,"end":"2026-12-17T14:03:51","mode":"puzzle","size":8,)"
                                          R"("result":"won","shots":31,"misses":9,"seconds":142})"},
        UnreadableLine{"TextAfterTheObject", RECORD_WITH(R"("mode":"puzzle","size":8,)", "} x")}),
    CaseNames());

// UtcText saturates instead of overflowing. INT64_MAX and INT64_MIN come out as the last and first
// second of years 9999 and 0001, and 0 is the epoch.
TEST(UtcText, GoesBothWaysAndStaysInFourDigitYears) {
    EXPECT_EQ(UtcText(December17), "2026-12-17T14:03:51Z");
    EXPECT_EQ(UtcSecondsFrom("2026-12-17T14:03:51Z"), December17);
    EXPECT_EQ(UtcText(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(UtcText(INT64_MAX), "9999-12-31T23:59:59Z");
    EXPECT_EQ(UtcText(INT64_MIN), "0001-01-01T00:00:00Z");
}

}  // namespace
}  // namespace broadsider::testing
