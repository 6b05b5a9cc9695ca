#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "LogicPuzzle.h"
#include "Random.h"

namespace broadsider {

// Draws layouts of a fleet on a square board under the no-touch rule, every layout that
// holds the whole fleet equally likely.
//
// Drawing ships one by one at independent uniform positions and starting over whenever
// two touch is uniform too, but on 8x8 the ten ships fit one try in three million. So a
// layout is drawn as a set of ship cells instead: any set in which no two cells meet only
// at a corner is straight ships that do not touch, and a pass over the board draws such a
// set with probability proportional to cellWeight^cells * shipWeight^ships, from a table
// of the weights of all ways to fill the rest of the board. Every layout of the fleet has
// the same cells and ships, so all are equally likely; a set that is not the fleet is
// drawn again. The two weights are chosen so that a draw has the fleet's cells and ships
// on average, which makes one draw in forty (6x6) to one in two hundred (10x10) the fleet.
// Uniform up to the rounding of the table's floating-point weights.
class FleetLayoutSampler {
public:
    // A side out of 1..MaxLogicPuzzleSide, or a ship size below 1, leaves a sampler that
    // finds nothing.
    FleetLayoutSampler(int64_t side, std::vector<int64_t> fleet);

    // Ships bow first, in the order their bows come row by row; none when no draw out of
    // many held the fleet (so for a fleet that cannot fit, after a few milliseconds).
    std::optional<std::vector<PlacedShip>> Draw(RandomSource& random) const;

private:
    enum class Occupation : uint8_t {
        Forbidden,  // the cell would meet a ship cell at a corner, or join two runs
        Extends,    // the cell lengthens the run to its left or above
        Starts,     // the cell starts a ship
    };

    // What the pass knows when it reaches a cell: the cells of the row above from the
    // column to the left of it onwards, and the cells before it in its own row. Bit k is
    // the cell k + 1 places back.
    using Window = uint32_t;
    static_assert(MaxLogicPuzzleSide + 1 < 32, "a window holds a row and a cell");

    Occupation Occupy(int64_t index, Window window) const;
    Occupation OccupationOf(int64_t index, Window window) const;  // from the table Occupy fills
    void FillOccupations();
    Window Next(Window window, bool ship) const { return ((window << 1) | (ship ? 1U : 0U)) & mWindowMask; }
    double WeightOf(Occupation occupation) const;
    void TuneWeights();
    void FillTable();
    std::optional<std::vector<bool>> DrawCells(RandomSource& random) const;
    std::optional<std::vector<PlacedShip>> FleetIn(const std::vector<bool>& cells) const;

    int64_t mSide = 0;
    std::vector<int64_t> mFleet;  // ascending
    int64_t mFleetCells = 0;
    bool mUsable = false;
    Window mWindowMask = 0;
    double mCellWeight = 1;
    double mShipWeight = 1;
    std::vector<Occupation> mOccupations;  // [index * windows + window]
    std::vector<double> mTable;  // [index * windows + window]: the weight of all ways to fill the cells from index on
};

}  // namespace broadsider
