#pragma once

#include <cstdint>
#include <random>

#include "engine/Random.h"

namespace broadsider::testing {

// A repeatable generator for property and soak tests.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : mEngine(seed) {}

    int64_t InRange(int64_t low, int64_t high) override {
        if (high <= low) return low;
        return std::uniform_int_distribution<int64_t>(low, high)(mEngine);
    }

private:
    std::mt19937_64 mEngine;
};

}  // namespace broadsider::testing
