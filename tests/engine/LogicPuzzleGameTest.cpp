// A game made from a logic puzzle: a puzzle like any other, with the puzzle's fleet, its
// clues and its givens already uncovered.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "GameFixtures.h"
#include "PuzzleDiagrams.h"
#include "engine/FleetTable.h"
#include "engine/LogicPuzzleGenerator.h"

namespace broadsider::testing {
namespace {

// A ship of two at (2,0)-(2,1) and one of one at (0,3); (0,1) is given water.
LogicPuzzle SmallLogicPuzzle() {
    LogicPuzzle puzzle = PuzzleFromDiagram({"  1101", "1 ?~??", "0 ????", "2 ????", "0 ????"}, {2, 1});
    puzzle.solution = {{{2, 0}, 2, H}, {{0, 3}, 1, H}};
    return puzzle;
}

CellList GivenCells(const BroadsiderGame& game) {
    return CellsWhere(game, [&](int64_t row, int64_t col) { return game.IsGiven(row, col); });
}

TEST(LogicPuzzleGameTest, IsAPuzzleWithThePuzzlesFleetCluesAndGivens) {
    ScriptedRandom noDraws;  // any draw fails the test
    BroadsiderGame game(SmallLogicPuzzle(), noDraws);
    EXPECT_EQ(game.Mode(), CodeOf(GameMode::Puzzle));
    EXPECT_EQ(game.Kind(), PuzzleKind::Logic);
    EXPECT_EQ(game.Phase(), GameState::Playing);
    EXPECT_EQ(game.GridSize(), 4);
    EXPECT_EQ(ShipCells(game), (CellList{{0, 3}, {2, 0}, {2, 1}}));
    EXPECT_EQ(game.GetRowClue(2) * 10 + game.GetColumnClue(3), 21);
    EXPECT_EQ(game.GetTotalShipsCount(), 2);
    EXPECT_EQ(CellsMarked(game, ShotMark::Miss), (CellList{{0, 1}}));
    EXPECT_EQ(GivenCells(game), (CellList{{0, 1}}));
    EXPECT_FALSE(game.IsGiven(-1, 1));
    EXPECT_FALSE(game.IsGiven(0, 4));

    // A given is no shot to take again, and the fleet stays what the clues describe.
    EXPECT_EQ(game.FireHumanShot(0, 1), ShotOutcome::AlreadyAttacked);
    const std::string before = Observe(game);
    game.GeneratePuzzle();
    EXPECT_EQ(Observe(game), before);

    EXPECT_EQ(game.FireHumanShot(2, 0), ShotOutcome::Hit);
    EXPECT_EQ(game.FireHumanShot(2, 1), ShotOutcome::Hit);
    EXPECT_EQ(game.FireHumanShot(0, 3), ShotOutcome::HitAndWon);
    EXPECT_EQ(GivenCells(game), (CellList{{0, 1}}));
}

// A given ship segment is uncovered as a hit: a ship given whole is found from the start,
// and givens that show the whole fleet leave nothing to play.
TEST(LogicPuzzleGameTest, GivenShipsAreUncoveredAsHits) {
    ScriptedRandom noDraws;
    LogicPuzzle puzzle = SmallLogicPuzzle();
    puzzle.givens = {{{0, 3}, CellValue::Ship}, {{2, 1}, CellValue::Ship}};
    const BroadsiderGame someShips(puzzle, noDraws);
    EXPECT_EQ(CellsMarked(someShips, ShotMark::Hit), (CellList{{0, 3}, {2, 1}}));
    EXPECT_EQ(someShips.GetFoundShipsCount(), 1);
    EXPECT_EQ(someShips.Phase(), GameState::Playing);

    puzzle.givens.push_back({{2, 0}, CellValue::Ship});
    EXPECT_EQ(BroadsiderGame(puzzle, noDraws).Phase(), GameState::PlayerWon);
}

// A puzzle whose solution does not answer it gives an empty board, as a side no board
// can have does.
struct BrokenPuzzleCase {
    const char* name;
    void (*spoil)(LogicPuzzle& puzzle);
};

const BrokenPuzzleCase BrokenPuzzleCases[] = {
    {"NoSide", [](LogicPuzzle& p) { p.side = 0; }},
    {"SideBeyondTheLargestBoard", [](LogicPuzzle& p) { p.side = INT64_MAX; }},
    {"ClueThatDoesNotCount", [](LogicPuzzle& p) { p.rowClues[1] = 1; }},
    {"GivenThatLies",
     [](LogicPuzzle& p) {
         p.givens.push_back({{2, 2}, CellValue::Ship});
     }},
    {"GivenOffTheBoard",
     [](LogicPuzzle& p) {
         p.givens.push_back({{4, 0}, CellValue::Water});
     }},
    {"ShipsThatTouch",
     [](LogicPuzzle& p) {
         p.solution[1] = {{1, 2}, 1, H};
         const LogicPuzzle counted = PuzzleOfLayout(p.side, p.solution);
         p.rowClues = counted.rowClues;
         p.columnClues = counted.columnClues;
     }},
    {"ShipMissing", [](LogicPuzzle& p) { p.solution.pop_back(); }},
    {"FleetOfOtherSizes", [](LogicPuzzle& p) { p.fleet = {3}; }},
    {"ShipOffTheBoard",
     [](LogicPuzzle& p) {
         p.solution[0] = {{2, 3}, 2, H};
     }},
    {"ShipFarOffTheBoard",
     [](LogicPuzzle& p) {
         p.solution[0] = {{INT64_MAX, INT64_MAX}, INT64_MAX, V};
     }},
};

class BrokenPuzzleTest : public ::testing::TestWithParam<BrokenPuzzleCase> {};

TEST_P(BrokenPuzzleTest, GivesAnEmptyBoard) {
    LogicPuzzle puzzle = SmallLogicPuzzle();
    GetParam().spoil(puzzle);
    ScriptedRandom noDraws;
    BroadsiderGame game(puzzle, noDraws);
    EXPECT_EQ(game.Rows(), 0);
    EXPECT_EQ(game.Kind(), PuzzleKind::Logic);
    EXPECT_EQ(game.FireHumanShot(0, 0), ShotOutcome::InvalidCoordinates);
    EXPECT_FALSE(game.IsGiven(0, 0));
    game.ShowSolution();
    EXPECT_FALSE(game.SolutionShown());
}

INSTANTIATE_TEST_SUITE_P(Puzzles, BrokenPuzzleTest, ::testing::ValuesIn(BrokenPuzzleCases), CaseNames());

TEST(LogicPuzzleGameTest, RandomPuzzlesAndDuelsHaveNoGivens) {
    ScriptedRandom random;
    const BroadsiderGame puzzle = MakePuzzle(random, 6, SmallPuzzleFleet());
    EXPECT_EQ(puzzle.Kind(), PuzzleKind::Random);
    EXPECT_TRUE(GivenCells(puzzle).empty());
    ScriptFleet(random, 6, 6, TopRowsFleet(6));
    const BroadsiderGame duel(6, 6, GameMode::VersusComputer, random);
    EXPECT_EQ(duel.Kind(), PuzzleKind::Random);
    EXPECT_TRUE(GivenCells(duel).empty());
}

// The generated puzzle of every board in play: the whole fleet hidden, the givens and
// nothing else uncovered.
TEST(LogicPuzzleGameTest, GeneratedPuzzlesPlayWithTheirWholeFleet) {
    for (const BoardFleets& board : FleetTable()) {
        SeededRandom random(7);
        const std::optional<LogicPuzzle> puzzle = GenerateLogicPuzzle(board.side, random);
        ASSERT_TRUE(puzzle) << board.side;
        const BroadsiderGame game(*puzzle, random);
        EXPECT_EQ(game.Rows(), board.side);
        EXPECT_EQ(game.GetTotalShipsCount(), static_cast<int64_t>(board.puzzleFleet.size())) << board.side;
        EXPECT_EQ(GivenCells(game).size(), puzzle->givens.size()) << board.side;
        EXPECT_EQ(CellsMarked(game, ShotMark::Hit).size() + CellsMarked(game, ShotMark::Miss).size(),
                  puzzle->givens.size())
            << board.side;
    }
}

}  // namespace
}  // namespace broadsider::testing
