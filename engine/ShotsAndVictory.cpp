#include "BroadsiderGame.h"

#include "GameMessages.h"

namespace broadsider {

std::string BroadsiderGame::HumanAttack(int64_t row, int64_t col) {
    if (mGameState != GameState::Playing || mCurrentTurn != Turn::Human) return GameMessages::NotYourTurn;
    if (!IsOnBoard(row, col)) return GameMessages::InvalidCoordinates;
    const auto index = static_cast<std::size_t>(GetIndex(row, col));
    if (mPlayerGrid[index] != ShotMark::Untouched) return GameMessages::AlreadyAttacked;

    const bool hit = SearchedFleet()[index];
    mPlayerGrid[index] = hit ? ShotMark::Hit : ShotMark::Miss;
    if (hit) {
        if (!CheckPlayerWin()) return GameMessages::Hit;
        mGameState = GameState::PlayerWon;
        return GameMessages::HitAndWon;
    }
    // A hit lets the human fire again; in the duel a miss hands the turn over.
    if (mGameMode == GameMode::VersusComputer) mCurrentTurn = Turn::Computer;
    return GameMessages::Miss;
}

bool BroadsiderGame::RevealCell(int64_t row, int64_t col) {
    if (mGameMode != GameMode::Puzzle) return false;
    const std::string message = HumanAttack(row, col);
    return message != GameMessages::InvalidCoordinates && message != GameMessages::AlreadyAttacked;
}

bool BroadsiderGame::CheckPlayerWin() const {
    if (mGameMode == GameMode::Puzzle) return GetFoundShipsCount() == GetTotalShipsCount();
    return EveryShipCellHit(mComputerShips, mPlayerGrid);
}

bool BroadsiderGame::CheckComputerWin() const {
    return EveryShipCellHit(mSolutionGrid, mComputerGrid);
}

bool BroadsiderGame::EveryShipCellHit(const std::vector<bool>& fleet, const std::vector<int64_t>& record) const {
    for (std::size_t i = 0; i < fleet.size(); ++i) {
        if (fleet[i] && record[i] != ShotMark::Hit) return false;
    }
    return true;
}

}  // namespace broadsider
