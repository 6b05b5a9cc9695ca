/*
 * Hands out queued draws in order and checks each one's range.
 */
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

namespace broadsider::testing {

ScriptedRandom& ScriptedRandom::Expect(int64_t low, int64_t high, int64_t value) {
    mQueue.push_back({low, high, value});
    return *this;
}

ScriptedRandom& ScriptedRandom::ExpectPlacement(int64_t rows, int64_t cols, int64_t row, int64_t col,
                                                Orientation orientation) {
    // One placement is three draws, in this order: row 0..rows-1, column 0..cols-1, orientation
    // 0..1 as CodeOf.
    return Expect(0, rows - 1, row).Expect(0, cols - 1, col).Expect(0, 1, CodeOf(orientation));
}

int64_t ScriptedRandom::InRange(int64_t low, int64_t high) {
    // The fallback is used only once the queue is empty, so scripted draws always come first.
    // Without a fallback the test is failed but continues with low.
    if (mQueue.empty()) {
        if (mFallback != nullptr) return mFallback->InRange(low, high);
        ADD_FAILURE() << "unscripted draw from " << low << " to " << high;
        return low;
    }
    const Draw draw = mQueue.front();
    mQueue.pop_front();
    // A wrong range is recorded without stopping, and the scripted value is still returned.
    EXPECT_EQ(draw.low, low) << "draw asked for " << low << ".." << high;
    EXPECT_EQ(draw.high, high) << "draw asked for " << low << ".." << high;
    return draw.value;
}

}  // namespace broadsider::testing
