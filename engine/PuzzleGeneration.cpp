#include "BroadsiderGame.h"

#include <algorithm>

#include "FleetTable.h"

namespace broadsider {

// A logic puzzle keeps the fleet its clues and givens were made for.
void BroadsiderGame::GeneratePuzzle() {
    if (mPuzzleKind == PuzzleKind::Logic) return;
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

// Giving up. In a puzzle, shows the hidden fleet: what the player uncovered keeps its
// mark, so a ship found stays found, the other ship cells are revealed and the untouched
// water is marked a miss. Every cell ends up marked, so no later reveal is taken, and the
// game stays in play without counting as won.
// In a duel: the computer's ships the human has not hit are revealed, every other mark
// stays, and an undecided duel is lost.
void BroadsiderGame::ShowSolution() {
    if (!HasCells()) return;
    mSolutionShown = true;
    if (mGameMode == GameMode::VersusComputer) {
        GiveUpDuel();
        return;
    }
    RevealUnfoundShips(mSolutionGrid);
    std::replace(mPlayerGrid.begin(), mPlayerGrid.end(), ShotMark::Untouched, ShotMark::Miss);
}

bool BroadsiderGame::SolutionShown() const { return mSolutionShown; }

void BroadsiderGame::GiveUpDuel() {
    RevealUnfoundShips(mComputerShips);
    if (mGameState == GameState::Placement || mGameState == GameState::Playing) mGameState = GameState::ComputerWon;
}

void BroadsiderGame::RevealUnfoundShips(const std::vector<bool>& fleet) {
    for (std::size_t i = 0; i < fleet.size(); ++i) {
        if (fleet[i] && mPlayerGrid[i] != ShotMark::Hit) mPlayerGrid[i] = ShotMark::Revealed;
    }
}

}  // namespace broadsider
