#pragma once

class QWidget;

namespace broadsider {

class GamesFile;
class WallClock;
class winAbout;
class winLicense;
class winStatistics;

// The windows are modeless. Made with an owner (the main window, or a widget in it),
// a window stays above the owner's window rather than falling behind it.

// The About window is created on first use and lives for the rest of the run; showing
// it again brings back the same window.
void ShowAboutWindow(QWidget* owner = nullptr);

// The licence window exists at most once at a time: opening it while it is open shows
// the same window, and a new one is built after OK has closed the last.
void ShowLicenseWindow(QWidget* owner = nullptr);

// The Statistics window of a games file is created on first use and read afresh each
// time it is shown.
void ShowStatisticsWindow(GamesFile& games, WallClock& clock, QWidget* owner = nullptr);
// Reads the games file again into a Statistics window on show, after a game has ended.
void RefreshStatisticsWindow();

// The windows that exist now, or null.
winAbout* CurrentAboutWindow();
winLicense* CurrentLicenseWindow();
winStatistics* CurrentStatisticsWindow();

// Destroys the windows. Runs by itself when the event loop ends, so that no window
// outlives the application object.
void DestroySecondaryWindows();

}  // namespace broadsider
