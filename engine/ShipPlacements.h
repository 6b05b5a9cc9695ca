#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "CellBits.h"
#include "ShotRecord.h"

namespace broadsider {

// One way a ship may lie.
struct Placement {
    CellBits cells;
    CellBits halo;  // the cells and all their neighbours, diagonals included: no other ship lies there
};

// Where the ships of one class may lie heading one way.
struct Heading {
    int64_t step = 1;                 // from one cell of a ship to the next: 1 across, the row length down
    CellBits anchors;                 // the left or top cells of the placements the record allows
    std::vector<Placement> byAnchor;  // by anchor cell; meaningful for the cells of anchors
};

// The ships of one size in the fleet and where, by the shot record alone, one of them may lie.
struct ShipClass {
    int64_t size = 0;
    int64_t count = 0;
    std::vector<Heading> headings;  // across, then down; a one-cell ship has only one

    // The anchors of a heading whose ship neither overlaps nor touches the blocked cells.
    CellBits AnchorsClearOf(const Heading& heading, const CellBits& blocked) const;
};

// A placement by its class, heading and anchor.
struct PlacementRef {
    std::size_t shipClass;
    std::size_t heading;
    int64_t anchor;
};

// Where the ships of a fleet may lie, each taken alone, given a shot record: on the board,
// on no cell known to be water, and touching no hit that is not its own, since that hit
// belongs to another ship and ships never touch, not even at a corner.
class ShipPlacements {
public:
    // None for a board of more cells than CellBits holds.
    static std::optional<ShipPlacements> Find(const ShotRecord& record, const std::vector<int64_t>& fleet);

    const std::vector<ShipClass>& Classes() const { return mClasses; }  // largest ships first
    const CellBits& Hits() const { return mHits; }
    int64_t CellCount() const { return mCellCount; }

    const Placement& At(const PlacementRef& ref) const {
        return mClasses[ref.shipClass].headings[ref.heading].byAnchor[static_cast<std::size_t>(ref.anchor)];
    }

    // Calls visit(ref, placement) for every placement of every class.
    template <typename Visit>
    void ForEachPlacement(Visit visit) const {
        for (std::size_t c = 0; c < mClasses.size(); ++c) {
            for (std::size_t h = 0; h < mClasses[c].headings.size(); ++h) {
                mClasses[c].headings[h].anchors.ForEach([&](int64_t anchor) {
                    const PlacementRef ref{c, h, anchor};
                    visit(ref, At(ref));
                });
            }
        }
    }

    // The placements, of any class, that cover a hit.
    const std::vector<PlacementRef>& Through(int64_t hit) const { return mThroughHit[static_cast<std::size_t>(hit)]; }

private:
    ShipPlacements(const ShotRecord& record, const std::vector<int64_t>& fleet);
    void AddClasses(const std::vector<int64_t>& fleet);
    Heading HeadingOf(const ShotRecord& record, int64_t size, const Cell& step) const;
    void IndexPlacementsThroughHits();

    std::vector<ShipClass> mClasses;
    CellBits mHits;
    CellBits mWater;  // cells known to hold no ship
    int64_t mCellCount = 0;
    std::vector<std::vector<PlacementRef>> mThroughHit;  // by cell
};

}  // namespace broadsider
