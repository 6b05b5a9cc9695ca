/*
 * Sets up a game from a logic puzzle and records which of its cells were given at the start.
 */
#include "BroadsiderGame.h"

namespace broadsider {

BroadsiderGame::BroadsiderGame(const LogicPuzzle& puzzle, RandomSource& random)
    : mGameMode(GameMode::Puzzle), mGameState(GameState::Playing), mPuzzleKind(PuzzleKind::Logic), mRandom(&random) {
    // A puzzle whose solution does not fit gets a 0 x 0 board and no clues, although the state
    // stays Playing.
    if (!SolutionFits(puzzle)) {
        SetUpBoard(0, 0);
        return;
    }
    SetUpBoard(puzzle.side, puzzle.side);
    mSolutionGrid = ShipGrid(puzzle.side, puzzle.solution);
    mRowClues = puzzle.rowClues;
    mColClues = puzzle.columnClues;
    // The solution grid and clues are set before the givens, so the win check below sees the whole
    // puzzle.
    UncoverGivens(puzzle.givens);
    if (CheckPlayerWin()) mGameState = GameState::PlayerWon;
}

// Givens are drawn as uncovered cells are, but they are no shots.
void BroadsiderGame::UncoverGivens(const std::vector<GivenCell>& givens) {
    for (const GivenCell& given : givens) {
        const auto index = static_cast<std::size_t>(GetIndex(given.cell.row, given.cell.col));
        mGivenCells[index] = true;
        mPlayerGrid[index] = given.value == CellValue::Ship ? ShotMark::Hit : ShotMark::Miss;
    }
}

PuzzleKind BroadsiderGame::Kind() const { return mPuzzleKind; }

bool BroadsiderGame::IsGiven(int64_t row, int64_t col) const {
    // IsOnBoard is tested first, so GetIndex is never used to read outside mGivenCells.
    return IsOnBoard(row, col) && mGivenCells[static_cast<std::size_t>(GetIndex(row, col))];
}

}  // namespace broadsider
