/*
 * Builds a game's boards and answers the plain queries about them. Each constructor ends in the
 * typed one. It sizes every grid through SetUpBoard, sets phase and turn by mode, and only then
 * calls GeneratePuzzle or GenerateComputerShips, so those calls find the grids already sized.
 * Every cell query checks IsOnBoard first, so an empty 0 x 0 board answers Untouched, false, 0 or
 * the empty text.
 */
#include "BroadsiderGame.h"

#include "FleetTable.h"

namespace broadsider {

namespace {

// Both ends count as usable: a side of 0 or of MaxBoardSide + 1 is refused.
bool IsUsableSide(int64_t side) { return side >= 1 && side <= BroadsiderGame::MaxBoardSide; }

}  // namespace

BroadsiderGame::BroadsiderGame(int64_t rows, int64_t cols, int64_t mode)
    : BroadsiderGame(rows, cols, mode, SharedRandom()) {}

BroadsiderGame::BroadsiderGame(int64_t rows, int64_t cols, int64_t mode, RandomSource& random)
    : BroadsiderGame(rows, cols, static_cast<GameMode>(mode), random) {}

// A mode that is neither puzzle nor duel is kept as it is: such a game has no fleets.
BroadsiderGame::BroadsiderGame(int64_t rows, int64_t cols, GameMode mode, RandomSource& random) : mRandom(&random) {
    // A side that no board can have leaves the game without cells rather than with a
    // board nobody could show or afford.
    const bool usable = IsUsableSide(rows) && IsUsableSide(cols);
    // One bad side empties both: a request for 8 x 0 gives 0 x 0, not 8 rows without columns.
    SetUpBoard(usable ? rows : 0, usable ? cols : 0);
    mGameMode = mode;
    mCurrentTurn = Turn::Human;
    if (mode == GameMode::VersusComputer) {
        mGameState = GameState::Placement;
        mCurrentShipIndex = 0;
        mShipOrientation = Orientation::Horizontal;
    } else {
        mGameState = GameState::Playing;
    }

    // This runs after SetUpBoard and after the mode is stored, so the fleet is laid out on grids
    // of the final size.
    if (mode == GameMode::Puzzle) {
        GeneratePuzzle();
    } else if (mode == GameMode::VersusComputer) {
        GenerateComputerShips();
    }
}

// Every grid of a rows x cols board, empty; the duel's fleet to place.
void BroadsiderGame::SetUpBoard(int64_t rows, int64_t cols) {
    mRows = rows;
    mCols = cols;
    // Every cell grid gets rows * cols entries and each clue list one per line: 8 x 10 gives 80
    // cells, 8 row clues and 10 column clues.
    const auto cellCount = static_cast<std::size_t>(mRows * mCols);
    mSolutionGrid.assign(cellCount, false);
    mPlayerGrid.assign(cellCount, ShotMark::Untouched);
    mComputerGrid.assign(cellCount, ShotMark::Untouched);
    mComputerShips.assign(cellCount, false);
    mGivenCells.assign(cellCount, false);
    mWaterMarks.assign(cellCount, false);
    mRowClues.assign(static_cast<std::size_t>(mRows), 0);
    mColClues.assign(static_cast<std::size_t>(mCols), 0);
    // This must follow the assignment of mRows, which it reads.
    InitializeShipSizes();
}

void BroadsiderGame::InitializeShipSizes() {
    mPlayerShipSizes.clear();
    if (!HasCells()) return;  // a board without cells has no fleet to place
    // The fleet to place depends on the row count alone; the column count plays no part.
    mPlayerShipSizes = FleetsForRows(mRows).duelFleet;
}

bool BroadsiderGame::HasCells() const { return mRows > 0 && mCols > 0; }

bool BroadsiderGame::IsShipCell(const std::vector<bool>& fleet, int64_t row, int64_t col) const {
    // The board check comes first, so an off-board cell never indexes the grid.
    return IsOnBoard(row, col) && fleet[static_cast<std::size_t>(GetIndex(row, col))];
}

const std::vector<bool>& BroadsiderGame::FleetGrid(bool useSolution) const {
    return useSolution ? mSolutionGrid : mComputerShips;
}

// A puzzle searches the hidden solution; any other mode searches the computer's fleet.
const std::vector<bool>& BroadsiderGame::SearchedFleet() const { return FleetGrid(mGameMode == GameMode::Puzzle); }

int64_t BroadsiderGame::Draw(int64_t low, int64_t high) { return DrawWithin(*mRandom, low, high); }

// Queries

int64_t BroadsiderGame::Cols() const { return mCols; }
int64_t BroadsiderGame::Rows() const { return mRows; }
// This is the row count, whatever the column count is.
int64_t BroadsiderGame::GridSize() const { return mRows; }
int64_t BroadsiderGame::Mode() const { return CodeOf(mGameMode); }
int64_t BroadsiderGame::State() const { return CodeOf(mGameState); }
int64_t BroadsiderGame::CurrentTurn() const { return CodeOf(mCurrentTurn); }
int64_t BroadsiderGame::CurrentShipIndex() const { return mCurrentShipIndex; }
int64_t BroadsiderGame::ShipOrientation() const { return CodeOf(mShipOrientation); }

GameMode BroadsiderGame::PlayMode() const { return mGameMode; }
GameState BroadsiderGame::Phase() const { return mGameState; }
Turn BroadsiderGame::WhoseTurn() const { return mCurrentTurn; }
Orientation BroadsiderGame::NextShipOrientation() const { return mShipOrientation; }

int64_t BroadsiderGame::GetCellState(int64_t row, int64_t col) const { return CodeOf(MarkAt(row, col)); }

int64_t BroadsiderGame::GetComputerCellState(int64_t row, int64_t col) const {
    return CodeOf(ComputerMarkAt(row, col));
}

ShotMark BroadsiderGame::MarkAt(int64_t row, int64_t col) const {
    if (!IsOnBoard(row, col)) return ShotMark::Untouched;
    return mPlayerGrid[static_cast<std::size_t>(GetIndex(row, col))];
}

ShotMark BroadsiderGame::ComputerMarkAt(int64_t row, int64_t col) const {
    if (!IsOnBoard(row, col)) return ShotMark::Untouched;
    return mComputerGrid[static_cast<std::size_t>(GetIndex(row, col))];
}

bool BroadsiderGame::HasShipAt(int64_t row, int64_t col) const { return IsShipCell(mSolutionGrid, row, col); }

bool BroadsiderGame::HasShipToPlace() const {
    // The answer is false outside placement and once the index reaches the fleet's length: with
    // four sizes, index 4 means every ship is placed.
    return mGameState == GameState::Placement && mCurrentShipIndex < static_cast<int64_t>(mPlayerShipSizes.size());
}

std::string BroadsiderGame::GetCurrentShipName() const {
    return HasShipToPlace() ? GetShipName(GetCurrentShipSize()) : std::string();
}

int64_t BroadsiderGame::GetCurrentShipSize() const {
    // The answer is 0 where no ship is left to place, and the name above is then empty.
    return HasShipToPlace() ? mPlayerShipSizes[static_cast<std::size_t>(mCurrentShipIndex)] : 0;
}

const std::vector<int64_t>& BroadsiderGame::GetPlayerShipSizes() const { return mPlayerShipSizes; }

std::string BroadsiderGame::GetShipNameBySize(int64_t size) const { return GetShipName(size); }

std::string BroadsiderGame::GetShipName(int64_t size) const { return ShipName(size); }

}  // namespace broadsider
