#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ShipPlacements.h"

namespace broadsider {

// Over the layouts of the whole fleet that agree with a shot record (every hit covered,
// no ship on water, no two ships touching), how much of them has a ship on each cell.
struct LayoutTally {
    double total = 0;              // the layouts, or the summed weight of the sampled ones
    std::vector<double> onCell;    // by cell: the part of total with a ship on that cell
};

// Every layout, counted exactly; none when that takes more than stepBudget ships placed.
std::optional<LayoutTally> CountLayouts(const ShipPlacements& placements, int64_t stepBudget);

// Layouts drawn at random and weighted so that the tally estimates the exact one; the
// same seed draws the same layouts.
LayoutTally SampleLayouts(const ShipPlacements& placements, int64_t samples, uint64_t seed);

// A layout being built: the ships placed so far and how many of each class are still to
// place.
struct PartialLayout {
    explicit PartialLayout(const ShipPlacements& placements);

    // A ship may go where it neither overlaps nor touches a ship placed before.
    bool Admits(const Placement& placement) const { return !placement.cells.Intersects(blocked); }
    void Place(const Placement& placement, std::size_t shipClass);

    // The first hit no placed ship covers yet.
    std::optional<int64_t> UncoveredHit(const CellBits& hits) const;

    CellBits ships;                   // the cells of the ships placed
    CellBits blocked;                 // the placed ships and every cell beside them
    std::vector<int64_t> shipsLeft;   // by class
};

}  // namespace broadsider
