#pragma once

namespace broadsider {

// A clock that counts microseconds from a fixed start and never goes back. The window
// times the computer's moves with it; tests hand the window a clock they advance by hand.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual double NowMicroseconds() const = 0;
};

MonotonicClock& SteadyClock();   // the system's steady clock

}  // namespace broadsider
