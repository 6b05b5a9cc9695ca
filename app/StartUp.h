#pragma once

#include <QIcon>

#include <cstdint>

#include "CommandLine.h"

namespace broadsider {

class winMain;

// Settles, before the application object exists, how the toolkit meets the desktop:
// high-DPI scaling that keeps the board crisp, and the desktop's own colours.
void PrepareToolkit();

// The game's windows are drawn in Qt's Fusion style, which their design was made in,
// whatever style the desktop prefers; a style asked for on the command line (-style)
// is used instead. Called once the application object exists.
void UseDesignedStyle(const QStringList& arguments);

// The icon of the program's windows, built into the executable in every size drawn;
// each size is decoded when asked for.
QIcon ApplicationIcon();

// Makes ApplicationIcon the icon of every window of the program once `window` has been
// painted for the first time.
void SetWindowIconAfterFirstPaint(QWidget& window);

// The seed of the session's random source: the one the command line gave, or else an
// unpredictable one.
uint64_t SessionSeed(const StartOptions& options);

// Starts the game the command line chose, with the popups showing it, against the
// opponent it chose; without a choice the window keeps the medium duel it opened with.
void StartChosenGame(winMain& window, const StartOptions& options);

}  // namespace broadsider
