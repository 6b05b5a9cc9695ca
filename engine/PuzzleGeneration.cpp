#include "BroadsiderGame.h"

#include <algorithm>

#include "FleetTable.h"

namespace broadsider {

void BroadsiderGame::GeneratePuzzle() {
    std::fill(mSolutionGrid.begin(), mSolutionGrid.end(), false);
    for (const int64_t size : FleetsForRows(mRows).puzzleFleet) PlaceShipRandomly(size);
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

// In a puzzle, shows the hidden fleet: every cell ends up marked, so no later reveal is
// taken, and the game stays in play without counting as won.
// In a duel, means giving up: the computer's ships the human has not hit are revealed,
// every other mark stays, and an undecided duel is lost.
void BroadsiderGame::ShowSolution() {
    if (mGameMode == GameMode::VersusComputer) {
        GiveUpDuel();
        return;
    }
    for (std::size_t i = 0; i < mSolutionGrid.size(); ++i) {
        if (mSolutionGrid[i]) {
            mPlayerGrid[i] = ShotMark::Revealed;
        } else if (mPlayerGrid[i] == ShotMark::Untouched) {
            mPlayerGrid[i] = ShotMark::Miss;
        }
    }
}

void BroadsiderGame::GiveUpDuel() {
    if (!HasCells()) return;
    for (std::size_t i = 0; i < mComputerShips.size(); ++i) {
        if (mComputerShips[i] && mPlayerGrid[i] != ShotMark::Hit) mPlayerGrid[i] = ShotMark::Revealed;
    }
    if (mGameState == GameState::Placement || mGameState == GameState::Playing) mGameState = GameState::ComputerWon;
}

}  // namespace broadsider
