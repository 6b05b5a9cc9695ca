#pragma once

#include <cstdint>

namespace broadsider {

// The one source of chance in the game. Tests hand a game a scripted source so that
// every random choice is known in advance.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly drawn integer from low to high, both ends included.
    virtual int64_t InRange(int64_t low, int64_t high) = 0;
};

RandomSource& SharedRandom();   // the process-wide generator, seeded unpredictably

}  // namespace broadsider
