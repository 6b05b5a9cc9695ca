/*
 * Fires the human's shots and decides wins. HumanAttack turns FireHumanShot's outcome into a
 * message, and RevealCell uses the same shot in a puzzle. A shot checks the turn, then the bounds,
 * then a repeat, before marking the cell; only a hit goes on to check for a win.
 */
#include "BroadsiderGame.h"

#include "OutcomeMessages.h"

namespace broadsider {

std::string BroadsiderGame::HumanAttack(int64_t row, int64_t col) { return MessageFor(FireHumanShot(row, col)); }

ShotOutcome BroadsiderGame::FireHumanShot(int64_t row, int64_t col) {
    // The turn is checked before the bounds, so a shot off the board out of turn reports
    // NotYourTurn.
    if (mGameState != GameState::Playing || mCurrentTurn != Turn::Human) return ShotOutcome::NotYourTurn;
    if (!IsOnBoard(row, col)) return ShotOutcome::InvalidCoordinates;
    const auto index = static_cast<std::size_t>(GetIndex(row, col));
    // Any mark other than Untouched, Revealed included, refuses the shot.
    if (mPlayerGrid[index] != ShotMark::Untouched) return ShotOutcome::AlreadyAttacked;

    const bool hit = SearchedFleet()[index];
    mPlayerGrid[index] = hit ? ShotMark::Hit : ShotMark::Miss;
    if (hit) {
        if (!CheckPlayerWin()) return ShotOutcome::Hit;
        mGameState = GameState::PlayerWon;
        return ShotOutcome::HitAndWon;
    }
    // A hit lets the human fire again; in the duel a miss hands the turn over.
    if (mGameMode == GameMode::VersusComputer) mCurrentTurn = Turn::Computer;
    return ShotOutcome::Miss;
}

// A won puzzle still answers true: the window redraws, and nothing has changed.
bool BroadsiderGame::RevealCell(int64_t row, int64_t col) {
    if (mGameMode != GameMode::Puzzle) return false;
    const ShotOutcome outcome = FireHumanShot(row, col);
    return outcome != ShotOutcome::InvalidCoordinates && outcome != ShotOutcome::AlreadyAttacked;
}

bool BroadsiderGame::CheckPlayerWin() const {
    // A puzzle counts found ships rather than hit cells; a duel needs every cell of the computer's
    // ships hit.
    if (mGameMode == GameMode::Puzzle) return GetFoundShipsCount() == GetTotalShipsCount();
    return EveryShipCellHit(mComputerShips, mPlayerGrid);
}

bool BroadsiderGame::CheckComputerWin() const { return EveryShipCellHit(mSolutionGrid, mComputerGrid); }

// The record is indexed like the fleet and walked over the fleet's length; an empty fleet counts
// as all hit.
bool BroadsiderGame::EveryShipCellHit(const std::vector<bool>& fleet, const std::vector<ShotMark>& record) const {
    for (std::size_t i = 0; i < fleet.size(); ++i) {
        if (fleet[i] && record[i] != ShotMark::Hit) return false;
    }
    return true;
}

}  // namespace broadsider
