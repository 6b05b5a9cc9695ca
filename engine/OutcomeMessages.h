#pragma once

#include <string>

#include "Outcomes.h"

// The fixed English texts that the game's text-answering commands report their outcomes
// with. Nothing branches on these texts; they are for people to read.
namespace broadsider {

std::string MessageFor(const PlacementResult& result);
std::string MessageFor(ShotOutcome outcome);
std::string MessageFor(const ComputerShot& shot);

}  // namespace broadsider
