/*
 * Turns the game's outcome values into the fixed texts shown to the player; each MessageFor
 * overload switches over a single outcome enum and builds a text for every one of its values.
 */
#include "OutcomeMessages.h"

#include "FleetTable.h"

namespace broadsider {

namespace {

std::string CellText(const std::optional<Cell>& cell) {
    // A shot without a cell prints "(?)"; otherwise the zero-based row and column are printed in
    // that order, for example "(2,3)".
    if (!cell) return "(?)";
    return "(" + std::to_string(cell->row) + "," + std::to_string(cell->col) + ")";
}

}  // namespace

std::string MessageFor(const PlacementResult& result) {
    switch (result.outcome) {
    case PlacementOutcome::NotInPlacementPhase: return "Not in ship placement phase!";
    case PlacementOutcome::AllShipsAlreadyPlaced: return "All ships already placed!";
    case PlacementOutcome::InvalidCoordinates: return "Invalid coordinates!";
    case PlacementOutcome::CannotPlaceShip: return "Cannot place ship here! Ships cannot touch or overlap.";
    case PlacementOutcome::ShipPlaced:
        // The next ship's name comes from the fleet table, and its size is appended, for example
        // "... (size 3)".
        return "Ship placed! Place your " + ShipName(result.nextShipSize) + " (size " +
               std::to_string(result.nextShipSize) + ")";
    case PlacementOutcome::AllShipsPlaced: return "All ships placed! Game starting...";
    }
    // Reached only when the outcome holds a value the enum does not name, and then gives an empty
    // text.
    return {};
}

std::string MessageFor(ShotOutcome outcome) {
    switch (outcome) {
    case ShotOutcome::NotYourTurn: return "Not your turn!";
    case ShotOutcome::InvalidCoordinates: return "Invalid coordinates!";
    case ShotOutcome::AlreadyAttacked: return "Already attacked this cell!";
    case ShotOutcome::Hit: return "HIT!";
    case ShotOutcome::HitAndWon: return "HIT! You won the game!";
    case ShotOutcome::Miss: return "MISS!";
    }
    return {};
}

std::string MessageFor(const ComputerShot& shot) {
    switch (shot.outcome) {
    case ComputerShotOutcome::NotComputersTurn: return "Not computer's turn!";
    case ComputerShotOutcome::Hit: return "Computer HIT at " + CellText(shot.cell);
    case ComputerShotOutcome::HitAndWon: return "Computer HIT at " + CellText(shot.cell) + " and won!";
    case ComputerShotOutcome::Miss: return "Computer MISS at " + CellText(shot.cell);
    }
    return {};
}

}  // namespace broadsider
