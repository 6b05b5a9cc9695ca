// The human's placement with rotation, preview and reset, and the random placement of
// the computer's fleet.
#include <gtest/gtest.h>

#include "GameFixtures.h"

namespace broadsider::testing {
namespace {

class FleetPlacementTest : public ::testing::Test {
protected:
    BroadsiderGame& NewDuel(int64_t side) {
        ScriptFleet(mRandom, side, side, TopRowsFleet(side));
        mGame = std::make_unique<BroadsiderGame>(side, side, GameMode::VersusComputer, mRandom);
        return *mGame;
    }

    void TearDown() override { EXPECT_EQ(mRandom.Remaining(), 0u); }

    ScriptedRandom mRandom;
    std::unique_ptr<BroadsiderGame> mGame;
};

constexpr PlacementResult CruiserNext = {PlacementOutcome::ShipPlaced, 3};
constexpr PlacementResult Refused = {PlacementOutcome::CannotPlaceShip};
constexpr PlacementResult Complete = {PlacementOutcome::AllShipsPlaced};

struct PlacementStep {
    int64_t row;
    int64_t col;
    PlacementResult result;
};

// Overlap, side contact and corner contact are refused and change nothing; the last
// ship starts the game.
TEST_F(FleetPlacementTest, ShipsMayNotTouch) {
    BroadsiderGame& game = NewDuel(6);
    const std::vector<PlacementStep> steps = {
        {0, 0, CruiserNext}, {1, 0, Refused},  // below the Submarine
        {1, 2, Refused},                       // at its corner
        {0, 1, Refused},                       // on it
        {2, 0, Complete},    {4, 4, {PlacementOutcome::NotInPlacementPhase}},
    };
    for (const PlacementStep& step : steps) {
        const std::string before = Observe(game);
        EXPECT_EQ(game.PlaceNextShip(step.row, step.col), step.result) << step.row << "," << step.col;
        const PlacementOutcome outcome = step.result.outcome;
        if (outcome == PlacementOutcome::CannotPlaceShip || outcome == PlacementOutcome::NotInPlacementPhase) {
            EXPECT_EQ(Observe(game), before);
        }
    }
    EXPECT_EQ(ShipCells(game), (CellList{{0, 0}, {0, 1}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(game.Phase(), GameState::Playing);
    EXPECT_EQ(game.CurrentShipIndex(), 2);
    EXPECT_EQ(game.GetCurrentShipName(), "");
    EXPECT_EQ(game.GetCurrentShipSize(), 0);
}

// A ship may lie along the edge but not run past it, in either orientation.
TEST_F(FleetPlacementTest, TheEdgeIsWaterButNotRoom) {
    BroadsiderGame& game = NewDuel(6);
    ASSERT_EQ(game.PlaceNextShip(5, 0), CruiserNext);
    game.ToggleShipOrientation();
    EXPECT_EQ(game.PlaceNextShip(4, 5), Refused);  // rows 4 to 6
    game.ToggleShipOrientation();
    EXPECT_EQ(game.PlaceNextShip(0, 4), Refused);   // columns 4 to 6
    EXPECT_EQ(game.PlaceNextShip(0, 3), Complete);  // columns 3 to 5
    EXPECT_EQ(ShipCells(game), (CellList{{0, 3}, {0, 4}, {0, 5}, {5, 0}, {5, 1}}));
}

TEST_F(FleetPlacementTest, OrientationCarriesOverAndResetStartsAgain) {
    BroadsiderGame& game = NewDuel(8);
    game.ToggleShipOrientation();
    EXPECT_EQ(game.NextShipOrientation(), V);
    ASSERT_EQ(game.PlaceNextShip(0, 7), CruiserNext);
    ASSERT_EQ(game.PlaceNextShip(3, 7), CruiserNext);
    EXPECT_EQ(game.NextShipOrientation(), V);
    EXPECT_EQ(ShipCells(game), (CellList{{0, 7}, {1, 7}, {3, 7}, {4, 7}, {5, 7}}));

    game.ResetShipPlacement();
    EXPECT_TRUE(ShipCells(game).empty());
    EXPECT_EQ(game.Phase(), GameState::Placement);
    EXPECT_EQ(game.CurrentShipIndex(), 0);
    EXPECT_EQ(game.NextShipOrientation(), H);
    EXPECT_EQ(game.GetCurrentShipName(), "Submarine");
    game.ShowSolution();  // the computer's fleet is untouched by the reset
    EXPECT_EQ(CellsMarked(game, ShotMark::Revealed).size(), 12u);
}

TEST_F(FleetPlacementTest, ResetAfterTheGameStartedKeepsShotsAndTurn) {
    BroadsiderGame& game = NewDuel(6);
    PlaceHumanFleet(game, BottomRowsFleet(6));
    ASSERT_EQ(game.FireHumanShot(0, 0), ShotOutcome::Hit);
    ASSERT_EQ(game.FireHumanShot(3, 3), ShotOutcome::Miss);
    game.ResetShipPlacement();
    EXPECT_EQ(game.Phase(), GameState::Placement);
    EXPECT_EQ(game.WhoseTurn(), Turn::Computer);
    EXPECT_EQ(game.MarkAt(0, 0), ShotMark::Hit);
    EXPECT_EQ(game.MarkAt(3, 3), ShotMark::Miss);
    EXPECT_TRUE(ShipCells(game).empty());
}

TEST_F(FleetPlacementTest, OrientationOnlyTurnsDuringPlacement) {
    BroadsiderGame& game = NewDuel(6);
    PlaceHumanFleet(game, BottomRowsFleet(6));
    game.ToggleShipOrientation();
    EXPECT_EQ(game.NextShipOrientation(), H);
}

TEST_F(FleetPlacementTest, PuzzleHasNoPlacement) {
    BroadsiderGame puzzle = MakePuzzle(mRandom, 6, SmallPuzzleFleet());
    const std::string before = Observe(puzzle);
    puzzle.ResetShipPlacement();
    puzzle.ToggleShipOrientation();
    EXPECT_EQ(puzzle.PlaceNextShip(1, 4).outcome, PlacementOutcome::NotInPlacementPhase);
    EXPECT_TRUE(puzzle.GetShipPlacementPreview(1, 4).empty());
    EXPECT_EQ(Observe(puzzle), before);
}

struct PreviewCase {
    int64_t shipsPlaced;  // of the 8x8 fleet 2, 3, 3, 4, each placed horizontally along the left edge
    Orientation orientation;
    int64_t row;
    int64_t col;
    std::vector<int64_t> indices;
};

void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.shipsPlaced << " ships placed, orientation " << CodeOf(c.orientation) << ", at " << c.row << "," << c.col;
}

class PlacementPreviewTest : public FleetPlacementTest, public ::testing::WithParamInterface<PreviewCase> {};

// The preview shows the cells the current ship would cover, also where it would touch
// another ship, and nothing where it would run off the board.
TEST_P(PlacementPreviewTest, PreviewListsTheShipsCells) {
    const PreviewCase& c = GetParam();
    BroadsiderGame& game = NewDuel(8);
    const std::vector<ShipAt> leftEdge = {{0, 0, H}, {2, 0, H}, {4, 0, H}, {6, 0, H}};
    PlaceHumanFleet(game, std::vector<ShipAt>(leftEdge.begin(), leftEdge.begin() + c.shipsPlaced));
    if (game.NextShipOrientation() != c.orientation) game.ToggleShipOrientation();
    EXPECT_EQ(game.GetShipPlacementPreview(c.row, c.col), c.indices);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementPreviewTest,
                         ::testing::Values(PreviewCase{0, H, 2, 3, {19, 20}}, PreviewCase{0, H, 7, 6, {62, 63}},
                                           PreviewCase{0, H, 7, 7, {}},  // past the right edge
                                           PreviewCase{0, V, 6, 7, {55, 63}},
                                           PreviewCase{0, V, 7, 0, {}},          // past the bottom edge
                                           PreviewCase{0, H, -1, -1, {}},        // the pointer is off the board
                                           PreviewCase{1, H, 1, 0, {8, 9, 10}},  // touches the Submarine: still shown
                                           PreviewCase{3, V, 5, 7, {}},  // a vertical Broadsider from row mRows - 3
                                           PreviewCase{3, V, 4, 7, {39, 47, 55, 63}},
                                           PreviewCase{4, H, 0, 0, {}}));  // every ship placed

// Three draws per attempt, row, column and orientation; a refused attempt is followed by
// another until the ship finds room.
TEST_F(FleetPlacementTest, ComputerFleetRetriesRefusedAttempts) {
    mRandom.ExpectPlacement(6, 6, 0, 0, H)
        .ExpectPlacement(6, 6, 0, 1, V)  // overlaps
        .ExpectPlacement(6, 6, 1, 2, H)  // touches at a corner
        .ExpectPlacement(6, 6, 0, 4, H)  // runs past the right edge
        .ExpectPlacement(6, 6, 3, 3, V);
    BroadsiderGame game(6, 6, GameMode::VersusComputer, mRandom);
    game.ShowSolution();
    EXPECT_EQ(CellsMarked(game, ShotMark::Revealed), (CellList{{0, 0}, {0, 1}, {3, 3}, {4, 3}, {5, 3}}));
}

// After 1000 refused attempts the ship is left out and the next one is placed.
TEST_F(FleetPlacementTest, ShipWithoutRoomIsLeftOut) {
    mRandom.ExpectPlacement(6, 6, 2, 2, V);
    for (int attempt = 0; attempt < 1000; ++attempt) mRandom.ExpectPlacement(6, 6, 1, 1, H);
    BroadsiderGame game(6, 6, GameMode::VersusComputer, mRandom);
    EXPECT_EQ(game.GetTotalShipsCount(), 1);
    EXPECT_EQ(game.GetTotalShipCountBySize(2), 1);
    EXPECT_EQ(game.GetPlayerShipSizes(), (std::vector<int64_t>{2, 3}));
}

}  // namespace
}  // namespace broadsider::testing
