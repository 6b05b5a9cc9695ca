#include "BroadsiderGame.h"

#include <algorithm>
#include <cstdlib>

#include "OutcomeMessages.h"

namespace broadsider {

namespace {

constexpr int64_t MaxRandomAttempts = 1000;

// The neighbours of an isolated hit, in the order they are probed: below, right, above, left.
constexpr int64_t ProbeSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

}  // namespace

std::string BroadsiderGame::ComputerAttack() { return MessageFor(FireComputerShot()); }

ComputerShot BroadsiderGame::FireComputerShot() {
    if (mGameState != GameState::Playing || mCurrentTurn != Turn::Computer) return {};

    int64_t row = 0;
    int64_t col = 0;
    if (!GetSmartTarget(row, col) && !GetProbabilityTarget(row, col)) GetRandomTarget(row, col);

    const auto index = static_cast<std::size_t>(GetIndex(row, col));
    const bool ship = mSolutionGrid[index];
    mComputerGrid[index] = ship ? ShotMark::Hit : ShotMark::Miss;
    if (!ship) {
        mCurrentTurn = Turn::Human;
        return {ComputerShotOutcome::Miss, Cell{row, col}};
    }
    if (CheckComputerWin()) {
        mGameState = GameState::ComputerWon;
        return {ComputerShotOutcome::HitAndWon, Cell{row, col}};
    }
    return {ComputerShotOutcome::Hit, Cell{row, col}};
}

// Finish a damaged ship: extend a line of hits first, else probe around a lone hit.
bool BroadsiderGame::GetSmartTarget(int64_t& row, int64_t& col) {
    return FindShipToFinish(row, col) || FindIsolatedHit(row, col);
}

bool BroadsiderGame::FindShipToFinish(int64_t& row, int64_t& col) {
    for (int64_t cellRow = 0; cellRow < mRows; ++cellRow) {
        for (int64_t cellCol = 0; cellCol < mCols; ++cellCol) {
            if (!IsComputerMark(cellRow, cellCol, ShotMark::Hit)) continue;
            if (CheckLineExtension(cellRow, cellCol, true, row, col)) return true;
            if (CheckLineExtension(cellRow, cellCol, false, row, col)) return true;
        }
    }
    return false;
}

// The run of hits through (row, col) along one axis; when it is two or more long, one of
// its untouched ends, drawn at random.
bool BroadsiderGame::CheckLineExtension(int64_t row, int64_t col, bool horizontal, int64_t& targetRow,
                                        int64_t& targetCol) {
    const int64_t dr = horizontal ? 0 : 1;
    const int64_t dc = horizontal ? 1 : 0;
    int64_t startRow = row;
    int64_t startCol = col;
    while (IsComputerMark(startRow - dr, startCol - dc, ShotMark::Hit)) {
        startRow -= dr;
        startCol -= dc;
    }
    int64_t endRow = row;
    int64_t endCol = col;
    while (IsComputerMark(endRow + dr, endCol + dc, ShotMark::Hit)) {
        endRow += dr;
        endCol += dc;
    }
    const int64_t length = horizontal ? endCol - startCol + 1 : endRow - startRow + 1;
    if (length < 2) return false;

    std::vector<int64_t> candidates;
    if (IsComputerMark(startRow - dr, startCol - dc, ShotMark::Untouched)) {
        candidates.insert(candidates.end(), {startRow - dr, startCol - dc});
    }
    if (IsComputerMark(endRow + dr, endCol + dc, ShotMark::Untouched)) {
        candidates.insert(candidates.end(), {endRow + dr, endCol + dc});
    }
    return PickCandidate(candidates, targetRow, targetCol);
}

bool BroadsiderGame::FindIsolatedHit(int64_t& row, int64_t& col) const {
    for (int64_t cellRow = 0; cellRow < mRows; ++cellRow) {
        for (int64_t cellCol = 0; cellCol < mCols; ++cellCol) {
            if (!IsComputerMark(cellRow, cellCol, ShotMark::Hit)) continue;
            const bool inLine = std::any_of(std::begin(ProbeSteps), std::end(ProbeSteps), [&](const auto& step) {
                return IsComputerMark(cellRow + step[0], cellCol + step[1], ShotMark::Hit);
            });
            if (inLine) continue;   // lines are FindShipToFinish's
            for (const auto& step : ProbeSteps) {
                if (IsComputerMark(cellRow + step[0], cellCol + step[1], ShotMark::Untouched)) {
                    row = cellRow + step[0];
                    col = cellCol + step[1];
                    return true;
                }
            }
        }
    }
    return false;
}

// The untouched cells of the best score, one of them drawn at random. Only scores of 0 or
// more qualify.
bool BroadsiderGame::GetProbabilityTarget(int64_t& row, int64_t& col) {
    int64_t best = 0;
    std::vector<int64_t> candidates;
    for (int64_t cellRow = 0; cellRow < mRows; ++cellRow) {
        for (int64_t cellCol = 0; cellCol < mCols; ++cellCol) {
            if (!IsComputerMark(cellRow, cellCol, ShotMark::Untouched)) continue;
            const int64_t score = CalculateCellProbability(cellRow, cellCol);
            if (score > best) {
                candidates.clear();
                best = score;
            }
            if (score == best) candidates.insert(candidates.end(), {cellRow, cellCol});
        }
    }
    return PickCandidate(candidates, row, col);
}

// A parity bonus, closeness to the centre, and for every ship of the fleet table whether
// it could still lie across the cell horizontally and vertically.
int64_t BroadsiderGame::CalculateCellProbability(int64_t row, int64_t col) const {
    const int64_t parity = (row + col) % 2 == 0 ? 2 : 0;
    const int64_t distance = std::abs(row - mRows / 2) + std::abs(col - mCols / 2);
    int64_t score = parity + 5 - distance;
    for (const int64_t size : mPlayerShipSizes) {
        if (ShipFitsAcross(row, col, size, true)) ++score;
        if (ShipFitsAcross(row, col, size, false)) ++score;
    }
    return score;
}

// Whether some run of size cells along one axis covers (row, col) without a known miss.
bool BroadsiderGame::ShipFitsAcross(int64_t row, int64_t col, int64_t size, bool horizontal) const {
    const int64_t along = horizontal ? col : row;
    const int64_t side = horizontal ? mCols : mRows;
    const int64_t last = std::min(side - size, along);
    for (int64_t start = std::max<int64_t>(0, along - size + 1); start <= last; ++start) {
        if (horizontal ? CanShipFitAt(row, start, size, true) : CanShipFitAt(start, col, size, false)) return true;
    }
    return false;
}

// Random cells until an untouched one turns up, within a bounded number of tries; after
// that the first untouched cell, so that no shot is wasted on a known cell.
void BroadsiderGame::GetRandomTarget(int64_t& row, int64_t& col) {
    int64_t attempts = 0;
    do {
        ++attempts;
        row = Draw(0, mRows - 1);
        col = Draw(0, mCols - 1);
    } while (!IsComputerMark(row, col, ShotMark::Untouched) && attempts <= MaxRandomAttempts);
    if (!IsComputerMark(row, col, ShotMark::Untouched)) FindFirstUntouched(row, col);
}

bool BroadsiderGame::FindFirstUntouched(int64_t& row, int64_t& col) const {
    const auto first = std::find(mComputerGrid.begin(), mComputerGrid.end(), ShotMark::Untouched);
    if (first == mComputerGrid.end()) return false;
    const int64_t index = first - mComputerGrid.begin();
    row = index / mCols;
    col = index % mCols;
    return true;
}

// One draw picks among the (row, column) pairs, also when there is only one.
bool BroadsiderGame::PickCandidate(const std::vector<int64_t>& candidates, int64_t& row, int64_t& col) {
    const auto count = static_cast<int64_t>(candidates.size() / 2);
    if (count == 0) return false;
    const auto k = static_cast<std::size_t>(Draw(0, count - 1));
    row = candidates[2 * k];
    col = candidates[2 * k + 1];
    return true;
}

bool BroadsiderGame::IsComputerMark(int64_t row, int64_t col, ShotMark mark) const {
    return IsOnBoard(row, col) && mComputerGrid[static_cast<std::size_t>(GetIndex(row, col))] == mark;
}

}  // namespace broadsider
