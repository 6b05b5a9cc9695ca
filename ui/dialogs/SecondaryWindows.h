#pragma once

namespace broadsider {

class winAbout;
class winLicense;

// The About window is created on first use and lives for the rest of the run; showing
// it again brings back the same window.
void ShowAboutWindow();

// The licence window exists at most once at a time: opening it while it is open shows
// the same window, and a new one is built after OK has closed the last.
void ShowLicenseWindow();

// The windows that exist now, or null.
winAbout* CurrentAboutWindow();
winLicense* CurrentLicenseWindow();

// Destroys both windows. Runs by itself when the event loop ends, so that no window
// outlives the application object.
void DestroySecondaryWindows();

}  // namespace broadsider
