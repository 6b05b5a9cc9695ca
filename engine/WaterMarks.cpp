/*
 * Keeps the player's water flags on cells; a flag can be toggled only during play, on an untouched
 * cell of the board.
 */
#include "BroadsiderGame.h"

namespace broadsider {

bool BroadsiderGame::ToggleWaterMark(int64_t row, int64_t col) {
    if (mGameState != GameState::Playing || MarkAt(row, col) != ShotMark::Untouched || !IsOnBoard(row, col))
        return false;
    const auto index = static_cast<std::size_t>(GetIndex(row, col));
    mWaterMarks[index] = !mWaterMarks[index];
    return true;
}

bool BroadsiderGame::HasWaterMark(int64_t row, int64_t col) const {
    // A cell shot after it was flagged keeps its stored flag, but reads as unflagged here.
    return IsOnBoard(row, col) && MarkAt(row, col) == ShotMark::Untouched &&
           mWaterMarks[static_cast<std::size_t>(GetIndex(row, col))];
}

}  // namespace broadsider
