#pragma once

#include "ui/main/MonotonicClock.h"

namespace broadsider::testing {

// A monotonic clock that moves only when the test says so.
class FakeClock : public MonotonicClock {
public:
    double NowMicroseconds() const override { return mNow; }
    void Advance(double microseconds) { mNow += microseconds; }

private:
    double mNow = 5'000'000;
};

}  // namespace broadsider::testing
