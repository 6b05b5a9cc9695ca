#include "BroadsiderGame.h"

#include "OpponentTargeting.h"
#include "OutcomeMessages.h"
#include "WordTables.h"

namespace broadsider {

std::string BroadsiderGame::ComputerAttack() { return MessageFor(FireComputerShot()); }

// The opponent's targeting chooses from the computer's own record alone; the human's
// fleet is read only to judge the shot already chosen.
ComputerShot BroadsiderGame::FireComputerShot() {
    if (mGameState != GameState::Playing || mCurrentTurn != Turn::Computer) return {};

    const ShotRecord record(mRows, mCols, mComputerGrid);
    const std::optional<Cell> target = MakeTargeting(mOpponent)->ChooseTarget(record, mPlayerShipSizes, *mRandom);
    if (!target) return {};  // in play a ship cell not yet hit is always untouched, so this cannot happen

    const auto index = static_cast<std::size_t>(GetIndex(target->row, target->col));
    const bool ship = mSolutionGrid[index];
    mComputerGrid[index] = ship ? ShotMark::Hit : ShotMark::Miss;
    if (!ship) {
        mCurrentTurn = Turn::Human;
        return {ComputerShotOutcome::Miss, target};
    }
    if (CheckComputerWin()) {
        mGameState = GameState::ComputerWon;
        return {ComputerShotOutcome::HitAndWon, target};
    }
    return {ComputerShotOutcome::Hit, target};
}

bool BroadsiderGame::SetComputerOpponent(Opponent opponent) {
    if (EntryFor(OpponentNames(), &OpponentName::opponent, opponent) == nullptr) return false;
    mOpponent = opponent;
    return true;
}

Opponent BroadsiderGame::ComputerOpponent() const { return mOpponent; }

}  // namespace broadsider
