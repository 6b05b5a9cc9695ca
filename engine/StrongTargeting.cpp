#include "StrongTargeting.h"

#include <limits>

#include "FleetLayouts.h"
#include "StandardTargeting.h"

namespace broadsider {

namespace {

// Ships placed by the exact count before sampling takes over: about a millisecond.
constexpr int64_t CountingBudget = 30'000;

// Layouts sampled when there are too many to count.
constexpr int64_t SampledLayouts = 5'000;

// How many placements of single ships cross each cell, each ship taken alone.
std::vector<double> SingleShipCrossings(const ShipPlacements& placements) {
    std::vector<double> crossings(static_cast<std::size_t>(placements.CellCount()), 0.0);
    placements.ForEachPlacement([&crossings](const PlacementRef&, const Placement& placement) {
        placement.cells.ForEach([&crossings](int64_t cell) { crossings[static_cast<std::size_t>(cell)] += 1.0; });
    });
    return crossings;
}

// How strongly each cell is thought to hold a ship: the layouts with a ship there. When
// no layout agrees with the record (a record no fleet of this kind could leave), the
// placements of single ships across the cell stand in.
std::vector<double> ShipLikelihood(const ShipPlacements& placements, uint64_t seed) {
    std::optional<LayoutTally> tally = CountLayouts(placements, CountingBudget);
    if (!tally) tally = SampleLayouts(placements, SampledLayouts, seed);
    if (tally->total > 0) return tally->onCell;
    return SingleShipCrossings(placements);
}

// The untouched cells of the highest likelihood, row-major.
std::vector<int64_t> MostLikelyUntouched(const ShotRecord& record, const std::vector<double>& likelihood) {
    std::vector<int64_t> best;
    double bestLikelihood = -1.0;
    for (int64_t index = 0; index < record.CellCount(); ++index) {
        if (record.MarkAt(index) != ShotMark::Untouched) continue;
        const double cellLikelihood = likelihood[static_cast<std::size_t>(index)];
        if (cellLikelihood > bestLikelihood) {
            best.clear();
            bestLikelihood = cellLikelihood;
        }
        if (cellLikelihood == bestLikelihood) best.push_back(index);
    }
    return best;
}

}  // namespace

std::optional<Cell> StrongTargeting::PickTarget(const ShotRecord& record, const std::vector<int64_t>& fleet,
                                                RandomSource& random) const {
    const std::optional<ShipPlacements> placements = ShipPlacements::Find(record, fleet);
    if (!placements) return StandardTargeting().ChooseTarget(record, fleet, random);

    const auto seed = static_cast<uint64_t>(DrawWithin(random, 0, std::numeric_limits<int64_t>::max()));
    const std::vector<int64_t> best = MostLikelyUntouched(record, ShipLikelihood(*placements, seed));
    const int64_t pick = DrawWithin(random, 0, static_cast<int64_t>(best.size()) - 1);
    return record.CellAt(best[static_cast<std::size_t>(pick)]);
}

}  // namespace broadsider
