#pragma once

#include <cstdint>

// The game's codes. The public queries answer them as plain integers (CodeOf); inside
// the game and in the window they keep their names.
namespace broadsider {

enum class GameMode : int64_t {
    Puzzle = 0,          // solitaire with row and column clues
    VersusComputer = 1,  // the human against the computer
};

// A puzzle's fleet: laid out at random, or a logic puzzle's, which reasoning alone solves.
enum class PuzzleKind {
    Random,
    Logic,
};

enum class GameState : int64_t {
    Placement = 0,  // the human places the fleet (duel only)
    Playing = 1,
    PlayerWon = 2,
    ComputerWon = 3,  // duel only
};

enum class Turn : int64_t {
    Human = 0,
    Computer = 1,
};

// A ship's anchor is its left end (horizontal) or top end (vertical).
enum class Orientation : int64_t {
    Horizontal = 0,
    Vertical = 1,
};

// The mark of a cell in a shot record.
enum class ShotMark : int64_t {
    Untouched = 0,
    Miss = 1,      // fired at or uncovered, no ship
    Revealed = 2,  // a ship cell shown by Show Solution
    Hit = 3,       // fired at or uncovered, ship
};

// The integer that stands for a code in the game's public queries.
template <typename Code>
constexpr int64_t CodeOf(Code code) {
    return static_cast<int64_t>(code);
}

}  // namespace broadsider
