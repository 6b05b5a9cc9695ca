#pragma once

#include <cstdint>

namespace broadsider {

// A clock that counts microseconds from a fixed start and never goes back. The session
// times the computer's moves and the time played with it; tests hand in a clock they
// advance by hand.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual double NowMicroseconds() const = 0;
};

MonotonicClock& SteadyClock();  // the system's steady clock

// The calendar time, for the moment a game ended.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t UtcSeconds() const = 0;  // seconds since 1970-01-01T00:00:00Z
};

WallClock& SystemWallClock();

}  // namespace broadsider
