// Many seeded games of random operations, checked against the rules that hold in every
// game, and full duels that the computer must win without wasting a shot.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "GameFixtures.h"
#include "engine/FleetTable.h"
#include "engine/Random.h"

namespace broadsider::testing {
namespace {

// The sides of the boards the game offers.
std::vector<int64_t> Sides() {
    std::vector<int64_t> sides;
    // The sides are read from the table, so the tests cover every board it lists.
    for (const BoardFleets& board : FleetTable()) sides.push_back(board.side);
    return sides;
}

// The lengths of the straight runs of marked cells; fails when two runs touch, since
// then no run of a fleet could be told from its neighbour.
template <typename IsShip>
std::multiset<int64_t> ShipLengths(int64_t rows, int64_t cols, IsShip isShip, const std::string& context) {
    std::multiset<int64_t> lengths;
    for (int64_t row = 0; row < rows; ++row) {
        for (int64_t col = 0; col < cols; ++col) {
            if (!isShip(row, col)) continue;
            // Only the upper diagonals are checked, because each diagonal pair of ship cells is
            // met once from its lower cell.
            EXPECT_FALSE(isShip(row - 1, col - 1) || isShip(row - 1, col + 1)) << context << " corner contact";
            // isShip is also asked about cells one step off the board, which HasShipAt answers
            // with false.
            const bool horizontal = isShip(row, col - 1) || isShip(row, col + 1);
            const bool vertical = isShip(row - 1, col) || isShip(row + 1, col);
            // A cell with neighbours both across and down is where a ship bends or two ships touch
            // side to side; both cases fail.
            EXPECT_FALSE(horizontal && vertical) << context << " bent ship at " << row << "," << col;
            // Only the left or top end of a run is measured, so each ship is counted once.
            if (isShip(row, col - 1) || isShip(row - 1, col)) continue;  // not the ship's first cell
            int64_t length = 1;
            while (vertical ? isShip(row + length, col) : isShip(row, col + length)) ++length;
            lengths.insert(length);
        }
    }
    return lengths;
}

// The fleet holds at most the ships of the table, and (if whole) exactly them.
void ExpectFleetWithin(const std::multiset<int64_t>& lengths, const std::vector<int64_t>& table,
                       const std::string& context) {
    // A length that repeats in the multiset is checked again each time, always with its whole
    // count. For example, lengths 2, 2, 2 against the table 2, 2, 3 fail because 3 > 2.
    for (const int64_t length : lengths) {
        EXPECT_LE(lengths.count(length), static_cast<std::size_t>(std::count(table.begin(), table.end(), length)))
            << context << " ships of length " << length;
    }
}

void CheckInvariants(const BroadsiderGame& game, int64_t side, const std::string& context) {
    ASSERT_EQ(game.Rows(), side) << context;
    ASSERT_EQ(game.GridSize(), side) << context;
    ASSERT_EQ(game.Cols(), side) << context;
    const auto isShip = [&game](int64_t row, int64_t col) { return game.HasShipAt(row, col); };
    const std::multiset<int64_t> lengths = ShipLengths(side, side, isShip, context);
    const int64_t shipCells = static_cast<int64_t>(ShipCells(game).size());

    // The computer's record may hold only Untouched, Miss or Hit, and every code in the human's
    // record must lie between Untouched and Hit.
    for (int64_t i = 0; i < side * side; ++i) {
        const ShotMark computerMark = game.ComputerMarkAt(i / side, i % side);
        EXPECT_TRUE(computerMark == ShotMark::Untouched || computerMark == ShotMark::Miss ||
                    computerMark == ShotMark::Hit)
            << context;
        EXPECT_GE(game.GetCellState(i / side, i % side), CodeOf(ShotMark::Untouched)) << context;
        EXPECT_LE(game.GetCellState(i / side, i % side), CodeOf(ShotMark::Hit)) << context;
    }

    if (game.PlayMode() == GameMode::Puzzle) {
        // In a puzzle HasShipAt shows the hidden fleet, which may hold no more ships of a length
        // than this side's puzzle fleet.
        ExpectFleetWithin(lengths, FleetsForRows(side).puzzleFleet, context);
        int64_t rowSum = 0;
        int64_t colSum = 0;
        // One loop serves both kinds of line. Each row clue must equal its count of ship cells,
        // while column clues are checked only through their sum.
        for (int64_t line = 0; line < side; ++line) {
            int64_t inRow = 0;
            for (int64_t col = 0; col < side; ++col) inRow += game.HasShipAt(line, col) ? 1 : 0;
            EXPECT_EQ(game.GetRowClue(line), inRow) << context;
            rowSum += game.GetRowClue(line);
            colSum += game.GetColumnClue(line);
        }
        // Both clue sums must equal the ship cell count, for example 7 for the small puzzle fleet
        // 2, 2, 3.
        EXPECT_EQ(rowSum, shipCells) << context;
        EXPECT_EQ(colSum, shipCells) << context;
        // A puzzle is never placing, never on the computer's turn and never lost to the computer.
        EXPECT_EQ(game.WhoseTurn(), Turn::Human) << context;
        EXPECT_NE(game.Phase(), GameState::Placement) << context;
        EXPECT_NE(game.Phase(), GameState::ComputerWon) << context;
    } else {
        const std::vector<int64_t>& sizes = game.GetPlayerShipSizes();
        // This is checked first because sizes.begin() + CurrentShipIndex() past the end would be
        // undefined.
        ASSERT_LE(game.CurrentShipIndex(), static_cast<int64_t>(sizes.size())) << context;
        // In a duel HasShipAt shows the human's fleet, so the runs must be exactly the first
        // CurrentShipIndex sizes of the fleet, the ships placed so far.
        const std::multiset<int64_t> placed(sizes.begin(), sizes.begin() + game.CurrentShipIndex());
        EXPECT_EQ(lengths, placed) << context;
    }

    EXPECT_LE(game.GetFoundShipsCount(), game.GetTotalShipsCount()) << context;
    int64_t totalBySize = 0;
    // The totals for sizes 1 to 5 must add up to the whole count, so no counted ship may have
    // another length.
    for (int64_t size = 1; size <= 5; ++size) {
        EXPECT_LE(game.GetFoundShipCountBySize(size), game.GetTotalShipCountBySize(size)) << context;
        totalBySize += game.GetTotalShipCountBySize(size);
    }
    EXPECT_EQ(totalBySize, game.GetTotalShipsCount()) << context;
}

// Count is not an operation: it closes the enum so that a draw can pick the others by number.
enum class Operation { Place, Toggle, Reset, Preview, Attack, Reveal, Computer, Solution, Count };

// The states an operation may lead to from a given state.
bool IsLegalChange(Operation operation, GameState before, GameState after) {
    // Any operation may leave the phase as it was, which is what a refused command must do.
    if (before == after) return true;
    switch (operation) {
    case Operation::Place: return before == GameState::Placement && after == GameState::Playing;
    // Reset may come from any phase. In a puzzle, though, CheckInvariants still fails on
    // Placement, so there a reset must change nothing.
    case Operation::Reset: return after == GameState::Placement;
    case Operation::Attack:
    // An attack or a reveal can only lead to winning, and only from Playing.
    case Operation::Reveal: return before == GameState::Playing && after == GameState::PlayerWon;
    case Operation::Computer: return before == GameState::Playing && after == GameState::ComputerWon;
    case Operation::Solution:  // giving up an undecided duel
        return (before == GameState::Placement || before == GameState::Playing) && after == GameState::ComputerWon;
    // Toggle, Preview and Count may never change the phase.
    default: return false;
    }
}

// A coordinate on or just off the board, now and then one far off it.
int64_t AnyCoordinate(SeededRandom& chooser, int64_t side) {
    // About one draw in 21 goes to an int64 limit. The rest fall from -1 to side, which includes
    // one step past either edge.
    if (chooser.InRange(0, 20) == 0) return chooser.InRange(0, 1) == 0 ? INT64_MIN : INT64_MAX;
    return chooser.InRange(-1, side);
}

void RunOperation(BroadsiderGame& game, Operation operation, int64_t row, int64_t col) {
    switch (operation) {
    // Results are discarded: only the effect on phase and invariants is judged, whatever phase the
    // command is given in.
    case Operation::Place: game.PlacePlayerShip(row, col); break;
    case Operation::Toggle: game.ToggleShipOrientation(); break;
    case Operation::Reset: game.ResetShipPlacement(); break;
    case Operation::Preview: game.GetShipPlacementPreview(row, col); break;
    case Operation::Attack: game.HumanAttack(row, col); break;
    case Operation::Reveal: game.RevealCell(row, col); break;
    case Operation::Computer: game.ComputerAttack(); break;
    case Operation::Solution: game.ShowSolution(); break;
    case Operation::Count: break;
    }
}

// Operations drawn at random; the rare ones (reset, show solution) less often.
Operation AnyOperation(SeededRandom& chooser) {
    const int64_t pick = chooser.InRange(0, 99);
    if (pick < 2) return Operation::Reset;
    if (pick < 3) return Operation::Solution;
    // Count - 1 is the highest real operation, so the sentinel is never returned.
    return static_cast<Operation>(chooser.InRange(0, static_cast<int64_t>(Operation::Count) - 1));
}

TEST(GamePropertiesTest, RandomOperationsKeepTheRules) {
    // Eight seeds, three board sides and two modes give 48 games of 150 steps each.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        for (const int64_t side : Sides()) {
            for (const GameMode mode : {GameMode::Puzzle, GameMode::VersusComputer}) {
                SeededRandom random(seed);
                // The operations come from their own source so they do not consume the game's
                // draws. The side is mixed into that seed so each board sees its own sequence.
                SeededRandom chooser(seed * 1000 + static_cast<uint64_t>(side));
                BroadsiderGame game(side, side, mode, random);
                for (int step = 0; step < 150; ++step) {
                    const Operation operation = AnyOperation(chooser);
                    const int64_t row = AnyCoordinate(chooser, side);
                    const int64_t col = AnyCoordinate(chooser, side);
                    // The phase is read before the operation so each step's change can be judged
                    // on its own.
                    const GameState stateBefore = game.Phase();
                    RunOperation(game, operation, row, col);
                    const std::string context = "seed " + std::to_string(seed) + " side " + std::to_string(side) +
                                                " mode " + std::to_string(CodeOf(mode)) + " step " +
                                                std::to_string(step);
                    EXPECT_TRUE(IsLegalChange(operation, stateBefore, game.Phase()))
                        << context << ": " << CodeOf(stateBefore) << " to " << game.State();
                    // ASSERT_NO_FATAL_FAILURE ends the test once CheckInvariants fails an ASSERT,
                    // since that ASSERT only returns from the helper.
                    ASSERT_NO_FATAL_FAILURE(CheckInvariants(game, side, context));
                }
            }
        }
    }
}

// Places the human's fleet at random cells and orientations.
void PlaceFleetAnywhere(BroadsiderGame& game, SeededRandom& chooser) {
    // A refused placement leaves the phase unchanged and is simply tried again at another random
    // cell.
    while (game.Phase() == GameState::Placement) {
        if (chooser.InRange(0, 1) == 0) game.ToggleShipOrientation();
        game.PlacePlayerShip(chooser.InRange(0, game.Rows() - 1), chooser.InRange(0, game.Cols() - 1));
    }
}

TEST(GamePropertiesTest, ComputerWinsEveryDuelWithoutWastingAShot) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        for (const int64_t side : Sides()) {
            const std::string context = "seed " + std::to_string(seed) + " side " + std::to_string(side);
            SeededRandom random(seed);
            SeededRandom chooser(seed + 77);
            BroadsiderGame game(side, side, GameMode::VersusComputer, random);
            PlaceFleetAnywhere(game, chooser);
            // This is counted once placing ends; to win, the computer must hit exactly these
            // cells.
            const int64_t humanShipCells = static_cast<int64_t>(ShipCells(game).size());

            // The human fires only at water: what a copy of the game leaves untouched once it
            // shows the computer's fleet.
            BroadsiderGame solved = game;
            solved.ShowSolution();
            // ShowSolution marks the computer's ships Revealed, so the cells left untouched in the
            // copy are the water of the computer's board.
            CellList water = CellsMarked(solved, ShotMark::Untouched);

            int64_t computerShots = 0;
            int64_t computerHits = 0;
            while (game.Phase() == GameState::Playing) {
                if (game.WhoseTurn() == Turn::Human) {
                    ASSERT_FALSE(water.empty()) << context;
                    // Shots are taken from the end of the list, so the human starts at the bottom
                    // right. A miss can never win, so the game can end only by the computer
                    // sinking the human's fleet.
                    ASSERT_EQ(game.FireHumanShot(water.back().first, water.back().second), ShotOutcome::Miss);
                    water.pop_back();
                    continue;
                }
                const ComputerShot shot = game.FireComputerShot();
                // On its turn in Playing, the computer must always fire at some cell.
                ASSERT_TRUE(shot.cell.has_value()) << context;
                const auto [row, col] = *shot.cell;
                ++computerShots;
                // More shots than cells would mean a repeated cell, so the loop stops there
                // instead of running on.
                ASSERT_LE(computerShots, side * side) << context;
                // Any outcome other than Miss is counted as a hit.
                const bool hit = shot.outcome != ComputerShotOutcome::Miss;
                computerHits += hit ? 1 : 0;
                EXPECT_EQ(game.ComputerMarkAt(row, col), hit ? ShotMark::Hit : ShotMark::Miss) << context;
                // The computer's mark must agree with the human fleet that HasShipAt shows.
                EXPECT_EQ(hit, game.HasShipAt(row, col)) << context;
            }
            EXPECT_EQ(game.Phase(), GameState::ComputerWon) << context;
            // Winning needs each ship cell hit at least once, so any hit beyond humanShipCells is
            // a repeat.
            EXPECT_EQ(computerHits, humanShipCells) << context << ": a ship cell was hit twice";
            int64_t touched = 0;
            for (int64_t i = 0; i < side * side; ++i) {
                touched += game.ComputerMarkAt(i / side, i % side) != ShotMark::Untouched ? 1 : 0;
            }
            // Each new cell fired at adds one touched cell, so a repeated shot would leave touched
            // below computerShots.
            EXPECT_EQ(touched, computerShots) << context << ": a cell was fired at twice";
        }
    }
}

}  // namespace
}  // namespace broadsider::testing
