#pragma once

class QWidget;

namespace broadsider {

class winAbout;
class winLicense;

// Both windows are modeless. Made with an owner (the main window, or a widget in it),
// a window stays above the owner's window rather than falling behind it.

// The About window is created on first use and lives for the rest of the run; showing
// it again brings back the same window.
void ShowAboutWindow(QWidget* owner = nullptr);

// The licence window exists at most once at a time: opening it while it is open shows
// the same window, and a new one is built after OK has closed the last.
void ShowLicenseWindow(QWidget* owner = nullptr);

// The windows that exist now, or null.
winAbout* CurrentAboutWindow();
winLicense* CurrentLicenseWindow();

// Destroys both windows. Runs by itself when the event loop ends, so that no window
// outlives the application object.
void DestroySecondaryWindows();

}  // namespace broadsider
