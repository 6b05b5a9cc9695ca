#pragma once

#include <cstdint>
#include <optional>

#include "LogicPuzzle.h"
#include "Random.h"

namespace broadsider {

// A logic puzzle on a side x side board: the whole puzzle fleet of the board from the fleet
// table, laid out uniformly among all its layouts (FleetLayoutSampler), and as few givens
// as the generator manages with which the deductions alone finish it, so that it has
// exactly one solution. Every draw comes from random: a seed gives the same puzzle.
//
// None for a side out of 1..MaxLogicPuzzleSide, or a board too small for the fleet.
std::optional<LogicPuzzle> GenerateLogicPuzzle(int64_t side, RandomSource& random);

}  // namespace broadsider
