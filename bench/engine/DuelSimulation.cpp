// Both opponents fire at the same seeded fleets until each fleet is sunk, on every board
// the game offers, and the table says how many shots they needed, how long one shot took
// and how much memory they added.
//
// Usage: bench_duels [--duels N]   (10000 duels per board unless told; other options,
// such as those bench/run-all.sh hands every benchmark, are ignored)
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HeapMeter.h"
#include "engine/FleetTable.h"
#include "engine/OpponentTargeting.h"
#include "engine/Random.h"
#include "engine/ShotRecord.h"

namespace broadsider {
namespace {

constexpr int64_t DefaultDuels = 10000;
constexpr uint64_t FleetSeedBase = 1'000'000;
constexpr uint64_t ShooterSeedBase = 2'000'000;

// The human's fleet of one duel.
struct Fleet {
    std::vector<bool> ship;  // row-major
    int64_t shipCells = 0;
};

struct ShipOnBoard {
    Cell anchor;
    Cell step;  // {0, 1} across, {1, 0} down
    int64_t size;

    Cell CellAt(int64_t i) const { return {anchor.row + i * step.row, anchor.col + i * step.col}; }
};

bool Touch(const ShipOnBoard& a, const ShipOnBoard& b) {
    for (int64_t i = 0; i < a.size; ++i) {
        for (int64_t j = 0; j < b.size; ++j) {
            const Cell p = a.CellAt(i);
            const Cell q = b.CellAt(j);
            if (std::abs(p.row - q.row) <= 1 && std::abs(p.col - q.col) <= 1) return true;
        }
    }
    return false;
}

// Each ship at a place of the board drawn alone, the whole fleet drawn again until no two
// ships touch: every layout of the fleet is equally likely. These are the fleets the
// reference figures for the duel were measured on.
Fleet PlaceFleet(int64_t side, uint64_t seed) {
    SeededRandom random(seed);
    std::vector<ShipOnBoard> ships;
    const auto drawShip = [&](int64_t size) {
        for (;;) {
            const bool across = random.InRange(0, 1) == 0;
            const int64_t rows = across ? side : side - size + 1;
            const int64_t cols = across ? side - size + 1 : side;
            const ShipOnBoard ship{
                {random.InRange(0, rows - 1), random.InRange(0, cols - 1)}, across ? Cell{0, 1} : Cell{1, 0}, size};
            if (rows > 0 && cols > 0) return ship;
        }
    };
    const auto anyTouch = [&ships]() {
        for (std::size_t a = 0; a < ships.size(); ++a) {
            for (std::size_t b = a + 1; b < ships.size(); ++b) {
                if (Touch(ships[a], ships[b])) return true;
            }
        }
        return false;
    };
    do {
        ships.clear();
        for (const int64_t size : FleetsForRows(side).duelFleet) ships.push_back(drawShip(size));
    } while (anyTouch());

    Fleet fleet;
    fleet.ship.assign(static_cast<std::size_t>(side * side), false);
    for (const ShipOnBoard& ship : ships) {
        for (int64_t i = 0; i < ship.size; ++i) {
            const Cell cell = ship.CellAt(i);
            fleet.ship[static_cast<std::size_t>(cell.row * side + cell.col)] = true;
        }
        fleet.shipCells += ship.size;
    }
    return fleet;
}

struct DuelResults {
    std::vector<int64_t> shots;                // by duel: the shots that sank the fleet
    std::vector<double> shotMicroseconds;      // processor time of each shot
    std::vector<double> shotWallMicroseconds;  // the same shots by the clock on the wall
    int64_t heapPeakBytes = 0;                 // the most heap one shot held at once, beyond what was held before it
};

// The time this thread has spent on a core, so that other work on the machine does not
// count as the opponent's.
double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The opponent's choice of a cell, its processor time, wall time and heap peak noted in
// the results.
std::optional<Cell> MeasuredChoice(const Targeting& targeting, const ShotRecord& record,
                                   const std::vector<int64_t>& sizes, RandomSource& random, DuelResults& results) {
    const int64_t heapBefore = HeapBytesInUse();
    MarkHeapPeak();
    const double start = ThreadMicroseconds();
    const auto wallStart = std::chrono::steady_clock::now();
    const std::optional<Cell> target = targeting.ChooseTarget(record, sizes, random);
    const auto wallElapsed = std::chrono::steady_clock::now() - wallStart;
    const double elapsed = ThreadMicroseconds() - start;
    results.heapPeakBytes = std::max(results.heapPeakBytes, HeapPeakSinceMark() - heapBefore);
    results.shotMicroseconds.push_back(elapsed);
    results.shotWallMicroseconds.push_back(std::chrono::duration<double, std::micro>(wallElapsed).count());
    return target;
}

// One opponent fires until every ship cell is hit; the shots it needed.
int64_t SinkFleet(const Targeting& targeting, const Fleet& fleet, int64_t side, const std::vector<int64_t>& sizes,
                  uint64_t seed, DuelResults& results) {
    SeededRandom random(seed);
    ShotRecord record(side, side);
    int64_t hits = 0;
    int64_t shots = 0;
    while (hits < fleet.shipCells) {
        const std::optional<Cell> target = MeasuredChoice(targeting, record, sizes, random, results);
        if (!target || record.MarkAt(*target) != ShotMark::Untouched) {
            std::fprintf(stderr, "the opponent fired at a known cell or at none\n");
            std::exit(1);
        }
        const bool ship = fleet.ship[static_cast<std::size_t>(record.IndexOf(*target))];
        record.Mark(*target, ship ? ShotMark::Hit : ShotMark::Miss);
        hits += ship ? 1 : 0;
        ++shots;
    }
    return shots;
}

DuelResults PlayDuels(Opponent opponent, const BoardFleets& board, const std::vector<Fleet>& fleets) {
    const std::unique_ptr<Targeting> targeting = MakeTargeting(opponent);
    DuelResults results;
    for (std::size_t duel = 0; duel < fleets.size(); ++duel) {
        results.shots.push_back(
            SinkFleet(*targeting, fleets[duel], board.side, board.duelFleet, ShooterSeedBase + duel, results));
    }
    return results;
}

// The value below which the given fraction of the sorted values lie.
template <typename Value>
Value Quantile(const std::vector<Value>& sorted, double fraction) {
    const auto last = static_cast<double>(sorted.size() - 1);
    return sorted[static_cast<std::size_t>(fraction * last + 0.5)];
}

template <typename Value>
double Mean(const std::vector<Value>& values) {
    double sum = 0;
    for (const Value value : values) sum += static_cast<double>(value);
    return sum / static_cast<double>(values.size());
}

// The share of duels in which this opponent needed fewer shots than the other.
double FewerShotsShare(const DuelResults& mine, const DuelResults& other) {
    int64_t fewer = 0;
    for (std::size_t duel = 0; duel < mine.shots.size(); ++duel) fewer += mine.shots[duel] < other.shots[duel] ? 1 : 0;
    return 100.0 * static_cast<double>(fewer) / static_cast<double>(mine.shots.size());
}

void PrintHeader(int64_t duels) {
    std::printf("Duels per board: %lld, the same seeded fleets for both opponents.\n", static_cast<long long>(duels));
    std::printf(
        "Shots to sink the fleet. Time per shot: processor time on one core (mean and p99), and p99 by\n"
        "the wall clock, which also counts the time other programs held the core. Heap per shot: the most\n"
        "heap one shot held at once.\n\n");
    std::printf(
        "| Opponent | Board | Mean | Median | p10 | p90 | Max | Fewer than Standard | Shot mean | Shot p99 "
        "| Shot p99 wall | Heap per shot |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
}

void PrintRow(const char* caption, int64_t side, DuelResults results, const DuelResults& standard) {
    const double fewer = FewerShotsShare(results, standard);
    std::sort(results.shots.begin(), results.shots.end());
    std::sort(results.shotMicroseconds.begin(), results.shotMicroseconds.end());
    std::sort(results.shotWallMicroseconds.begin(), results.shotWallMicroseconds.end());
    const auto shots = [&results](double fraction) {
        return static_cast<long long>(Quantile(results.shots, fraction));
    };
    const auto milliseconds = [](const std::vector<double>& sorted, double fraction) {
        return Quantile(sorted, fraction) / 1000.0;
    };
    std::printf("| %s | %lldx%lld | %.2f | %lld | %lld | %lld | %lld | %.0f %% ", caption, static_cast<long long>(side),
                static_cast<long long>(side), Mean(results.shots), shots(0.5), shots(0.1), shots(0.9),
                static_cast<long long>(results.shots.back()), fewer);
    std::printf("| %.2f ms | %.2f ms | %.2f ms | %.1f KB |\n", Mean(results.shotMicroseconds) / 1000.0,
                milliseconds(results.shotMicroseconds, 0.99), milliseconds(results.shotWallMicroseconds, 0.99),
                static_cast<double>(results.heapPeakBytes) / 1024.0);
    std::fflush(stdout);
}

int64_t DuelsAsked(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--duels") == 0) return std::max<int64_t>(1, std::atoll(argv[i + 1]));
    }
    return DefaultDuels;
}

// The engine reads no settings, but no benchmark may reach the real home's folders: they
// point at an empty temporary folder for as long as the program runs.
class TemporaryHome {
public:
    TemporaryHome() {
        if (mkdtemp(mFolder) == nullptr) return;
        setenv("XDG_DATA_HOME", mFolder, 1);
        setenv("XDG_CONFIG_HOME", mFolder, 1);
    }
    ~TemporaryHome() { rmdir(mFolder); }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

private:
    char mFolder[32] = "/tmp/bench_duels.XXXXXX";
};

}  // namespace
}  // namespace broadsider

int main(int argc, char** argv) {
    using namespace broadsider;
    const TemporaryHome home;
    const int64_t duels = DuelsAsked(argc, argv);
    PrintHeader(duels);
    for (const BoardFleets& board : FleetTable()) {
        std::vector<Fleet> fleets;
        for (int64_t duel = 0; duel < duels; ++duel) {
            fleets.push_back(PlaceFleet(board.side, FleetSeedBase + static_cast<uint64_t>(duel)));
        }
        const DuelResults standard = PlayDuels(Opponent::Standard, board, fleets);
        for (const OpponentName& name : OpponentNames()) {
            const bool isStandard = name.opponent == Opponent::Standard;
            const DuelResults results = isStandard ? standard : PlayDuels(name.opponent, board, fleets);
            PrintRow(name.caption, board.side, results, standard);
        }
    }
    return 0;
}
