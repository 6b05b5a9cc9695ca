// Logic puzzle generation on each board, over a thousand seeds: the time of one puzzle
// (mean, median, 99th percentile, slowest) and the mean number of givens. The puzzles of
// the thousand seeds are made once, one after the other on one thread.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/LogicPuzzleGenerator.h"

namespace broadsider {
namespace {

constexpr uint64_t Seeds = 1000;

double Milliseconds(std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

void BM_GenerateLogicPuzzle(benchmark::State& state) {
    const int64_t side = state.range(0);
    std::vector<double> times;
    double givens = 0;
    for (auto _ : state) {
        for (uint64_t seed = 0; seed < Seeds; ++seed) {
            SeededRandom random(seed);
            const auto start = std::chrono::steady_clock::now();
            const std::optional<LogicPuzzle> puzzle = GenerateLogicPuzzle(side, random);
            times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
            if (puzzle) givens += static_cast<double>(puzzle->givens.size());
        }
    }
    std::sort(times.begin(), times.end());
    double total = 0;
    for (const double time : times) total += time;
    const auto at = [&times](double share) { return times[static_cast<std::size_t>(share * (times.size() - 1))]; };
    state.SetIterationTime(total / 1000 / static_cast<double>(state.iterations()));
    state.counters["mean_ms"] = total / static_cast<double>(times.size());
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = times.back();
    state.counters["givens"] = givens / static_cast<double>(times.size());
}
// One pass over the seeds is the measurement; repeating it would only take longer.
BENCHMARK(BM_GenerateLogicPuzzle)
    ->Arg(6)
    ->Arg(8)
    ->Arg(10)
    ->Iterations(1)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace broadsider
