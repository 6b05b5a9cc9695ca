#pragma once

#include <vector>

#include "session/GameRecord.h"

namespace broadsider::testing {

// Keeps every record it is handed, in memory, for the test to read.
class RecordingKeeper : public RecordKeeper {
public:
    void Keep(const GameRecord& record) override { records.push_back(record); }

    std::vector<GameRecord> records;
};

}  // namespace broadsider::testing
