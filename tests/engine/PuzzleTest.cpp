// The puzzle's hidden fleet and clues, and Show Solution in both modes.
#include <gtest/gtest.h>

#include "GameFixtures.h"
#include "engine/GameMessages.h"

namespace broadsider::testing {
namespace {

// The clue numbers of every row, or of every column.
std::vector<int64_t> Clues(const BroadsiderGame& game, bool ofRows) {
    std::vector<int64_t> clues;
    for (int64_t line = 0; line < (ofRows ? game.Rows() : game.Cols()); ++line) {
        clues.push_back(ofRows ? game.GetRowClue(line) : game.GetColumnClue(line));
    }
    return clues;
}

std::vector<int64_t> RowClues(const BroadsiderGame& game) { return Clues(game, true); }
std::vector<int64_t> ColumnClues(const BroadsiderGame& game) { return Clues(game, false); }

// The hidden fleet is placed smallest first, with the same draws as every random
// placement; the clues count its cells per row and column.
TEST(PuzzleGenerationTest, SmallPuzzleHasThreeShipsAndTheirClues) {
    ScriptedRandom random;
    random.ExpectPlacement(6, 6, 1, 1, V)
        .ExpectPlacement(6, 6, 2, 1, H)    // touches the first ship
        .ExpectPlacement(6, 6, 0, 4, H)
        .ExpectPlacement(6, 6, 4, 3, H);
    const BroadsiderGame puzzle(6, 6, GameMode::Puzzle, random);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(ShipCells(puzzle), (CellList{{0, 4}, {0, 5}, {1, 1}, {2, 1}, {4, 3}, {4, 4}, {4, 5}}));
    EXPECT_EQ(RowClues(puzzle), (std::vector<int64_t>{2, 1, 1, 0, 3, 0}));
    EXPECT_EQ(ColumnClues(puzzle), (std::vector<int64_t>{0, 2, 0, 1, 2, 2}));
    EXPECT_EQ(puzzle.GetRowClue(-1) + puzzle.GetRowClue(6) + puzzle.GetColumnClue(6), 0);
}

// A ship that finds no room in 1000 attempts is missing, and the clues describe the fleet
// that was placed.
TEST(PuzzleGenerationTest, ShipWithoutRoomIsMissingFromTheClues) {
    ScriptedRandom random;
    ScriptFleet(random, 8, 8,
                {{0, 0, H}, {0, 2, H}, {0, 4, H}, {0, 6, H}, {2, 0, H}, {2, 3, H}, {2, 6, H}, {4, 0, H}, {4, 4, H}});
    for (int attempt = 0; attempt < 1000; ++attempt) random.ExpectPlacement(8, 8, 5, 5, V);
    const BroadsiderGame puzzle(8, 8, GameMode::Puzzle, random);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(puzzle.GetTotalShipsCount(), 9);
    EXPECT_EQ(puzzle.GetTotalShipCountBySize(4), 0);
    EXPECT_EQ(RowClues(puzzle), (std::vector<int64_t>{4, 0, 6, 0, 6, 0, 0, 0}));
    EXPECT_EQ(ColumnClues(puzzle), (std::vector<int64_t>{3, 2, 2, 1, 3, 1, 3, 1}));
}

TEST(PuzzleGenerationTest, DuelHasNoClues) {
    ScriptedRandom random;
    ScriptFleet(random, 6, 6, TopRowsFleet(6));
    BroadsiderGame duel(6, 6, GameMode::VersusComputer, random);
    PlaceHumanFleet(duel, BottomRowsFleet(6));
    EXPECT_EQ(RowClues(duel), std::vector<int64_t>(6, 0));
    EXPECT_EQ(ColumnClues(duel), std::vector<int64_t>(6, 0));
}

using ShowSolutionTest = SmallPuzzleTest;

// Ship cells show as Revealed, found or not; every other cell is marked a miss. The
// game stays in play, takes no more reveals and counts only what the player found.
TEST_F(ShowSolutionTest, RevealsTheHiddenFleetWithoutWinning) {
    ASSERT_TRUE(mPuzzle.RevealCell(0, 0));
    ASSERT_TRUE(mPuzzle.RevealCell(0, 1));
    ASSERT_TRUE(mPuzzle.RevealCell(2, 0));
    ASSERT_TRUE(mPuzzle.RevealCell(3, 3));
    mPuzzle.ShowSolution();

    EXPECT_EQ(CellsMarked(mPuzzle, ShotMark::Revealed), ShipCells(mPuzzle));
    EXPECT_EQ(CellsMarked(mPuzzle, ShotMark::Miss).size(), 36u - 7u);
    EXPECT_EQ(mPuzzle.State(), GameState::Playing);
    EXPECT_EQ(mPuzzle.GetFoundShipsCount(), 0);   // Revealed is not Hit
    EXPECT_FALSE(mPuzzle.RevealCell(5, 5));
    EXPECT_EQ(mPuzzle.HumanAttack(2, 1), GameMessages::AlreadyAttacked);

    const std::string once = Observe(mPuzzle);
    mPuzzle.ShowSolution();
    EXPECT_EQ(Observe(mPuzzle), once);
}

// In a duel the solution is the computer's fleet, shown on the human's record of shots;
// the human's own fleet and the computer's shots stay as they were.
TEST(ShowSolutionInDuelTest, RevealsTheComputersFleet) {
    ScriptedRandom random;
    ScriptFleet(random, 6, 6, TopRowsFleet(6));
    BroadsiderGame duel(6, 6, GameMode::VersusComputer, random);
    PlaceHumanFleet(duel, BottomRowsFleet(6));
    ASSERT_EQ(duel.HumanAttack(0, 0), GameMessages::Hit);
    ASSERT_EQ(duel.HumanAttack(3, 3), GameMessages::Miss);
    random.Expect(0, 0, 0);
    ASSERT_EQ(duel.ComputerAttack(), "Computer MISS at (3,3)");
    const CellList humanFleet = ShipCells(duel);

    duel.ShowSolution();
    EXPECT_EQ(CellsMarked(duel, ShotMark::Revealed), (CellList{{0, 0}, {0, 1}, {0, 3}, {0, 4}, {0, 5}}));
    EXPECT_EQ(CellsMarked(duel, ShotMark::Miss).size(), 31u);
    EXPECT_EQ(ShipCells(duel), humanFleet);
    EXPECT_EQ(duel.GetComputerCellState(3, 3), ShotMark::Miss);
    EXPECT_EQ(duel.State(), GameState::Playing);
    EXPECT_EQ(duel.CurrentTurn(), Turn::Human);
    EXPECT_EQ(duel.HumanAttack(1, 1), GameMessages::AlreadyAttacked);

    // The revealed cells are drawn as the computer's ships, not as pieces of the human's.
    const std::vector<std::string> topRow = {"horizontal_start", "horizontal_end", "none",
                                             "horizontal_start", "horizontal_middle", "horizontal_end"};
    for (int64_t col = 0; col < 6; ++col) EXPECT_EQ(duel.GetShipPositionAt(0, col), topRow[col]) << col;
}

}  // namespace
}  // namespace broadsider::testing
