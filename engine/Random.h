#pragma once

#include <cstdint>
#include <random>

namespace broadsider {

// The one source of chance in the game. Tests hand a game a scripted source so that
// every random choice is known in advance.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly drawn integer from low to high, both ends included.
    virtual int64_t InRange(int64_t low, int64_t high) = 0;
};

// A Mersenne Twister started from a seed: the same seed gives the same draws on every
// run, so a seeded session, a test or a screenshot can be played again exactly.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : mEngine(seed) {}

    int64_t InRange(int64_t low, int64_t high) override;

private:
    std::mt19937_64 mEngine;
};

// A draw from low to high from source, kept within that range even when the source
// answers outside it, so that no ship or shot can be moved off the board.
int64_t DrawWithin(RandomSource& source, int64_t low, int64_t high);

uint64_t UnpredictableSeed();  // different on every call, from the system's entropy

RandomSource& SharedRandom();  // the process-wide generator, seeded unpredictably

}  // namespace broadsider
