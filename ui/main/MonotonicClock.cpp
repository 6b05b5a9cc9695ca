/*
 * Supplies one shared clock, built on its first call, that reads the system steady clock in
 * microseconds since that clock's epoch.
 */
#include "MonotonicClock.h"

#include <chrono>

namespace broadsider {

namespace {

class SteadySystemClock : public MonotonicClock {
public:
    double NowMicroseconds() const override {
        const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
        // The double duration keeps any fraction of a microsecond.
        return std::chrono::duration<double, std::micro>(sinceStart).count();
    }
};

}  // namespace

MonotonicClock& SteadyClock() {
    static SteadySystemClock clock;
    return clock;
}

}  // namespace broadsider
