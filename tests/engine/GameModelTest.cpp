// A new game: its fields, the fleet table, the ship names and the cell queries.
#include <gtest/gtest.h>

#include "GameFixtures.h"
#include "SeededRandom.h"

namespace broadsider::testing {
namespace {

struct FleetTableCase {
    int64_t rows;
    std::vector<int64_t> sizes;
};

void PrintTo(const FleetTableCase& c, std::ostream* os) { *os << c.rows << " rows"; }

class FleetTableTest : public ::testing::TestWithParam<FleetTableCase> {};

// The duel's fleet is chosen by the number of rows alone, in both modes.
TEST_P(FleetTableTest, FleetFollowsTheRows) {
    const FleetTableCase& c = GetParam();
    for (const int64_t mode : {GameMode::Puzzle, GameMode::VersusComputer}) {
        SeededRandom random(1);
        const BroadsiderGame game(c.rows, 10, mode, random);
        EXPECT_EQ(game.GetPlayerShipSizes(), c.sizes) << "mode " << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FleetTableTest, ::testing::Values(
    FleetTableCase{1, {2, 3}}, FleetTableCase{6, {2, 3}}, FleetTableCase{7, {2, 3, 3, 4}},
    FleetTableCase{8, {2, 3, 3, 4}}, FleetTableCase{9, {2, 2, 3, 3, 4}}, FleetTableCase{10, {2, 2, 3, 3, 4}},
    FleetTableCase{BroadsiderGame::MaxBoardSide, {2, 2, 3, 3, 4}}));

TEST(GameModelTest, NewDuelWaitsForTheHumansFleet) {
    ScriptedRandom random;
    ScriptFleet(random, 10, 10, TopRowsFleet(10));
    BroadsiderGame game(10, 10, GameMode::VersusComputer, random);
    EXPECT_EQ(random.Remaining(), 0u);

    EXPECT_EQ(game.Rows(), 10);
    EXPECT_EQ(game.GridSize(), 10);
    EXPECT_EQ(game.Cols(), 10);
    EXPECT_EQ(game.Mode(), GameMode::VersusComputer);
    EXPECT_EQ(game.State(), GameState::Placement);
    EXPECT_EQ(game.CurrentTurn(), Turn::Human);
    EXPECT_EQ(game.CurrentShipIndex(), 0);
    EXPECT_EQ(game.ShipOrientation(), Orientation::Horizontal);
    EXPECT_EQ(game.GetCurrentShipName(), "Submarine");
    EXPECT_EQ(game.GetCurrentShipSize(), 2);
    EXPECT_TRUE(ShipCells(game).empty());
    EXPECT_EQ(CellsMarked(game, ShotMark::Untouched).size(), 100u);
    for (int64_t i = 0; i < 100; ++i) {
        EXPECT_EQ(game.GetComputerCellState(i / 10, i % 10), ShotMark::Untouched);
        EXPECT_EQ(game.GetRowClue(i % 10) + game.GetColumnClue(i % 10), 0);
    }

    game.ShowSolution();   // shows the computer's fleet
    EXPECT_EQ(CellsMarked(game, ShotMark::Revealed).size(), 14u);
}

TEST(GameModelTest, NewPuzzleHasNoShipToPlace) {
    SeededRandom random(3);
    const BroadsiderGame game(8, 8, GameMode::Puzzle, random);
    EXPECT_EQ(game.State(), GameState::Playing);
    EXPECT_EQ(game.CurrentTurn(), Turn::Human);
    EXPECT_EQ(game.GetCurrentShipName(), "");
    EXPECT_EQ(game.GetCurrentShipSize(), 0);
    EXPECT_EQ(game.GetPlayerShipSizes(), (std::vector<int64_t>{2, 3, 3, 4}));
}

TEST(GameModelTest, ShipNames) {
    SeededRandom random(1);
    const BroadsiderGame game(6, 6, GameMode::Puzzle, random);
    const std::vector<std::pair<int64_t, std::string>> names = {
        {1, "Destroyer"}, {2, "Submarine"}, {3, "Cruiser"}, {4, "Broadsider"}, {5, "Carrier"},
        {0, "Ship"}, {6, "Ship"}, {-1, "Ship"}, {INT64_MIN, "Ship"}, {INT64_MAX, "Ship"}};
    for (const auto& [size, name] : names) EXPECT_EQ(game.GetShipNameBySize(size), name) << size;
}

// Cells are stored row by row with Cols() cells each, also on a board that is not square.
TEST(GameModelTest, OblongBoardIndexesByColumns) {
    ScriptedRandom random;
    ScriptFleet(random, 6, 10, {{0, 0, Orientation::Horizontal}, {0, 7, Orientation::Horizontal}});
    BroadsiderGame game(6, 10, GameMode::VersusComputer, random);
    EXPECT_EQ(game.Rows(), 6);
    EXPECT_EQ(game.Cols(), 10);
    EXPECT_EQ(game.GetShipPlacementPreview(1, 8), (std::vector<int64_t>{18, 19}));
    PlaceHumanFleet(game, {{5, 8, Orientation::Horizontal}, {3, 0, Orientation::Horizontal}});
    EXPECT_EQ(ShipCells(game), (CellList{{3, 0}, {3, 1}, {3, 2}, {5, 8}, {5, 9}}));
    EXPECT_EQ(game.HumanAttack(0, 9), "HIT!");
    EXPECT_EQ(game.GetCellState(0, 9), ShotMark::Hit);
}

}  // namespace
}  // namespace broadsider::testing
