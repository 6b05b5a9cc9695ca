#pragma once

#include <cmath>
#include <cstdint>

namespace broadsider {

// How much larger than designed a window's content is drawn: its margins, texts and
// bands in design pixels, its fonts in design points. Lengths come out in whole pixels,
// so that every edge drawn at any scale falls on a pixel boundary; at 1 every length is
// the designed one. A factor that is no number, or out of all reason, counts as 1.
class DesignScale {
public:
    static constexpr double Smallest = 1.0 / 64;
    static constexpr double Largest = 64;

    constexpr DesignScale() = default;
    explicit DesignScale(double factor) : mFactor(IsSane(factor) ? factor : 1) {}

    double Factor() const { return mFactor; }

    // A length of design pixels, rounded to whole pixels.
    int64_t Pixels(int64_t design) const { return std::llround(static_cast<double>(design) * mFactor); }

    // A length that must stay visible: at least one pixel.
    int64_t PixelsAtLeastOne(int64_t design) const {
        const int64_t pixels = Pixels(design);
        return pixels < 1 ? 1 : pixels;
    }

    double Points(double designPoints) const { return designPoints * mFactor; }

    static bool IsSane(double factor) { return std::isfinite(factor) && factor >= Smallest && factor <= Largest; }

private:
    double mFactor = 1;
};

}  // namespace broadsider
