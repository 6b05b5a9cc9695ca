// The puzzle's hidden fleet and clues, and Show Solution in both modes.
#include <algorithm>

#include <gtest/gtest.h>

#include "GameFixtures.h"
#include "CaseNames.h"
#include "engine/Random.h"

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
        .ExpectPlacement(6, 6, 2, 1, H)  // touches the first ship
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

// Show Solution in a puzzle: what the player uncovered keeps its mark, so a ship found
// stays found; the other ship cells are revealed and the untouched water becomes a miss.
// The game stays in play, takes no more reveals, and a second call changes nothing.
struct ShowSolutionCase {
    const char* name;
    CellList uncovered;  // on the SmallPuzzleFleet: (0,0)-(0,1), (2,0)-(2,1), (4,0)-(4,2)
    int64_t foundShips;
    GameState phase;
};

const ShowSolutionCase ShowSolutionCases[] = {
    {"NothingUncovered", {}, 0, GameState::Playing},
    {"AShipFound", {{0, 0}, {0, 1}}, 1, GameState::Playing},
    {"PartOfAShip", {{4, 1}}, 0, GameState::Playing},
    {"WaterOnly", {{3, 3}, {5, 5}}, 0, GameState::Playing},
    {"FoundShipsHitsAndMisses", {{0, 0}, {0, 1}, {2, 1}, {4, 0}, {4, 1}, {4, 2}, {1, 4}}, 2, GameState::Playing},
    {"AfterAWin", {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {4, 0}, {4, 1}, {4, 2}, {3, 3}}, 3, GameState::PlayerWon},
};

class ShowSolutionTest : public SmallPuzzleTest, public ::testing::WithParamInterface<ShowSolutionCase> {};

TEST_P(ShowSolutionTest, KeepsWhatWasUncoveredAndRevealsTheRest) {
    for (const auto& [row, col] : GetParam().uncovered) ASSERT_TRUE(mPuzzle.RevealCell(row, col));
    const CellList hitsBefore = CellsMarked(mPuzzle, ShotMark::Hit);
    const CellList missesBefore = CellsMarked(mPuzzle, ShotMark::Miss);
    ASSERT_FALSE(mPuzzle.SolutionShown());

    mPuzzle.ShowSolution();

    EXPECT_TRUE(mPuzzle.SolutionShown());
    EXPECT_EQ(CellsMarked(mPuzzle, ShotMark::Hit), hitsBefore);
    CellList shipsNotHit;
    for (const auto& cell : ShipCells(mPuzzle)) {
        if (std::count(hitsBefore.begin(), hitsBefore.end(), cell) == 0) shipsNotHit.push_back(cell);
    }
    EXPECT_EQ(CellsMarked(mPuzzle, ShotMark::Revealed), shipsNotHit);
    EXPECT_EQ(CellsMarked(mPuzzle, ShotMark::Miss).size(), 36u - 7u);
    for (const auto& cell : missesBefore) EXPECT_EQ(mPuzzle.MarkAt(cell.first, cell.second), ShotMark::Miss);
    EXPECT_EQ(mPuzzle.GetFoundShipsCount(), GetParam().foundShips);
    EXPECT_EQ(mPuzzle.Phase(), GetParam().phase);
    const bool inPlay = GetParam().phase == GameState::Playing;
    EXPECT_EQ(mPuzzle.FireHumanShot(2, 1), inPlay ? ShotOutcome::AlreadyAttacked : ShotOutcome::NotYourTurn);

    const std::string once = Observe(mPuzzle);
    mPuzzle.ShowSolution();
    EXPECT_EQ(Observe(mPuzzle), once);
}

INSTANTIATE_TEST_SUITE_P(Puzzle, ShowSolutionTest, ::testing::ValuesIn(ShowSolutionCases), CaseNames());

// In a duel Show Solution means giving up: the computer's ships that the human has not hit
// are revealed on the human's record, every other mark stays, and an undecided duel is
// lost. A duel already decided keeps its result.
struct GiveUpCase {
    const char* name;
    void (*play)(BroadsiderGame& duel, ScriptedRandom& random);
    GameState stateAfter;
};

// The computer's 6x6 fleet of TopRowsFleet: (0,0)-(0,1) and (0,3)-(0,5).
const CellList ComputerFleet = {{0, 0}, {0, 1}, {0, 3}, {0, 4}, {0, 5}};

// The human fires once at water, the last untouched cell in row-major order.
void HumanMissesOnce(BroadsiderGame& duel) {
    for (int64_t index = 35; index >= 0; --index) {
        const int64_t row = index / 6;
        const int64_t col = index % 6;
        const bool computerShip = row == 0 && col != 2;
        if (computerShip || duel.MarkAt(row, col) != ShotMark::Untouched) continue;
        ASSERT_EQ(duel.FireHumanShot(row, col), ShotOutcome::Miss);
        return;
    }
    FAIL() << "no water left to fire at";
}

const GiveUpCase GiveUpCases[] = {
    {"DuringPlacement", [](BroadsiderGame&, ScriptedRandom&) {}, GameState::ComputerWon},
    {"MidDuelWithHitsAndMisses",
     [](BroadsiderGame& duel, ScriptedRandom& random) {
         PlaceHumanFleet(duel, BottomRowsFleet(6));
         ASSERT_EQ(duel.FireHumanShot(0, 0), ShotOutcome::Hit);
         ASSERT_EQ(duel.FireHumanShot(3, 3), ShotOutcome::Miss);
         random.Expect(0, 0, 0);
         ASSERT_EQ(duel.FireComputerShot(), (ComputerShot{ComputerShotOutcome::Miss, Cell{3, 3}}));
     },
     GameState::ComputerWon},
    {"AfterAWin",
     [](BroadsiderGame& duel, ScriptedRandom&) {
         PlaceHumanFleet(duel, BottomRowsFleet(6));
         for (const auto& [row, col] : ComputerFleet) duel.FireHumanShot(row, col);
         ASSERT_EQ(duel.Phase(), GameState::PlayerWon);
     },
     GameState::PlayerWon},
    {"AfterALoss",
     [](BroadsiderGame& duel, ScriptedRandom&) {
         PlaceHumanFleet(duel, BottomRowsFleet(6));
         while (duel.Phase() == GameState::Playing && !::testing::Test::HasFatalFailure()) {
             if (duel.WhoseTurn() == Turn::Human) {
                 HumanMissesOnce(duel);
             } else {
                 duel.FireComputerShot();
             }
         }
         ASSERT_EQ(duel.Phase(), GameState::ComputerWon);
     },
     GameState::ComputerWon},
};

class GiveUpTest : public ::testing::TestWithParam<GiveUpCase> {};

TEST_P(GiveUpTest, RevealsTheComputersUnhitShipsAndEndsAnUndecidedDuel) {
    SeededRandom computerChances(11);
    ScriptedRandom random(&computerChances);
    ScriptFleet(random, 6, 6, TopRowsFleet(6));
    BroadsiderGame duel(6, 6, GameMode::VersusComputer, random);
    GetParam().play(duel, random);
    if (::testing::Test::HasFatalFailure()) return;
    struct CellMarks {
        ShotMark mark, computerMark;
        bool humanShip;
    };
    const auto cellsOf = [&duel] {
        std::vector<CellMarks> cells;
        for (int64_t index = 0; index < 36; ++index) {
            const int64_t row = index / 6;
            const int64_t col = index % 6;
            cells.push_back({duel.MarkAt(row, col), duel.ComputerMarkAt(row, col), duel.HasShipAt(row, col)});
        }
        return cells;
    };
    const std::vector<CellMarks> before = cellsOf();

    duel.ShowSolution();
    EXPECT_TRUE(duel.SolutionShown());

    const std::vector<CellMarks> after = cellsOf();
    for (std::size_t index = 0; index < after.size(); ++index) {
        const std::pair<int64_t, int64_t> cell{index / 6, index % 6};
        const bool computerShip = std::count(ComputerFleet.begin(), ComputerFleet.end(), cell) > 0;
        const ShotMark expected =
            computerShip && before[index].mark != ShotMark::Hit ? ShotMark::Revealed : before[index].mark;
        EXPECT_EQ(after[index].mark, expected) << cell.first << "," << cell.second;
        EXPECT_EQ(after[index].computerMark, before[index].computerMark) << cell.first << "," << cell.second;
        EXPECT_EQ(after[index].humanShip, before[index].humanShip) << cell.first << "," << cell.second;
    }
    EXPECT_EQ(duel.Phase(), GetParam().stateAfter);
    EXPECT_EQ(duel.FireComputerShot(), ComputerShot{});  // nothing more is fired
    EXPECT_EQ(duel.FireHumanShot(5, 5), ShotOutcome::NotYourTurn);

    // The revealed cells are drawn as the computer's ships, not as pieces of the human's.
    EXPECT_EQ(duel.GetShipPositionAt(0, 1) == "horizontal_end", duel.MarkAt(0, 1) == ShotMark::Revealed);
    EXPECT_EQ(duel.GetShipPositionAt(0, 4) == "horizontal_middle", duel.MarkAt(0, 4) == ShotMark::Revealed);
}

INSTANTIATE_TEST_SUITE_P(Duel, GiveUpTest, ::testing::ValuesIn(GiveUpCases), CaseNames());

}  // namespace
}  // namespace broadsider::testing
