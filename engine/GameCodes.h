#pragma once

#include <cstdint>

// The game's codes are plain integers; these names spell them out.
namespace broadsider {

namespace GameMode {
inline constexpr int64_t Puzzle = 0;           // solitaire with row and column clues
inline constexpr int64_t VersusComputer = 1;   // the human against the computer
}  // namespace GameMode

namespace GameState {
inline constexpr int64_t Placement = 0;   // the human places the fleet (duel only)
inline constexpr int64_t Playing = 1;
inline constexpr int64_t PlayerWon = 2;
inline constexpr int64_t ComputerWon = 3;   // duel only
}  // namespace GameState

namespace Turn {
inline constexpr int64_t Human = 0;
inline constexpr int64_t Computer = 1;
}  // namespace Turn

// A ship's anchor is its left end (horizontal) or top end (vertical).
namespace Orientation {
inline constexpr int64_t Horizontal = 0;
inline constexpr int64_t Vertical = 1;
}  // namespace Orientation

// The mark of a cell in a shot record.
namespace ShotMark {
inline constexpr int64_t Untouched = 0;
inline constexpr int64_t Miss = 1;       // fired at or uncovered, no ship
inline constexpr int64_t Revealed = 2;   // a ship cell shown by Show Solution
inline constexpr int64_t Hit = 3;        // fired at or uncovered, ship
}  // namespace ShotMark

}  // namespace broadsider
