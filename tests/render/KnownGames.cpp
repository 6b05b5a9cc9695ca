/*
 * Builds games whose fleets lie on chosen anchors, for the render tests. BuildGame queues one
 * expected placement per anchor on the KnownGame's scripted source, builds the game from it, and
 * then checks that every scripted draw was used and that the counting source was never drawn from.
 * DuelInPlacement and KnownPuzzle only choose the anchors.
 */
#include "KnownGames.h"

#include <gtest/gtest.h>

#include "engine/FleetTable.h"

namespace broadsider::testing {

namespace {

constexpr Orientation H = Orientation::Horizontal;
constexpr Orientation V = Orientation::Vertical;

struct Anchor {
    int64_t row, col;
    Orientation orientation;
};

std::unique_ptr<KnownGame> BuildGame(int64_t size, GameMode mode, const std::vector<Anchor>& fleet) {
    auto known = std::make_unique<KnownGame>();
    for (const Anchor& anchor : fleet)
        known->random.ExpectPlacement(size, size, anchor.row, anchor.col, anchor.orientation);
    known->game = std::make_unique<BroadsiderGame>(size, size, mode, known->random);
    // Checked right after construction, so later draws such as the computer's shots do not count.
    EXPECT_EQ(known->random.Remaining(), 0u) << "the fleet was not placed as scripted";
    EXPECT_EQ(known->unscripted.Draws(), 0) << "the fleet was not placed as scripted";
    return known;
}

}  // namespace

std::unique_ptr<KnownGame> DuelInPlacement(int64_t size) {
    std::vector<Anchor> fleet;
    // One ship per entry of this size's duel fleet, on rows 0, 2, 4 and so on: a fleet of three
    // takes rows 0, 2 and 4.
    for (std::size_t k = 0; k < FleetsForRows(size).duelFleet.size(); ++k) {
        fleet.push_back({2 * static_cast<int64_t>(k), 0, H});
    }
    return BuildGame(size, GameMode::VersusComputer, fleet);
}

std::unique_ptr<KnownGame> KnownPuzzle(int64_t size) {
    // Boards of side 6 or less get the three-ship fleet.
    if (size <= 6) return BuildGame(size, GameMode::Puzzle, {{0, 0, H}, {0, 3, H}, {2, 0, V}});
    return BuildGame(
        size, GameMode::Puzzle,
        {{0, 0, H}, {0, 2, H}, {0, 4, H}, {0, 6, H}, {2, 0, H}, {2, 3, H}, {2, 6, H}, {4, 0, H}, {4, 4, H}, {6, 0, H}});
}

}  // namespace broadsider::testing
