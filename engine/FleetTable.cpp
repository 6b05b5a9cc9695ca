/*
 * Holds the game's fixed table of boards and fleets and answers lookups on it: the fleets for a
 * row count, the distinct sizes in a fleet, and the name for each ship size. The table is built
 * once, on the first call, and lives for the whole program, so the references that FleetsForRows
 * returns stay valid.
 */
#include "FleetTable.h"

#include <algorithm>

namespace broadsider {

namespace {

struct ShipClass {
    int64_t size;
    const char* name;
};

constexpr ShipClass ShipClasses[] = {
    {1, "Destroyer"}, {2, "Submarine"}, {3, "Cruiser"}, {4, "Broadsider"}, {5, "Carrier"},
};

}  // namespace

const std::vector<BoardFleets>& FleetTable() {
    static const std::vector<BoardFleets> table = {
        {"Easy", 6, {2, 3}, {2, 2, 3}},
        {"Medium", 8, {2, 3, 3, 4}, {1, 1, 1, 1, 2, 2, 2, 3, 3, 4}},
        {"Hard", 10, {2, 2, 3, 3, 4}, {1, 1, 1, 1, 2, 2, 2, 3, 3, 4}},
    };
    return table;
}

const BoardFleets& FleetsForRows(int64_t rows) {
    const std::vector<BoardFleets>& table = FleetTable();
    const auto board =
        std::find_if(table.begin(), table.end(), [rows](const BoardFleets& b) { return rows <= b.side; });
    // A row count above every side falls back to the last board. For example, 7 rows finds Medium
    // (side 8) and 12 rows gets Hard.
    return board != table.end() ? *board : table.back();
}

std::vector<int64_t> SizesIn(const std::vector<int64_t>& fleet) {
    std::vector<int64_t> sizes = fleet;
    std::sort(sizes.begin(), sizes.end());
    // std::unique drops only adjacent duplicates, so the sort has to come first; {2, 2, 3} becomes
    // {2, 3}.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

std::string ShipName(int64_t size) {
    for (const ShipClass& ship : ShipClasses) {
        if (ship.size == size) return ship.name;
    }
    return "Ship";
}

}  // namespace broadsider
