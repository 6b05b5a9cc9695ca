// The fleet census on a 10x10 puzzle with half of its cells uncovered, as the fleet list
// asks for it after every click.
#include <benchmark/benchmark.h>

#include "engine/BroadsiderGame.h"
#include "engine/Random.h"

namespace broadsider {
namespace {

using CensusQuery = int64_t (*)(const BroadsiderGame&);

int64_t TotalShips(const BroadsiderGame& game) { return game.GetTotalShipsCount(); }
int64_t FoundShips(const BroadsiderGame& game) { return game.GetFoundShipsCount(); }
int64_t TotalCruisers(const BroadsiderGame& game) { return game.GetTotalShipCountBySize(3); }
int64_t FoundCruisers(const BroadsiderGame& game) { return game.GetFoundShipCountBySize(3); }

BroadsiderGame HalfSolvedPuzzle() {
    SeededRandom random(7);
    BroadsiderGame puzzle(10, 10, GameMode::Puzzle, random);
    for (int64_t i = 0; i < 100; i += 2) puzzle.RevealCell(i / 10, i % 10);
    return puzzle;
}

void BM_Census(benchmark::State& state, CensusQuery query) {
    const BroadsiderGame puzzle = HalfSolvedPuzzle();
    for (auto _ : state) benchmark::DoNotOptimize(query(puzzle));
}
BENCHMARK_CAPTURE(BM_Census, GetTotalShipsCount, &TotalShips);
BENCHMARK_CAPTURE(BM_Census, GetFoundShipsCount, &FoundShips);
BENCHMARK_CAPTURE(BM_Census, GetTotalShipCountBySize, &TotalCruisers);
BENCHMARK_CAPTURE(BM_Census, GetFoundShipCountBySize, &FoundCruisers);

}  // namespace
}  // namespace broadsider
