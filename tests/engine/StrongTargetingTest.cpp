// The strong computer's choice of a cell, by its targeting alone on drawn positions and
// over whole seeded duels, and through the game: the same seed plays the same duel, and
// nothing of the human's fleet but the shots already judged reaches it.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "GameFixtures.h"
#include "engine/FleetTable.h"
#include "engine/OpponentTargeting.h"
#include "engine/Random.h"
#include "engine/ShotRecord.h"

namespace broadsider::testing {
namespace {

// A position as the shooter's record draws it, one text per row: '.' untouched, 'o' a
// miss, 'X' a hit; '*' an untouched cell the shot must go to (when there are any), and
// '-' an untouched cell it must never go to.
struct Position {
    const char* name;
    std::vector<int64_t> fleet;
    std::vector<std::string> rows;
};

void PrintTo(const Position& position, std::ostream* os) { *os << position.name; }

ShotRecord RecordOf(const std::vector<std::string>& rows) {
    ShotRecord record(static_cast<int64_t>(rows.size()), static_cast<int64_t>(rows.front().size()));
    for (int64_t row = 0; row < record.Rows(); ++row) {
        for (int64_t col = 0; col < record.Cols(); ++col) {
            const char sign = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            if (sign == 'o') record.Mark({row, col}, ShotMark::Miss);
            if (sign == 'X') record.Mark({row, col}, ShotMark::Hit);
        }
    }
    return record;
}

std::vector<Cell> CellsSigned(const std::vector<std::string>& rows, char sign) {
    std::vector<Cell> cells;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t col = 0; col < rows[row].size(); ++col) {
            if (rows[row][col] == sign) cells.push_back({static_cast<int64_t>(row), static_cast<int64_t>(col)});
        }
    }
    return cells;
}

bool Holds(const std::vector<Cell>& cells, const Cell& cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

class StrongPositionTest : public ::testing::TestWithParam<Position> {};

// Each position is tried with several seeds, so that both the sampling and the drawing
// among equally likely cells vary.
TEST_P(StrongPositionTest, ShootsWhereTheFleetCanStillLie) {
    const Position& position = GetParam();
    const ShotRecord record = RecordOf(position.rows);
    const std::vector<Cell> required = CellsSigned(position.rows, '*');
    const std::vector<Cell> forbidden = CellsSigned(position.rows, '-');
    const auto strong = MakeTargeting(Opponent::Strong);
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SeededRandom random(seed);
        const std::optional<Cell> shot = strong->ChooseTarget(record, position.fleet, random);
        ASSERT_TRUE(shot.has_value()) << "seed " << seed;
        EXPECT_EQ(record.MarkAt(*shot), ShotMark::Untouched) << "seed " << seed;
        EXPECT_TRUE(required.empty() || Holds(required, *shot)) << "seed " << seed;
        EXPECT_FALSE(Holds(forbidden, *shot)) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, StrongPositionTest,
    ::testing::Values(
        // Four hits in a line are the fleet's longest ship, whole: every cell beside it is water.
        Position{"BesideACompleteShip",
                 {2, 2, 3, 3, 4},
                 {"..........", "..........", "..........", "..------..", "..-XXXX-..", "..------..", "..........",
                  "..........", "..........", ".........."}},
        // A lone hit: the ship goes on across or down from it, never diagonally.
        Position{"AroundALoneHit",
                 {2, 3, 3, 4},
                 {"........", "........", "..-*-...", "..*X*...", "..-*-...", "........", "........", "........"}},
        Position{"AroundAHitInTheCorner", {2, 3}, {"X*....", "*-....", "......", "......", "......", "......"}},
        // Two hits closed on the left: the ship is longer than two more often than not.
        Position{"OnAlongAnOpenLine",
                 {2, 3, 3, 4},
                 {"........", ".------.", ".oXX*...", ".------.", "........", "........", "........", "........"}},
        // The cruiser is whole; the submarine fits in one place only, not beside the cruiser
        // and not in the single cells walled in by misses.
        Position{"WhereTheLastShipFits", {2, 3}, {"XXX-oo", "----oo", "oooooo", "-oooo-", "oooooo", "oooo**"}}),
    CaseNames());

// The human's fleet of a side x side duel, placed as a player clicking at random would.
std::vector<bool> RandomFleet(int64_t side, uint64_t seed) {
    SeededRandom random(seed);
    BroadsiderGame game(side, side, GameMode::VersusComputer, random);
    while (game.Phase() == GameState::Placement) {
        if (random.InRange(0, 1) == 0) game.ToggleShipOrientation();
        game.PlaceNextShip(random.InRange(0, side - 1), random.InRange(0, side - 1));
    }
    std::vector<bool> ships;
    for (int64_t index = 0; index < side * side; ++index) ships.push_back(game.HasShipAt(index / side, index % side));
    return ships;
}

bool IsDiagonalToAHit(const ShotRecord& record, const Cell& cell) {
    for (const int64_t dr : {-1, 1}) {
        for (const int64_t dc : {-1, 1}) {
            if (record.Is({cell.row + dr, cell.col + dc}, ShotMark::Hit)) return true;
        }
    }
    return false;
}

struct DuelsOnBoard {
    int64_t side;
    uint64_t duels;
};

void PrintTo(const DuelsOnBoard& board, std::ostream* os) { *os << board.side << "x" << board.side; }

class StrongDuelTest : public ::testing::TestWithParam<DuelsOnBoard> {};

// Whole duels by the targeting alone: every shot falls on an untouched cell of the board
// and never diagonal to a hit, and the fleet is sunk before the board runs out.
TEST_P(StrongDuelTest, SinksEveryFleetWithoutAWastedShot) {
    const DuelsOnBoard board = GetParam();
    const std::vector<int64_t>& sizes = FleetsForRows(board.side).duelFleet;
    const auto strong = MakeTargeting(Opponent::Strong);
    for (uint64_t duel = 0; duel < board.duels; ++duel) {
        const std::vector<bool> fleet = RandomFleet(board.side, 100 + duel);
        const auto shipCells = std::count(fleet.begin(), fleet.end(), true);
        SeededRandom random(duel);
        ShotRecord record(board.side, board.side);
        for (int64_t hits = 0; hits < shipCells;) {
            const std::optional<Cell> shot = strong->ChooseTarget(record, sizes, random);
            ASSERT_TRUE(shot.has_value()) << "duel " << duel;
            ASSERT_EQ(record.MarkAt(*shot), ShotMark::Untouched) << "duel " << duel;
            ASSERT_TRUE(record.IsOnBoard(*shot)) << "duel " << duel;
            EXPECT_FALSE(IsDiagonalToAHit(record, *shot)) << "duel " << duel;
            const bool ship = fleet[static_cast<std::size_t>(record.IndexOf(*shot))];
            record.Mark(*shot, ship ? ShotMark::Hit : ShotMark::Miss);
            hits += ship ? 1 : 0;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, StrongDuelTest,
                         ::testing::Values(DuelsOnBoard{6, 30}, DuelsOnBoard{8, 4}, DuelsOnBoard{10, 2}));

// A duel against the strong computer, played through the game: the human fires row by row
// from the top, the computer whenever it has the turn.
class StrongDuel {
public:
    StrongDuel(int64_t side, uint64_t seed, const std::vector<ShipAt>& humanFleet)
        : mRandom(seed), mGame(side, side, GameMode::VersusComputer, mRandom) {
        EXPECT_TRUE(mGame.SetComputerOpponent(Opponent::Strong));
        PlaceHumanFleet(mGame, humanFleet);
    }

    // The computer's next shot, after the human's shots that hand it the turn; none once
    // the duel is over.
    std::optional<ComputerShot> NextComputerShot() {
        while (mGame.Phase() == GameState::Playing && mGame.WhoseTurn() == Turn::Human) {
            mGame.FireHumanShot(mNextHumanShot / mGame.Cols(), mNextHumanShot % mGame.Cols());
            ++mNextHumanShot;
        }
        if (mGame.Phase() != GameState::Playing) return std::nullopt;
        return mGame.FireComputerShot();
    }

    std::vector<ComputerShot> ComputerShots(int64_t count) {
        std::vector<ComputerShot> shots;
        while (static_cast<int64_t>(shots.size()) < count) {
            const std::optional<ComputerShot> shot = NextComputerShot();
            if (!shot) break;
            shots.push_back(*shot);
        }
        return shots;
    }

    const BroadsiderGame& Game() const { return mGame; }

private:
    SeededRandom mRandom;
    BroadsiderGame mGame;
    int64_t mNextHumanShot = 0;
};

TEST(StrongReplayTest, TheSameSeedPlaysTheSameDuel) {
    const auto shotsOfSeed = [](uint64_t seed) { return StrongDuel(8, seed, BottomRowsFleet(8)).ComputerShots(20); };
    const std::vector<ComputerShot> first = shotsOfSeed(11);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(shotsOfSeed(11), first);
    EXPECT_NE(shotsOfSeed(12), first) << "the duels of two seeds should differ";
}

// The cells of a human fleet placed in a duel; none when one of its ships does not fit.
std::optional<CellList> PlacedFleetCells(int64_t side, const std::vector<ShipAt>& ships) {
    SeededRandom random(1);
    BroadsiderGame game(side, side, GameMode::VersusComputer, random);
    for (const ShipAt& ship : ships) {
        if (game.NextShipOrientation() != ship.orientation) game.ToggleShipOrientation();
        game.PlaceNextShip(ship.row, ship.col);
    }
    if (game.Phase() != GameState::Playing) return std::nullopt;
    return ShipCells(game);
}

// The fleet with one ship moved elsewhere, so that the fleets differ while every cell the
// computer of played has fired at holds the same in both; none if no such place exists.
std::optional<std::vector<ShipAt>> FleetAgreeingOnShots(const std::vector<ShipAt>& fleet,
                                                        const BroadsiderGame& played) {
    const int64_t side = played.Rows();
    const CellList playedCells = ShipCells(played);
    const auto agrees = [&](const CellList& cells) {
        for (int64_t index = 0; index < side * side; ++index) {
            const std::pair<int64_t, int64_t> cell{index / side, index % side};
            if (played.ComputerMarkAt(cell.first, cell.second) == ShotMark::Untouched) continue;
            const bool ship = std::find(cells.begin(), cells.end(), cell) != cells.end();
            if (ship != played.HasShipAt(cell.first, cell.second)) return false;
        }
        return true;
    };
    for (std::size_t moved = 0; moved < fleet.size(); ++moved) {
        for (int64_t place = 0; place < 2 * side * side; ++place) {
            std::vector<ShipAt> other = fleet;
            other[moved] = {place % (side * side) / side, place % side, place < side * side ? H : V};
            const std::optional<CellList> cells = PlacedFleetCells(side, other);
            if (cells && *cells != playedCells && agrees(*cells)) return other;
        }
    }
    return std::nullopt;
}

// Two duels of the same seed whose human fleets differ only where the computer has not
// fired yet: its shots so far and its next shot are the same in both.
TEST(StrongBlindnessTest, TheNextShotDependsOnlyOnTheShotsJudged) {
    constexpr int64_t Side = 10;
    constexpr uint64_t Seed = 5;
    const std::vector<ShipAt> fleet = BottomRowsFleet(Side);
    for (const int64_t shotsBefore : {2, 8}) {
        const std::string context = "after " + std::to_string(shotsBefore) + " shots";
        StrongDuel played(Side, Seed, fleet);
        const std::vector<ComputerShot> shots = played.ComputerShots(shotsBefore);
        const std::optional<std::vector<ShipAt>> other = FleetAgreeingOnShots(fleet, played.Game());
        ASSERT_TRUE(other.has_value()) << context;

        StrongDuel replayed(Side, Seed, *other);
        EXPECT_EQ(replayed.ComputerShots(shotsBefore), shots) << context;
        const std::optional<ComputerShot> next = played.NextComputerShot();
        const std::optional<ComputerShot> replayedNext = replayed.NextComputerShot();
        ASSERT_TRUE(next.has_value() && replayedNext.has_value()) << context;
        EXPECT_EQ(replayedNext->cell, next->cell) << context;
    }
}

}  // namespace
}  // namespace broadsider::testing
