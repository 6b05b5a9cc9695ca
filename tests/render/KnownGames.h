#pragma once

#include <cstdint>
#include <memory>

#include "GamePrinters.h"
#include "ScriptedRandom.h"
#include "engine/BroadsiderGame.h"
#include "engine/Random.h"

namespace broadsider::testing {

// Draws that no test scripts (the computer's shots), from a seeded generator, counted
// so that a fleet can be checked to have been laid from scripted draws alone.
class CountingRandom : public RandomSource {
public:
    int64_t InRange(int64_t low, int64_t high) override {
        ++mDraws;
        return mSeeded.InRange(low, high);
    }
    int64_t Draws() const { return mDraws; }

private:
    SeededRandom mSeeded{20240611};
    int64_t mDraws = 0;
};

// A game whose fleets lie where the test put them, together with the random source it
// keeps drawing from.
struct KnownGame {
    CountingRandom unscripted;
    ScriptedRandom random{&unscripted};
    std::unique_ptr<BroadsiderGame> game;
};

// After the first ship of a new 6x6 or 8x8 duel: the next is a Cruiser.
inline constexpr PlacementResult CruiserNext = {PlacementOutcome::ShipPlaced, 3};

// A duel in its placement phase. The computer's fleet lies horizontally along the left
// edge, one ship on each even row from the top: ship k covers (2k, 0) onwards.
std::unique_ptr<KnownGame> DuelInPlacement(int64_t size);

// A puzzle. On 6x6 the hidden fleet is (0,0)-(0,1), (0,3)-(0,4) and (2,0)-(4,0); on
// larger boards the one-cell ships sit on (0,0), (0,2), (0,4), (0,6), the others
// horizontally from (2,0), (2,3), (2,6), (4,0), (4,4) and (6,0).
std::unique_ptr<KnownGame> KnownPuzzle(int64_t size);

}  // namespace broadsider::testing
