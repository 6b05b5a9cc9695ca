/*
 * Rejects a record with no untouched cell and a fleet with any ship under one cell, then hands the
 * rest to PickTarget.
 */
#include "Targeting.h"

#include <algorithm>

namespace broadsider {

std::optional<Cell> Targeting::ChooseTarget(const ShotRecord& record, const std::vector<int64_t>& fleet,
                                            RandomSource& random) const {
    if (!record.HasUntouchedCell()) return std::nullopt;
    if (std::any_of(fleet.begin(), fleet.end(), [](int64_t size) { return size < 1; })) return std::nullopt;
    return PickTarget(record, fleet, random);
}

}  // namespace broadsider
