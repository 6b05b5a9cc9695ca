#include "StandardTargeting.h"

#include <algorithm>
#include <cstdlib>

namespace broadsider {

namespace {

constexpr int64_t MaxRandomAttempts = 1000;

// The neighbours of an isolated hit, in the order they are probed: below, right, above, left.
constexpr int64_t ProbeSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// One choice of the cascade over one shot record. Every strategy hands its cell back
// through two out-parameters, row first, and says whether it found one.
class StandardCascade {
public:
    StandardCascade(const ShotRecord& record, const std::vector<int64_t>& fleet, RandomSource& random)
        : mRecord(record), mFleet(fleet), mRandom(random), mRows(record.Rows()), mCols(record.Cols()) {}

    Cell Choose();

private:
    bool GetSmartTarget(int64_t& row, int64_t& col);
    bool FindShipToFinish(int64_t& row, int64_t& col);
    bool CheckLineExtension(int64_t row, int64_t col, bool horizontal, int64_t& targetRow, int64_t& targetCol);
    bool FindIsolatedHit(int64_t& row, int64_t& col) const;
    bool GetProbabilityTarget(int64_t& row, int64_t& col);
    int64_t CalculateCellProbability(int64_t row, int64_t col) const;
    void GetRandomTarget(int64_t& row, int64_t& col);
    bool ShipFitsAcross(int64_t row, int64_t col, int64_t size, bool horizontal) const;
    bool CanShipFitAt(int64_t row, int64_t col, int64_t size, bool horizontal) const;
    bool PickCandidate(const std::vector<int64_t>& candidates, int64_t& row, int64_t& col);
    bool FindFirstUntouched(int64_t& row, int64_t& col) const;
    bool IsComputerMark(int64_t row, int64_t col, ShotMark mark) const;

    const ShotRecord& mRecord;
    const std::vector<int64_t>& mFleet;
    RandomSource& mRandom;
    const int64_t mRows;
    const int64_t mCols;
};

Cell StandardCascade::Choose() {
    int64_t row = 0;
    int64_t col = 0;
    if (!GetSmartTarget(row, col) && !GetProbabilityTarget(row, col)) GetRandomTarget(row, col);
    return {row, col};
}

// Finish a damaged ship: extend a line of hits first, else probe around a lone hit.
bool StandardCascade::GetSmartTarget(int64_t& row, int64_t& col) {
    return FindShipToFinish(row, col) || FindIsolatedHit(row, col);
}

bool StandardCascade::FindShipToFinish(int64_t& row, int64_t& col) {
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
bool StandardCascade::CheckLineExtension(int64_t row, int64_t col, bool horizontal, int64_t& targetRow,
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

bool StandardCascade::FindIsolatedHit(int64_t& row, int64_t& col) const {
    for (int64_t cellRow = 0; cellRow < mRows; ++cellRow) {
        for (int64_t cellCol = 0; cellCol < mCols; ++cellCol) {
            if (!IsComputerMark(cellRow, cellCol, ShotMark::Hit)) continue;
            const bool inLine = std::any_of(std::begin(ProbeSteps), std::end(ProbeSteps), [&](const auto& step) {
                return IsComputerMark(cellRow + step[0], cellCol + step[1], ShotMark::Hit);
            });
            if (inLine) continue;  // lines are FindShipToFinish's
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
bool StandardCascade::GetProbabilityTarget(int64_t& row, int64_t& col) {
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

// A parity bonus, closeness to the centre, and for every ship of the fleet whether it
// could still lie across the cell horizontally and vertically.
int64_t StandardCascade::CalculateCellProbability(int64_t row, int64_t col) const {
    const int64_t parity = (row + col) % 2 == 0 ? 2 : 0;
    const int64_t distance = std::abs(row - mRows / 2) + std::abs(col - mCols / 2);
    int64_t score = parity + 5 - distance;
    for (const int64_t size : mFleet) {
        if (ShipFitsAcross(row, col, size, true)) ++score;
        if (ShipFitsAcross(row, col, size, false)) ++score;
    }
    return score;
}

// Whether some run of size cells along one axis covers (row, col) without a known miss.
bool StandardCascade::ShipFitsAcross(int64_t row, int64_t col, int64_t size, bool horizontal) const {
    const int64_t along = horizontal ? col : row;
    const int64_t side = horizontal ? mCols : mRows;
    const int64_t last = std::min(side - size, along);
    for (int64_t start = std::max<int64_t>(0, along - size + 1); start <= last; ++start) {
        if (horizontal ? CanShipFitAt(row, start, size, true) : CanShipFitAt(start, col, size, false)) return true;
    }
    return false;
}

// The run of size cells from (row, col) rightwards or downwards lies on the board and
// crosses no miss; hits and untouched cells do not block, neighbours are not looked at.
bool StandardCascade::CanShipFitAt(int64_t row, int64_t col, int64_t size, bool horizontal) const {
    for (int64_t i = 0; i < size; ++i) {
        const Cell cell = horizontal ? Cell{row, col + i} : Cell{row + i, col};
        if (!mRecord.IsOnBoard(cell) || mRecord.Is(cell, ShotMark::Miss)) return false;
    }
    return true;
}

// Random cells until an untouched one turns up, within a bounded number of tries; after
// that the first untouched cell, so that no shot is wasted on a known cell.
void StandardCascade::GetRandomTarget(int64_t& row, int64_t& col) {
    int64_t attempts = 0;
    do {
        ++attempts;
        row = DrawWithin(mRandom, 0, mRows - 1);
        col = DrawWithin(mRandom, 0, mCols - 1);
    } while (!IsComputerMark(row, col, ShotMark::Untouched) && attempts <= MaxRandomAttempts);
    if (!IsComputerMark(row, col, ShotMark::Untouched)) FindFirstUntouched(row, col);
}

bool StandardCascade::FindFirstUntouched(int64_t& row, int64_t& col) const {
    for (int64_t index = 0; index < mRecord.CellCount(); ++index) {
        if (mRecord.MarkAt(index) != ShotMark::Untouched) continue;
        row = index / mCols;
        col = index % mCols;
        return true;
    }
    return false;
}

// One draw picks among the (row, column) pairs, also when there is only one.
bool StandardCascade::PickCandidate(const std::vector<int64_t>& candidates, int64_t& row, int64_t& col) {
    const auto count = static_cast<int64_t>(candidates.size() / 2);
    if (count == 0) return false;
    const auto k = static_cast<std::size_t>(DrawWithin(mRandom, 0, count - 1));
    row = candidates[2 * k];
    col = candidates[2 * k + 1];
    return true;
}

bool StandardCascade::IsComputerMark(int64_t row, int64_t col, ShotMark mark) const {
    return mRecord.Is(Cell{row, col}, mark);
}

}  // namespace

std::optional<Cell> StandardTargeting::PickTarget(const ShotRecord& record, const std::vector<int64_t>& fleet,
                                                  RandomSource& random) const {
    return StandardCascade(record, fleet, random).Choose();
}

}  // namespace broadsider
