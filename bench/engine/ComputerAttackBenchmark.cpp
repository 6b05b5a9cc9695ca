// The computer's shot, timed alone, over whole 10x10 duels: early shots on the score map,
// finishing damaged ships, and the sparse end game. Timed as the window fires it (the
// typed shot) and as the text that reports it.
#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/BroadsiderGame.h"
#include "engine/Random.h"

namespace broadsider {
namespace {

constexpr int64_t Side = 10;

// Keeps a duel at the computer's turn: starts a new one (with the human's fleet placed
// at random) when the last has ended, and lets the human fire until it misses.
class DuelAtComputersTurn {
public:
    explicit DuelAtComputersTurn(uint64_t seed) : mRandom(seed) {}

    BroadsiderGame& Next() {
        if (!mGame || mGame->Phase() != GameState::Playing) StartDuel();
        while (mGame->WhoseTurn() == Turn::Human) {
            mGame->FireHumanShot(mRandom.InRange(0, Side - 1), mRandom.InRange(0, Side - 1));
            if (mGame->Phase() != GameState::Playing) StartDuel();
        }
        return *mGame;
    }

    int64_t Duels() const { return mDuels; }

private:
    void StartDuel() {
        mGame = std::make_unique<BroadsiderGame>(Side, Side, GameMode::VersusComputer, mRandom);
        while (mGame->Phase() == GameState::Placement) {
            if (mRandom.InRange(0, 1) == 0) mGame->ToggleShipOrientation();
            mGame->PlaceNextShip(mRandom.InRange(0, Side - 1), mRandom.InRange(0, Side - 1));
        }
        ++mDuels;
    }

    SeededRandom mRandom;
    std::unique_ptr<BroadsiderGame> mGame;
    int64_t mDuels = 0;
};

template <typename Shot>
void BM_ComputerShot(benchmark::State& state, Shot shot) {
    DuelAtComputersTurn duel(2024);
    for (auto _ : state) {
        BroadsiderGame& game = duel.Next();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(shot(game));
        const auto elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    state.counters["duels"] = static_cast<double>(duel.Duels());
}
BENCHMARK_CAPTURE(BM_ComputerShot, FireComputerShot, [](BroadsiderGame& game) { return game.FireComputerShot(); })
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputerShot, ComputerAttack, [](BroadsiderGame& game) { return game.ComputerAttack(); })
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace broadsider
