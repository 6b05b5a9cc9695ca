#include "StartUp.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <iterator>

#include "LazyIconEngine.h"
#include "app/ProgramIdentity.h"
#include "engine/Random.h"
#include "ui/main/winMain.h"
#include "ui/widgets/FirstPaint.h"

namespace broadsider {

void PrepareToolkit() {
    // Qt 6 always scales for high-DPI screens. The desktop's own factor is used as it
    // is, also a fractional one such as 1.25 or 1.5, so the windows come out at the size
    // the player chose: the board, the markers and the buttons place their edges on whole
    // device pixels, so they stay sharp at any factor.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The desktop's fonts, palette and dark theme reach the toolkit through its desktop
    // settings (as far as the platform theme of Qt 6.4 passes them on); the game's windows
    // keep their own light palette (LightDesign) and the colours they set themselves.
    QApplication::setDesktopSettingsAware(true);
}

namespace {

// -style NAME, -style=NAME, and the same with two dashes, as Qt reads them.
bool AsksForStyle(const QStringList& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
        QString option = argument;
        if (option.startsWith(QLatin1String("--"))) option.remove(0, 1);
        return option == QLatin1String("-style") || option.startsWith(QLatin1String("-style="));
    });
}

}  // namespace

void UseDesignedStyle(const QStringList& arguments) {
    if (!AsksForStyle(arguments)) QApplication::setStyle(QStringLiteral("Fusion"));
}

QIcon ApplicationIcon() {
    const QList<int> sides(std::begin(ProgramIdentity::IconSizes), std::end(ProgramIdentity::IconSizes));
    return QIcon(new LazyIconEngine(QStringLiteral(":/icons/broadsider-%1.png"), sides));
}

// The window manager shows the icon beside the title and in the task bar, which the
// window has before its content anyway; the pictures are decoded once the first screen
// is up instead of before it.
void SetWindowIconAfterFirstPaint(QWidget& window) {
    AfterFirstPaint(window, [] { QApplication::setWindowIcon(ApplicationIcon()); });
}

uint64_t SessionSeed(const StartOptions& options) { return options.seed.value_or(UnpredictableSeed()); }

// An opponent given for this run meets the player from the first duel on.
void StartChosenGame(winMain& window, const StartOptions& options) {
    if (options.opponent) window.UseOpponentForThisRun(*options.opponent);
    if (options.game) {
        window.StartGame(options.game->boardSizeRow, options.game->gameModeRow);
    } else if (options.opponent) {
        window.NewGameButton_Pressed();
    }
}

}  // namespace broadsider
