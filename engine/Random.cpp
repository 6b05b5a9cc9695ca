/*
 * Draws the game's random integers: a seeded Mersenne Twister answers ranges, DrawWithin clamps
 * any source's answer, and one shared generator is seeded once from the system.
 */
#include "Random.h"

namespace broadsider {

int64_t SeededRandom::InRange(int64_t low, int64_t high) {
    // An empty or reversed range, such as 5 to 3, answers low instead of drawing.
    if (high <= low) return low;
    return std::uniform_int_distribution<int64_t>(low, high)(mEngine);
}

int64_t DrawWithin(RandomSource& source, int64_t low, int64_t high) {
    const int64_t value = source.InRange(low, high);
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

uint64_t UnpredictableSeed() {
    std::random_device device;
    return (uint64_t{device()} << 32) ^ uint64_t { device() };
}

RandomSource& SharedRandom() {
    static SeededRandom generator(UnpredictableSeed());
    return generator;
}

}  // namespace broadsider
