#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Outcomes.h"
#include "Random.h"
#include "ShotRecord.h"

namespace broadsider {

// How a computer shooter chooses its next cell. It is handed what a player in its seat
// knows and nothing more: its own shot record, the sizes of the ships of the board's
// fleet, and a source of chance. The fleet it fires at reaches it only through the hits
// and misses of the record.
class Targeting {
public:
    virtual ~Targeting() = default;

    // An untouched cell of the record to fire at. None when no cell is untouched, or when
    // a ship of the fleet is smaller than one cell.
    std::optional<Cell> ChooseTarget(const ShotRecord& record, const std::vector<int64_t>& fleet,
                                     RandomSource& random) const;

protected:
    // Only called with a record that has an untouched cell and a fleet of real ships.
    virtual std::optional<Cell> PickTarget(const ShotRecord& record, const std::vector<int64_t>& fleet,
                                           RandomSource& random) const = 0;
};

}  // namespace broadsider
