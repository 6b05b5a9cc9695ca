// Takes the README's screenshots of the real program: a duel in play, a solved puzzle
// and a solved logic puzzle, each grabbed from the main window with its menu bar at the
// design size, the duel again at scale 0.9 and the puzzle at scale 2. The games draw from
// a seeded random source and the computer's clock moves only when told, so the pictures
// come out the same on every run. The games' records and the settings go to a temporary
// home, never the real one.
//   broadsider_screenshots <output-folder>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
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
        const QPoint centre = CellCentre(row, col);
        mWindow.GameCanvas_MouseDown(centre.x(), centre.y());
    }

    QPoint CellCentre(int64_t row, int64_t col) const {
        const BoardGeometry board = mWindow.findChild<BoardCanvas*>("GameCanvas")->Geometry();
        return QPoint(static_cast<int>(board.left + col * board.cell + board.cell / 2),
                      static_cast<int>(board.top + row * board.cell + board.cell / 2));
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

// Marks a few cells the clues show to be water, then uncovers every ship cell not given:
// solved by reasoning, with no miss.
void SolveLogicPuzzle(winMain& window, Player& player) {
    const BroadsiderGame& game = *window.Game();
    const int64_t side = game.GridSize();
    for (int64_t row = 0; row < side; ++row) {
        if (game.GetRowClue(row) != 0) continue;
        for (int64_t col = 0; col < side; col += 3) {
            if (!game.IsGiven(row, col))
                window.GameCanvas_RightMouseDown(player.CellCentre(row, col).x(), player.CellCentre(row, col).y());
        }
    }
    for (int64_t cell = 0; cell < side * side; ++cell) {
        const int64_t row = cell / side, col = cell % side;
        if (game.HasShipAt(row, col) && !game.IsGiven(row, col)) player.Click(row, col);
    }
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
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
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
    window.StartGame(largestBoard, GameModeRow(GameKind::Puzzle));
    SolvePuzzle(window, player);
    saved = Save(window, 1, folder.filePath("solved-puzzle.png")) && saved;
    saved = Save(window, 2, folder.filePath("solved-puzzle-at-2.png")) && saved;
    ShowAtScale(window, 1);
    window.StartGame(largestBoard, GameModeRow(GameKind::LogicPuzzle));
    SolveLogicPuzzle(window, player);
    saved = Save(window, 1, folder.filePath("solved-logic-puzzle.png")) && saved;
    return saved ? 0 : 1;
}
