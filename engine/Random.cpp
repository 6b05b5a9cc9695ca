#include "Random.h"

#include <random>

namespace broadsider {

namespace {

class MersenneTwisterRandom : public RandomSource {
public:
    MersenneTwisterRandom() {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        mEngine.seed(seed);
    }

    int64_t InRange(int64_t low, int64_t high) override {
        if (high <= low) return low;
        return std::uniform_int_distribution<int64_t>(low, high)(mEngine);
    }

private:
    std::mt19937_64 mEngine;
};

}  // namespace

RandomSource& SharedRandom() {
    static MersenneTwisterRandom generator;
    return generator;
}

}  // namespace broadsider
