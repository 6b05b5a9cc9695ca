/*
 * Gives gtest a readable form for engine values in failure messages. gtest finds these PrintTo
 * overloads by argument-dependent lookup, so they must stay in the namespace of the types they
 * print. Codes print as their integer, outcomes as the player-facing message.
 */
#pragma once

#include <ostream>

#include "engine/GameCodes.h"
#include "engine/OutcomeMessages.h"
#include "engine/Outcomes.h"

// How a failing test shows the game's codes (by their integer) and outcomes (by the text
// that reports them).
namespace broadsider {

inline void PrintTo(GameMode code, std::ostream* os) { *os << "GameMode " << CodeOf(code); }
inline void PrintTo(GameState code, std::ostream* os) { *os << "GameState " << CodeOf(code); }
inline void PrintTo(Turn code, std::ostream* os) { *os << "Turn " << CodeOf(code); }
inline void PrintTo(Orientation code, std::ostream* os) { *os << "Orientation " << CodeOf(code); }
inline void PrintTo(ShotMark code, std::ostream* os) { *os << "ShotMark " << CodeOf(code); }

inline void PrintTo(const PlacementResult& result, std::ostream* os) { *os << '"' << MessageFor(result) << '"'; }
// A bare outcome is wrapped in a PlacementResult so it prints through the same message text.
inline void PrintTo(PlacementOutcome outcome, std::ostream* os) { PrintTo(PlacementResult{outcome}, os); }
inline void PrintTo(ShotOutcome outcome, std::ostream* os) { *os << '"' << MessageFor(outcome) << '"'; }
inline void PrintTo(const ComputerShot& shot, std::ostream* os) { *os << '"' << MessageFor(shot) << '"'; }
// A bare outcome is printed as a shot at a default cell; the message is expected not to depend on
// the cell.
inline void PrintTo(ComputerShotOutcome outcome, std::ostream* os) { PrintTo(ComputerShot{outcome, {}}, os); }
inline void PrintTo(const Cell& cell, std::ostream* os) { *os << '(' << cell.row << ',' << cell.col << ')'; }

}  // namespace broadsider
