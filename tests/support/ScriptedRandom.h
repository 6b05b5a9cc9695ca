#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/GameCodes.h"
#include "engine/Random.h"

namespace broadsider::testing {

// Hands out queued values and checks that each draw asks for the expected range, so a
// wrong range, order or number of draws fails the test. Unscripted draws fail too,
// unless a fallback source is given for them.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(RandomSource* fallback = nullptr) : mFallback(fallback) {}

    // The next draw must ask for low..high and gets value.
    ScriptedRandom& Expect(int64_t low, int64_t high, int64_t value);

    // One random placement attempt on a rows x cols board: row, column, then orientation.
    ScriptedRandom& ExpectPlacement(int64_t rows, int64_t cols, int64_t row, int64_t col, Orientation orientation);

    int64_t InRange(int64_t low, int64_t high) override;

    std::size_t Remaining() const { return mQueue.size(); }

private:
    struct Draw {
        int64_t low, high, value;
    };
    std::deque<Draw> mQueue;
    RandomSource* mFallback;
};

}  // namespace broadsider::testing
