#include "BroadsiderGame.h"

namespace broadsider {

// No two ships of a fleet touch, so the straight run of ship cells through a cell, along
// the one axis on which it has ship neighbours, is exactly one ship.
void BroadsiderGame::GetShipCells(int64_t row, int64_t col, std::vector<int64_t>& cells, bool useSolution) const {
    cells.clear();
    const std::vector<bool>& fleet = FleetGrid(useSolution);
    const bool horizontal = IsShipCell(fleet, row, col - 1) || IsShipCell(fleet, row, col + 1);
    const bool vertical = IsShipCell(fleet, row - 1, col) || IsShipCell(fleet, row + 1, col);
    if (horizontal == vertical) {  // a one-cell ship (ship neighbours on both axes cannot occur)
        cells.insert(cells.end(), {row, col});
        return;
    }

    const int64_t dr = vertical ? 1 : 0;
    const int64_t dc = horizontal ? 1 : 0;
    int64_t r = row;
    int64_t c = col;
    while (IsShipCell(fleet, r - dr, c - dc)) {
        r -= dr;
        c -= dc;
    }
    for (; IsShipCell(fleet, r, c); r += dr, c += dc) cells.insert(cells.end(), {r, c});
}

bool BroadsiderGame::IsCompleteShipFound(int64_t row, int64_t col, std::vector<bool>& visited) const {
    return IsCompleteFleetShipFound(row, col, visited, true);
}

bool BroadsiderGame::IsCompleteComputerShipFound(int64_t row, int64_t col, std::vector<bool>& visited) const {
    return IsCompleteFleetShipFound(row, col, visited, false);
}

// Marks the ship's cells visited from its left or top end up to the first one the human
// has not hit.
bool BroadsiderGame::IsCompleteFleetShipFound(int64_t row, int64_t col, std::vector<bool>& visited,
                                              bool useSolution) const {
    std::vector<int64_t> cells;
    GetShipCells(row, col, cells, useSolution);
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        const auto index = static_cast<std::size_t>(GetIndex(cells[i], cells[i + 1]));
        visited[index] = true;
        if (mPlayerGrid[index] != ShotMark::Hit) return false;
    }
    return true;
}

// A cell that Show Solution revealed belongs to the fleet the human was searching (in a
// duel the computer's), so its segment comes from that fleet; any other ship cell is one
// of the human's own board, which is the hidden fleet in a puzzle.
std::string BroadsiderGame::GetShipPositionAt(int64_t row, int64_t col) const {
    const bool revealed = MarkAt(row, col) == ShotMark::Revealed;
    return SegmentOf(revealed ? SearchedFleet() : mSolutionGrid, row, col);
}

std::string BroadsiderGame::GetHumanFleetPositionAt(int64_t row, int64_t col) const {
    return SegmentOf(mSolutionGrid, row, col);
}

std::string BroadsiderGame::SegmentOf(const std::vector<bool>& fleet, int64_t row, int64_t col) const {
    if (!IsShipCell(fleet, row, col)) return "none";
    const bool left = IsShipCell(fleet, row, col - 1);
    const bool right = IsShipCell(fleet, row, col + 1);
    const bool above = IsShipCell(fleet, row - 1, col);
    const bool below = IsShipCell(fleet, row + 1, col);
    const bool horizontal = left || right;
    const bool vertical = above || below;

    if (!horizontal && !vertical) return "single";
    if (horizontal && vertical) return "none";
    if (horizontal) {
        if (left && right) return "horizontal_middle";
        return left ? "horizontal_end" : "horizontal_start";
    }
    if (above && below) return "vertical_middle";
    return above ? "vertical_end" : "vertical_start";
}

}  // namespace broadsider
