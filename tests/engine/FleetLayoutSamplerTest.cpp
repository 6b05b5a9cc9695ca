// The fleet layout sampler: every layout of the fleet equally likely, nothing else drawn.
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "LayoutEnumeration.h"
#include "engine/FleetLayoutSampler.h"

namespace broadsider::testing {
namespace {

// Draws sixty times as many layouts as there are and compares how often each came with
// the even share: a chi-square statistic far above its degrees of freedom means some
// layouts come more often than others. The seed is fixed, so the verdict never changes.
TEST(FleetLayoutSamplerTest, DrawsEveryLayoutEquallyOften) {
    const struct {
        int64_t side;
        std::vector<int64_t> fleet;
    } boards[] = {{4, {2, 1, 1}}, {4, {3, 2}}, {3, {1, 1}}};
    for (const auto& board : boards) {
        std::map<std::vector<bool>, int64_t> draws;
        for (const auto& layout : AllLayouts(board.side, board.fleet)) draws[ShipGrid(board.side, layout)] = 0;
        const auto layouts = static_cast<int64_t>(draws.size());
        const int64_t perLayout = 60;
        const FleetLayoutSampler sampler(board.side, board.fleet);
        SeededRandom random(5);
        for (int64_t draw = 0; draw < perLayout * layouts; ++draw) {
            const std::optional<std::vector<PlacedShip>> layout = sampler.Draw(random);
            ASSERT_TRUE(layout);
            const auto found = draws.find(ShipGrid(board.side, *layout));
            ASSERT_NE(found, draws.end()) << "not a layout of the fleet";
            ++found->second;
        }
        double chiSquare = 0;
        for (const auto& [cells, count] : draws) chiSquare += std::pow(count - perLayout, 2) / perLayout;
        const double freedom = static_cast<double>(layouts - 1);
        EXPECT_LT(chiSquare, freedom + 5 * std::sqrt(2 * freedom))
            << board.side << "x" << board.side << ", " << layouts << " layouts";
    }
}

TEST(FleetLayoutSamplerTest, FindsNothingWhereNoLayoutExists) {
    SeededRandom random(1);
    EXPECT_FALSE(FleetLayoutSampler(3, {3, 2, 2}).Draw(random));
    EXPECT_FALSE(FleetLayoutSampler(2, {1, 1}).Draw(random));
    EXPECT_FALSE(FleetLayoutSampler(0, {1}).Draw(random));
    EXPECT_FALSE(FleetLayoutSampler(MaxLogicPuzzleSide + 1, {1}).Draw(random));
    EXPECT_FALSE(FleetLayoutSampler(4, {2, 0}).Draw(random));
    const std::optional<std::vector<PlacedShip>> noShips = FleetLayoutSampler(4, {}).Draw(random);
    ASSERT_TRUE(noShips);
    EXPECT_TRUE(noShips->empty());
}

}  // namespace
}  // namespace broadsider::testing
