#include "FleetLayouts.h"

#include "PartialLayout.h"

namespace broadsider {

namespace {

// Where the next ship of a class that covers no hit may lie, so that each set of such
// ships is counted once: at a later heading, or at the same heading and a later anchor,
// than the one before it.
struct FreeShipStart {
    std::size_t heading = 0;
    int64_t anchor = 0;
};

// Counts the layouts by building each exactly once: while a hit is uncovered, the ship
// over the first such hit is chosen (of any class); then the remaining ships, largest
// first.
class LayoutCounter {
public:
    LayoutCounter(const ShipPlacements& placements, int64_t stepBudget)
        : mPlacements(placements),
          mLayout(placements),
          mFreeStart(placements.Classes().size()),
          mStepsLeft(stepBudget) {
        mTally.onCell.assign(static_cast<std::size_t>(placements.CellCount()), 0.0);
    }

    std::optional<LayoutTally> Count() {
        mTally.total = Complete();
        if (mStepsLeft < 0) return std::nullopt;
        return mTally;
    }

private:
    double Complete();
    double CoverHit(int64_t hit);
    double PlaceFreeShip(std::size_t shipClass);
    double Extend(const Placement& placement, std::size_t shipClass);

    const ShipPlacements& mPlacements;
    PartialLayout mLayout;
    std::vector<FreeShipStart> mFreeStart;  // by class
    LayoutTally mTally;
    int64_t mStepsLeft;  // below 0: the budget is spent and the count abandoned
};

// The number of ways to complete the layout being built.
double LayoutCounter::Complete() {
    if (const std::optional<int64_t> hit = mLayout.UncoveredHit(mPlacements.Hits())) return CoverHit(*hit);
    for (std::size_t shipClass = 0; shipClass < mLayout.shipsLeft.size(); ++shipClass) {
        if (mLayout.shipsLeft[shipClass] > 0) return PlaceFreeShip(shipClass);
    }
    return 1;
}

double LayoutCounter::CoverHit(int64_t hit) {
    double layouts = 0;
    for (const PlacementRef& ref : mPlacements.Through(hit)) {
        const Placement& placement = mPlacements.At(ref);
        if (mLayout.shipsLeft[ref.shipClass] > 0 && mLayout.Admits(placement)) {
            layouts += Extend(placement, ref.shipClass);
        }
    }
    return layouts;
}

double LayoutCounter::PlaceFreeShip(std::size_t shipClass) {
    const ShipClass& ships = mPlacements.Classes()[shipClass];
    const FreeShipStart start = mFreeStart[shipClass];
    double layouts = 0;
    for (std::size_t h = start.heading; h < ships.headings.size(); ++h) {
        const Heading& heading = ships.headings[h];
        CellBits anchors = ships.AnchorsClearOf(heading, mLayout.blocked);
        if (h == start.heading) anchors = anchors.Common(CellBits::From(start.anchor));
        anchors.ForEach([&](int64_t anchor) {
            mFreeStart[shipClass] = {h, anchor + 1};
            layouts += Extend(heading.byAnchor[static_cast<std::size_t>(anchor)], shipClass);
        });
    }
    mFreeStart[shipClass] = start;
    return layouts;
}

// Places the ship, counts the completions, takes the ship back, and credits its cells
// with every layout that holds it.
double LayoutCounter::Extend(const Placement& placement, std::size_t shipClass) {
    if (--mStepsLeft < 0) return 0;
    const CellBits shipsBefore = mLayout.ships;
    const CellBits blockedBefore = mLayout.blocked;
    mLayout.Place(placement, shipClass);
    const double layouts = Complete();
    mLayout.ships = shipsBefore;
    mLayout.blocked = blockedBefore;
    ++mLayout.shipsLeft[shipClass];
    placement.cells.ForEach([&](int64_t cell) { mTally.onCell[static_cast<std::size_t>(cell)] += layouts; });
    return layouts;
}

}  // namespace

std::optional<LayoutTally> CountLayouts(const ShipPlacements& placements, int64_t stepBudget) {
    return LayoutCounter(placements, stepBudget).Count();
}

}  // namespace broadsider
