#pragma once

#include "Targeting.h"

namespace broadsider {

// The computer of the original duel, a fixed cascade tried in this order: finish a damaged
// ship (extend a line of hits, else probe around a lone hit), else the best cell of a
// score map, else a random untouched cell. Fed the same draws it makes the same choices.
class StandardTargeting : public Targeting {
protected:
    std::optional<Cell> PickTarget(const ShotRecord& record, const std::vector<int64_t>& fleet,
                                   RandomSource& random) const override;
};

}  // namespace broadsider
