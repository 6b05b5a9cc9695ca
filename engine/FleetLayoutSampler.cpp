/*
 * Draws fleet layouts by first building tables for one row-major pass that picks ship cells under
 * the no-touch rule, then drawing until a set of cells forms exactly the fleet. The constructor
 * must run FillOccupations, TuneWeights and FillTable in that order. The occupation table feeds
 * both later steps, and FillTable bakes in the weights that TuneWeights settles on. DrawCells
 * walks the board forward, choosing each cell in proportion to the table's weights of the fills
 * that follow. FleetIn then turns an accepted cell set into ships.
 */
#include "FleetLayoutSampler.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace broadsider {

namespace {

// One draw in two hundred or more holds the fleet, so this many all missing it means it has no room.
constexpr int64_t MaxDraws = 20000;
// Upper bound on tuning iterations; a rough fit still draws uniformly, only hitting the fleet less
// often.
constexpr int64_t NewtonSteps = 12;
// TuneWeights stops once the two log-weight steps together move less than this.
constexpr double CloseEnough = 0.01;
// Keeps every weight of the table within a double on the largest board.
constexpr double MaxLogWeight = 3;
// A 53-bit integer scaled by 2^-53 is a fraction in [0, 1) that a double holds exactly.
constexpr int64_t FractionBits = 53;

// Sums over all ways to fill the cells from some cell on: of the weight, and of the
// weight times cells, ships and their products, from which the mean and the spread of
// cells and ships follow.
struct Moments {
    double weight = 0, cells = 0, ships = 0, cellsCells = 0, cellsShips = 0, shipsShips = 0;

    // The same ways with one more ship cell in front; newShips is 1 when it starts a ship.
    Moments WithCell(double newShips) const {
        // Each fill's counts c and s become c + 1 and s + n, so the sum of weight times (c + 1)
        // squared expands to cellsCells + 2 cells + weight; n is 0 or 1, so n squared is n, which
        // is why shipsShips gains only newShips * weight.
        return {weight,
                cells + weight,
                ships + newShips * weight,
                cellsCells + 2 * cells + weight,
                cellsShips + newShips * cells + ships + newShips * weight,
                shipsShips + 2 * newShips * ships + newShips * weight};
    }

    // Folds in another set of fills scaled by a cell's weight; this is how the ship branch joins
    // the water branch.
    Moments& Add(const Moments& other, double factor) {
        weight += factor * other.weight;
        cells += factor * other.cells;
        ships += factor * other.ships;
        cellsCells += factor * other.cellsCells;
        cellsShips += factor * other.cellsShips;
        shipsShips += factor * other.shipsShips;
        return *this;
    }
};

// Limits value to [-limit, limit]; holds Newton steps to one unit and log weights to MaxLogWeight.
double Clamped(double value, double limit) { return std::max(-limit, std::min(limit, value)); }

}  // namespace

FleetLayoutSampler::FleetLayoutSampler(int64_t side, std::vector<int64_t> fleet)
    : mSide(side), mFleet(std::move(fleet)) {
    // Sorted ascending so front() is the smallest size and FleetIn can compare its sorted run
    // lengths with the fleet directly.
    std::sort(mFleet.begin(), mFleet.end());
    const bool shipsHaveCells = mFleet.empty() || mFleet.front() >= 1;
    // When unusable no tables are built, and Draw returns nothing at once.
    mUsable = side >= 1 && side <= MaxLogicPuzzleSide && shipsHaveCells;
    if (!mUsable) return;
    mFleetCells = std::accumulate(mFleet.begin(), mFleet.end(), int64_t{0});
    // side + 1 low bits set; on side 3 this is 15, so 16 windows each cover the previous four
    // cells.
    mWindowMask = (Window{1} << (side + 1)) - 1;
    FillOccupations();
    TuneWeights();
    FillTable();
}

void FleetLayoutSampler::FillOccupations() {
    const auto windows = static_cast<int64_t>(mWindowMask) + 1;
    mOccupations.resize(static_cast<std::size_t>(mSide * mSide * windows));
    for (int64_t index = 0; index < mSide * mSide; ++index) {
        for (Window window = 0; window <= mWindowMask; ++window) {
            mOccupations[static_cast<std::size_t>(index * windows + window)] = Occupy(index, window);
        }
    }
}

FleetLayoutSampler::Occupation FleetLayoutSampler::OccupationOf(int64_t index, Window window) const {
    return mOccupations[static_cast<std::size_t>(index * (static_cast<int64_t>(mWindowMask) + 1) + window)];
}

FleetLayoutSampler::Occupation FleetLayoutSampler::Occupy(int64_t index, Window window) const {
    const int64_t row = index / mSide;
    const int64_t col = index % mSide;
    // Bit 0 is the cell one place back. On side 3 at index 4 (row 1, column 1), bit 0 is cell 3 to
    // the left, bit 1 cell 2 above-right, bit 2 cell 1 above and bit 3 cell 0 above-left.
    const auto ship = [window](int64_t placesBack) { return ((window >> placesBack) & 1U) != 0; };
    // The row and column checks keep bits that wrap round from the far end of the previous row
    // from counting as neighbours; at column 0, bit 0 is the last cell of the row above.
    const bool aboveLeft = row > 0 && col > 0 && ship(mSide);
    const bool aboveRight = row > 0 && col < mSide - 1 && ship(mSide - 2);
    const bool left = col > 0 && ship(0);
    const bool above = row > 0 && ship(mSide - 1);
    // A ship to the left and one above would join a horizontal and a vertical run into an L.
    if (aboveLeft || aboveRight || (left && above)) return Occupation::Forbidden;
    return left || above ? Occupation::Extends : Occupation::Starts;
}

// A ship cell's factor in the layout weight: cellWeight for each, shipWeight once more for a bow;
// water has factor 1.
double FleetLayoutSampler::WeightOf(Occupation occupation) const {
    switch (occupation) {
    case Occupation::Extends: return mCellWeight;
    case Occupation::Starts: return mCellWeight * mShipWeight;
    case Occupation::Forbidden: break;
    }
    return 0;
}

// Newton's method on the logarithms of the weights, making the mean cells and ships of a
// draw those of the fleet. The weights change only how often a draw holds the fleet,
// never which layout it is, so a rough fit is as uniform as a close one.
void FleetLayoutSampler::TuneWeights() {
    const auto cellCount = mSide * mSide;
    const auto windows = static_cast<std::size_t>(mWindowMask) + 1;
    // Starts from the fleet's share of the board as a cell's chance of being ship; an empty fleet
    // counts as 1 cell to keep the logarithm finite.
    double logCell = std::log(std::max<double>(mFleetCells, 1) / static_cast<double>(cellCount));
    double logShip = 0;
    for (int64_t step = 0; step < NewtonSteps; ++step) {
        mCellWeight = std::exp(logCell);
        mShipWeight = std::exp(logShip);
        // Past the last cell the only fill is the empty one: weight 1, no cells, no ships.
        std::vector<Moments> after(windows, Moments{1});
        std::vector<Moments> here(windows);
        for (int64_t index = cellCount - 1; index >= 0; --index) {
            for (Window window = 0; window <= mWindowMask; ++window) {
                const Occupation occupation = OccupationOf(index, window);
                // Water here adds nothing to the counts, so the rest's moments carry over
                // unchanged.
                Moments moments = after[Next(window, false)];
                if (occupation != Occupation::Forbidden) {
                    const double newShips = occupation == Occupation::Starts ? 1 : 0;
                    moments.Add(after[Next(window, true)].WithCell(newShips), WeightOf(occupation));
                }
                here[window] = moments;
            }
            std::swap(after, here);
        }
        // At index 0 nothing has been seen, so window 0 holds the sums over every fill of the
        // whole board.
        const Moments& all = after[0];
        const double meanCells = all.cells / all.weight;
        const double meanShips = all.ships / all.weight;
        const double varCells = all.cellsCells / all.weight - meanCells * meanCells;
        const double covariance = all.cellsShips / all.weight - meanCells * meanShips;
        const double varShips = all.shipsShips / all.weight - meanShips * meanShips;
        // The covariance matrix of cells and ships is the derivative of their means by the two log
        // weights, so the step solves that 2x2 system. A determinant near zero or NaN leaves it
        // unsolvable, and the current weights stand.
        const double determinant = varCells * varShips - covariance * covariance;
        if (!(determinant > 1e-12)) break;
        const double missingCells = static_cast<double>(mFleetCells) - meanCells;
        const double missingShips = static_cast<double>(mFleet.size()) - meanShips;
        // The inverse of [[varCells, covariance], [covariance, varShips]] applied to the shortfall
        // in cells and ships.
        const double cellStep = Clamped((varShips * missingCells - covariance * missingShips) / determinant, 1);
        const double shipStep = Clamped((varCells * missingShips - covariance * missingCells) / determinant, 1);
        logCell = Clamped(logCell + cellStep, MaxLogWeight);
        logShip = Clamped(logShip + shipStep, MaxLogWeight);
        if (std::abs(cellStep) + std::abs(shipStep) < CloseEnough) break;
    }
    mCellWeight = std::exp(logCell);
    mShipWeight = std::exp(logShip);
}

void FleetLayoutSampler::FillTable() {
    const int64_t cellCount = mSide * mSide;
    const auto windows = static_cast<std::size_t>(mWindowMask) + 1;
    mTable.assign(static_cast<std::size_t>(cellCount + 1) * windows, 0);
    // The extra last row is the empty fill beyond the board, weight 1 in every window.
    std::fill(mTable.end() - static_cast<std::ptrdiff_t>(windows), mTable.end(), 1);
    for (int64_t index = cellCount - 1; index >= 0; --index) {
        const double* after = &mTable[static_cast<std::size_t>(index + 1) * windows];
        double* here = &mTable[static_cast<std::size_t>(index) * windows];
        for (Window window = 0; window <= mWindowMask; ++window) {
            const Occupation occupation = OccupationOf(index, window);
            // The same recurrence as in TuneWeights without the moments; the all-water fill
            // contributes 1, so every entry is at least 1.
            here[window] = after[Next(window, false)];
            if (occupation != Occupation::Forbidden) here[window] += WeightOf(occupation) * after[Next(window, true)];
        }
    }
}

// One pass over the board; it gives up as soon as it has more cells or ships than the fleet.
std::optional<std::vector<bool>> FleetLayoutSampler::DrawCells(RandomSource& random) const {
    const int64_t cellCount = mSide * mSide;
    const auto windows = static_cast<std::size_t>(mWindowMask) + 1;
    std::vector<bool> cells(static_cast<std::size_t>(cellCount), false);
    int64_t shipCells = 0;
    int64_t ships = 0;
    Window window = 0;
    for (int64_t index = 0; index < cellCount; ++index) {
        const Occupation occupation = OccupationOf(index, window);
        bool ship = false;
        if (occupation != Occupation::Forbidden) {
            const double* after = &mTable[static_cast<std::size_t>(index + 1) * windows];
            const double water = after[Next(window, false)];
            const double shipWeight = WeightOf(occupation) * after[Next(window, true)];
            // A ship is chosen with probability shipWeight / (water + shipWeight); for water 3 and
            // shipWeight 1, draws from 0.75 up pick a ship. Water is at least 1, so the sum is
            // never zero.
            const double draw =
                std::ldexp(static_cast<double>(random.InRange(0, (int64_t{1} << FractionBits) - 1)), -FractionBits);
            ship = draw * (water + shipWeight) >= water;
        }
        if (ship) {
            ++shipCells;
            if (occupation == Occupation::Starts) ++ships;
            if (shipCells > mFleetCells || ships > static_cast<int64_t>(mFleet.size())) return std::nullopt;
        }
        cells[static_cast<std::size_t>(index)] = ship;
        // The window must follow the choice actually made, since the next cell's occupation and
        // weights read it.
        window = Next(window, ship);
    }
    return cells;
}

// The straight runs of the cells as ships, if they are exactly the fleet.
std::optional<std::vector<PlacedShip>> FleetLayoutSampler::FleetIn(const std::vector<bool>& cells) const {
    const auto isShip = [&](int64_t row, int64_t col) {
        // Only the far edges need checking, because the scan only looks right and down.
        return row < mSide && col < mSide && cells[static_cast<std::size_t>(row * mSide + col)];
    };
    std::vector<bool> counted(cells.size(), false);
    std::vector<PlacedShip> ships;
    for (int64_t row = 0; row < mSide; ++row) {
        for (int64_t col = 0; col < mSide; ++col) {
            if (!isShip(row, col) || counted[static_cast<std::size_t>(row * mSide + col)]) continue;
            // A run is horizontal when its first cell has a ship to its right; otherwise its cells
            // go down.
            const bool horizontal = isShip(row, col + 1);
            PlacedShip ship{{row, col}, 0, horizontal ? Orientation::Horizontal : Orientation::Vertical};
            // Marking a vertical run's cells here keeps the row-major scan from starting new ships
            // on them.
            for (int64_t r = row, c = col; isShip(r, c); horizontal ? ++c : ++r) {
                counted[static_cast<std::size_t>(r * mSide + c)] = true;
                ++ship.size;
            }
            if (ship.size == 1) ship.orientation = Orientation::Horizontal;
            ships.push_back(ship);
        }
    }
    std::vector<int64_t> sizes;
    for (const PlacedShip& ship : ships) sizes.push_back(ship.size);
    std::sort(sizes.begin(), sizes.end());
    // Both lists are sorted, so this holds only when the runs are exactly the fleet's sizes.
    if (sizes != mFleet) return std::nullopt;
    return ships;
}

std::optional<std::vector<PlacedShip>> FleetLayoutSampler::Draw(RandomSource& random) const {
    if (!mUsable) return std::nullopt;
    for (int64_t draw = 0; draw < MaxDraws; ++draw) {
        const std::optional<std::vector<bool>> cells = DrawCells(random);
        if (!cells) continue;
        if (std::optional<std::vector<PlacedShip>> fleet = FleetIn(*cells)) return fleet;
    }
    return std::nullopt;
}

}  // namespace broadsider
