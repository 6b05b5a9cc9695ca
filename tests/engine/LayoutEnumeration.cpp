/*
 * Lists every way to lay out a fleet on a square board with no two ships touching, for tests that
 * compare against the solver. AllLayouts sorts the ship sizes and then places one ship at a time
 * by depth-first backtracking. For each ship it tries every placement that PlacementsOf gives and
 * skips any that Touch a ship already placed. Each full layout is copied out. The recursion shares
 * one growing layout vector, so every push needs its matching pop.
 */
#include "LayoutEnumeration.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace broadsider::testing {

namespace {

// Lists horizontal placements in row-major order, then vertical ones, and keeps only those that
// stay on the board. For example, side 3 and size 2 give 6 + 6 = 12 placements, and size 1 gives
// 9. A size larger than the side gives none, so that fleet has no layouts.
std::vector<PlacedShip> PlacementsOf(int64_t side, int64_t size) {
    std::vector<PlacedShip> placements;
    for (const Orientation orientation : {Orientation::Horizontal, Orientation::Vertical}) {
        if (size == 1 && orientation == Orientation::Vertical) break;  // the same cells as horizontal
        const bool horizontal = orientation == Orientation::Horizontal;
        for (int64_t row = 0; row < side; ++row) {
            for (int64_t col = 0; col < side; ++col) {
                if ((horizontal ? col : row) + size <= side) placements.push_back({{row, col}, size, orientation});
            }
        }
    }
    return placements;
}

Cell CellOf(const PlacedShip& ship, int64_t i) {
    return ship.orientation == Orientation::Horizontal ? Cell{ship.bow.row, ship.bow.col + i}
                                                       : Cell{ship.bow.row + i, ship.bow.col};
}

// Ships touch when any cell of one is within one row and one column of a cell of the other.
// Overlap, side contact and diagonal contact all count.
bool Touch(const PlacedShip& a, const PlacedShip& b) {
    for (int64_t i = 0; i < a.size; ++i) {
        for (int64_t j = 0; j < b.size; ++j) {
            const Cell x = CellOf(a, i);
            const Cell y = CellOf(b, j);
            if (std::abs(x.row - y.row) <= 1 && std::abs(x.col - y.col) <= 1) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::vector<PlacedShip>> AllLayouts(int64_t side, const std::vector<int64_t>& fleet) {
    std::vector<int64_t> sizes = fleet;
    // Sorting largest first puts equal sizes next to each other, which the same-size check below
    // depends on.
    std::sort(sizes.rbegin(), sizes.rend());
    std::vector<std::vector<PlacedShip>> layouts;
    std::vector<PlacedShip> layout;
    // Ships of one size take their placements in increasing order, so that swapping two of
    // them does not count as another layout.
    std::function<void(std::size_t, std::size_t)> place = [&](std::size_t ship, std::size_t firstPlacement) {
        if (ship == sizes.size()) {
            // An empty fleet reaches this at once and records one empty layout.
            layouts.push_back(layout);
            return;
        }
        // The list depends only on side and size, so ships of the same size see the same order and
        // their indices can be compared.
        const std::vector<PlacedShip> placements = PlacementsOf(side, sizes[ship]);
        for (std::size_t p = firstPlacement; p < placements.size(); ++p) {
            const bool free = std::none_of(layout.begin(), layout.end(),
                                           [&](const PlacedShip& other) { return Touch(other, placements[p]); });
            if (!free) continue;
            layout.push_back(placements[p]);
            const bool sameSizeNext = ship + 1 < sizes.size() && sizes[ship + 1] == sizes[ship];
            // For fleet {1, 1}, the second single starts after the first's index, so each pair of
            // cells is counted once rather than twice.
            place(ship + 1, sameSizeNext ? p + 1 : 0);
            layout.pop_back();
        }
    };
    place(0, 0);
    return layouts;
}

}  // namespace broadsider::testing
