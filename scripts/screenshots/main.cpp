// Takes the README's screenshots of the real program: a duel in play and a solved
// puzzle, each grabbed from the main window with its menu bar at the design size, and
// again with the window at scale 0.9 and at scale 2. The games draw from a seeded random
// source and the computer's clock moves only when told, so the pictures come out the
// same on every run.
//   broadsider_screenshots <output-folder>
#include <QApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/AppIdentity.h"
#include "app/MainMenuBar.h"
#include "app/StartUp.h"
#include "engine/Random.h"
#include "FakeClock.h"
#include "engine/FleetTable.h"
#include "ui/main/BoardCanvas.h"
#include "ui/main/GameChoices.h"
#include "ui/main/winMain.h"
#include "ui/render/BoardPainter.h"
#include "ui/widgets/ScaledLayout.h"

namespace broadsider {
namespace {

// Clicks and timer ticks on the main window, as a player and the passing time give them.
class Player {
public:
    Player(winMain& window, testing::FakeClock& clock) : mWindow(window), mClock(clock) {}

    void Click(int64_t row, int64_t col) {
        const BoardGeometry board = mWindow.findChild<BoardCanvas*>("GameCanvas")->Geometry();
        mWindow.GameCanvas_MouseDown(board.left + col * board.cell + board.cell / 2,
                                     board.top + row * board.cell + board.cell / 2);
    }

    // Lets the computer make every move it has scheduled, until the turn is the human's.
    void LetComputerPlay() {
        while (mWindow.ComputerTurnPending()) {
            mClock.Advance(100'000);
            mWindow.UpdateTimer_Action();
        }
    }

private:
    winMain& mWindow;
    testing::FakeClock& mClock;
};

void PlayDuel(winMain& window, Player& player) {
    const struct {
        int64_t row, col;
        bool rotate;
    } fleet[] = {{1, 1, false}, {3, 6, true}, {5, 0, false}, {7, 2, false}};
    for (const auto& ship : fleet) {
        if (ship.rotate) window.Event_KeyDown(QStringLiteral("r"));
        player.Click(ship.row, ship.col);
        if (ship.rotate) window.Event_KeyDown(QStringLiteral("r"));
    }
    const struct { int64_t row, col; } shots[] = {{3, 3}, {4, 4}, {2, 5}, {5, 2}, {0, 6}, {6, 6}, {1, 3}, {4, 1}};
    for (const auto& shot : shots) {
        player.Click(shot.row, shot.col);
        player.LetComputerPlay();
    }
}

void SolvePuzzle(winMain& window, Player& player) {
    const int64_t side = window.Game()->GridSize();
    for (int64_t cell = 0; cell < side * side && window.Game()->Phase() == GameState::Playing; ++cell) {
        const int64_t row = cell / side, col = cell % side;
        // A few misses first, as a player makes them, then every ship cell.
        if (window.Game()->HasShipAt(row, col) || (row + 2 * col) % 7 == 0) player.Click(row, col);
    }
}

int PuzzleChoice() {
    const auto puzzle = std::find_if(std::begin(GameModeChoices), std::end(GameModeChoices),
                                     [](const GameModeChoice& choice) { return choice.kind == GameKind::Puzzle; });
    return static_cast<int>(puzzle - std::begin(GameModeChoices));
}

// The window with its client area at the design's size at this scale, under its menu bar.
void ShowAtScale(QMainWindow& window, double scale) {
    window.resize(ScaledSize(QSize(800, 636), scale) + QSize(0, window.menuWidget()->sizeHint().height()));
}

bool Save(QMainWindow& window, double scale, const QString& path) {
    ShowAtScale(window, scale);
    window.repaint();
    if (window.grab().save(path)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace
}  // namespace broadsider

int main(int argc, char* argv[]) {
    using namespace broadsider;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareToolkit();
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: broadsider_screenshots <output-folder>\n");
        return 2;
    }
    PublishIdentity(BroadsiderIdentity);
    const QDir folder(app.arguments()[1]);
    QDir().mkpath(folder.path());

    testing::FakeClock clock;
    SeededRandom random(1805);
    winMain window(clock, random);
    window.setMenuBar(new MainMenuBar(window.GameMenu()));
    window.show();
    Player player(window, clock);

    ShowAtScale(window, 1);
    PlayDuel(window, player);
    bool saved = Save(window, 1, folder.filePath("duel-in-play.png"));
    saved = Save(window, 0.9, folder.filePath("duel-in-play-at-0.9.png")) && saved;
    ShowAtScale(window, 1);
    const int largestBoard = static_cast<int>(FleetTable().size()) - 1;
    window.StartGame(largestBoard, PuzzleChoice());
    SolvePuzzle(window, player);
    saved = Save(window, 1, folder.filePath("solved-puzzle.png")) && saved;
    saved = Save(window, 2, folder.filePath("solved-puzzle-at-2.png")) && saved;
    return saved ? 0 : 1;
}
