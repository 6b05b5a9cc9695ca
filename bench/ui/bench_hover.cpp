// How long the main window takes to follow the pointer across the board during
// placement: each move into another cell moves the preview and repaints the board at once.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "FakeClock.h"
#include "engine/Random.h"
#include "ui/main/winMain.h"

namespace broadsider {
namespace {

void BM_HoverDuringPlacement(benchmark::State& state) {
    testing::FakeClock clock;
    SeededRandom random(77);
    winMain window(clock, random);
    window.show();
    QApplication::processEvents();

    // Back and forth between two cells of the 8x8 board, 50 pixels apart.
    int step = 0;
    for (auto _ : state) {
        const int x = 30 + 25 + 50 * (step++ % 2);
        window.GameCanvas_MouseMove(x, 130);
    }
    state.SetLabel("8x8 duel, the preview moving with the pointer");
}
BENCHMARK(BM_HoverDuringPlacement)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace broadsider

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
