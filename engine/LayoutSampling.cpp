#include "FleetLayouts.h"

#include <array>
#include <cmath>
#include <limits>

#include "PartialLayout.h"

namespace broadsider {

namespace {

// A small fast generator for the many draws of the sampling, seeded once per tally.
class QuickRandom {
public:
    explicit QuickRandom(uint64_t seed) : mState(seed) {}

    // Uniform enough from 0 to count - 1 for the few hundred options of a ship.
    std::size_t Below(std::size_t count) { return static_cast<std::size_t>(Next() % count); }

private:
    uint64_t Next() {
        uint64_t z = (mState += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    uint64_t mState;
};

// Builds each layout ship by ship as the counting does, but takes one of the ship's
// admitted placements at random instead of all of them. A layout is then drawn with the
// product of 1 / options over its steps, so it is weighted by the product of the options
// to stand for the layouts not drawn. The ships over no hit are placed in any order, so a
// layout with m such ships of a class is reached in m! orders: its weight is divided by m!.
class LayoutSampler {
public:
    LayoutSampler(const ShipPlacements& placements, uint64_t seed) : mPlacements(placements), mRandom(seed) {
        mTally.onCell.assign(static_cast<std::size_t>(placements.CellCount()), 0.0);
    }

    LayoutTally Sample(int64_t samples) {
        for (int64_t drawn = 0; drawn < samples; ++drawn) {
            PartialLayout layout(mPlacements);
            double logWeight = 0;
            if (CoverHits(layout, logWeight) && PlaceFreeShips(layout, logWeight)) Tally(layout.ships, logWeight);
        }
        return mTally;
    }

private:
    bool CoverHits(PartialLayout& layout, double& logWeight);
    bool PlaceFreeShips(PartialLayout& layout, double& logWeight);
    bool PlaceFreeShip(PartialLayout& layout, std::size_t shipClass, double& logWeight);
    void Tally(const CellBits& ships, double logWeight);

    const ShipPlacements& mPlacements;
    QuickRandom mRandom;
    std::vector<PlacementRef> mOptions;
    LayoutTally mTally;
    double mLogScale = -std::numeric_limits<double>::infinity();  // the tally is kept in units of exp(mLogScale)
};

bool LayoutSampler::CoverHits(PartialLayout& layout, double& logWeight) {
    while (const std::optional<int64_t> hit = layout.UncoveredHit(mPlacements.Hits())) {
        mOptions.clear();
        for (const PlacementRef& ref : mPlacements.Through(*hit)) {
            if (layout.shipsLeft[ref.shipClass] > 0 && layout.Admits(mPlacements.At(ref))) mOptions.push_back(ref);
        }
        if (mOptions.empty()) return false;
        const PlacementRef chosen = mOptions[mRandom.Below(mOptions.size())];
        layout.Place(mPlacements.At(chosen), chosen.shipClass);
        logWeight += std::log(static_cast<double>(mOptions.size()));
    }
    return true;
}

bool LayoutSampler::PlaceFreeShips(PartialLayout& layout, double& logWeight) {
    for (std::size_t shipClass = 0; shipClass < layout.shipsLeft.size(); ++shipClass) {
        const int64_t free = layout.shipsLeft[shipClass];
        for (int64_t ship = 0; ship < free; ++ship) {
            if (!PlaceFreeShip(layout, shipClass, logWeight)) return false;
        }
        logWeight -= std::lgamma(static_cast<double>(free) + 1.0);
    }
    return true;
}

// One of the places left to a ship of the class, at random; false when there is none
// and the layout cannot be finished.
bool LayoutSampler::PlaceFreeShip(PartialLayout& layout, std::size_t shipClass, double& logWeight) {
    const ShipClass& ships = mPlacements.Classes()[shipClass];
    std::array<CellBits, 2> clear;
    int64_t options = 0;
    for (std::size_t h = 0; h < ships.headings.size(); ++h) {
        clear[h] = ships.AnchorsClearOf(ships.headings[h], layout.blocked);
        options += clear[h].Count();
    }
    if (options == 0) return false;
    auto chosen = static_cast<int64_t>(mRandom.Below(static_cast<std::size_t>(options)));
    std::size_t h = 0;
    for (; chosen >= clear[h].Count(); ++h) chosen -= clear[h].Count();
    const int64_t anchor = clear[h].Nth(chosen);
    layout.Place(ships.headings[h].byAnchor[static_cast<std::size_t>(anchor)], shipClass);
    logWeight += std::log(static_cast<double>(options));
    return true;
}

// Weights differ by many powers of ten, so the tally is rescaled to the largest weight seen.
void LayoutSampler::Tally(const CellBits& ships, double logWeight) {
    if (logWeight > mLogScale) {
        const double shrink = std::exp(mLogScale - logWeight);
        mTally.total *= shrink;
        for (double& weight : mTally.onCell) weight *= shrink;
        mLogScale = logWeight;
    }
    const double weight = std::exp(logWeight - mLogScale);
    mTally.total += weight;
    ships.ForEach([&](int64_t cell) { mTally.onCell[static_cast<std::size_t>(cell)] += weight; });
}

}  // namespace

LayoutTally SampleLayouts(const ShipPlacements& placements, int64_t samples, uint64_t seed) {
    return LayoutSampler(placements, seed).Sample(samples);
}

}  // namespace broadsider
