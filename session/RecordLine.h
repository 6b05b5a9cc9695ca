#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "GameRecord.h"

namespace broadsider {

// A record as one line of JSON, without its line end:
//   {"v":1,"end":"2026-12-17T14:03:51Z","mode":"puzzle","size":8,"result":"won","shots":31,"misses":9,"seconds":142}
// with "opponent" after "size" on a duel's line.
std::string RecordLine(const GameRecord& record);

// The record a line holds; none for a line that is not one of version 1's, complete
// and sound (cut short, edited into something else, or written by a newer version).
std::optional<GameRecord> RecordFromLine(std::string_view line);

}  // namespace broadsider
