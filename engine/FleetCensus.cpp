#include "BroadsiderGame.h"

namespace broadsider {

namespace {

// The flag GetShipCells takes: which fleet a census counts.
constexpr bool SolutionFleet = true;
constexpr bool ComputerFleet = false;
constexpr std::optional<int64_t> AnySize = std::nullopt;

}  // namespace

// The census counts the fleet the human searches: the hidden fleet in a puzzle, the
// computer's fleet in any other mode.

int64_t BroadsiderGame::GetTotalShipsCount() const {
    return mGameMode == GameMode::Puzzle ? GetTotalShipsCountPuzzle() : GetTotalShipsCountTwoPlayer();
}

int64_t BroadsiderGame::GetFoundShipsCount() const {
    return mGameMode == GameMode::Puzzle ? GetFoundShipsCountPuzzle() : GetFoundShipsCountTwoPlayer();
}

int64_t BroadsiderGame::GetTotalShipCountBySize(int64_t size) const {
    return mGameMode == GameMode::Puzzle ? GetTotalShipCountBySizePuzzle(size) : GetTotalShipCountBySizeTwoPlayer(size);
}

int64_t BroadsiderGame::GetFoundShipCountBySize(int64_t size) const {
    return mGameMode == GameMode::Puzzle ? GetFoundShipCountBySizePuzzle(size) : GetFoundShipCountBySizeTwoPlayer(size);
}

int64_t BroadsiderGame::GetTotalShipsCountPuzzle() const { return CountShips(SolutionFleet, AnySize); }
int64_t BroadsiderGame::GetTotalShipsCountTwoPlayer() const { return CountShips(ComputerFleet, AnySize); }
int64_t BroadsiderGame::GetFoundShipsCountPuzzle() const { return CountFoundShips(SolutionFleet); }
int64_t BroadsiderGame::GetFoundShipsCountTwoPlayer() const { return CountFoundShips(ComputerFleet); }

int64_t BroadsiderGame::GetTotalShipCountBySizePuzzle(int64_t size) const { return CountShips(SolutionFleet, size); }

int64_t BroadsiderGame::GetTotalShipCountBySizeTwoPlayer(int64_t size) const { return CountShips(ComputerFleet, size); }

int64_t BroadsiderGame::GetFoundShipCountBySizePuzzle(int64_t size) const {
    return CountFoundShipsOfSize(SolutionFleet, size);
}

int64_t BroadsiderGame::GetFoundShipCountBySizeTwoPlayer(int64_t size) const {
    return CountFoundShipsOfSize(ComputerFleet, size);
}

// The scan every count shares: row-major over the fleet, one step at every ship cell not
// yet visited (and, for the found counts, hit by the human). The first cell of a ship met
// this way is its left or top end.
int64_t BroadsiderGame::ScanFleet(bool useSolution, bool startsOnHitsOnly, const CensusStep& step) const {
    const std::vector<bool>& fleet = FleetGrid(useSolution);
    std::vector<bool> visited(fleet.size(), false);
    int64_t count = 0;
    for (int64_t row = 0; row < mRows; ++row) {
        for (int64_t col = 0; col < mCols; ++col) {
            const auto index = static_cast<std::size_t>(GetIndex(row, col));
            const bool isStart =
                !visited[index] && fleet[index] && (!startsOnHitsOnly || mPlayerGrid[index] == ShotMark::Hit);
            if (isStart && step(row, col, visited)) ++count;
        }
    }
    return count;
}

int64_t BroadsiderGame::CountShips(bool useSolution, std::optional<int64_t> size) const {
    std::vector<int64_t> cells;
    return ScanFleet(useSolution, false, [&](int64_t row, int64_t col, std::vector<bool>& visited) {
        CollectShip(row, col, cells, useSolution, visited);
        return !size || static_cast<int64_t>(cells.size() / 2) == *size;
    });
}

int64_t BroadsiderGame::CountFoundShips(bool useSolution) const {
    return ScanFleet(useSolution, true, [&](int64_t row, int64_t col, std::vector<bool>& visited) {
        return useSolution ? IsCompleteShipFound(row, col, visited) : IsCompleteComputerShipFound(row, col, visited);
    });
}

int64_t BroadsiderGame::CountFoundShipsOfSize(bool useSolution, int64_t size) const {
    std::vector<int64_t> cells;
    return ScanFleet(useSolution, true, [&](int64_t row, int64_t col, std::vector<bool>& visited) {
        CollectShip(row, col, cells, useSolution, visited);
        return static_cast<int64_t>(cells.size() / 2) == size && AllCellsHit(cells);
    });
}

// The whole ship through a ship cell, marked visited.
void BroadsiderGame::CollectShip(int64_t row, int64_t col, std::vector<int64_t>& cells, bool useSolution,
                                 std::vector<bool>& visited) const {
    GetShipCells(row, col, cells, useSolution);
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        visited[static_cast<std::size_t>(GetIndex(cells[i], cells[i + 1]))] = true;
    }
}

bool BroadsiderGame::AllCellsHit(const std::vector<int64_t>& cells) const {
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        if (MarkAt(cells[i], cells[i + 1]) != ShotMark::Hit) return false;
    }
    return true;
}

}  // namespace broadsider
