#pragma once

#include <cstdint>
#include <vector>

#include "engine/LogicPuzzle.h"

namespace broadsider::testing {

// Every layout of a fleet on a side x side board under the no-touch rule, each once, found
// by trying every cell and direction for every ship: slow, plain and independent of the
// solver it checks.
std::vector<std::vector<PlacedShip>> AllLayouts(int64_t side, const std::vector<int64_t>& fleet);

}  // namespace broadsider::testing
