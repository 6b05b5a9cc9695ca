#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ShipPlacements.h"

namespace broadsider {

// A layout of the fleet being built: the ships placed so far and how many of each class
// are still to place.
struct PartialLayout {
    explicit PartialLayout(const ShipPlacements& placements) {
        for (const ShipClass& shipClass : placements.Classes()) shipsLeft.push_back(shipClass.count);
    }

    // A ship may go where it neither overlaps nor touches a ship placed before.
    bool Admits(const Placement& placement) const { return !placement.cells.Intersects(blocked); }

    void Place(const Placement& placement, std::size_t shipClass) {
        ships |= placement.cells;
        blocked |= placement.halo;
        --shipsLeft[shipClass];
    }

    // The first hit no placed ship covers yet.
    std::optional<int64_t> UncoveredHit(const CellBits& hits) const {
        const CellBits uncovered = hits.Without(ships);
        if (uncovered.Empty()) return std::nullopt;
        return uncovered.Lowest();
    }

    CellBits ships;                  // the cells of the ships placed
    CellBits blocked;                // the placed ships and every cell beside them
    std::vector<int64_t> shipsLeft;  // by class
};

}  // namespace broadsider
