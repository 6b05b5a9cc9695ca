#pragma once

#include <cstdint>
#include <optional>

// What the game's commands did, as values to branch on. The commands that answer with a
// text (PlacePlayerShip, HumanAttack, ComputerAttack) answer MessageFor(outcome).
namespace broadsider {

// A board cell: row 0 is the top row, column 0 the leftmost.
struct Cell {
    int64_t row = 0;
    int64_t col = 0;
};

inline bool operator==(const Cell& a, const Cell& b) { return a.row == b.row && a.col == b.col; }
inline bool operator!=(const Cell& a, const Cell& b) { return !(a == b); }

// A click during the human's placement.
enum class PlacementOutcome {
    NotInPlacementPhase,
    AllShipsAlreadyPlaced,
    InvalidCoordinates,
    CannotPlaceShip,  // it would touch or overlap a ship, or run off the board
    ShipPlaced,
    AllShipsPlaced,  // the last ship: play begins
};

struct PlacementResult {
    PlacementOutcome outcome = PlacementOutcome::NotInPlacementPhase;
    int64_t nextShipSize = 0;  // after ShipPlaced: the ship to place next
};

inline bool operator==(const PlacementResult& a, const PlacementResult& b) {
    return a.outcome == b.outcome && a.nextShipSize == b.nextShipSize;
}

// The human's shot, or a puzzle reveal.
enum class ShotOutcome {
    NotYourTurn,
    InvalidCoordinates,
    AlreadyAttacked,
    Hit,
    HitAndWon,
    Miss,
};

// A refused shot changes nothing.
constexpr bool IsRefusal(ShotOutcome outcome) {
    return outcome == ShotOutcome::NotYourTurn || outcome == ShotOutcome::InvalidCoordinates ||
           outcome == ShotOutcome::AlreadyAttacked;
}

// The computer's shot.
enum class ComputerShotOutcome {
    NotComputersTurn,
    Hit,
    HitAndWon,
    Miss,
};

struct ComputerShot {
    ComputerShotOutcome outcome = ComputerShotOutcome::NotComputersTurn;
    std::optional<Cell> cell;  // where the shot fell; none when it was refused
};

inline bool operator==(const ComputerShot& a, const ComputerShot& b) {
    return a.outcome == b.outcome && a.cell == b.cell;
}

}  // namespace broadsider
