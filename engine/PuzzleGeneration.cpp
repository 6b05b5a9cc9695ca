#include "BroadsiderGame.h"

#include <algorithm>

namespace broadsider {

namespace {

// The hidden fleet of a puzzle, smallest ships first so the big ones are the ones that
// may find no room.
std::vector<int64_t> PuzzleFleetSizes(int64_t rows) {
    if (rows <= 6) return {2, 2, 3};
    return {1, 1, 1, 1, 2, 2, 2, 3, 3, 4};
}

}  // namespace

void BroadsiderGame::GeneratePuzzle() {
    std::fill(mSolutionGrid.begin(), mSolutionGrid.end(), false);
    for (const int64_t size : PuzzleFleetSizes(mRows)) PlaceShipRandomly(size);
    CalculateClues();
}

void BroadsiderGame::CalculateClues() {
    for (int64_t row = 0; row < mRows; ++row) {
        int64_t count = 0;
        for (int64_t col = 0; col < mCols; ++col) count += HasShipAt(row, col) ? 1 : 0;
        mRowClues[static_cast<std::size_t>(row)] = count;
    }
    for (int64_t col = 0; col < mCols; ++col) {
        int64_t count = 0;
        for (int64_t row = 0; row < mRows; ++row) count += HasShipAt(row, col) ? 1 : 0;
        mColClues[static_cast<std::size_t>(col)] = count;
    }
}

int64_t BroadsiderGame::GetRowClue(int64_t row) const {
    return row >= 0 && row < mRows ? mRowClues[static_cast<std::size_t>(row)] : 0;
}

int64_t BroadsiderGame::GetColumnClue(int64_t col) const {
    return col >= 0 && col < mCols ? mColClues[static_cast<std::size_t>(col)] : 0;
}

// Shows the fleet the human searches: the hidden fleet in a puzzle, the computer's fleet
// in a duel. Every cell ends up marked, so no later shot is taken; the state stays.
void BroadsiderGame::ShowSolution() {
    const std::vector<bool>& fleet = SearchedFleet();
    for (std::size_t i = 0; i < fleet.size(); ++i) {
        if (fleet[i]) {
            mPlayerGrid[i] = ShotMark::Revealed;
        } else if (mPlayerGrid[i] == ShotMark::Untouched) {
            mPlayerGrid[i] = ShotMark::Miss;
        }
    }
}

}  // namespace broadsider
