// A new game: its fields, the fleet table, the ship names, the codes and the cell
// queries.
#include <gtest/gtest.h>

#include "GameFixtures.h"
#include "engine/FleetTable.h"
#include "engine/Random.h"

namespace broadsider::testing {
namespace {

// The one place where the tests spell out the fleet table; all others read it.
TEST(FleetTableTest, OffersThreeBoards) {
    // The pairs of difficulty and side are kept in table order, so the comparison also pins the
    // order of the boards.
    std::vector<std::pair<std::string, int64_t>> boards;
    for (const BoardFleets& board : FleetTable()) boards.emplace_back(board.difficulty, board.side);
    EXPECT_EQ(boards, (std::vector<std::pair<std::string, int64_t>>{{"Easy", 6}, {"Medium", 8}, {"Hard", 10}}));
}

// These are the puzzle fleets by ship length: SmallPuzzle covers 7 cells and LargePuzzle covers
// 20.
const std::vector<int64_t> SmallPuzzle = {2, 2, 3};
const std::vector<int64_t> LargePuzzle = {1, 1, 1, 1, 2, 2, 2, 3, 3, 4};

struct FleetTableCase {
    int64_t rows;
    std::vector<int64_t> duelFleet;
    std::vector<int64_t> puzzleFleet;
};

// Lets gtest print a case as its row count in test output.
void PrintTo(const FleetTableCase& c, std::ostream* os) { *os << c.rows << " rows"; }

class FleetTableTest : public ::testing::TestWithParam<FleetTableCase> {};

// The fleets are chosen by the number of rows alone; a game of either mode holds the
// duel's.
TEST_P(FleetTableTest, FleetFollowsTheRows) {
    // The board has c.rows rows but always 10 columns, so a fleet that changed with the columns
    // would fail here.
    const FleetTableCase& c = GetParam();
    for (const GameMode mode : {GameMode::Puzzle, GameMode::VersusComputer}) {
        SeededRandom random(1);
        const BroadsiderGame game(c.rows, 10, mode, random);
        EXPECT_EQ(game.GetPlayerShipSizes(), c.duelFleet) << "mode " << CodeOf(mode);
    }
    EXPECT_EQ(FleetsForRows(c.rows).puzzleFleet, c.puzzleFleet);
}

// Rows 6 and 7, and rows 8 and 9, sit on either side of a change of duel fleet. Rows 1 and
// MaxBoardSide probe the two ends of the range.
INSTANTIATE_TEST_SUITE_P(
    Rows, FleetTableTest,
    ::testing::Values(FleetTableCase{1, {2, 3}, SmallPuzzle}, FleetTableCase{6, {2, 3}, SmallPuzzle},
                      FleetTableCase{7, {2, 3, 3, 4}, LargePuzzle}, FleetTableCase{8, {2, 3, 3, 4}, LargePuzzle},
                      FleetTableCase{9, {2, 2, 3, 3, 4}, LargePuzzle}, FleetTableCase{10, {2, 2, 3, 3, 4}, LargePuzzle},
                      FleetTableCase{BroadsiderGame::MaxBoardSide, {2, 2, 3, 3, 4}, LargePuzzle}));

// The integer queries answer the fixed codes, whatever the names inside the game.
TEST(GameModelTest, IntegerQueriesAnswerTheFixedCodes) {
    SeededRandom seeded(7);
    ScriptedRandom random(&seeded);
    BroadsiderGame puzzle = MakePuzzle(random, 6, SmallPuzzleFleet());
    puzzle.RevealCell(0, 0);
    puzzle.RevealCell(3, 3);
    // In these codes Puzzle is 0, Playing is 1 and the human's turn is 0.
    EXPECT_EQ((std::vector<int64_t>{puzzle.Mode(), puzzle.State(), puzzle.CurrentTurn()}),
              (std::vector<int64_t>{0, 1, 0}));
    // (5,5) is untouched, giving 0; (3,3) is revealed water, giving 1; (0,0) is a revealed ship
    // cell, giving 3.
    EXPECT_EQ((std::vector<int64_t>{puzzle.GetCellState(5, 5), puzzle.GetCellState(3, 3), puzzle.GetCellState(0, 0)}),
              (std::vector<int64_t>{0, 1, 3}));
    // ShowSolution runs on a copy so the puzzle itself can still be won below. On the copy, the
    // unrevealed ship cell (0,1) shows 2.
    BroadsiderGame solved = puzzle;
    solved.ShowSolution();
    EXPECT_EQ(solved.GetCellState(0, 1), 2);
    // Revealing every ship cell wins the puzzle, which is code 2.
    for (const auto& [row, col] : ShipCells(puzzle)) puzzle.RevealCell(row, col);
    EXPECT_EQ(puzzle.State(), 2);

    ScriptFleet(random, 6, 6, TopRowsFleet(6));
    BroadsiderGame duel(6, 6, GameMode::VersusComputer, random);
    duel.ToggleShipOrientation();
    // After one toggle the duel is still placing (code 0), with vertical orientation (code 1).
    EXPECT_EQ((std::vector<int64_t>{duel.Mode(), duel.State(), duel.ShipOrientation()}),
              (std::vector<int64_t>{1, 0, 1}));
    // PlaceHumanFleet toggles back to horizontal before the first ship, which puts both ships on
    // row 5.
    PlaceHumanFleet(duel, BottomRowsFleet(6));
    // (3,0) is water on the computer's board, so the miss passes the turn to the computer, code 1.
    duel.FireHumanShot(3, 0);
    EXPECT_EQ(duel.CurrentTurn(), 1);
    duel.FireComputerShot();  // the centre, water
    EXPECT_EQ(duel.GetComputerCellState(3, 3), 1);
    // The human fires at water until the computer has sunk the human's fleet.
    for (int64_t water = 19; duel.Phase() == GameState::Playing; ++water) {
        // Shots run row-major from (3,1), the cell after (3,0). Rows 3 to 5 hold none of the
        // computer's ships, which all lie on row 0, so each shot is a miss.
        ASSERT_EQ(duel.FireHumanShot(water / 6, water % 6), ShotOutcome::Miss);
        while (duel.WhoseTurn() == Turn::Computer && duel.Phase() == GameState::Playing) duel.FireComputerShot();
    }
    // ComputerWon is 3, and (5,0), the first cell of the human's size 2 ship, shows as a hit, also
    // 3.
    EXPECT_EQ(duel.State(), 3);
    EXPECT_EQ(duel.GetComputerCellState(5, 0), 3);
}

TEST(GameModelTest, NewDuelWaitsForTheHumansFleet) {
    ScriptedRandom random;
    // TopRowsFleet(10) lays the five ships on rows 0 and 2.
    ScriptFleet(random, 10, 10, TopRowsFleet(10));
    BroadsiderGame game(10, 10, GameMode::VersusComputer, random);
    EXPECT_EQ(random.Remaining(), 0u);

    EXPECT_EQ(game.Rows(), 10);
    EXPECT_EQ(game.GridSize(), 10);
    EXPECT_EQ(game.Cols(), 10);
    EXPECT_EQ(game.PlayMode(), GameMode::VersusComputer);
    EXPECT_EQ(game.Phase(), GameState::Placement);
    EXPECT_EQ(game.WhoseTurn(), Turn::Human);
    EXPECT_EQ(game.CurrentShipIndex(), 0);
    EXPECT_EQ(game.NextShipOrientation(), Orientation::Horizontal);
    EXPECT_EQ(game.GetCurrentShipName(), "Submarine");
    EXPECT_EQ(game.GetCurrentShipSize(), 2);
    EXPECT_TRUE(ShipCells(game).empty());
    EXPECT_EQ(CellsMarked(game, ShotMark::Untouched).size(), 100u);
    // The clue check uses i % 10 as both row and column, so each of the ten rows and columns is
    // checked ten times, and every clue of a new duel must be 0.
    for (int64_t i = 0; i < 100; ++i) {
        EXPECT_EQ(game.ComputerMarkAt(i / 10, i % 10), ShotMark::Untouched);
        EXPECT_EQ(game.GetRowClue(i % 10) + game.GetColumnClue(i % 10), 0);
    }

    game.ShowSolution();  // shows the computer's fleet
    // 14 is the cell count of the 10x10 duel fleet, 2 + 2 + 3 + 3 + 4.
    EXPECT_EQ(CellsMarked(game, ShotMark::Revealed).size(), 14u);
}

TEST(GameModelTest, NewPuzzleHasNoShipToPlace) {
    SeededRandom random(3);
    const BroadsiderGame game(8, 8, GameMode::Puzzle, random);
    EXPECT_EQ(game.Phase(), GameState::Playing);
    EXPECT_EQ(game.WhoseTurn(), Turn::Human);
    // A puzzle has no placement phase, so the current ship is empty, yet GetPlayerShipSizes still
    // gives the duel fleet for 8 rows.
    EXPECT_EQ(game.GetCurrentShipName(), "");
    EXPECT_EQ(game.GetCurrentShipSize(), 0);
    EXPECT_EQ(game.GetPlayerShipSizes(), (std::vector<int64_t>{2, 3, 3, 4}));
}

TEST(GameModelTest, ShipNames) {
    SeededRandom random(1);
    const BroadsiderGame game(6, 6, GameMode::Puzzle, random);
    const std::vector<std::pair<int64_t, std::string>> names = {
        {1, "Destroyer"}, {2, "Submarine"}, {3, "Cruiser"}, {4, "Broadsider"},   {5, "Carrier"},
        {0, "Ship"},      {6, "Ship"},      {-1, "Ship"},   {INT64_MIN, "Ship"}, {INT64_MAX, "Ship"}};
    // Sizes 1 to 5 have names; any other size, down to the int64 limits, falls back to Ship.
    for (const auto& [size, name] : names) EXPECT_EQ(game.GetShipNameBySize(size), name) << size;
}

// Cells are stored row by row with Cols() cells each, also on a board that is not square.
TEST(GameModelTest, OblongBoardIndexesByColumns) {
    ScriptedRandom random;
    // Six rows give the duel fleet 2, 3, so the computer's ships cover (0,0)-(0,1) and
    // (0,7)-(0,9).
    ScriptFleet(random, 6, 10, {{0, 0, Orientation::Horizontal}, {0, 7, Orientation::Horizontal}});
    BroadsiderGame game(6, 10, GameMode::VersusComputer, random);
    EXPECT_EQ(game.Rows(), 6);
    EXPECT_EQ(game.Cols(), 10);
    // With Cols() as the stride, cell (1,8) is index 1 * 10 + 8 = 18. A stride of Rows() would
    // give 14 and 15 instead.
    EXPECT_EQ(game.GetShipPlacementPreview(1, 8), (std::vector<int64_t>{18, 19}));
    PlaceHumanFleet(game, {{5, 8, Orientation::Horizontal}, {3, 0, Orientation::Horizontal}});
    // The size 2 ship went to (5,8) and the size 3 ship to (3,0); the list comes back row-major.
    EXPECT_EQ(ShipCells(game), (CellList{{3, 0}, {3, 1}, {3, 2}, {5, 8}, {5, 9}}));
    // (0,9) is the last cell of the computer's ship that starts at (0,7).
    EXPECT_EQ(game.FireHumanShot(0, 9), ShotOutcome::Hit);
    EXPECT_EQ(game.MarkAt(0, 9), ShotMark::Hit);
}

}  // namespace
}  // namespace broadsider::testing
