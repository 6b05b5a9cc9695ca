/*
 * Builds the scripted games and fleets that the engine tests share, and reads a game back as text
 * or as lists of cells. Fleets are written as ShipAt anchors, and ScriptFleet turns them into
 * expected draws of a ScriptedRandom. A BroadsiderGame then uses those draws while it lays out its
 * computer or hidden fleet, so the scripting must come before the game is built. PlaceHumanFleet
 * drives the placement phase. DuelFixture keeps one random source, one game and a row-major cursor
 * into the water that HumanMisses walks through.
 */
#include "GameFixtures.h"

#include <sstream>

#include "engine/FleetTable.h"

namespace broadsider::testing {

namespace {

// The duel fleet packed into rows, every second row counted from row 0 or from the last.
std::vector<ShipAt> PackedDuelFleet(int64_t side, bool fromTop) {
    // Ships go left to right with one cell of water after each, and a ship that would run past the
    // last column starts the next used row. With side 10 and the fleet 2, 2, 3, 3, 4 the ships
    // land at (0,0), (0,3) and (0,6). The cursor is then at column 10, so the second 3 wraps to
    // (2,0) and the 4 follows at (2,4).
    std::vector<ShipAt> ships;
    int64_t rowsFromEdge = 0;
    int64_t col = 0;
    for (const int64_t size : FleetsForRows(side).duelFleet) {
        if (col + size > side) {
            // Stepping two rows leaves a row of water between rows of ships.
            rowsFromEdge += 2;
            col = 0;
        }
        // Counted from the bottom, rowsFromEdge maps to side - 1 - rowsFromEdge, so
        // BottomRowsFleet(6) puts both ships on row 5.
        ships.push_back({fromTop ? rowsFromEdge : side - 1 - rowsFromEdge, col, H});
        col += size + 1;
    }
    return ships;
}

}  // namespace

void ScriptFleet(ScriptedRandom& random, int64_t rows, int64_t cols, const std::vector<ShipAt>& ships) {
    for (const ShipAt& ship : ships) random.ExpectPlacement(rows, cols, ship.row, ship.col, ship.orientation);
}

BroadsiderGame MakePuzzle(ScriptedRandom& random, int64_t side, const std::vector<ShipAt>& hiddenFleet) {
    ScriptFleet(random, side, side, hiddenFleet);
    BroadsiderGame puzzle(side, side, GameMode::Puzzle, random);
    // This is EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in
    // functions returning void. A leftover expectation means the game drew fewer times than the
    // fleet was scripted for.
    EXPECT_EQ(random.Remaining(), 0u);
    return puzzle;
}

std::vector<ShipAt> SmallPuzzleFleet() { return {{0, 0, H}, {2, 0, H}, {4, 0, H}}; }

void PlaceHumanFleet(BroadsiderGame& game, const std::vector<ShipAt>& ships) {
    for (const ShipAt& ship : ships) {
        // Orientation is a toggle, so it is flipped only when the game's current one differs from
        // the wanted one.
        if (game.NextShipOrientation() != ship.orientation) game.ToggleShipOrientation();
        const int64_t placedBefore = game.CurrentShipIndex();
        const PlacementResult placement = game.PlaceNextShip(ship.row, ship.col);
        // Success is read from the ship index advancing, not from the outcome. On failure the
        // ASSERT returns from this helper, so the remaining ships are not placed.
        ASSERT_EQ(game.CurrentShipIndex(), placedBefore + 1)
            << "ship at (" << ship.row << "," << ship.col << "): " << MessageFor(placement);
    }
}

std::vector<ShipAt> TopRowsFleet(int64_t side) { return PackedDuelFleet(side, true); }

std::vector<ShipAt> BottomRowsFleet(int64_t side) { return PackedDuelFleet(side, false); }

std::string Observe(const BroadsiderGame& game) {
    std::ostringstream out;
    // The first line holds every scalar query, so a change to phase, turn, ship index or counts
    // shows up when two texts are compared.
    out << "rows " << game.Rows() << " cols " << game.Cols() << " grid " << game.GridSize() << " mode " << game.Mode()
        << " state " << game.State() << " turn " << game.CurrentTurn() << " ship " << game.CurrentShipIndex()
        << " orientation " << game.ShipOrientation() << " next '" << game.GetCurrentShipName() << "' "
        << game.GetCurrentShipSize() << " ships " << game.GetFoundShipsCount() << "/" << game.GetTotalShipsCount()
        << '\n';
    // Each row line shows the human's record, the computer's record, the ship map and the row clue
    // side by side, and the column clues close the text.
    for (int64_t row = 0; row < game.Rows(); ++row) {
        for (int64_t col = 0; col < game.Cols(); ++col) out << game.GetCellState(row, col);
        out << ' ';
        for (int64_t col = 0; col < game.Cols(); ++col) out << game.GetComputerCellState(row, col);
        out << ' ';
        for (int64_t col = 0; col < game.Cols(); ++col) out << (game.HasShipAt(row, col) ? '#' : '.');
        out << ' ' << game.GetRowClue(row) << '\n';
    }
    for (int64_t col = 0; col < game.Cols(); ++col) out << game.GetColumnClue(col) << ' ';
    return out.str();
}

CellList CellsWhere(const BroadsiderGame& game, const std::function<bool(int64_t row, int64_t col)>& holds) {
    CellList cells;
    for (int64_t row = 0; row < game.Rows(); ++row) {
        for (int64_t col = 0; col < game.Cols(); ++col) {
            // The nested loops give the row-major order that the expected CellLists in the tests
            // rely on.
            if (holds(row, col)) cells.emplace_back(row, col);
        }
    }
    return cells;
}

CellList CellsMarked(const BroadsiderGame& game, ShotMark mark) {
    return CellsWhere(game, [&](int64_t row, int64_t col) { return game.MarkAt(row, col) == mark; });
}

CellList ShipCells(const BroadsiderGame& game) {
    return CellsWhere(game, [&](int64_t row, int64_t col) { return game.HasShipAt(row, col); });
}

void DuelFixture::StartDuel(int64_t side, const std::vector<ShipAt>& computerFleet,
                            const std::vector<ShipAt>& humanFleet) {
    ScriptFleet(mRandom, side, side, computerFleet);
    mGame = std::make_unique<BroadsiderGame>(side, side, GameMode::VersusComputer, mRandom);
    ASSERT_EQ(mRandom.Remaining(), 0u);
    PlaceHumanFleet(*mGame, humanFleet);
    // This is the row-major index of the first cell of the middle row: side 6 gives 18, that is
    // (3,0).
    mNextWater = (side / 2) * side;
}

void DuelFixture::HumanMisses() {
    const int64_t cols = mGame->Cols();
    while (mGame->MarkAt(mNextWater / cols, mNextWater % cols) != ShotMark::Untouched) ++mNextWater;
    ASSERT_EQ(mGame->FireHumanShot(mNextWater / cols, mNextWater % cols), ShotOutcome::Miss);
}

}  // namespace broadsider::testing
