#pragma once

#include "Targeting.h"

namespace broadsider {

// Fires where a ship most likely lies. It weighs every layout of the whole fleet that
// agrees with its record: each hit belongs to a ship, no ship lies on a miss, and no two
// ships touch, not even at a corner; so cells beside a ship that must be complete, and
// cells diagonal to a hit, hold no ship in any of them. The layouts are counted exactly
// when there are few enough, else sampled. Ties are drawn at random.
//
// The counting works on boards of up to 128 cells, which holds every board the game
// offers; on a larger board it plays as Standard.
class StrongTargeting : public Targeting {
protected:
    std::optional<Cell> PickTarget(const ShotRecord& record, const std::vector<int64_t>& fleet,
                                   RandomSource& random) const override;
};

}  // namespace broadsider
