// Reading the games file when the Statistics window opens: 100,000 records, read, parsed
// and added up, as the window does. The file lives in a temporary folder of its own.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Random.h"
#include "session/GamesFile.h"
#include "session/RecordLine.h"
#include "session/Statistics.h"

namespace broadsider {
namespace {

constexpr int64_t RecordCount = 100'000;

// A file of records of every kind, size, opponent and result, as years of play leave it.
class RecordsFile {
public:
    RecordsFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "broadsider-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        mFolder = pattern;
        SeededRandom random(7);
        std::ofstream file(Path());
        for (int64_t i = 0; i < RecordCount; ++i) file << RecordLine(RandomRecord(random, i)) << '\n';
    }
    ~RecordsFile() { std::filesystem::remove_all(mFolder); }

    std::string Path() const { return mFolder + "/games.jsonl"; }

private:
    static GameRecord RandomRecord(RandomSource& random, int64_t i) {
        const auto kind = static_cast<GameKind>(random.InRange(0, 2));
        const int64_t shots = random.InRange(5, 100);
        return {1'797'516'231 + i * 60,
                kind,
                6 + 2 * random.InRange(0, 2),
                kind == GameKind::Duel ? std::optional(static_cast<Opponent>(random.InRange(0, 1))) : std::nullopt,
                static_cast<GameResult>(random.InRange(0, 3)),
                shots,
                random.InRange(0, shots),
                random.InRange(10, 1000)};
    }

    std::string mFolder;
};

void BM_ReadStatisticsOf100000Records(benchmark::State& state) {
    const RecordsFile records;
    const GamesFile games(records.Path());
    for (auto _ : state) {
        const GamesFile::Contents contents = games.Read();
        benchmark::DoNotOptimize(StatisticsOf(contents.records));
        if (static_cast<int64_t>(contents.records.size()) != RecordCount) state.SkipWithError("records lost");
    }
    state.counters["records"] = static_cast<double>(RecordCount);
}
BENCHMARK(BM_ReadStatisticsOf100000Records)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace broadsider
