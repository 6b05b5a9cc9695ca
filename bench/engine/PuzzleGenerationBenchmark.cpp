// A new puzzle, built through the constructor on each board. On 8x8 the last ships
// usually find no room and use up their 1000 attempts.
#include <benchmark/benchmark.h>

#include "engine/BroadsiderGame.h"
#include "engine/Random.h"

namespace broadsider {
namespace {

void BM_GeneratePuzzle(benchmark::State& state) {
    const int64_t side = state.range(0);
    SeededRandom random(99);
    int64_t shipsPlaced = 0;
    for (auto _ : state) {
        const BroadsiderGame puzzle(side, side, GameMode::Puzzle, random);
        shipsPlaced += puzzle.GetTotalShipsCount();
    }
    state.counters["ships"] = benchmark::Counter(static_cast<double>(shipsPlaced), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GeneratePuzzle)->Arg(6)->Arg(8)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace broadsider
