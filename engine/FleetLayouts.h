#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ShipPlacements.h"

namespace broadsider {

// Over the layouts of the whole fleet that agree with a shot record (every hit covered,
// no ship on water, no two ships touching), how much of them has a ship on each cell.
struct LayoutTally {
    double total = 0;            // the layouts, or the summed weight of the sampled ones
    std::vector<double> onCell;  // by cell: the part of total with a ship on that cell
};

// Every layout, counted exactly; none when that takes more than stepBudget ships placed.
std::optional<LayoutTally> CountLayouts(const ShipPlacements& placements, int64_t stepBudget);

// Layouts drawn at random and weighted so that the tally estimates the exact one; the
// same seed draws the same layouts.
LayoutTally SampleLayouts(const ShipPlacements& placements, int64_t samples, uint64_t seed);

}  // namespace broadsider
