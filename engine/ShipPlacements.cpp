/*
 * Lists, for a shot record and a fleet, every straight placement of each ship size that covers no
 * known water and touches no hit but its own. The constructor first splits the marks into hit and
 * water sets, then groups the fleet into classes by size, then builds an across heading and, for
 * ships longer than one, a down heading per class. Last, it indexes every placement by the hits it
 * covers, which needs the headings already built. AnchorsClearOf later narrows a heading's anchors
 * against a set of blocked cells.
 */
#include "ShipPlacements.h"

#include <algorithm>
#include <functional>

namespace broadsider {

namespace {

bool IsShipMark(ShotMark mark) { return mark == ShotMark::Hit || mark == ShotMark::Revealed; }

// Anything fired at that showed no ship is water.
bool IsWaterMark(ShotMark mark) { return mark != ShotMark::Untouched && !IsShipMark(mark); }

// The cells of a ship of size cells from anchor on in steps of step, and its halo; none
// when it runs off the board.
std::optional<Placement> PlacementAt(const ShotRecord& record, const Cell& anchor, int64_t size, const Cell& step) {
    Placement placement;
    for (int64_t i = 0; i < size; ++i) {
        const Cell cell{anchor.row + i * step.row, anchor.col + i * step.col};
        // Checking the cell rather than its index keeps an across run from wrapping onto the next
        // row; a run that leaves the board is refused whole.
        if (!record.IsOnBoard(cell)) return std::nullopt;
        placement.cells.Add(record.IndexOf(cell));
        for (int64_t dr = -1; dr <= 1; ++dr) {
            for (int64_t dc = -1; dc <= 1; ++dc) {
                const Cell neighbour{cell.row + dr, cell.col + dc};
                // With dr and dc both zero the cell itself joins the halo, so the halo holds the
                // ship's cells as well as their neighbours.
                if (record.IsOnBoard(neighbour)) placement.halo.Add(record.IndexOf(neighbour));
            }
        }
    }
    return placement;
}

}  // namespace

CellBits ShipClass::AnchorsClearOf(const Heading& heading, const CellBits& blocked) const {
    const CellBits open = blocked.Complement();
    CellBits anchors = heading.anchors;
    // Pass i keeps the anchors whose i-th cell along the heading is open, with the open set
    // lowered by i steps to line that cell up with its anchor; the loop stops as soon as no anchor
    // is left.
    for (int64_t i = 0; i < size && !anchors.Empty(); ++i) anchors = anchors.Common(open.Lowered(i * heading.step));
    return anchors;
}

std::optional<ShipPlacements> ShipPlacements::Find(const ShotRecord& record, const std::vector<int64_t>& fleet) {
    // A board with more cells than CellBits holds cannot be put in its sets, so no placements are
    // offered.
    if (record.CellCount() > CellBits::Capacity) return std::nullopt;
    return ShipPlacements(record, fleet);
}

ShipPlacements::ShipPlacements(const ShotRecord& record, const std::vector<int64_t>& fleet)
    : mCellCount(record.CellCount()) {
    for (int64_t index = 0; index < mCellCount; ++index) {
        if (IsShipMark(record.MarkAt(index))) mHits.Add(index);
        if (IsWaterMark(record.MarkAt(index))) mWater.Add(index);
    }
    AddClasses(fleet);
    for (ShipClass& shipClass : mClasses) {
        shipClass.headings.push_back(HeadingOf(record, shipClass.size, {0, 1}));
        // A one-cell ship gets only the across heading, so each of its placements is listed once.
        if (shipClass.size > 1) shipClass.headings.push_back(HeadingOf(record, shipClass.size, {1, 0}));
    }
    IndexPlacementsThroughHits();
}

void ShipPlacements::AddClasses(const std::vector<int64_t>& fleet) {
    std::vector<int64_t> sizes = fleet;
    // Sorting largest first puts equal sizes side by side: a fleet of 2, 3, 2 gives the classes
    // (3, one ship) and (2, two ships).
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    for (const int64_t size : sizes) {
        if (mClasses.empty() || mClasses.back().size != size) mClasses.push_back({size, 0, {}});
        ++mClasses.back().count;
    }
}

Heading ShipPlacements::HeadingOf(const ShotRecord& record, int64_t size, const Cell& step) const {
    Heading heading;
    heading.step = step.row * record.Cols() + step.col;
    heading.byAnchor.resize(static_cast<std::size_t>(mCellCount));
    // byAnchor is already sized to the board here, so At stays indexable even though no anchor is
    // added.
    if (size > std::max(record.Rows(), record.Cols())) return heading;  // longer than the board: nowhere
    for (int64_t anchor = 0; anchor < mCellCount; ++anchor) {
        const std::optional<Placement> placement = PlacementAt(record, record.CellAt(anchor), size, step);
        if (!placement || placement->cells.Intersects(mWater)) continue;
        // A hit in the halo but outside the ship's own cells must belong to another ship, and
        // ships never touch.
        if (placement->halo.Without(placement->cells).Intersects(mHits)) continue;
        heading.anchors.Add(anchor);
        heading.byAnchor[static_cast<std::size_t>(anchor)] = *placement;
    }
    return heading;
}

void ShipPlacements::IndexPlacementsThroughHits() {
    // assign drops any earlier lists; each hit then lists every placement that covers it, across
    // all classes and headings.
    mThroughHit.assign(static_cast<std::size_t>(mCellCount), {});
    ForEachPlacement([this](const PlacementRef& ref, const Placement& placement) {
        placement.cells.Common(mHits).ForEach(
            [&](int64_t hit) { mThroughHit[static_cast<std::size_t>(hit)].push_back(ref); });
    });
}

}  // namespace broadsider
