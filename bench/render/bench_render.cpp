// How long a paint of the main board takes: a full 10x10 board painted into an image
// through the QPainter context, at the device pixel ratios of common screens.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/BroadsiderGame.h"
#include "engine/Random.h"
#include "ui/render/BoardPainter.h"
#include "ui/render/QtDrawingContext.h"

namespace broadsider {
namespace {

constexpr int kCanvasSide = 500;

// A 10x10 duel taken back to its placement phase mid-game: the human's shots stay on
// the board while four ships are placed again and the fifth is previewed, so every
// kind of cell (water, splash, burst, ship segments, preview) is painted.
std::unique_ptr<BroadsiderGame> BusiestBoard(RandomSource& random) {
    auto game = std::make_unique<BroadsiderGame>(10, 10, GameMode::VersusComputer, random);
    const auto placeFleet = [&game](int shipsToPlace) {
        constexpr Orientation H = Orientation::Horizontal;
        constexpr Orientation V = Orientation::Vertical;
        const struct {
            int64_t row, col;
            Orientation orientation;
        } fleet[] = {{0, 0, H}, {0, 5, V}, {3, 2, H}, {5, 8, V}, {8, 1, H}};
        for (int i = 0; i < shipsToPlace; ++i) {
            if (game->NextShipOrientation() != fleet[i].orientation) game->ToggleShipOrientation();
            game->PlaceNextShip(fleet[i].row, fleet[i].col);
        }
    };
    placeFleet(5);
    for (int64_t index = 0; index < 100 && game->Phase() == GameState::Playing; index += 3) {
        game->FireHumanShot(index / 10, index % 10);
        while (game->WhoseTurn() == Turn::Computer && game->Phase() == GameState::Playing) game->FireComputerShot();
    }
    game->ResetShipPlacement();
    placeFleet(4);
    return game;
}

void BM_PaintMainBoard(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0)) / 100;
    SeededRandom random(1110);
    const std::unique_ptr<BroadsiderGame> game = BusiestBoard(random);
    QImage image(qRound(kCanvasSide * ratio), qRound(kCanvasSide * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);

    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QtDrawingContext g(painter);
        PaintGameBoard(g, game.get(), kCanvasSide, kCanvasSide, 8, 1);
    }
    state.SetLabel("10x10 at device pixel ratio " + std::to_string(ratio).substr(0, 4));
}
BENCHMARK(BM_PaintMainBoard)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace broadsider

// Text needs a GUI application; the offscreen platform needs no display.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
