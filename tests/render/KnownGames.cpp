#include "KnownGames.h"

#include <gtest/gtest.h>

namespace broadsider::testing {

namespace {

struct Anchor {
    int64_t row, col, orientation;
};

std::unique_ptr<KnownGame> BuildGame(int64_t size, int64_t mode, std::initializer_list<Anchor> fleet) {
    auto known = std::make_unique<KnownGame>();
    for (const Anchor& anchor : fleet) known->random.ExpectPlacement(size, size, anchor.row, anchor.col, anchor.orientation);
    known->game = std::make_unique<BroadsiderGame>(size, size, mode, known->random);
    EXPECT_EQ(known->random.Remaining(), 0u) << "the fleet was not placed as scripted";
    EXPECT_EQ(known->unscripted.Draws(), 0) << "the fleet was not placed as scripted";
    return known;
}

}  // namespace

std::unique_ptr<KnownGame> DuelInPlacement(int64_t size) {
    if (size <= 6) return BuildGame(size, GameMode::VersusComputer, {{0, 0, 0}, {2, 0, 0}});
    if (size <= 8) return BuildGame(size, GameMode::VersusComputer, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}});
    return BuildGame(size, GameMode::VersusComputer, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}});
}

std::unique_ptr<KnownGame> KnownPuzzle(int64_t size) {
    if (size <= 6) return BuildGame(size, GameMode::Puzzle, {{0, 0, 0}, {0, 3, 0}, {2, 0, 1}});
    return BuildGame(size, GameMode::Puzzle,
                     {{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 6, 0}, {2, 0, 0}, {2, 3, 0}, {2, 6, 0}, {4, 0, 0}, {4, 4, 0},
                      {6, 0, 0}});
}

}  // namespace broadsider::testing
