// The opponents a duel offers, the game's choice among them, and the targeting interface
// that every opponent shares, whatever it is handed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "GameFixtures.h"
#include "engine/OpponentTargeting.h"
#include "engine/Random.h"
#include "engine/ShotRecord.h"

namespace broadsider::testing {
namespace {

// An Opponent value that the table does not list.
constexpr auto NotInTable = static_cast<Opponent>(7);

// The loop checks that word lookup and WordFor round-trip for each listed entry.
TEST(OpponentTableTest, NamesEveryOpponentOnceWithTheDefaultFirst) {
    const std::vector<OpponentName>& table = OpponentNames();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].opponent, Opponent::Standard);
    EXPECT_STREQ(table[0].word, "standard");
    EXPECT_STREQ(table[0].caption, "Standard");
    EXPECT_EQ(table[1].opponent, Opponent::Strong);
    EXPECT_STREQ(table[1].word, "strong");
    EXPECT_STREQ(table[1].caption, "Strong");
    for (const OpponentName& name : table) {
        EXPECT_EQ(OpponentFromWord(name.word), name.opponent) << name.word;
        EXPECT_STREQ(WordFor(name.opponent), name.word);
    }
}

TEST(OpponentTableTest, RefusesWordsItDoesNotHold) {
    // Lookup needs an exact match, so an empty word, different case, or trailing whitespace finds
    // nothing.
    for (const char* word : {"", "Strong", "STANDARD", "strong ", "weak", "standard\n"}) {
        EXPECT_EQ(OpponentFromWord(word), std::nullopt) << '"' << word << '"';
    }
    // An unlisted opponent has no word, yet MakeTargeting still returns a targeting object.
    EXPECT_STREQ(WordFor(NotInTable), "");
    EXPECT_NE(MakeTargeting(NotInTable), nullptr);
}

// A failed set returns false and keeps the previous choice.
TEST(GameOpponentTest, IsStandardUntilSetAndRefusesAValueOutsideTheTable) {
    SeededRandom random(3);
    BroadsiderGame game(8, 8, GameMode::VersusComputer, random);
    EXPECT_EQ(game.ComputerOpponent(), Opponent::Standard);
    EXPECT_TRUE(game.SetComputerOpponent(Opponent::Strong));
    EXPECT_EQ(game.ComputerOpponent(), Opponent::Strong);
    EXPECT_FALSE(game.SetComputerOpponent(NotInTable));
    EXPECT_EQ(game.ComputerOpponent(), Opponent::Strong);
}

// What a targeting is handed, and whether it must refuse (no cell) or answer an untouched
// cell of the board.
struct HandedCase {
    const char* name;
    ShotRecord record;
    std::vector<int64_t> fleet;
    // When true, ChooseTarget must return no cell and must not draw.
    bool refused;
};

ShotRecord RecordMarked(int64_t rows, int64_t cols, const std::vector<std::pair<Cell, ShotMark>>& marks) {
    ShotRecord record(rows, cols);
    for (const auto& [cell, mark] : marks) record.Mark(cell, mark);
    return record;
}

ShotRecord AllMarked(int64_t side, ShotMark mark) {
    // The mark vector has exactly side * side entries, so the record covers the whole board.
    return ShotRecord(side, side, std::vector<ShotMark>(static_cast<std::size_t>(side * side), mark));
}

// Only one cell is left open, so an answer has just one valid choice.
ShotRecord AllMissedBut(int64_t side, const Cell& untouched) {
    ShotRecord record = AllMarked(side, ShotMark::Miss);
    record.Mark(untouched, ShotMark::Untouched);
    return record;
}

// Refusals are a full board, no cells, a 6x6 board given 35 marks, a negative side, and a ship of
// zero or negative size. Fleets that cannot fit, hits that fit no fleet and unknown mark codes
// must still be answered.
const std::vector<HandedCase> HandedCases = {
    {"EveryCellFiredAt", AllMarked(6, ShotMark::Miss), {2, 3}, true},
    {"NoCells", ShotRecord(), {2, 3}, true},
    {"MarksThatDoNotFillTheBoard", ShotRecord(6, 6, std::vector<ShotMark>(35)), {2, 3}, true},
    {"NegativeSide", ShotRecord(-6, 6), {2, 3}, true},
    {"ShipOfNoCells", ShotRecord(6, 6), {2, 0}, true},
    {"ShipOfNegativeSize", ShotRecord(6, 6), {INT64_MIN, 3}, true},
    {"NoFleet", ShotRecord(6, 6), {}, false},
    {"ShipLongerThanTheBoard", ShotRecord(6, 6), {2, INT64_MAX}, false},
    {"MoreShipsThanTheBoardHolds", ShotRecord(4, 4), std::vector<int64_t>(40, 2), false},
    {"BentLineOfHits",
     RecordMarked(6, 6, {{{2, 2}, ShotMark::Hit}, {{2, 3}, ShotMark::Hit}, {{3, 3}, ShotMark::Hit}}),
     {2, 3},
     false},
    {"MoreHitsThanTheFleetHas",
     RecordMarked(6, 6,
                  {{{0, 0}, ShotMark::Hit}, {{0, 2}, ShotMark::Hit}, {{0, 4}, ShotMark::Hit}, {{2, 0}, ShotMark::Hit}}),
     {2},
     false},
    {"MarksOutsideTheCodes",
     RecordMarked(6, 6, {{{1, 1}, static_cast<ShotMark>(9)}, {{2, 2}, ShotMark::Revealed}}),
     {2, 3},
     false},
    {"OneUntouchedCellLeft", AllMissedBut(6, {5, 5}), {2, 3}, false},
    {"LargerThanTheGameOffers", ShotRecord(12, 12), {2, 2, 3, 3, 4}, false},
    {"OneRow", ShotRecord(1, 30), {2, 3}, false},
    {"OneCell", ShotRecord(1, 1), {1}, false},
};

struct OpponentHandedCase {
    Opponent opponent;
    HandedCase handed;
    // Caption plus case name, such as "Standard" + "NoCells", keeps the parameter names distinct
    // across opponents.
    std::string name;
};

class HandedTest : public ::testing::TestWithParam<OpponentHandedCase> {};

// Every opponent in the table is paired with all 16 handed cases, so a two-entry table gives 32
// tests.
std::vector<OpponentHandedCase> EveryOpponentWithEveryCase() {
    std::vector<OpponentHandedCase> cases;
    for (const OpponentName& name : OpponentNames()) {
        for (const HandedCase& handed : HandedCases) {
            cases.push_back({name.opponent, handed, std::string(name.caption) + handed.name});
        }
    }
    return cases;
}

// A refusal draws nothing; an answer is an untouched cell of the board.
TEST_P(HandedTest, RefusesOrAnswersAnUntouchedCell) {
    const OpponentHandedCase& c = GetParam();
    SeededRandom seeded(9);
    // When a refusal is expected, no source is passed, so a refusal must come without drawing. The
    // other cases draw from the generator seeded with 9.
    ScriptedRandom random(c.handed.refused ? nullptr : &seeded);
    // A new targeting is made for each case, so no state carries over between cases.
    const std::optional<Cell> shot = MakeTargeting(c.opponent)->ChooseTarget(c.handed.record, c.handed.fleet, random);
    if (c.handed.refused) {
        EXPECT_EQ(shot, std::nullopt);
        return;
    }
    // The assert stops the test before a missing cell would be dereferenced below.
    ASSERT_TRUE(shot.has_value());
    EXPECT_TRUE(c.handed.record.IsOnBoard(*shot));
    // The answer must be a cell nobody has fired at yet.
    EXPECT_EQ(c.handed.record.MarkAt(*shot), ShotMark::Untouched);
}

// The cross product is built once, when the suite is instantiated.
INSTANTIATE_TEST_SUITE_P(Opponents, HandedTest, ::testing::ValuesIn(EveryOpponentWithEveryCase()), CaseNames());

}  // namespace
}  // namespace broadsider::testing
