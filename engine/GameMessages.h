#pragma once

// The texts the game's commands answer with. Callers compare the refusals exactly.
namespace broadsider::GameMessages {

// Placement
inline constexpr char NotInPlacementPhase[] = "Not in ship placement phase!";
inline constexpr char AllShipsAlreadyPlaced[] = "All ships already placed!";
inline constexpr char CannotPlaceShip[] = "Cannot place ship here! Ships cannot touch or overlap.";
inline constexpr char AllShipsPlaced[] = "All ships placed! Game starting...";

// The human's shot
inline constexpr char NotYourTurn[] = "Not your turn!";
inline constexpr char InvalidCoordinates[] = "Invalid coordinates!";
inline constexpr char AlreadyAttacked[] = "Already attacked this cell!";
inline constexpr char Hit[] = "HIT!";
inline constexpr char HitAndWon[] = "HIT! You won the game!";
inline constexpr char Miss[] = "MISS!";

// The computer's shot
inline constexpr char NotComputersTurn[] = "Not computer's turn!";

}  // namespace broadsider::GameMessages
