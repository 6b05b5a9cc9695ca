// Which part of its ship a cell is, and the census of the fleet the human searches.
#include <algorithm>

#include <gtest/gtest.h>

#include "GameFixtures.h"
#include "engine/FleetTable.h"
#include "engine/Random.h"

namespace broadsider::testing {
namespace {

// The 8x8 hidden fleet, sizes 1, 1, 1, 1, 2, 2, 2, 3, 3, 4: singles in three corners and
// on the top edge, ships along the right and bottom edges.
const std::vector<ShipAt> EightByEightFleet = {{0, 0, H}, {0, 7, H}, {7, 0, H}, {7, 7, H}, {1, 5, V},
                                               {4, 0, V}, {7, 3, H}, {2, 1, H}, {3, 7, V}, {5, 2, H}};

// mRandom is declared before mPuzzle because members are initialized in declaration order, and
// mPuzzle's initializer draws from it. Each test gets a fresh 8x8 puzzle holding
// EightByEightFleet.
class FleetOnBoardTest : public ::testing::Test {
protected:
    ScriptedRandom mRandom;
    BroadsiderGame mPuzzle = MakePuzzle(mRandom, 8, EightByEightFleet);
};

TEST_F(FleetOnBoardTest, EachCellNamesItsPartOfTheShip) {
    // Ships by cells: the cruiser (2,1)-(2,3), the pair (1,5)-(2,5), the cruiser (3,7)-(5,7), the
    // pair (7,3)-(7,4), and the size-4 ship (5,2)-(5,5), whose inner cells are middles. Cells off
    // the board, even at INT64_MIN or INT64_MAX, answer "none" like water.
    const std::vector<std::tuple<int64_t, int64_t, std::string>> cells = {{2, 1, "horizontal_start"},
                                                                          {2, 2, "horizontal_middle"},
                                                                          {2, 3, "horizontal_end"},
                                                                          {1, 5, "vertical_start"},
                                                                          {2, 5, "vertical_end"},
                                                                          {3, 7, "vertical_start"},
                                                                          {4, 7, "vertical_middle"},
                                                                          {5, 7, "vertical_end"},
                                                                          {7, 3, "horizontal_start"},
                                                                          {7, 4, "horizontal_end"},
                                                                          {5, 2, "horizontal_start"},
                                                                          {5, 3, "horizontal_middle"},
                                                                          {5, 5, "horizontal_end"},
                                                                          {0, 0, "single"},
                                                                          {0, 7, "single"},
                                                                          {7, 7, "single"},
                                                                          {1, 1, "none"},
                                                                          {6, 6, "none"},
                                                                          {-1, 0, "none"},
                                                                          {8, 0, "none"},
                                                                          {0, 8, "none"},
                                                                          {INT64_MIN, 0, "none"},
                                                                          {0, INT64_MAX, "none"}};
    // Streaming row and col names the cell whose tag differed.
    for (const auto& [row, col, tag] : cells) EXPECT_EQ(mPuzzle.GetShipPositionAt(row, col), tag) << row << "," << col;
}

// Ten ships: four singles, three pairs, two of size 3 and one of size 4. Sizes with no ship,
// including 0 and -1, count zero. Nothing is revealed yet, so no size has any found.
TEST_F(FleetOnBoardTest, CountsShipsBySize) {
    EXPECT_EQ(mPuzzle.GetTotalShipsCount(), 10);
    const std::vector<std::pair<int64_t, int64_t>> bySize = {{1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 0}, {0, 0}, {-1, 0}};
    for (const auto& [size, count] : bySize) {
        EXPECT_EQ(mPuzzle.GetTotalShipCountBySize(size), count) << size;
        EXPECT_EQ(mPuzzle.GetFoundShipCountBySize(size), 0) << size;
    }
    EXPECT_EQ(mPuzzle.GetFoundShipsCount(), 0);
}

// One scenario: the cells to reveal, the size of the one ship they concern, and how many ships
// should then be found.
struct FoundCase {
    const char* what;
    CellList reveals;
    int64_t size;   // of the ship in question
    int64_t found;  // ships found, overall and of that size
};

// Lets gtest print a case by its label instead of its raw bytes.
void PrintTo(const FoundCase& c, std::ostream* os) { *os << c.what; }

class FoundShipsTest : public FleetOnBoardTest, public ::testing::WithParamInterface<FoundCase> {};

// A ship is found when every one of its cells is hit, from whichever cell it is examined.
TEST_P(FoundShipsTest, ShipIsFoundWhenEveryCellIsHit) {
    const FoundCase& c = GetParam();
    // Reveals run in the listed order, which in several cases is not the ship's own order, so
    // being found does not depend on which cell is hit last. ASSERT stops the case if a reveal is
    // refused.
    for (const auto& [row, col] : c.reveals) ASSERT_TRUE(mPuzzle.RevealCell(row, col));
    EXPECT_EQ(mPuzzle.GetFoundShipsCount(), c.found) << c.what;
    // Each case touches at most one ship, so the overall found count must equal the count for that
    // ship's size.
    EXPECT_EQ(mPuzzle.GetFoundShipCountBySize(c.size), c.found) << c.what;
}

// The unfound cases each leave a cell unhit. "right half of a pair" misses (7,3), "ends of a
// cruiser" misses (2,2), and "three of four" misses (5,4).
INSTANTIATE_TEST_SUITE_P(Cases, FoundShipsTest,
                         ::testing::Values(FoundCase{"single", {{7, 7}}, 1, 1},
                                           FoundCase{"vertical pair", {{2, 5}, {1, 5}}, 2, 1},
                                           FoundCase{"right half of a pair", {{7, 4}}, 2, 0},
                                           FoundCase{"ends of a cruiser", {{2, 1}, {2, 3}}, 3, 0},
                                           FoundCase{"whole cruiser", {{2, 3}, {2, 1}, {2, 2}}, 3, 1},
                                           FoundCase{"cruiser on the edge", {{5, 7}, {3, 7}, {4, 7}}, 3, 1},
                                           FoundCase{"three of four", {{5, 2}, {5, 3}, {5, 5}}, 4, 0},
                                           FoundCase{"water only", {{6, 6}, {1, 1}}, 1, 0}));

// Ships that Show Solution reveals are not found; the one the player uncovered stays found.
TEST_F(FleetOnBoardTest, RevealedCellsAreNotFound) {
    // The single at (0,0) is uncovered by the player before ShowSolution reveals everything else.
    // Only that ship is found afterwards, and the total stays at 10.
    ASSERT_TRUE(mPuzzle.RevealCell(0, 0));
    mPuzzle.ShowSolution();
    EXPECT_EQ(mPuzzle.GetFoundShipsCount(), 1);
    EXPECT_EQ(mPuzzle.GetFoundShipCountBySize(1), 1);
    EXPECT_EQ(mPuzzle.GetFoundShipCountBySize(4), 0);
    EXPECT_EQ(mPuzzle.GetTotalShipsCount(), 10);
}

// The duel counts the computer's fleet against the human's shots; the computer's hits on
// the human's fleet count for nothing.
TEST(DuelCensusTest, CountsTheComputersFleet) {
    ScriptedRandom random;
    ScriptFleet(random, 10, 10, TopRowsFleet(10));
    BroadsiderGame duel(10, 10, GameMode::VersusComputer, random);
    // The expected census is the 10-row duel fleet counted size by size, sizes 1 to 5.
    const std::vector<int64_t>& fleet = FleetsForRows(10).duelFleet;
    for (int64_t size = 1; size <= 5; ++size) {
        EXPECT_EQ(duel.GetTotalShipCountBySize(size), std::count(fleet.begin(), fleet.end(), size)) << size;
    }
    EXPECT_EQ(duel.GetTotalShipsCount(), static_cast<int64_t>(fleet.size()));

    // The human's fleet includes a ship starting at (5,5), which the computer's first shot hits.
    PlaceHumanFleet(duel, {{5, 5, H}, {9, 0, H}, {9, 3, H}, {7, 0, H}, {7, 4, H}});
    ASSERT_EQ(duel.FireHumanShot(5, 0), ShotOutcome::Miss);
    random.Expect(0, 0, 0);
    // The hit keeps the computer's turn, so it fires again at once. It misses at (6,5), and the
    // turn returns to the human.
    ASSERT_EQ(duel.FireComputerShot(), (ComputerShot{ComputerShotOutcome::Hit, Cell{5, 5}}));
    ASSERT_EQ(duel.FireComputerShot(), (ComputerShot{ComputerShotOutcome::Miss, Cell{6, 5}}));
    // The computer's hit on the human's ship leaves the found count at zero.
    EXPECT_EQ(duel.GetFoundShipsCount(), 0);

    ASSERT_EQ(duel.FireHumanShot(0, 0), ShotOutcome::Hit);
    // The computer's pair (0,0)-(0,1) is found only when its second cell is hit. The first hit
    // keeps the human's turn, so the second shot is allowed.
    EXPECT_EQ(duel.GetFoundShipsCount(), 0);
    ASSERT_EQ(duel.FireHumanShot(0, 1), ShotOutcome::Hit);
    EXPECT_EQ(duel.GetFoundShipsCount(), 1);
    EXPECT_EQ(duel.GetFoundShipCountBySize(2), 1);
    EXPECT_EQ(duel.GetFoundShipCountBySize(3), 0);
}

}  // namespace
}  // namespace broadsider::testing
