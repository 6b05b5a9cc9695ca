/*
 * Creates the caller-owned targeting for an opponent; only Strong gets its own kind.
 */
#include "OpponentTargeting.h"

#include "StandardTargeting.h"
#include "StrongTargeting.h"

namespace broadsider {

std::unique_ptr<Targeting> MakeTargeting(Opponent opponent) {
    if (opponent == Opponent::Strong) return std::make_unique<StrongTargeting>();
    return std::make_unique<StandardTargeting>();
}

}  // namespace broadsider
