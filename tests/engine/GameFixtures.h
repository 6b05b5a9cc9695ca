#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GamePrinters.h"
#include "ScriptedRandom.h"
#include "engine/BroadsiderGame.h"

namespace broadsider::testing {

// Short orientation names for the fleet tables of the tests.
inline constexpr Orientation H = Orientation::Horizontal;
inline constexpr Orientation V = Orientation::Vertical;

// A ship by its anchor (left or top end) and orientation.
struct ShipAt {
    int64_t row;
    int64_t col;
    Orientation orientation;
};

using CellList = std::vector<std::pair<int64_t, int64_t>>;

// One successful random placement attempt per ship, in fleet order.
void ScriptFleet(ScriptedRandom& random, int64_t rows, int64_t cols, const std::vector<ShipAt>& ships);

// A side x side puzzle whose hidden fleet is laid out by a scripted random source.
BroadsiderGame MakePuzzle(ScriptedRandom& random, int64_t side, const std::vector<ShipAt>& hiddenFleet);

// The 6x6 hidden fleet (0,0)-(0,1), (2,0)-(2,1) and (4,0)-(4,2).
std::vector<ShipAt> SmallPuzzleFleet();

// Places the human's fleet through PlacePlayerShip, turning each ship as asked.
void PlaceHumanFleet(BroadsiderGame& game, const std::vector<ShipAt>& ships);

// The duel fleet of a side x side board, horizontal, in the order it is placed: left to
// right with a cell of water between ships, on row 0, then row 2 and so on. On every
// board it stays clear of the lower half.
std::vector<ShipAt> TopRowsFleet(int64_t side);

// The same on the bottom row, then two rows up and so on; clear of the centre.
std::vector<ShipAt> BottomRowsFleet(int64_t side);

// Everything a player can see of a game, so that a refused command can be shown to
// change nothing.
std::string Observe(const BroadsiderGame& game);

// The cells of the board for which holds answers true, row-major.
CellList CellsWhere(const BroadsiderGame& game, const std::function<bool(int64_t row, int64_t col)>& holds);

// The cells whose mark in the human's record is mark, row-major.
CellList CellsMarked(const BroadsiderGame& game, ShotMark mark);

// The cells of the fleet that HasShipAt shows, row-major.
CellList ShipCells(const BroadsiderGame& game);

// A 6x6 puzzle with the SmallPuzzleFleet hidden.
class SmallPuzzleTest : public ::testing::Test {
protected:
    ScriptedRandom mRandom;
    BroadsiderGame mPuzzle = MakePuzzle(mRandom, 6, SmallPuzzleFleet());
};

// A duel whose computer fleet is laid out by a scripted random source.
class DuelFixture {
public:
    // Builds a side x side duel with the given computer fleet and places the human's fleet.
    void StartDuel(int64_t side, const std::vector<ShipAt>& computerFleet, const std::vector<ShipAt>& humanFleet);

    // The human fires at water (the lower half of the board, row-major) until the turn
    // passes to the computer.
    void HumanMisses();

    BroadsiderGame& Game() { return *mGame; }
    ScriptedRandom& Random() { return mRandom; }

private:
    ScriptedRandom mRandom;
    std::unique_ptr<BroadsiderGame> mGame;
    int64_t mNextWater = 0;
};

}  // namespace broadsider::testing
