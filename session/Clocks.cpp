/*
 * Supplies the process-wide clocks behind the session's two clock interfaces: a steady clock read
 * as fractional microseconds, and the system calendar clock cut down to whole seconds.
 */
#include "Clocks.h"

#include <chrono>

namespace broadsider {

namespace {

class SteadySystemClock : public MonotonicClock {
public:
    double NowMicroseconds() const override {
        const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration<double, std::micro>(sinceStart).count();
    }
};

class SystemCalendarClock : public WallClock {
public:
    int64_t UtcSeconds() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    }
};

}  // namespace

MonotonicClock& SteadyClock() {
    // A function-local static is built once, on the first call, and every caller then shares that
    // same instance.
    static SteadySystemClock clock;
    return clock;
}

WallClock& SystemWallClock() {
    static SystemCalendarClock clock;
    return clock;
}

}  // namespace broadsider
