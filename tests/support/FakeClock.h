#pragma once

#include <cstdint>

#include "session/Clocks.h"

namespace broadsider::testing {

// A monotonic clock and a calendar that move only when the test says so, together.
class FakeClock : public MonotonicClock, public WallClock {
public:
    double NowMicroseconds() const override { return mNow; }
    int64_t UtcSeconds() const override { return mStartUtc + static_cast<int64_t>(mNow / 1'000'000); }
    void Advance(double microseconds) { mNow += microseconds; }

private:
    double mNow = 5'000'000;
    int64_t mStartUtc = 1'797'512'226;  // 2026-12-17T12:57:06Z, five seconds before mNow
};

}  // namespace broadsider::testing
