#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

#include "engine/Opponents.h"

namespace broadsider {

// The rows of the two popups of the game to start with.
struct ChosenGame {
    int boardSizeRow;
    int gameModeRow;
};

// How the session starts, as the command line asks.
struct StartOptions {
    std::optional<ChosenGame> game;    // without one, the window opens on its medium duel
    std::optional<uint64_t> seed;      // without one, the games are unpredictable
    std::optional<Opponent> opponent;  // for this run only; without one, the remembered opponent
};

// A command line that starts no game: what to print, and the program's exit status.
struct EarlyExit {
    int status;
    QString standardOutput;
    QString standardError;
};

inline constexpr int BadArgumentsStatus = 2;

// Reads the program's arguments, the program's own path first. It needs no application
// object and no display, so --help, --version and a refusal never open a window.
// Qt's own options (-platform, -style, -session, ...) are let through for the
// application object to read.
std::variant<StartOptions, EarlyExit> ReadCommandLine(const QStringList& arguments);

// The program's name as the first argument gives it, fit for a line on the terminal.
QString ProgramNameOf(const QStringList& arguments);

// Prints an early exit's texts to standard output and standard error; answers its status.
int Finish(const EarlyExit& exit);

QStringList ArgumentsOf(int argc, char* argv[]);

}  // namespace broadsider
