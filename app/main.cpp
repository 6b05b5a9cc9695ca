/*
 * Reads the command line first, so help, version and refusals need no display. It then prepares
 * the toolkit and builds the application object under WindowSystemStart. After that it opens the
 * main window on the session's seeded random source and starts the chosen game.
 */
#include <variant>

#include "App.h"
#include "CommandLine.h"
#include "MainMenuBar.h"
#include "ScaleFactors.h"
#include "StartUp.h"
#include "WindowSystemStart.h"
#include "engine/Random.h"
#include "ui/dialogs/ProgramResources.h"
#include "ui/main/winMain.h"

int main(int argc, char* argv[]) {
    using namespace broadsider;
    // Read before the application object exists: help, version and refusals need no display.
    const QStringList arguments = ArgumentsOf(argc, argv);
    const std::variant<StartOptions, EarlyExit> request = ReadCommandLine(arguments);
    // Leaves with the status that Finish returns.
    if (const auto* early = std::get_if<EarlyExit>(&request)) return Finish(*early);
    const StartOptions& options = std::get<StartOptions>(request);

    const QString program = ProgramNameOf(arguments);
    DropUnusableScaleFactors(program);
    PrepareToolkit();
    WindowSystemStart start(program);
    // Scale factors and toolkit settings must be in place before this line, and the watch must
    // already be installed when it runs.
    App app(argc, argv);
    // Passes on the messages held back while the application object was being built.
    start.Over();
    app.SetIdentity(BroadsiderIdentity);
    UseDesignedStyle(arguments);
    ReportResourcesFolder();

    SeededRandom random(SessionSeed(options));
    winMain window(SteadyClock(), random);
    window.setMenuBar(new MainMenuBar(window.GameMenu()));
    SetWindowIconAfterFirstPaint(window);
    StartChosenGame(window, options);
    window.show();
    return app.exec();
}
