/*
 * Places the human's fleet one ship per call during the placement phase, and lays out either fleet
 * at random. The human's ships go into mSolutionGrid and the computer's into mComputerShips.
 * PlaceNextShip takes the size from GetCurrentShipSize and the orientation from mShipOrientation.
 * It checks with HasRoomFor, writes with SetShipCells, then advances mCurrentShipIndex, switching
 * to Playing once HasShipToPlace turns false. Random placement shares the same check and write, so
 * both fleets keep the same no-touch rule.
 */
#include "BroadsiderGame.h"

#include <algorithm>

#include "OutcomeMessages.h"

namespace broadsider {

namespace {

// Random anchors tried per ship before that ship is left out.
constexpr int64_t MaxPlacementAttempts = 1000;

// Cell number i of a ship anchored at its left or top end.
Cell ShipCell(int64_t row, int64_t col, int64_t i, bool horizontal) {
    // i counts from 0 at the anchor; a horizontal ship of size 3 at (2, 4) covers (2, 4), (2, 5)
    // and (2, 6).
    return horizontal ? Cell{row, col + i} : Cell{row + i, col};
}

}  // namespace

std::string BroadsiderGame::PlacePlayerShip(int64_t row, int64_t col) { return MessageFor(PlaceNextShip(row, col)); }

PlacementResult BroadsiderGame::PlaceNextShip(int64_t row, int64_t col) {
    if (mGameState != GameState::Placement) return {PlacementOutcome::NotInPlacementPhase};
    if (!HasShipToPlace()) return {PlacementOutcome::AllShipsAlreadyPlaced};
    if (!IsOnBoard(row, col)) return {PlacementOutcome::InvalidCoordinates};

    const int64_t size = GetCurrentShipSize();
    const bool horizontal = mShipOrientation == Orientation::Horizontal;
    if (!CanPlacePlayerShip(row, col, size, horizontal)) return {PlacementOutcome::CannotPlaceShip};

    PlacePlayerShipAt(row, col, size, horizontal);
    // Advanced only after a successful placement, so a refused spot leaves the same ship to place;
    // the reply then carries the next ship's size.
    ++mCurrentShipIndex;
    if (!HasShipToPlace()) {
        mGameState = GameState::Playing;
        return {PlacementOutcome::AllShipsPlaced};
    }
    return {PlacementOutcome::ShipPlaced, GetCurrentShipSize()};
}

void BroadsiderGame::ToggleShipOrientation() {
    // No effect outside placement or on a board with no cells.
    if (mGameState != GameState::Placement || !HasCells()) return;
    mShipOrientation = mShipOrientation == Orientation::Horizontal ? Orientation::Vertical : Orientation::Horizontal;
}

void BroadsiderGame::ResetShipPlacement() {
    // Only versus-computer mode lets the human fleet be redone: every ship cell is cleared and
    // placement restarts from the first ship, lying horizontal.
    if (mGameMode != GameMode::VersusComputer) return;
    std::fill(mSolutionGrid.begin(), mSolutionGrid.end(), false);
    mGameState = GameState::Placement;
    mCurrentShipIndex = 0;
    mShipOrientation = Orientation::Horizontal;
}

std::vector<int64_t> BroadsiderGame::GetShipPlacementPreview(int64_t row, int64_t col) const {
    // Touching other ships is not checked here, so a preview can be shown for a spot PlaceNextShip
    // refuses.
    if (!HasShipToPlace() || !IsOnBoard(row, col)) return {};
    const int64_t size = GetCurrentShipSize();
    const bool horizontal = mShipOrientation == Orientation::Horizontal;
    if (RunsPastEdge(row, col, size, horizontal)) return {};

    std::vector<int64_t> indices;
    for (int64_t i = 0; i < size; ++i) {
        const Cell cell = ShipCell(row, col, i, horizontal);
        indices.push_back(GetIndex(cell.row, cell.col));
    }
    return indices;
}

bool BroadsiderGame::CanPlacePlayerShip(int64_t row, int64_t col, int64_t size, bool horizontal) const {
    return HasRoomFor(mSolutionGrid, row, col, size, horizontal);
}

bool BroadsiderGame::CanPlaceComputerShip(int64_t row, int64_t col, int64_t size, bool horizontal) const {
    return HasRoomFor(mComputerShips, row, col, size, horizontal);
}

void BroadsiderGame::PlacePlayerShipAt(int64_t row, int64_t col, int64_t size, bool horizontal) {
    SetShipCells(mSolutionGrid, row, col, size, horizontal);
}

void BroadsiderGame::PlaceComputerShip(int64_t row, int64_t col, int64_t size, bool horizontal) {
    SetShipCells(mComputerShips, row, col, size, horizontal);
}

void BroadsiderGame::PlaceShipRandomly(int64_t size) { PlaceRandomlyInto(mSolutionGrid, size); }

void BroadsiderGame::PlaceComputerShipRandomly(int64_t size) { PlaceRandomlyInto(mComputerShips, size); }

void BroadsiderGame::GenerateComputerShips() {
    // Cleared first so an earlier layout takes no room; ships then go down in the order of
    // mPlayerShipSizes, earlier sizes finding the freer board.
    std::fill(mComputerShips.begin(), mComputerShips.end(), false);
    for (const int64_t size : mPlayerShipSizes) PlaceComputerShipRandomly(size);
}

// Anchors are on the board, so the subtraction cannot overflow.
bool BroadsiderGame::RunsPastEdge(int64_t row, int64_t col, int64_t size, bool horizontal) const {
    // With 10 columns, a ship of size 3 anchored at column 7 takes columns 7 to 9 and fits, while
    // size 4 runs past.
    return horizontal ? size > mCols - col : size > mRows - row;
}

// Ships never overlap and never touch, not even at a corner; the board edge is free water.
bool BroadsiderGame::HasRoomFor(const std::vector<bool>& fleet, int64_t row, int64_t col, int64_t size,
                                bool horizontal) const {
    if (RunsPastEdge(row, col, size, horizontal)) return false;
    for (int64_t i = 0; i < size; ++i) {
        const Cell cell = ShipCell(row, col, i, horizontal);
        // The 3x3 block around every ship cell covers both overlap and touching at a side or a
        // corner.
        for (int64_t dr = -1; dr <= 1; ++dr) {
            for (int64_t dc = -1; dc <= 1; ++dc) {
                if (IsShipCell(fleet, cell.row + dr, cell.col + dc)) return false;
            }
        }
    }
    return true;
}

void BroadsiderGame::SetShipCells(std::vector<bool>& fleet, int64_t row, int64_t col, int64_t size, bool horizontal) {
    for (int64_t i = 0; i < size; ++i) {
        const Cell cell = ShipCell(row, col, i, horizontal);
        fleet[static_cast<std::size_t>(GetIndex(cell.row, cell.col))] = true;
    }
}

// Up to MaxPlacementAttempts random anchors and orientations; a ship that finds no room
// is left out.
void BroadsiderGame::PlaceRandomlyInto(std::vector<bool>& fleet, int64_t size) {
    if (!HasCells()) return;  // no anchor to draw
    for (int64_t attempts = 0; attempts < MaxPlacementAttempts; ++attempts) {
        const int64_t row = Draw(0, mRows - 1);
        const int64_t col = Draw(0, mCols - 1);
        // The orientation is drawn along with the anchor, so one attempt tries a single direction.
        const bool horizontal = Draw(0, 1) == 0;
        if (HasRoomFor(fleet, row, col, size, horizontal)) {
            SetShipCells(fleet, row, col, size, horizontal);
            return;
        }
    }
}

}  // namespace broadsider
