#pragma once

#include <memory>

#include "Opponents.h"
#include "Targeting.h"

namespace broadsider {

// The targeting that chooses an opponent's shots; Standard's for a value that names no
// opponent.
std::unique_ptr<Targeting> MakeTargeting(Opponent opponent);

}  // namespace broadsider
