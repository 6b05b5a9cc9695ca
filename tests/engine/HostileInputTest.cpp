// Arguments no board can hold: every query answers neutrally, every command refuses and
// nothing changes.
#include <gtest/gtest.h>

#include "GameFixtures.h"
#include "engine/Random.h"

namespace broadsider::testing {
namespace {

// These are a zero side, negative sides, a side just too large, and both int64 limits.
const std::vector<int64_t> OffBoardSides = {0, -1, INT64_MIN, BroadsiderGame::MaxBoardSide + 1, INT64_MAX};

// Runs every command and checks that it refused and changed nothing.
void ExpectEveryCommandRefused(BroadsiderGame& game, int64_t row, int64_t col, const std::string& context) {
    // Observe captures everything visible, and the text is compared after all the commands to show
    // that none of them changed anything.
    const std::string before = Observe(game);
    const PlacementResult placement = game.PlaceNextShip(row, col);
    // Any of the three refusals is accepted, since which one applies depends on the phase.
    EXPECT_TRUE(placement.outcome == PlacementOutcome::NotInPlacementPhase ||
                placement.outcome == PlacementOutcome::AllShipsAlreadyPlaced ||
                placement.outcome == PlacementOutcome::InvalidCoordinates)
        << context << ": " << MessageFor(placement);
    const ShotOutcome shot = game.FireHumanShot(row, col);
    // Either refusal is accepted.
    EXPECT_TRUE(shot == ShotOutcome::NotYourTurn || shot == ShotOutcome::InvalidCoordinates)
        << context << ": " << MessageFor(shot);
    EXPECT_FALSE(game.RevealCell(row, col)) << context;
    // A refused computer shot must equal the value-initialised ComputerShot.
    EXPECT_EQ(game.FireComputerShot(), ComputerShot{}) << context;
    EXPECT_EQ(Observe(game), before) << context;
}

void ExpectNeutralQueries(const BroadsiderGame& game, int64_t row, int64_t col, const std::string& context) {
    // Off the board, every query answers as for an untouched empty cell: the Untouched code, no
    // ship, position none and an empty preview.
    EXPECT_EQ(game.GetCellState(row, col), CodeOf(ShotMark::Untouched)) << context;
    EXPECT_EQ(game.GetComputerCellState(row, col), CodeOf(ShotMark::Untouched)) << context;
    EXPECT_EQ(game.MarkAt(row, col), ShotMark::Untouched) << context;
    EXPECT_EQ(game.ComputerMarkAt(row, col), ShotMark::Untouched) << context;
    EXPECT_FALSE(game.HasShipAt(row, col)) << context;
    EXPECT_EQ(game.GetShipPositionAt(row, col), "none") << context;
    EXPECT_TRUE(game.GetShipPlacementPreview(row, col).empty()) << context;
}

TEST(HostileBoardTest, UnusableSideGivesAnEmptyBoard) {
    // Mode 7 belongs to neither mode. Each bad side is tried as rows, as columns and as both,
    // which makes 45 games.
    for (const int64_t mode : {CodeOf(GameMode::Puzzle), CodeOf(GameMode::VersusComputer), int64_t{7}}) {
        for (const int64_t bad : OffBoardSides) {
            for (const auto& [rows, cols] : std::vector<std::pair<int64_t, int64_t>>{{bad, bad}, {bad, 6}, {6, bad}}) {
                const std::string context =
                    std::to_string(rows) + "x" + std::to_string(cols) + " mode " + std::to_string(mode);
                ScriptedRandom noDraws;  // any draw fails the test
                // noDraws has nothing scripted, so the constructor must not draw even to lay out a
                // fleet.
                BroadsiderGame game(rows, cols, mode, noDraws);
                EXPECT_EQ(game.Rows(), 0) << context;
                EXPECT_EQ(game.Cols(), 0) << context;
                EXPECT_EQ(game.GridSize(), 0) << context;
                EXPECT_TRUE(game.GetPlayerShipSizes().empty()) << context;
                EXPECT_EQ(game.GetCurrentShipName(), "") << context;
                EXPECT_EQ(game.GetTotalShipsCount() + game.GetTotalShipCountBySize(2), 0) << context;
                // Row 0 and column 0 lie off a board with no rows, so their clues are 0.
                EXPECT_EQ(game.GetRowClue(0) + game.GetColumnClue(0), 0) << context;
                ExpectNeutralQueries(game, 0, 0, context);
                // (0,0) is off the empty board, so every command there must be refused.
                ExpectEveryCommandRefused(game, 0, 0, context);

                // The commands without coordinates, GeneratePuzzle included, must also leave the
                // empty game unchanged.
                const std::string before = Observe(game);
                game.ToggleShipOrientation();
                game.ResetShipPlacement();
                game.ShowSolution();
                game.GeneratePuzzle();
                EXPECT_EQ(Observe(game), before) << context;
            }
        }
    }
}

TEST(HostileBoardTest, LargestBoardIsPlayable) {
    SeededRandom random(5);
    const int64_t side = BroadsiderGame::MaxBoardSide;
    BroadsiderGame puzzle(side, side, GameMode::Puzzle, random);
    EXPECT_EQ(puzzle.Rows(), side);
    // Ten ships is the length of the large puzzle fleet.
    EXPECT_EQ(puzzle.GetTotalShipsCount(), 10);
    // The far corner is on the board and is accepted; one row past it is refused.
    EXPECT_TRUE(puzzle.RevealCell(side - 1, side - 1));
    EXPECT_FALSE(puzzle.RevealCell(side, 0));
}

// A mode that is neither puzzle nor duel has no fleets and takes shots as misses that
// never pass the turn.
TEST(HostileModeTest, UnknownModeHasNoFleets) {
    for (const int64_t mode : {int64_t{-1}, int64_t{2}, INT64_MIN, INT64_MAX}) {
        ScriptedRandom noDraws;
        // The 6x6 board is valid, so only the mode code is out of range.
        BroadsiderGame game(6, 6, mode, noDraws);
        const std::string context = "mode " + std::to_string(mode);
        // Mode() hands back the code it was given, even at the int64 limits.
        EXPECT_EQ(game.Mode(), mode);
        EXPECT_EQ(game.Phase(), GameState::Playing) << context;
        EXPECT_EQ(game.GetTotalShipsCount(), 0) << context;
        // With no fleet every shot misses, yet the turn stays with the human.
        EXPECT_EQ(game.FireHumanShot(2, 2), ShotOutcome::Miss) << context;
        EXPECT_EQ(game.WhoseTurn(), Turn::Human) << context;
        EXPECT_FALSE(game.RevealCell(3, 3)) << context;
        EXPECT_EQ(game.FireComputerShot(), ComputerShot{}) << context;
        game.ShowSolution();
        // With no ships, ShowSolution has nothing to reveal.
        EXPECT_TRUE(CellsMarked(game, ShotMark::Revealed).empty()) << context;
        EXPECT_TRUE(ShipCells(game).empty()) << context;
    }
}

// These are both int64 limits and their neighbours, plus the two values just past each edge of the
// 6x6 board.
const std::vector<int64_t> OffBoardValues = {INT64_MIN, INT64_MIN + 1, -2, -1, 6, 7, INT64_MAX - 1, INT64_MAX};

// Every pair of coordinates with at least one of them off the 6x6 board.
std::vector<std::pair<int64_t, int64_t>> OffBoardCells() {
    std::vector<std::pair<int64_t, int64_t>> cells;
    for (const int64_t bad : OffBoardValues) {
        // Each bad value is paired with 0, with 5 and with itself, in both positions: 8 values
        // times 3 partners times 2 gives 48 pairs, with (bad,bad) listed twice.
        for (const int64_t other : {int64_t{0}, int64_t{5}, bad}) {
            cells.emplace_back(bad, other);
            cells.emplace_back(other, bad);
        }
    }
    return cells;
}

// In every phase of both modes, coordinates off the board are refused or answered
// neutrally.
TEST(HostileCoordinatesTest, OffBoardCellsAreRefusedInEveryPhase) {
    ScriptedRandom random;
    ScriptFleet(random, 6, 6, TopRowsFleet(6));
    BroadsiderGame placing(6, 6, GameMode::VersusComputer, random);
    // playing is copied before any placement, so placing stays in the placement phase.
    BroadsiderGame playing = placing;
    PlaceHumanFleet(playing, BottomRowsFleet(6));
    // MakePuzzle scripts the same source again, and its final check that nothing remains also
    // covers anything the duel left unused.
    BroadsiderGame puzzle = MakePuzzle(random, 6, SmallPuzzleFleet());

    // The three games cover a duel that is placing, a duel in play on the human's turn, and a
    // puzzle in play.
    for (BroadsiderGame* game : {&placing, &playing, &puzzle}) {
        for (const auto& [row, col] : OffBoardCells()) {
            const std::string context = "state " + std::to_string(game->State()) + " mode " +
                                        std::to_string(game->Mode()) + " at " + std::to_string(row) + "," +
                                        std::to_string(col);
            ExpectNeutralQueries(*game, row, col, context);
            ExpectEveryCommandRefused(*game, row, col, context);
        }
    }
}

// Sizes and clue lines of any value are answered without touching the board.
TEST(HostileCoordinatesTest, AnySizeOrIndexIsAnswered) {
    ScriptedRandom random;
    const BroadsiderGame puzzle = MakePuzzle(random, 6, SmallPuzzleFleet());
    for (const int64_t value : OffBoardValues) {
        // Sizes and line indices far off any board answer zero and the fallback name.
        EXPECT_EQ(puzzle.GetTotalShipCountBySize(value), 0) << value;
        EXPECT_EQ(puzzle.GetFoundShipCountBySize(value), 0) << value;
        EXPECT_EQ(puzzle.GetShipNameBySize(value), "Ship") << value;
        EXPECT_EQ(puzzle.GetRowClue(value), 0) << value;
        EXPECT_EQ(puzzle.GetColumnClue(value), 0) << value;
    }
}

// A random source that answers outside the asked range cannot put a ship off the board.
TEST(HostileRandomTest, DrawsOutsideTheirRangeAreKeptOnTheBoard) {
    ScriptedRandom random;
    // The out-of-range draws are clamped to (0,5), and the orientation draw of 9 counts as
    // vertical, so the size 2 ship stands on (0,5)-(1,5).
    random.Expect(0, 5, INT64_MIN).Expect(0, 5, INT64_MAX).Expect(0, 1, 9);  // clamped to (0,5), vertical
    // The second ship, size 3, is scripted normally, lying across from (3,0).
    random.ExpectPlacement(6, 6, 3, 0, H);
    BroadsiderGame game(6, 6, GameMode::VersusComputer, random);
    game.ShowSolution();
    // The revealed cells, row-major, are exactly the two ships, so neither went off the board.
    EXPECT_EQ(CellsMarked(game, ShotMark::Revealed), (CellList{{0, 5}, {1, 5}, {3, 0}, {3, 1}, {3, 2}}));
}

}  // namespace
}  // namespace broadsider::testing
